#pragma once
// Quadros 15 to 18: the tax due under substitution, on imports and under deferral, and the tax
// paid (Quadro 18, always empty).

#include "JanelaQuadro.h"

namespace jov {

class JOV_ICMSubstituicao : public JanelaQuadro {
    Q_OBJECT
  public:
    explicit JOV_ICMSubstituicao(QWidget* parent = nullptr);
};

}  // namespace jov
