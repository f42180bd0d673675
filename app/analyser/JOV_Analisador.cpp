#include "JOV_Analisador.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ExecucaoAnalisador.h"
#include "core/mainwindow/JanelasDoSistema.h"
#include "core/platform/Protegido.h"
#include "delivery/EscolhaDeclaracao.h"

namespace jov {
namespace {

// 7245 by 1755 twips at 15 twips a pixel, placed at 15 and 1125 twips.
constexpr int kLargura = 483;
constexpr int kAltura = 117;

}  // namespace

JOV_Analisador::JOV_Analisador(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Analisador"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kLargura, kAltura);
    move(1, 75);

    auto* fraBotoes = new QGroupBox(this);
    cmdConfirmar = BotaoDeFigura(QStringLiteral("Confirma.ico"), QStringLiteral("Confirmar"),
                                 QStringLiteral("Confirmar análise das informações para unidade "
                                                "selecionada"),
                                 fraBotoes);
    cmdCancelar = BotaoDeFigura(QStringLiteral("Sair.ico"), QStringLiteral("Sair"),
                                QStringLiteral("Sair"), fraBotoes);
    auto* linhaBotoes = new QHBoxLayout(fraBotoes);
    linhaBotoes->addWidget(cmdConfirmar);
    linhaBotoes->addWidget(cmdCancelar);

    auto* fraArquivo = new QGroupBox(this);
    LinhaPasta(fraArquivo, lbl_Arquivo, cmd_Arquivo);

    auto* linha = new QHBoxLayout(this);
    linha->addWidget(fraBotoes);
    linha->addWidget(fraArquivo, 1);

    seletor = [this] { return entrega::PerguntaDeclaracao(this); };
    connect(cmd_Arquivo, &QPushButton::clicked, this,
            [this] { Protegido([this] { EscolheArquivo(); }); });
    connect(cmdConfirmar, &QToolButton::clicked, this,
            [this] { Protegido([this] { Confirmar(); }); });
    connect(cmdCancelar, &QToolButton::clicked, this, &QDialog::reject);
}

void JOV_Analisador::ConfiguraDialogo(QFileDialog& dialogo) {
    entrega::ConfiguraDialogoDeclaracao(dialogo);
}

void JOV_Analisador::EscolheArquivo() {
    entrega::MostraEscolha(seletor(), lbl_Arquivo);
}

void JOV_Analisador::Confirmar() {
    if (analisador::ExecutaAnalisador(lbl_Arquivo->text())) accept();
}

}  // namespace jov
