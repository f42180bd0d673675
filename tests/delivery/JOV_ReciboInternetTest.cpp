// The receipt window offscreen: its controls, the pick through the replaced dialog, and
// confirmations that show the receipt, fail a check, or fail unexpectedly; and the menu item
// that opens it.

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ReciboTeste.h"
#include "core/documento/JOV_Documento.h"
#include "core/janelas/RotuloCaminho.h"
#include "core/tables/DeclaracaoAtual.h"
#include "delivery/ConfirmacaoRecibo.h"
#include "delivery/JOV_ReciboInternet.h"
#include "delivery/ValidaArquivoEnv.h"
#include "shell/JOV_mdi.h"
#include "support/ModalAnswer.h"
#include "support/WaitUntil.h"

namespace jov::test {
namespace {

// Every test gets its own window; Escolhe swaps the file picker for a lambda returning the given
// path and presses the button, so no real dialog opens.
class JanelaRecibo : public ReciboTeste {
  protected:
    void Escolhe(const QString& caminho) {
        janela.seletor = [caminho] { return caminho; };
        janela.cmd_Arquivo->click();
    }
    // The viewer the confirmation shows modally, closed as soon as it appears.
    void FechaVisualizador() {
        // Must be armed before the click that opens the viewer: it records the viewer's document
        // name, title and monospaced flag, then closes it so the modal call returns.
        AnswerNextModal<JOV_Documento>([this](JOV_Documento* d) {
            documento = d->NomeDocumento();
            titulo = d->windowTitle();
            mono = d->Mono();
            d->close();
        });
    }
    // A delivery folder whose answer, control file and archive all agree.
    QString PastaCompleta() {
        Entrega(Arquivo(RegistrosAB(), 2));
        return RespostaEControle();
    }
    // Files only, by name, so a confirmation can be shown to leave the delivery folder as it was.
    QStringList Arquivos() const { return QDir(pasta).entryList(QDir::Files, QDir::Name); }

