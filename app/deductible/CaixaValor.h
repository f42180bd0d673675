#pragma once
// The amount box of every Quadro 13 window: digits, Backspace and one comma pass, typed or
// pasted, up to its typed length (16, or 13 for the exits item-11 Isentas and Outras boxes);
// a text the window loads shows whole whatever its length. Leaving it runs the window's own
// check first, before the click that took the focus away: a refusal keeps the focus in the box
// and swallows that click.

#include <QString>
#include <functional>

#include "core/Amount.h"
#include "core/janelas/CaixaValor.h"

namespace jov::quadro13 {

// The quadro windows' money box with the Quadro 13 windows' leave handling.
class CaixaValor : public jov::CaixaValor {
    Q_OBJECT
  public:
    static constexpr int kLimite = 16;

    explicit CaixaValor(int limite = kLimite, QWidget* parent = nullptr);

    // The check run when the user leaves the box for another control of the window (given):
    // false keeps the focus in the box.
    using Saida = std::function<bool(QWidget* destino)>;
    void DefineSaida(Saida saida) { saida_ = std::move(saida); }

    // Rewrites a number as "#,##0.00"; a blank text or one that is not a number stays as it
    // is. Returns what the text read as.
    Amount::Reading Formata();

  signals:
    // A user's change: an accepted key (Backspace and Delete always count) or a paste.
    void alterado();

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    Saida saida_;
    bool saindo_ = false;
    bool devolvendo_ = false;
};

}  // namespace jov::quadro13
