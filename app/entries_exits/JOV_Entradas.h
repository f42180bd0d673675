#pragma once
// The entries window (Quadros 08 and 10): a child window of the main window.

#include "JanelaOperacoes.h"
#include "LigacoesQuadro13.h"

namespace jov {

class JOV_Entradas : public JanelaOperacoes {
    Q_OBJECT
  public:
    explicit JOV_Entradas(QWidget* parent = nullptr);

    UnboundGrid* tdgEntradas() const { return gradeOperacoes(); }
    UnboundGrid* tdgUF() const { return gradeUF(); }
    // The total of the Ativo or Material line the split window divides.
    const Amount& val_total() const { return quadro13()->val_total(); }
};

}  // namespace jov
