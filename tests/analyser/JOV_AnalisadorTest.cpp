// The analyser window, offscreen: the pick and every message of the run.

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "AnalisadorTeste.h"
#include "analyser/JOV_Analisador.h"
#include "core/documento/JOV_Documento.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/zip/GravaZip.h"
#include "delivery/GeracaoEntrega.h"
#include "support/DiscoCheio.h"
#include "support/ModalAnswer.h"

namespace jov::test {
namespace {

// Each test gets a fresh analyser window as a member. The helpers stand in for the user's clicks.
// The strings and the flag below hold what the log viewer showed, copied before it was closed.
class JanelaAnalisador : public AnalisadorTeste {
  protected:
    // Picks a file through the window's button, the dialog replaced.
    void Escolhe(const QString& caminho) {
        // The window's file selector is swapped for a lambda that returns the given path, so the
        // click opens no real dialog. An empty path stands for a cancelled pick, as the first test
        // shows.
        janela.seletor = [caminho] { return caminho; };
        janela.cmd_Arquivo->click();
    }
    // Confirms; whether the window was closed (accepted).
    bool Confirma() {
        // Rejected is set first so that an Accepted result can only come from this click, not from
        // an earlier Confirma on the same window.
        janela.setResult(QDialog::Rejected);
        janela.cmdConfirmar->click();
        return janela.result() == QDialog::Accepted;
    }
    // The viewer that the run shows modally is closed as soon as it appears; its document.
    void FechaVisualizador() {
        // This must be registered before Confirma. The viewer is shown modally during the run and
        // would otherwise block the click until someone closed it.
        AnswerNextModal<JOV_Documento>([this](JOV_Documento* d) {
            documento = d->NomeDocumento();
            // The pages are joined into one string so a test can search all of them with a single
            // contains().
            paginas = d->Paginas().join(QString());
            // This records whether wrapping is off, so a test can check that the viewer keeps the
            // log's lines whole.
            linhasFixas = d->Text1->lineWrapMode() == QPlainTextEdit::NoWrap;
            d->close();
        });
    }

    JOV_Analisador janela;
    QString documento, paginas;
    bool linhasFixas = false;
};

// The names are compared without regard to case. A cancelled pick keeps the earlier choice, while
// a file of any other name clears the label and raises exactly one message.
TEST_F(JanelaAnalisador, PickAcceptsBothNamesInAnyCase) {
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Analisador"));
    Escolhe(QStringLiteral("/x/Ajov.TXT"));
    EXPECT_EQ(janela.lbl_Arquivo->text(), QStringLiteral("/x/Ajov.TXT"));
    Escolhe(QStringLiteral("/x/jov_zt.ENV"));
    EXPECT_EQ(janela.lbl_Arquivo->text(), QStringLiteral("/x/jov_zt.ENV"));
    Escolhe(QString());  // cancelled: nothing changes
    EXPECT_EQ(janela.lbl_Arquivo->text(), QStringLiteral("/x/jov_zt.ENV"));
    Escolhe(QStringLiteral("/x/outro.txt"));
    // A wrong name does not fall back to the previous good pick: the label is left empty.
    EXPECT_TRUE(janela.lbl_Arquivo->text().isEmpty());
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].title, QStringLiteral("Arquivo Inválido!"));
    EXPECT_EQ(mensagens.Requests()[0].text,
              QStringLiteral("Arquivo Inválido! O nome do arquivo selecionado deve ser ajov.txt "
                             "ou JOV_ZT.ENV!"));
}

// The dialog's setup is a static function, so it is checked on a bare QFileDialog after the
// default folder has been pointed at the test's home.
TEST_F(JanelaAnalisador, DialogShowsEveryFileUnderTheTextFilter) {
    Compartilhado().PastaPadrao = home.Path();
    QFileDialog dialogo;
    JOV_Analisador::ConfiguraDialogo(dialogo);
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Selecione o arquivo ajov.txt para Análise!"));
    // Only the last parenthesised part is taken as the pattern. The filter is labelled Text but
    // matches every file, and HideNameFilterDetails keeps that pattern out of sight.
    EXPECT_EQ(dialogo.nameFilters(), QStringList{QStringLiteral("Text (*.txt) (*)")});
    EXPECT_TRUE(dialogo.testOption(QFileDialog::HideNameFilterDetails));
    EXPECT_EQ(dialogo.fileMode(), QFileDialog::ExistingFile);
}

// With no pick, and then with a path whose folder does not exist, Confirma returns false both
// times. Each stop adds one message, and the first message carries the title checked below.
TEST_F(JanelaAnalisador, EarlyStopsKeepTheWindowOpen) {
    EXPECT_FALSE(Confirma());
    Escolhe(home.File("sumiu/ajov.txt"));
    EXPECT_FALSE(Confirma());
    EXPECT_EQ(mensagens.Texts(), (QStringList{QStringLiteral("Selecione um arquivo para Analisar!"),
                                              QStringLiteral("Arquivo ajov.txt ou jov_zt.env não "
                                                             "encontrado.")}));
    EXPECT_EQ(mensagens.Requests()[0].title, QStringLiteral("Arquivo Inválido"));
}

