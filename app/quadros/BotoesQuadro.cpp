/*
 * Builds the row of picture buttons for a quadro window. Botao makes each button. The constructor
 * right-aligns confirm, cancel and close behind a stretch, and Acrescenta places extra buttons
 * before confirm. Limpo and Pendente set the enabled states, and EstaPendente reads them back, so
 * the buttons themselves hold whether an edit is pending.
 */
#include "BotoesQuadro.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "core/janelas/JanelasDoSistema.h"

namespace jov {

namespace {

QToolButton* Botao(QWidget* pai, const char* nome, const char* icone, const char* semIcone,
                   const char* dica) {
    QToolButton* botao = BotaoComIcone(pai, IconeDoSistema(QString::fromLatin1(icone)),
                                       QString::fromUtf8(semIcone), 32);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setToolTip(QString::fromUtf8(dica));
    // A click takes the focus first, so that the box being left is checked knowing which
    // button the user went to.
    botao->setFocusPolicy(Qt::StrongFocus);
    // The button keeps its raised frame at all times rather than showing it only under the mouse.
    botao->setAutoRaise(false);
    // A missing picture leaves the caption, which the button must not cut.
    botao->setMinimumSize(44, 40);
    return botao;
}

}  // namespace

BotoesQuadro::BotoesQuadro(QWidget* parent) : QWidget(parent) {
    cmdConfirmar_ =
        Botao(this, "cmdConfirmar", "Confirma.ico", "Confirmar", "Confirmar alterações");
    cmdCancelar_ = Botao(this, "cmdCancelar", "Cancela.ico", "Cancelar", "Cancelar alterações");
    cmdFechar_ = Botao(this, "cmdFechar", "Sair.ico", "Sair", "Sair");
    linha_ = new QHBoxLayout(this);
    linha_->setContentsMargins(0, 0, 0, 0);
    // The stretch goes first, so the buttons gather at the row's right end.
    linha_->addStretch(1);
    linha_->addWidget(cmdConfirmar_);
    linha_->addWidget(cmdCancelar_);
    linha_->addWidget(cmdFechar_);
    // A new window starts clean: only closing is possible.
    Limpo();
}

QToolButton* BotoesQuadro::Acrescenta(const char* nome, const char* icone, const char* semIcone,
                                      const char* dica) {
    QToolButton* botao = Botao(this, nome, icone, semIcone, dica);
    // Each new button goes right before confirm. Calls for A and then B give the order A, B,
    // Confirmar.
    linha_->insertWidget(linha_->indexOf(cmdConfirmar_), botao);
    return botao;
}

void BotoesQuadro::Limpo() {
    cmdConfirmar_->setEnabled(false);
    cmdCancelar_->setEnabled(false);
    cmdFechar_->setEnabled(true);
}

void BotoesQuadro::Pendente() {
    cmdConfirmar_->setEnabled(true);
    cmdCancelar_->setEnabled(true);
    cmdFechar_->setEnabled(false);
}

bool BotoesQuadro::EstaPendente() const {
    // An edit counts as pending while either confirm or cancel is enabled; the close button's
    // state is not consulted.
    return cmdConfirmar_->isEnabled() || cmdCancelar_->isEnabled();
}

}  // namespace jov
