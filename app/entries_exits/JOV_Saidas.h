#pragma once
// The exits window (Quadros 09 and 11): a child window of the main window.

#include "JanelaOperacoes.h"

namespace jov {

class JOV_Saidas : public JanelaOperacoes {
    Q_OBJECT
  public:
    explicit JOV_Saidas(QWidget* parent = nullptr);

    UnboundGrid* tdgSaidas() const { return gradeOperacoes(); }
    UnboundGrid* tdgUf() const { return gradeUF(); }
};

}  // namespace jov