// The archive is written with a password other than the one in the settings, so unpacking fails.
// The message is three lines, and the middle one, the reason, is only required to be non-empty.
TEST_F(JanelaAnalisador, DamagedArchiveShowsTheReasonAndTheContact) {
    const QString texto = Arquivo(Declaracao({}), QStringLiteral("fonte"));
    QDir().mkpath(home.File("env"));
    zip::GravaZip(home.File("env/JOV_ZT.env"), {{QStringLiteral("ajov.txt"), texto}},
                  QByteArray("errada"));
    Escolhe(home.File("env/JOV_ZT.env"));
    EXPECT_FALSE(Confirma());
    ASSERT_EQ(mensagens.Texts().size(), 1);
    const QStringList partes = mensagens.Texts()[0].split(QLatin1Char('\n'));
    ASSERT_EQ(partes.size(), 3);
    EXPECT_EQ(partes[0], QStringLiteral("Ocorreu erro na descompactação do arquivo jov_zt.env."));
    EXPECT_FALSE(partes[1].isEmpty());
    EXPECT_EQ(partes[2], QStringLiteral("Contate a Fazenda de Zanti."));
    // The run stops before analysis, so no log file is created.
    EXPECT_FALSE(QFileInfo::exists(LogPath()));
}

// A faulty input still closes the window as accepted, but the result goes to the viewer under the
// name ErroAnalisador instead of a message box.
TEST_F(JanelaAnalisador, FaultsShowTheLogInTheViewer) {
    Escolhe(Arquivo({Tipo00(), Tipo01(), ""}));
    FechaVisualizador();
    EXPECT_TRUE(Confirma());
    EXPECT_EQ(documento, QStringLiteral("ErroAnalisador"));
    EXPECT_TRUE(linhasFixas) << "the log's lines are cut at 120 columns already";
    EXPECT_TRUE(paginas.contains(QStringLiteral("Linha: 3   Tipo de registro inválido.")))
        << paginas.toStdString();
    EXPECT_TRUE(mensagens.Texts().isEmpty());
}

// The member name AJOV.txt differs in case from ajov.txt and is still accepted. A valid archive
// gets the short success message, and nothing new is written beside it.
TEST_F(JanelaAnalisador, ValidArchiveIsReportedAndNotRebuilt) {
    const QString texto = Arquivo(Declaracao({}), QStringLiteral("fonte"));
    QDir().mkpath(home.File("env"));
    zip::GravaZip(home.File("env/jov_zt.ENV"), {{QStringLiteral("AJOV.txt"), texto}},
                  Settings::SenhaArquivo().toLatin1());
    Escolhe(home.File("env/jov_zt.ENV"));
    EXPECT_TRUE(Confirma());
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("Análise dos dados finalizada com sucesso.")});
    EXPECT_EQ(QDir(home.File("env")).entryList(QDir::Files),
              QStringList{QStringLiteral("jov_zt.ENV")});
}

// A valid plain text gets the long success message with the delivery instructions. The text is
// also rebuilt into the two delivery files.
TEST_F(JanelaAnalisador, ValidTextIsRebuiltAndPacked) {
    Escolhe(Arquivo(Declaracao({})));
    EXPECT_TRUE(Confirma());
    ASSERT_EQ(mensagens.Texts().size(), 1);
    EXPECT_EQ(
        mensagens.Texts()[0],
        QStringLiteral("Análise dos dados finalizada com sucesso. \nPara efetuar o envio da "
                       "JOV, acesse a central de entrega de documentos fiscais da ORVAN-ZT, "
                       "no endereço abaixo listado https://entrega.zt \n\nOBS: Após a "
                       "transmissão via Internet ou a entrega dos dados na Inspetoria, acesse "
                       "o menu Impressão (neste sistema) para emissão do recibo de entrega "
                       "com o carimbo eletrônico."));
    // Sorting by name fixes the order. The entrada folder ends with the input and the two rebuilt
    // files.
    EXPECT_EQ(QDir(home.File("entrada")).entryList(QDir::Files, QDir::Name),
              (QStringList{"ajov.txt", "jov.DAT", "jov_zt.env"}));
}

