/*
 * Lays out the single-file dialog and wires its buttons. The "..." button calls seletor; a
 * non-blank result is stored in arquivo_ and passed to the subclass's EscolheArquivo. Confirmar
 * goes to the subclass, and Sair rejects the dialog. Each button action runs inside Protegido.
 */
#include "JanelaArquivo.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "JanelasDoSistema.h"
#include "core/platform/DialogoArquivo.h"
#include "core/platform/Protegido.h"

namespace jov {
namespace {

// 7245 by 1755 twips at 15 twips a pixel.
constexpr int kLargura = 483;
// 7245 / 15 = 483 and 1755 / 15 = 117.
constexpr int kAltura = 117;

}  // namespace

JanelaArquivo::JanelaArquivo(const QString& titulo, const QString& dicaConfirmar,
                             const QString& moldura, std::function<void(QFileDialog&)> configura,
                             QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(titulo);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kLargura, kAltura);

    auto* fraBotoes = new QGroupBox(this);
    cmdConfirmar = BotaoDeFigura(QStringLiteral("Confirma.ico"), QStringLiteral("Confirmar"),
                                 dicaConfirmar, fraBotoes);
    cmdCancelar = BotaoDeFigura(QStringLiteral("Sair.ico"), QStringLiteral("Sair"),
                                QStringLiteral("Sair"), fraBotoes);
    auto* linhaBotoes = new QHBoxLayout(fraBotoes);
    linhaBotoes->addWidget(cmdConfirmar);
    linhaBotoes->addWidget(cmdCancelar);

    auto* fraArquivo = new QGroupBox(moldura, this);
    // The connect below uses cmd_Arquivo, so the file row has to be built before it.
    LinhaPasta(fraArquivo, lbl_Arquivo, cmd_Arquivo);

    auto* linha = new QHBoxLayout(this);
    linha->addWidget(fraBotoes);
    linha->addWidget(fraArquivo, 1);

    // The button's handler calls seletor when clicked, so a seletor replaced after construction is
    // the one used. When a file was picked before, the dialog opens with that file selected.
    seletor = [this, configura = std::move(configura)] {
        DialogoArquivo dialogo(this);
        configura(dialogo);
        if (!arquivo_.isEmpty()) dialogo.selectFile(arquivo_);
        return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()
                   ? dialogo.selectedFiles().first()
                   : QString();
    };
    connect(cmd_Arquivo, &QPushButton::clicked, this, [this] {
        Protegido([this] {
            const QString escolhido = seletor();
            // A cancelled or blank pick keeps the previous file, and EscolheArquivo is not called.
            if (escolhido.trimmed().isEmpty()) return;
            arquivo_ = escolhido;
            EscolheArquivo(escolhido);
        });
    });
    connect(cmdConfirmar, &QToolButton::clicked, this,
            [this] { Protegido([this] { Confirmar(); }); });
    // Sair closes with reject and goes through no subclass code.
    connect(cmdCancelar, &QToolButton::clicked, this, &QDialog::reject);
}

}  // namespace jov
