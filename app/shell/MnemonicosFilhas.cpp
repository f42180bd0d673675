#include "MnemonicosFilhas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace jov {

namespace {

bool Disponivel(const QWidget* controle) {
    return controle && controle->isVisible() && controle->isEnabled();
}

}  // namespace

MnemonicosFilhas::MnemonicosFilhas(QMdiArea* area) : QObject(area), area_(area) {
    qApp->installEventFilter(this);
}

QWidget* MnemonicosFilhas::Alvo(const QKeyEvent* tecla) const {
    if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier ||
        tecla->key() == Qt::Key_Alt)
        return nullptr;
    QWidget* foco = QApplication::focusWidget();
    if (!foco || foco->window() != area_->window()) return nullptr;
    QMdiSubWindow* filha = nullptr;
    for (QWidget* w = foco; w && !filha; w = w->parentWidget()) {
        auto* moldura = qobject_cast<QMdiSubWindow*>(w);
        if (moldura && moldura->mdiArea() == area_) filha = moldura;
    }
    if (!filha || !filha->widget()) return nullptr;

    const QKeySequence atalho(Qt::AltModifier | tecla->key());
    for (QWidget* controle : filha->widget()->findChildren<QWidget*>()) {
        if (!Disponivel(controle)) continue;
        if (auto* botao = qobject_cast<QAbstractButton*>(controle)) {
            if (QKeySequence::mnemonic(botao->text()) == atalho) return botao;
        } else if (auto* rotulo = qobject_cast<QLabel*>(controle)) {
            if (Disponivel(rotulo->buddy()) && QKeySequence::mnemonic(rotulo->text()) == atalho)
                return rotulo->buddy();
        }
    }
    return nullptr;
}

bool MnemonicosFilhas::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if ((tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyPress) || !objeto->isWidgetType())
        return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    QWidget* alvo = Alvo(tecla);
    if (!alvo) return false;
    if (tipo == QEvent::ShortcutOverride) {
        // Taken by the focused window: the menu bar's shortcut does not run, and the key
        // comes back as a key press.
        tecla->accept();
        return true;
    }
    // As the control's own mnemonic does: the focus goes to it, then a button is pressed. A
    // cell being typed is checked as it is left, as for a click, and one that refuses keeps
    // the focus: the button is then not pressed.
    if (alvo->focusPolicy() != Qt::NoFocus) {
        alvo->setFocus(Qt::ShortcutFocusReason);
        if (QApplication::focusWidget() != alvo) return true;
    }
    if (auto* botao = qobject_cast<QAbstractButton*>(alvo)) botao->click();
    return true;
}

}  // namespace jov
