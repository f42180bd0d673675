#pragma once
// The money box of the quadro windows: right-aligned, its typed and pasted characters passing
// the amount key filter (digits, one comma), at most 16 of them ("9.999.999.999,99"). The first
// click into the box after it gains the focus selects its whole text, as Tab does, so that what
// is typed replaces the amount shown instead of going before it; once the user has clicked or
// typed there, a click places the caret.

#include "core/declarations/CampoFiltrado.h"

namespace jov {

class CaixaValor : public CampoFiltrado {
    Q_OBJECT
  public:
    static constexpr int kMaximoDigitado = 16;

    explicit CaixaValor(QWidget* parent, int limite = kMaximoDigitado);

  protected:
    void focusInEvent(QFocusEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

  private:
    // The next click selects the whole text: the user has neither clicked nor typed in the box
    // since it gained the focus (or since it was made).
    bool selecionaNoClique_ = true;
};

}  // namespace jov
