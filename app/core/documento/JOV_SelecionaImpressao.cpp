/*
 * A modal choice between printing the current page and the whole document, with the current page
 * preselected. Confirm stores the choice from the radio buttons, and cancel stores Nada. The
 * window has no close button. Escape rejects without touching escolha_, which stays at its initial
 * value Nada. Escolhe builds the dialog on the stack, runs it, and reads the choice before the
 * dialog is destroyed.
 */
#include "JOV_SelecionaImpressao.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/janelas/JanelasDoSistema.h"

namespace jov {
JOV_SelecionaImpressao::JOV_SelecionaImpressao(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Seleciona Modo de Impressão"));
    optPaginaAtual = new QRadioButton(QStringLiteral("Página Atual"), this);
    optTodoDocumento = new QRadioButton(QStringLiteral("Todo o Documento"), this);
    optPaginaAtual->setChecked(true);
    cmdConfirmar = BotaoComIcone(this, IconeDoSistema(QStringLiteral("Confirma.ico")),
                                 QStringLiteral("OK"), 32);
    cmdConfirmar->setToolTip(QStringLiteral("Confirmar Impressão"));
    cmdCancelar =
        BotaoComIcone(this, IconeDoSistema(QStringLiteral("Sair.ico")), QStringLiteral("Sair"), 32);
    cmdCancelar->setToolTip(QStringLiteral("Sair"));

    auto* opcoes = new QVBoxLayout;
    opcoes->addWidget(optPaginaAtual);
    opcoes->addWidget(optTodoDocumento);
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(cmdConfirmar);
    botoes->addWidget(cmdCancelar);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(opcoes);
    layout->addLayout(botoes);
    // The window is small; its caption must not be cut in the title bar.
    setFixedSize(std::max(sizeHint().width(), LarguraParaTitulo(this)), sizeHint().height());

    connect(cmdConfirmar, &QToolButton::clicked, this, [this] {
        escolha_ = optTodoDocumento->isChecked() ? TodoDocumento : PaginaAtual;
        accept();
    });
    connect(cmdCancelar, &QToolButton::clicked, this, [this] {
        escolha_ = Nada;
        reject();
    });
}

// Blocks until the dialog closes; the choice is read while the local dialog still exists.
qint16 JOV_SelecionaImpressao::Escolhe(QWidget* parent) {
    JOV_SelecionaImpressao janela(parent);
    janela.exec();
    return janela.Escolha();
}

}  // namespace jov
