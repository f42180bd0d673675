/*
 * About dialog of the program: one modal instance owned by the main window. It shows the program
 * icon and the system title with the layout version. Below them come the text lines from the
 * settings and an Ok button. The layout has a fixed size, so the dialog takes exactly the size its
 * contents need.
 */
#include "JOV_Sobre.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "JOV_mdi.h"
#include "core/janelas/IconesBarra.h"
#include "core/platform/Settings.h"
#include "core/tables/VersaoLeiaute.h"

namespace jov {

JOV_Sobre& JOV_Sobre::Instance() {
    // QPointer turns null once the dialog is destroyed, so the next call builds a new one instead
    // of returning a dangling reference.
    static QPointer<JOV_Sobre> instancia;
    // Parented to the main window, whose destruction also destroys the dialog.
    if (!instancia) instancia = new JOV_Sobre(&JOV_mdi::Instance());
    return *instancia;
}

JOV_Sobre::JOV_Sobre(QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lblSistema_(new QLabel(this)),
      cmdOk_(new QPushButton(QStringLiteral("Ok"), this)) {
    setObjectName(QStringLiteral("JOV_Sobre"));
    setWindowTitle(QStringLiteral("Sobre a JOV"));
    setModal(true);

    lblSistema_->setObjectName(QStringLiteral("lblSistema"));
    lblSistema_->setText(QStringLiteral("Sistema ") + Settings::TituloDeclaracao() +
                         QStringLiteral(" (JOV) ") + VersaoPontuada());
    QFont negrito = lblSistema_->font();
    negrito.setBold(true);
    lblSistema_->setFont(negrito);
    lblSistema_->setWordWrap(true);
    // The dialog takes its layout's size hint, so this width keeps the wrapped title from being
    // laid out narrower than 380 pixels.
    lblSistema_->setMinimumWidth(380);

    auto* icone = new QLabel(this);
    icone->setPixmap(IconePrograma().pixmap(48, 48));
    icone->setAlignment(Qt::AlignTop);

    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(icone);
    cabecalho->addWidget(lblSistema_, 1);

    // Two lines naming the government and the tax authority, then two lead-ins, each with the
    // name it introduces.
    auto* texto = new QVBoxLayout;
    const QStringList linhas = Settings::LinhasSobre();
    for (int i = 0; i < linhas.size(); ++i) {
        auto* linha = new QLabel(linhas[i], this);
        // Names count from 1: the first line is lblLinha1.
        linha->setObjectName(QStringLiteral("lblLinha%1").arg(i + 1));
        // Spacing goes before the third and fifth lines and an indent on the fourth and sixth;
        // with fewer lines in the settings, the later cases never apply.
        if (i == 2 || i == 4) texto->addSpacing(8);
        if (i == 3 || i == 5) linha->setIndent(16);
        texto->addWidget(linha);
        linhas_ << linha;
    }

    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    // The default button, so Enter accepts the dialog.
    cmdOk_->setDefault(true);
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdOk_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cabecalho);
    layout->addSpacing(10);
    layout->addLayout(texto);
    layout->addSpacing(10);
    layout->addLayout(botoes);
    // The dialog takes exactly its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace jov
