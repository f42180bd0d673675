/*
 * Builds the small pieces the dialogs share: the window a new dialog hangs from, the icons of the
 * Icones folder, the document fonts, the picture buttons and two framed layouts (a path row and a
 * marking grid). Each helper creates its widgets with the parent it is given, so that parent's
 * object tree owns and deletes them. BotaoDeFigura goes through IconeDoSistema and then
 * BotaoComIcone, so a missing icon file ends as a text button rather than a blank one.
 */
#include "JanelasDoSistema.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QVBoxLayout>

#include "RotuloCaminho.h"
#include "core/platform/AppFolder.h"

namespace jov {

QWidget* JanelaDona() {
    // Only a visible QMainWindow counts. A hidden main window falls through to the active window,
    // which may be null.
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(janela) && janela->isVisible()) return janela;
    return QApplication::activeWindow();
}

QIcon IconeDoSistema(const QString& arquivo) {
    const QString caminho = AppFolder::Resolve(QStringLiteral("Icones\\") + arquivo);
    // A missing file gives a null icon, which BotaoComIcone answers with its fallback text.
    return QFileInfo::exists(caminho) ? QIcon(caminho) : QIcon();
}

}  // namespace jov

namespace jov {

QFont FonteDocumento(bool mono, bool negrito) {
    QFont fonte(mono ? QStringLiteral("Courier New") : QStringLiteral("Arial"), mono ? 8 : 9);
    // The style hint lets Qt choose a similar face when Arial or Courier New is not installed.
    fonte.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif);
    fonte.setBold(negrito);
    return fonte;
}

QToolButton* BotaoComIcone(QWidget* parent, const QIcon& icone, const QString& semIcone, int lado) {
    auto* botao = new QToolButton(parent);
    if (icone.isNull())
        botao->setText(semIcone);
    else
        botao->setIcon(icone);
    // The size is set even on a text-only button, so a later setIcon shows at the same size.
    botao->setIconSize(QSize(lado, lado));
    return botao;
}

void LinhaPasta(QWidget* moldura, QLabel*& rotulo, QPushButton*& botao) {
    rotulo = new RotuloCaminho(moldura);
    botao = new QPushButton(QStringLiteral("..."), moldura);
    botao->setToolTip(QStringLiteral("Selecionar Pasta dos Arquivos"));
    botao->setFixedWidth(28);
    // The layout is installed on moldura itself, so moldura should not already have one. The label
    // takes stretch 1 and the button stays 28 pixels wide.
    auto* linha = new QHBoxLayout(moldura);
    linha->addWidget(rotulo, 1);
    linha->addWidget(botao);
}

int LarguraParaTitulo(const QWidget* janela) {
    // The title bar's icon, its buttons and its margins.
    constexpr int kMolduraTitulo = 112;
    QFont negrito = janela->font();
    negrito.setBold(true);
    // Example: a caption 200 pixels wide in bold gives 312.
    return QFontMetrics(negrito).horizontalAdvance(janela->windowTitle()) + kMolduraTitulo;
}

QToolButton* BotaoDeFigura(const QString& icone, const QString& semIcone, const QString& dica,
                           QWidget* pai) {
    QToolButton* botao = BotaoComIcone(pai, IconeDoSistema(icone), semIcone, 32);
    botao->setFixedSize(48, 44);
    botao->setToolTip(dica);
    return botao;
}

QGroupBox* MolduraMarcacao(const QString& legenda, const QString& dicaMarcar, QWidget* grade,
                           QPushButton*& marcar, QPushButton*& desmarcar, QWidget* pai) {
    auto* moldura = new QGroupBox(legenda, pai);
    QFont negrito = moldura->font();
    negrito.setBold(true);
    moldura->setFont(negrito);
    marcar = new QPushButton(QStringLiteral("Marcar Todos"), moldura);
    marcar->setToolTip(dicaMarcar);
    desmarcar = new QPushButton(QStringLiteral("Desmarcar Todos"), moldura);
    desmarcar->setToolTip(QStringLiteral("Desmarca todas as JOVs listadas abaixo"));
    // The caption's bold font on the group box passes down to its children, so the grid and both
    // buttons are set back to the normal weight.
    QFont normal = negrito;
    normal.setBold(false);
    for (QWidget* w : {grade, static_cast<QWidget*>(marcar), static_cast<QWidget*>(desmarcar)})
        w->setFont(normal);
    // The row is created without a parent; addLayout below adopts it. The stretch keeps both
    // buttons at the left.
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(marcar);
    botoes->addWidget(desmarcar);
    botoes->addStretch();
    auto* linhas = new QVBoxLayout(moldura);
    linhas->addLayout(botoes);
    linhas->addWidget(grade, 1);
    return moldura;
}

}  // namespace jov