TEST_F(JanelaAnalisador, ALineTheRebuildCannotHoldIsAnUnknownErrorAtThatLine) {
    // Other software may leave its line control codes on (132 columns): the analysis reads the
    // first 120 and passes, the rebuild cannot make such a line a record. So too a record that
    // the analysis lets through at 121 columns.
    std::vector<std::string> comCodigos = Declaracao({});
    // Each line is padded to 120 columns and then given 12 more characters, 132 columns in all.
    for (std::string& linha : comCodigos) {
        linha.resize(120, ' ');
        linha += "123456789012";
    }
    const struct {
        const char* nome;
        std::vector<std::string> linhas;
        const char* linha;
    } casos[] = {{"line codes left on", comCodigos, "1"},
                 {"a record of 121 columns", Declaracao({Poe(Prefixo("17"), 121, "X")}), "3"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Messages pile up in the fixture, so they are cleared between cases to keep the size
        // checks per case.
        mensagens.Clear();
        Escolhe(Arquivo(c.linhas));
        EXPECT_FALSE(Confirma());
        ASSERT_EQ(mensagens.Requests().size(), 1u);
        EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
        EXPECT_EQ(mensagens.Requests()[0].title, QStringLiteral("JOV"));
        EXPECT_EQ(mensagens.Texts()[0],
                  QStringLiteral("Analisador - Erro desconhecido.\nContate a Fazenda de Zanti.\n"
                                 "Linha: ") +
                      QLatin1String(c.linha));
        // The failed rebuild leaves entrada with only the input. Neither delivery file is created.
        EXPECT_EQ(QDir(home.File("entrada")).entryList(QDir::Files), QStringList{"ajov.txt"});
    }
}

// Only the general prefix is checked here, because what follows it depends on the log written up
// to the failure.
TEST_F(JanelaAnalisador, UnexpectedFailureShowsTheGeneralMessageAndTheLogSoFar) {
    // A folder named like the archive's member cannot be read as a text.
    QDir().mkpath(home.File("pasta/ajov.txt"));
    Escolhe(home.File("pasta/ajov.txt"));
    EXPECT_FALSE(Confirma());
    ASSERT_EQ(mensagens.Texts().size(), 1);
    EXPECT_TRUE(mensagens.Texts()[0].startsWith(
        QStringLiteral("Analisador - Erro desconhecido.\nContate a Fazenda de Zanti.\n")))
        << mensagens.Texts()[0].toStdString();
}

TEST_F(JanelaAnalisador, ALogThatDoesNotFitIsToldAndTheEarlierLogStays) {
    const QString entrada = Arquivo({Tipo00(), Tipo01(), ""});
    QDir(home.File("doc")).removeRecursively();
    DiscoCheio disco(home.File("doc"), 64 << 10);
    JOV_PRECISA_DISCO(disco);
    // The earlier log is written before the disk is filled, so the end of the test can show that
    // the failed write left it byte for byte.
    GravaBytes(LogPath(), "Log anterior\r\n");
    ASSERT_TRUE(disco.Enche(0));
    Escolhe(entrada);
    // The flag is held through a shared_ptr so the callback keeps its own reference, whenever it
    // ends up running.
    auto mostrado = std::make_shared<bool>(false);
    AnswerNextModal<JOV_Documento>(
        [mostrado](JOV_Documento* d) {
            *mostrado = true;
            d->close();
        },
        20);
    EXPECT_FALSE(Confirma());
    // Pending answers are settled before the flag is read. A false flag then means the viewer was
    // never shown, not that it was still waiting.
    SettlePendingAnswers();
    EXPECT_FALSE(*mostrado);
    ASSERT_EQ(mensagens.Texts().size(), 1);
    EXPECT_EQ(mensagens.Texts()[0],
              QStringLiteral("Analisador - Erro desconhecido.\nContate a Fazenda de Zanti.\nErro "
                             "61: Não foi possível gravar o arquivo ErroAnalisador.txt: disco "
                             "cheio."));
    // The log that could not be written did not truncate or replace the earlier one.
    EXPECT_EQ(LogBytes(), "Log anterior\r\n");
}

// Both delivery files already exist with known contents. When the rebuild cannot fit, the test
// checks that they survive unchanged.
TEST_F(JanelaAnalisador, ARebuildThatDoesNotFitIsToldAndTheInputFolderStays) {
    DiscoCheio disco(home.File("entrada"), 64 << 10);
    JOV_PRECISA_DISCO(disco);
    const QString entrada = Arquivo(Declaracao({}));
    GravaBytes(home.File("entrada/jov_zt.env"), "anterior");
    GravaBytes(home.File("entrada/jov.DAT"), "anterior");
    ASSERT_TRUE(disco.Enche(0));
    Escolhe(entrada);
    EXPECT_FALSE(Confirma());
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Texts()[0],
              entrega::kFalhaGravacao +
                  QStringLiteral("\nNão foi possível gravar o arquivo jov_zt.env: disco cheio."));
    EXPECT_EQ(QDir(home.File("entrada")).entryList(QDir::Files, QDir::Name),
              (QStringList{"ajov.txt", "jov.DAT", "jov_zt.env"}));
    // The earlier files are neither emptied nor overwritten by the failed write.
    EXPECT_EQ(LeBytes(home.File("entrada/jov_zt.env")), "anterior");
    EXPECT_EQ(LeBytes(home.File("entrada/jov.DAT")), "anterior");
}

}  // namespace
}  // namespace jov::test