    JOV_ReciboInternet janela;
    QString documento, titulo;
    // Starts false, so a viewer that never opens fails the monospaced check.
    bool mono = false;
};

TEST_F(JanelaRecibo, ControlsAndThePickKeptBetweenClicks) {
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Recibo Internet"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(janela.minimumSize(), janela.maximumSize());
    EXPECT_EQ(janela.cmdConfirmar->toolTip(), QStringLiteral("Gerar Recibo"));
    EXPECT_EQ(janela.cmdCancelar->toolTip(), QStringLiteral("Sair"));
    EXPECT_EQ(janela.cmd_Arquivo->text(), QStringLiteral("..."));
    EXPECT_EQ(janela.cmd_Arquivo->toolTip(), QStringLiteral("Selecionar Pasta dos Arquivos"));
    const auto* moldura = qobject_cast<QGroupBox*>(janela.lbl_Arquivo->parentWidget());
    ASSERT_NE(moldura, nullptr);
    EXPECT_EQ(moldura->title(), QStringLiteral("Unidade / Pasta onde o arquivo será lido"));

    Escolhe(QStringLiteral("/x/resposta.rec"));
    EXPECT_EQ(janela.lbl_Arquivo->text(), QStringLiteral("/x/resposta.rec"));
    // A whitespace-only answer counts as cancelled, keeping both the label and the chosen file.
    Escolhe(QStringLiteral("  "));  // cancelled: the label and the file stay
    EXPECT_EQ(janela.lbl_Arquivo->text(), QStringLiteral("/x/resposta.rec"));
    EXPECT_EQ(janela.ArquivoEscolhido(), QStringLiteral("/x/resposta.rec"));

    Compartilhado().PastaPadrao = home.File("");
    QFileDialog dialogo;
    // Static and applied to any dialog, so its title, filter, existing-file mode and start folder
    // (PastaPadrao) can be checked without opening it.
    JOV_ReciboInternet::ConfiguraDialogo(dialogo);
    EXPECT_EQ(dialogo.windowTitle(),
              QStringLiteral("Selecione o arquivo com extensão rec para Análise!"));
    EXPECT_EQ(dialogo.nameFilters(), QStringList{QStringLiteral("Text (*.rec)")});
    EXPECT_EQ(dialogo.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(QDir(dialogo.directory()).absolutePath(), QDir(home.File("")).absolutePath());
}

TEST_F(JanelaRecibo, ALongPathShowsThePickedFileWhole) {
    const QString caminho =
        QStringLiteral("/home/contador/Documentos/Entregas/D2026-12-14_19-55-36/resposta.rec");
    Escolhe(caminho);
    janela.show();
    WaitUntilExposed(&janela);
    auto* rotulo = qobject_cast<RotuloCaminho*>(janela.lbl_Arquivo);
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), caminho);
    // Only the start of the path and the whole file name have to be visible in the shown text;
    // text() still holds the full path.
    EXPECT_TRUE(rotulo->TextoVisivel().endsWith(QStringLiteral("/resposta.rec")))
        << rotulo->TextoVisivel().toStdString();
    EXPECT_TRUE(rotulo->TextoVisivel().startsWith(QStringLiteral("/home/")));
}

// A passing confirmation shows no message, writes doc/recibo.txt, sets PastaDocumento with a
// trailing slash and leaves the delivery folder unchanged.
TEST_F(JanelaRecibo, AConfirmationThatPassesShowsTheReceiptInTheMonospacedViewer) {
    Escolhe(PastaCompleta());
    const QStringList antes = Arquivos();
    FechaVisualizador();
    janela.cmdConfirmar->click();
    EXPECT_TRUE(mensagens.Requests().empty()) << mensagens.Texts().join("\n").toStdString();
    EXPECT_EQ(documento, QStringLiteral("recibo"));
    EXPECT_EQ(titulo, QStringLiteral("Recibo Internet"));
    EXPECT_TRUE(mono);
    EXPECT_EQ(Compartilhado().PastaDocumento, home.File("doc") + "/");
    EXPECT_TRUE(QFile::exists(home.File("doc/recibo.txt")));
    EXPECT_EQ(Arquivos(), antes);
}

TEST_F(JanelaRecibo, FailuresShowTheirMessageWriteNothingAndTheNextAttemptStartsClean) {
    // Nothing chosen yet.
    janela.cmdConfirmar->click();
    EXPECT_EQ(mensagens.Texts(), QStringList{entrega::kRecNaoEncontrado});

    // Unforeseen: the street types are missing.
    Escolhe(PastaCompleta());
    // Removing the street types table is the unforeseen failure: a single critical message,
    // kReciboErroDesconhecido.
    const QString tipos = Generica("tipo_logradouro");
    const std::string guardado = LeBytes(tipos);
    QFile::remove(tipos);
    mensagens.Clear();
    janela.cmdConfirmar->click();
    EXPECT_EQ(mensagens.Texts(), QStringList{entrega::kReciboErroDesconhecido});
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);

    // A check fails: the archive is gone.
    GravaBytes(tipos, guardado);
    // Hiding the archive under another name fails a check instead, and no receipt file is written.
    QFile::rename(pasta + "/JOV_ZT.env", pasta + "/guardado.zip");
    mensagens.Clear();
    janela.cmdConfirmar->click();
    EXPECT_EQ(mensagens.Texts(), QStringList{entrega::kEnvNaoEncontrado});
    EXPECT_FALSE(QFile::exists(home.File("doc/recibo.txt")));

    // The same pick once the folder is whole again.
    QFile::rename(pasta + "/guardado.zip", pasta + "/JOV_ZT.env");
    mensagens.Clear();
    FechaVisualizador();
    // The same pick, with the folder restored, succeeds without choosing again.
    janela.cmdConfirmar->click();
    EXPECT_TRUE(mensagens.Requests().empty()) << mensagens.Texts().join("\n").toStdString();
    EXPECT_EQ(documento, QStringLiteral("recibo"));
}

TEST_F(JanelaRecibo, TheMenuItemOpensTheWindowModal) {
    QString aberta;
    AnswerNextModal<JOV_ReciboInternet>([&](JOV_ReciboInternet* j) {
        aberta = j->windowTitle();
        j->cmdCancelar->click();
    });
    QAction* acao = JOV_mdi::Instance().Acao(QStringLiteral("mnuDocRecibo"));
    ASSERT_NE(acao, nullptr);
    // Enabled first, so the trigger does not depend on the state the shell left the item in.
    acao->setEnabled(true);
    acao->trigger();
    EXPECT_EQ(aberta, QStringLiteral("Recibo Internet"));
}

}  // namespace
}  // namespace jov::test
