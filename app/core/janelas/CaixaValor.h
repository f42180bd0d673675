#pragma once
// The money box of the quadro windows: right-aligned, its typed and pasted characters passing
// the amount key filter (digits, one comma), at most 16 of them ("9.999.999.999,99").

#include "core/declarations/CampoFiltrado.h"

namespace jov {

class CaixaValor : public CampoFiltrado {
    Q_OBJECT
  public:
    static constexpr int kMaximoDigitado = 16;

    explicit CaixaValor(QWidget* parent, int limite = kMaximoDigitado);
};

}  // namespace jov
