/*
 * A value box for amounts that reports user edits through alterado and, when saida_ is set, can
 * refuse to let the focus leave. focusOutEvent asks saida_ about the widget receiving the focus
 * and, on refusal, takes the focus back. saindo_ and devolvendo_ keep that exchange from feeding
 * back into itself.
 */
#include "CaixaValor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "core/declarations/EngoleClique.h"
#include "core/grid/AmountKeyFilter.h"

namespace jov::quadro13 {

CaixaValor::CaixaValor(int limite, QWidget* parent) : jov::CaixaValor(parent, limite) {
    connect(this, &QLineEdit::textEdited, this, &CaixaValor::alterado);
}

Amount::Reading CaixaValor::Formata() {
    const Amount::Parsed lido = Amount::parse(text());
    // The text is rewritten only when it reads as a number. Any other reading leaves the text as
    // typed and is returned for the caller to handle.
    if (lido.reading == Amount::Reading::Number) Define(lido.value.display());
    return lido.reading;
}

void CaixaValor::keyPressEvent(QKeyEvent* evento) {
    const QString tecla = evento->text();
    // A comma is refused while the box holds one, even inside the selection it would replace.
    if (tecla == QStringLiteral(",") && text().contains(u',')) return;
    // Decided before the base handler changes text(), because amountKeyPasses judges the key
    // against the text as it was. Delete and Backspace always count, even when nothing is removed.
    const bool conta = evento->key() == Qt::Key_Delete || evento->key() == Qt::Key_Backspace ||
                       (tecla.size() == 1 && amountKeyPasses(tecla, text()));
    jov::CaixaValor::keyPressEvent(evento);
    if (conta) emit alterado();
}

void CaixaValor::focusOutEvent(QFocusEvent* evento) {
    jov::CaixaValor::focusOutEvent(evento);
    // saindo_ stops a second check while saida_ is still running.
    if (!saida_ || saindo_) return;
    const auto razao = evento->reason();
    QWidget* destino = QApplication::focusWidget();
    if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason || !destino ||
        destino == this || !window()->isAncestorOf(destino))
        return;
    // The focus going back to a box that refused to be left leaves this one unchecked.
    if (auto* caixa = qobject_cast<CaixaValor*>(destino); caixa && caixa->devolvendo_) return;
    // saida_ may move the focus or open a dialog, which can fire this handler again; saindo_ makes
    // that call return at once.
    saindo_ = true;
    const bool aceito = saida_(destino);
    saindo_ = false;
    if (aceito) return;
    if (qobject_cast<QAbstractButton*>(destino)) new EngoleClique(destino);
    // setFocus makes the destination box lose the focus. devolvendo_ tells that box's own
    // focusOutEvent to skip its check.
    devolvendo_ = true;
    setFocus();
    devolvendo_ = false;
}

}  // namespace jov::quadro13
