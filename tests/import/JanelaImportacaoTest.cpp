// The two import windows offscreen: the pick through the real dialog, the list step, the marks,
// the button states, the run, and both windows reached from the main window's menu through a
// whole import, every message recorded.

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "ImportacaoTeste.h"
#include "core/grid/UnboundGrid.h"
#include "core/janelas/RotuloCaminho.h"
#include "core/platform/DialogoArquivo.h"
#include "core/zip/GravaZip.h"
#include "import/JanelaImportacao.h"
#include "shell/JOV_mdi.h"
#include "support/CliqueEDigita.h"
#include "support/ModalAnswer.h"
#include "support/WaitUntil.h"

namespace jov::test {
namespace {

// The whole success message, compared exactly after each run that stores something.
const QString kSucesso = QStringLiteral(
    "Importação concluída com sucesso. Os caracteres acentuados e com 'ç' foram substituidos "
    "por espaço em branco e podem ser alterados no sistema. Você deve entrar no quadro 1 e "
    "confirmar os dados após conferência");
// The error message of the list step and the run. An archive that cannot be opened adds "\n\n" and
// a reason after it.
const QString kErros = QStringLiteral(
    "Foram encontrados ERROS no arquivo. Verifique o arquivo ErroImportação no diretório onde "
    "se encontra o arquivo ajov.txt");

// Two declarations of the current layout: A 03/2012 and B 03/2012 consolidated.
std::vector<std::string> DuasDeclaracoes() {
    // Only the two "01" records become rows. The "14" record carries a right-aligned value at
    // column 18, and B's trailing "S" marks it as consolidated.
    return {Cabecalho(), Registro01(kInscA, "2012", "03", "EMPRESA A"),
            Cabeca("14", "2012", "03", kInscA).em(18, "         100"),
            Registro01(kInscB, "2012", "03", "EMPRESA B", "S"), Trailer()};
}

// One declaration of the previous layout: registration of 8 digits, columns from 17 one less.
std::vector<std::string> DeclaracaoAnterior() {
    // The header names layout "504W" and another person. After the import, the eight-digit
    // registration is looked up with a leading zero (see the menu test).
    return {Cabecalho("504W", "98765432100", "OUTRA PESSOA"),
            Cabeca("01", "2009", "05", kInsc8).em(29, "EMPRESA VELHA").em(93, "N"), Trailer()};
}

// The buttons' states, in the order of the window's state table: confirm, cancel, import,
// mark all, close ('1' on, '0' off).
std::string Botoes(const JanelaImportacao& j) {
    // A five-character string, for example "10011" for confirm on, cancel off, import off, mark
    // all on and close on.
    std::string s;
    for (const QWidget* b : std::initializer_list<const QWidget*>{
             j.cmdConfirmar, j.cmdCancelar, j.cmdImportarDados, j.cmdMarcar, j.cmdFechar})
        s += b->isEnabled() ? '1' : '0';
    return s;
}

// Each listed row's seleciona flag, in list order.
std::vector<int> Marcas(const JanelaImportacao& j) {
    std::vector<int> marcas;
    for (const auto& l : j.ListaJOVs()) marcas.push_back(l.seleciona);
    return marcas;
}

class JanelaImportacaoTest : public ImportacaoTeste {
  protected:
    // Picks a file through the window's "..." button, the real dialog answered with it
    // (an empty path cancels the dialog).
    static void Escolhe(JanelaImportacao& janela, const QString& caminho) {
        // These are filled inside the handler and checked after click(), which returns only once
        // the modal dialog has closed.
        QString titulo;
        bool doPrograma = false;
        // The handler is registered before the click, because the click blocks while the dialog is
        // open.
        AnswerNextModal<QFileDialog>([&](QFileDialog* d) {
            titulo = d->windowTitle();
            // The program's own dialog, which lists sizes and dates in Portuguese.
            doPrograma = qobject_cast<DialogoArquivo*>(d) != nullptr;
            if (caminho.isEmpty()) {
                // An empty path rejects the dialog, as a user's cancel would.
                d->reject();
                return;
            }
            // The folder, then the name typed in its box: selectFile() leaves the box alone
            // while it has the focus, and the dialog would then take the folder itself.
            d->setDirectory(QFileInfo(caminho).absolutePath());
            auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nome, nullptr);
            nome->setText(QFileInfo(caminho).fileName());
            // accept() checks the file exists, as the user's click would.
            QMetaObject::invokeMethod(d, "accept");
        });
        // The handler above answers the dialog that this click opens.
        janela.cmd_Arquivo->click();
        EXPECT_EQ(titulo, QStringLiteral("Selecione o arquivo ajov.txt para Análise!"));
        EXPECT_TRUE(doPrograma);
    }

    // Lists a file in a window of the current layout.
    void Lista(JanelaImportacao& janela, const QString& arquivo) {
        // The pick, then the confirm click, which runs the list step and fills the grid.
        Escolhe(janela, arquivo);
        janela.cmdConfirmar->click();
    }

    // The text a cell holds (a mark as 0 or 1).
    static QString Celula(const JanelaImportacao& j, int linha, int coluna) {
        // EditRole gives a mark as "0" or "1", not as it is drawn.
        return j.tdgJOV->model()->index(linha, coluna).data(Qt::EditRole).toString();
    }
};

TEST_F(JanelaImportacaoTest, TheTwinsDifferOnlyInTheirLooksAndOpenWithTheListHidden) {
    struct Caso {
        std::function<std::unique_ptr<JanelaImportacao>()> cria;
        const char* nome;
        QString titulo;
        QString legenda;
        bool redimensionavel;
    };
    // The two windows as rows of one table. Only the previous-layout window is resizable, and only
    // it reports lado().anterior.
    const Caso casos[] = {
        {[] { return std::make_unique<JOV_ImportarDados>(); }, "JOV_ImportarDados",
         QStringLiteral("Importar Dados"), QStringLiteral("JOVs a serem importadas "), false},
        {[] { return std::make_unique<JOV_ImportarVersaoAnterior>(); },
         "JOV_ImportarVersaoAnterior", QStringLiteral("JOV Importar Dados Versão Anterior 504W"),
         QStringLiteral("JOVs a serem importadas versão anterior 504W"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto janela = c.cria();
        EXPECT_EQ(janela->objectName(), QLatin1String(c.nome));
        EXPECT_EQ(janela->lado().anterior, c.redimensionavel);
        EXPECT_EQ(janela->windowTitle(), c.titulo);
        EXPECT_EQ(janela->fraJOVs->title(), c.legenda);
        EXPECT_TRUE(janela->fraJOVs->font().bold());
        // A fixed window has equal minimum and maximum sizes.
        EXPECT_EQ(janela->minimumSize() == janela->maximumSize(), !c.redimensionavel);
        EXPECT_EQ(janela->size(), QSize(549, 123));
        EXPECT_FALSE(janela->ListaVisivel());
        // At first only confirm, mark all and close are on. Unmark is not in the state string, so
        // it is checked on its own.
        EXPECT_EQ(Botoes(*janela), "10011");
        EXPECT_TRUE(janela->cmdDesmarcar->isEnabled());
        EXPECT_EQ(janela->TotalJOVs(), 0);
        QStringList colunas;
        for (int i = 0; i < 5; ++i)
            colunas << janela->tdgJOV->model()->headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(colunas, (QStringList{"Inscrição", "Razão Social", "Mês/Ano", "Seleciona",
                                        "status de consolidada"}));
        EXPECT_EQ(janela->cmdConfirmar->toolTip(),
                  QStringLiteral("Mostrar lista de JOV's a serem importadas"));
        EXPECT_EQ(janela->cmdCancelar->toolTip(),
                  QStringLiteral("Cancelar lista de JOV's a serem importadas"));
        EXPECT_EQ(janela->cmdImportarDados->toolTip(), QStringLiteral("Importar Dados"));
        EXPECT_EQ(janela->cmdFechar->toolTip(), QStringLiteral("Sair"));
    }
}

TEST_F(JanelaImportacaoTest, AWindowThatFailsToOpenShowsTheGeneralErrorAndNoWindow) {
    // A factory that throws gives no window and exactly one warning under the program title.
    const auto falha = AbreJanelaImportacao(
        []() -> std::unique_ptr<JanelaImportacao> { throw std::runtime_error("falha ao abrir"); });
    EXPECT_EQ(falha, nullptr);
    ASSERT_EQ(mensagens_.Requests().size(), 1u);
    const MessageRequest& m = mensagens_.Requests()[0];
    EXPECT_EQ(m.text, QStringLiteral("Erro Geral de Sistema! Contacte a ORVAN para orientaçãod e "
                                     "procedimento!"));
    EXPECT_EQ(m.icon, MsgIcon::Warning);
    EXPECT_EQ(m.title, MessageService::kProgramTitle);

    // Cleared so the second open can prove it shows no message at all.
    mensagens_.Clear();
    const auto janela = AbreJanelaImportacao([] { return std::make_unique<JOV_ImportarDados>(); });
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->objectName(), QLatin1String("JOV_ImportarDados"));
    EXPECT_TRUE(mensagens_.Requests().empty());
}

TEST_F(JanelaImportacaoTest, ThePickTakesEitherNameInAnyCaseFromTheDialog) {
    JOV_ImportarDados janela;
    const QString maiusculas = GravaArquivo(pasta_.filePath("AJOV.TXT"), Texto(DuasDeclaracoes()));
    Escolhe(janela, maiusculas);
    EXPECT_EQ(janela.lbl_Arquivo->text(), maiusculas);
    // At pick time only the name counts: content "x" is accepted and no message appears.
    const QString pacote = GravaArquivo(pasta_.filePath("jov_zt.ENV"), "x");
    Escolhe(janela, pacote);
    EXPECT_EQ(janela.lbl_Arquivo->text(), pacote);
    // A cancelled dialog leaves the earlier pick in the label.
    Escolhe(janela, QString());
    EXPECT_EQ(janela.lbl_Arquivo->text(), pacote) << "a cancelled dialog keeps the choice";
    EXPECT_TRUE(mensagens_.Requests().empty());

    // Any other name empties the label and shows a warning.
    Escolhe(janela, GravaArquivo(pasta_.filePath("outro.txt"), "x"));
    EXPECT_TRUE(janela.lbl_Arquivo->text().isEmpty());
    ASSERT_EQ(mensagens_.Requests().size(), 1u);
    EXPECT_EQ(mensagens_.Requests()[0].title, QStringLiteral("Arquivo Inválido!"));
    EXPECT_EQ(mensagens_.Requests()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(mensagens_.Texts()[0],
              QStringLiteral("Arquivo Inválido! O nome do arquivo "
                             "selecionado deve ser ajov.txt ou JOV_ZT.ENV!"));

    // With the label emptied the list step asks for a file.
    janela.cmdConfirmar->click();
    // The list step's complaint reuses the title but shows an information icon, not a warning.
    ASSERT_EQ(mensagens_.Requests().size(), 2u);
    EXPECT_EQ(mensagens_.Requests()[1].title, QStringLiteral("Arquivo Inválido!"));
    EXPECT_EQ(mensagens_.Requests()[1].icon, MsgIcon::Information);
    EXPECT_EQ(mensagens_.Texts()[1],
              QStringLiteral("Selecione um arquivo válido para impórtação!"));
    EXPECT_FALSE(janela.ListaVisivel());
}

TEST_F(JanelaImportacaoTest, TheListStepShowsTheDeclarationsAndOffersTheImport) {
    JOV_ImportarDados janela;
    // The capital name is the file read: no "ajov.txt" lies beside it.
    const QString arquivo = GravaArquivo(pasta_.filePath("AJOV.TXT"), Texto(DuasDeclaracoes()));
    Lista(janela, arquivo);
    EXPECT_TRUE(mensagens_.Requests().empty()) << mensagens_.Texts().join('\n').toStdString();
    // The window keeps the picked file's folder, where the log is also written.
    EXPECT_EQ(janela.PastaArquivo(), pasta_.path());
    EXPECT_TRUE(janela.ListaVisivel());
    EXPECT_EQ(janela.size(), QSize(549, 339));
    // After a list step: confirm off; cancel, import, mark all and close on.
    EXPECT_EQ(Botoes(janela), "01111");
    ASSERT_EQ(janela.TotalJOVs(), 2);
    ASSERT_EQ(janela.tdgJOV->model()->rowCount(), 2);
    // One row per "01" record, in file order: registration, name, month/year as "03/2012", mark
    // "0", and the consolidated flag, which is "S" only for B.
    const QStringList esperadas[] = {{"012345663", "EMPRESA A", "03/2012", "0", "N"},
                                     {"160000005", "EMPRESA B", "03/2012", "0", "S"}};
    for (int linha = 0; linha < 2; ++linha)
        for (int coluna = 0; coluna < 5; ++coluna)
            EXPECT_EQ(Celula(janela, linha, coluna), esperadas[linha][coluna])
                << linha << "," << coluna;
    EXPECT_EQ(LeArquivo(pasta_.filePath("ErroImportacao.txt")), "")
        << "the log is made anew beside the picked file";
}

TEST_F(JanelaImportacaoTest, TheListShowsThePickedFileAndTheCompanyNamesWhole) {
    JOV_ImportarDados janela;
    const QString razao = QStringLiteral("COMERCIO DE PECAS ZETA LTDA");
    // A long nested path, so the label has to fit more text than its width.
    ASSERT_TRUE(QDir().mkpath(pasta_.filePath("Entregas/D2026-12-14_19-55-36")));
    const QString arquivo = GravaArquivo(
        pasta_.filePath("Entregas/D2026-12-14_19-55-36/ajov.txt"),
        Texto({Cabecalho(), Registro01(kInscA, "2012", "03", razao.toStdString()), Trailer()}));
    Lista(janela, arquivo);
    janela.show();
    WaitUntilExposed(&janela);
    ASSERT_EQ(Celula(janela, 0, 1), razao);

    auto* rotulo = qobject_cast<RotuloCaminho*>(janela.lbl_Arquivo);
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), arquivo);
    // However the label shortens the path, the part shown still ends with the file name.
    EXPECT_TRUE(rotulo->TextoVisivel().endsWith(QStringLiteral("/ajov.txt")))
        << rotulo->TextoVisivel().toStdString();

    // The name's column takes the room the short columns leave, enough for a name like this.
    const int nome = janela.tdgJOV->fontMetrics().horizontalAdvance(razao);
    // The name's column fits the whole name plus a small margin.
    EXPECT_GE(janela.tdgJOV->columnWidth(1), nome + 6)
        << janela.tdgJOV->columnWidth(1) << " " << nome;
    int colunas = 0;
    for (int c = 0; c < 5; ++c) colunas += janela.tdgJOV->columnWidth(c);
    // The five widths together fit in the viewport, so none is scrolled off.
    EXPECT_LE(colunas, janela.tdgJOV->viewport()->width()) << "no column out of sight";
}

TEST_F(JanelaImportacaoTest, TheListStepSaysWhenThePickedFileIsGone) {
    JOV_ImportarDados janela;
    const QString arquivo = Arquivo(DuasDeclaracoes());
    Escolhe(janela, arquivo);
    // The file disappears between the pick and the list step.
    QFile::remove(arquivo);
    janela.cmdConfirmar->click();
    EXPECT_EQ(mensagens_.Texts(),
              QStringList{QStringLiteral("Arquivo ajov.txt ou JOV_zt.env não encontrado.")});
    EXPECT_EQ(mensagens_.Requests()[0].title, QStringLiteral("JOV"));
    // After the failure the buttons return to their first state.
    EXPECT_EQ(Botoes(janela), "10011");
}

TEST_F(JanelaImportacaoTest, ARefusedListShowsItsRowsButTheMarksNeverOfferTheImport) {
    JOV_ImportarDados janela;
    // A month 13 is a finding of the list step.
    Lista(janela, Arquivo({Cabecalho(), Registro01(kInscA, "2012", "13"), Trailer()}));
    EXPECT_EQ(mensagens_.Texts(), QStringList{kErros});
    EXPECT_EQ(mensagens_.Requests()[0].icon, MsgIcon::Warning);
    // A refused list leaves findings in the log.
    EXPECT_NE(Log(), "");
    EXPECT_TRUE(janela.ListaVisivel());
    EXPECT_EQ(janela.TotalJOVs(), 1) << "the rows read are shown";
    EXPECT_EQ(Botoes(janela), "10011") << "the buttons stay as they were";

    // On a refused list, mark all sets the marks but import stays off ("01001"). Unmark then turns
    // mark all back on ("01011"), and import stays off.
    janela.cmdMarcar->click();
    EXPECT_EQ(Marcas(janela), std::vector<int>{1});
    EXPECT_EQ(Botoes(janela), "01001");
    janela.cmdDesmarcar->click();
    EXPECT_EQ(Botoes(janela), "01011");
}

TEST_F(JanelaImportacaoTest, AnArchiveThatCannotBeOpenedSaysWhy) {
    QTemporaryDir fontes;
    // The text is zipped from another folder with a password different from the fixture's
    // "senha#teste", so the archive cannot be opened.
    const QString texto = GravaArquivo(fontes.filePath("t"), Texto(DuasDeclaracoes()));
    const QString arquivo = pasta_.filePath("JOV_ZT.ENV");
    zip::GravaZip(arquivo, {{QStringLiteral("ajov.txt"), texto}}, "outra senha");
    JOV_ImportarDados janela;
    Lista(janela, arquivo);
    ASSERT_EQ(mensagens_.Texts().size(), 1);
    const QString texto0 = mensagens_.Texts()[0];
    EXPECT_TRUE(texto0.startsWith(kErros + "\n\n")) << texto0.toStdString();
    EXPECT_GT(texto0.size(), kErros.size() + 2) << "the reason follows";
    EXPECT_EQ(janela.TotalJOVs(), 0);
    EXPECT_EQ(Botoes(janela), "10011");
    // Only the archive and the log remain in the folder; nothing extracted is left beside them.
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files),
              (QStringList{"ErroImportacao.txt", "JOV_ZT.ENV"}));
}

TEST_F(JanelaImportacaoTest, MarkButtonsAndCancelFollowTheStateTable) {
    JOV_ImportarDados janela;
    Lista(janela, Arquivo(DuasDeclaracoes()));
    // Mark all ticks every row, turns import on and turns itself off ("01101").
    janela.cmdMarcar->click();
    EXPECT_EQ(Marcas(janela), (std::vector<int>{1, 1}));
    EXPECT_EQ(Celula(janela, 1, 3), "1");
    EXPECT_EQ(Botoes(janela), "01101");
    // Unmark clears every mark and gives back the post-list state.
    janela.cmdDesmarcar->click();
    EXPECT_EQ(Marcas(janela), (std::vector<int>{0, 0}));
    EXPECT_EQ(Botoes(janela), "01111");

    // Cancel empties and hides the list and shrinks the window. It leaves confirm and cancel on,
    // and import and mark off ("11001").
    janela.cmdCancelar->click();
    EXPECT_EQ(janela.TotalJOVs(), 0);
    EXPECT_EQ(janela.tdgJOV->model()->rowCount(), 0);
    EXPECT_FALSE(janela.ListaVisivel());
    EXPECT_EQ(janela.size(), QSize(549, 111));
    EXPECT_EQ(Botoes(janela), "11001");
    EXPECT_FALSE(janela.lbl_Arquivo->text().isEmpty()) << "the picked file stays chosen";

    // A second list step over the same file.
    janela.cmdConfirmar->click();
    // The same file lists again without a new pick.
    EXPECT_EQ(janela.TotalJOVs(), 2);
    EXPECT_EQ(Botoes(janela), "01111");
    EXPECT_TRUE(mensagens_.Requests().empty());
}

TEST_F(JanelaImportacaoTest, AMarkTypedAndNotLeftIsImported) {
    JOV_ImportarDados janela;
    // Counts Importou emissions, which happen only when a run goes ahead.
    QSignalSpy importou(&janela, &JanelaImportacao::Importou);
    janela.show();
    janela.activateWindow();
    // The window must be active so the typed key reaches the grid.
    WaitUntilActive(&janela);
    Lista(janela, Arquivo(DuasDeclaracoes()));

    // Nothing marked: the run refuses.
    janela.cmdImportarDados->click();
    // The refusal emits nothing.
    EXPECT_EQ(mensagens_.Texts(), QStringList{QStringLiteral("Selecione a JOV a ser importada")});
    EXPECT_EQ(importou.count(), 0);
    mensagens_.Clear();

    UnboundGrid* grid = janela.tdgJOV;
    grid->setFocus();
    // Row 1, column 3 is B's mark.
    ASSERT_TRUE(grid->setCurrentCell(1, 3));
    QTest::keyClicks(grid, "1");
    // The typed "1" is still an uncommitted edit; the run below has to take it into account.
    ASSERT_TRUE(grid->isPending());
    janela.cmdImportarDados->click();
    EXPECT_EQ(mensagens_.Texts(), QStringList{kSucesso});
    EXPECT_EQ(importou.count(), 1);
    // Only the marked declaration, B, is stored.
    EXPECT_EQ(janela.UltimaImportacao().gravadas, 1);
    const auto registro = Vivos(Generica("jov"));
    ASSERT_EQ(registro.size(), 1u);
    EXPECT_EQ(registro[0].at("num_inscricao_estad"), kInscB);
    // B's consolidated flag "S" reaches the stored record.
    EXPECT_EQ(registro[0].at("sts_consolidada_jov"), "S");
    EXPECT_EQ(Marcas(janela), (std::vector<int>{0, 1})) << "the list and marks stay";
    EXPECT_EQ(Botoes(janela), "01111") << "the run leaves the buttons as they were";
}

// A click on a mark ticks it; a key typed right after it lands in the same cell.
TEST_F(JanelaImportacaoTest, AKeyTypedRightAfterAClickLandsInTheMark) {
    JOV_ImportarDados janela;
    janela.show();
    janela.activateWindow();
    WaitUntilActive(&janela);
    Lista(janela, Arquivo(DuasDeclaracoes()));
    // The file dialog has closed: the window has the keyboard again.
    QApplication::setActiveWindow(&janela);
    WaitUntilActive(&janela);
    // The click on row 0 ticks it and the "0" typed after it clears it again. Row 1 gets "1".
    ClicaEDigita(janela.tdgJOV, 0, 3, "0");
    ClicaEDigita(janela.tdgJOV, 1, 3, "1");  // the first row is left: stored
    // Moving up leaves row 1, so its typed mark is stored before the marks are read.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(Marcas(janela), (std::vector<int>{0, 1}));
}

// Both windows from the main window's menu, each through a whole import of its layout: pick,
// list, mark all, import, close. The main window's menus then offer the stored declaration.
class ImportacaoPeloMenu : public JanelaImportacaoTest {
  protected:
    ImportacaoPeloMenu() {
        // Copies the install tree the main window needs into the temporary home.
        EXPECT_TRUE(home_.CopyInstallTree());
        // The shared default folder points at the folder where the tests write ajov.txt.
        Compartilhado().PastaPadrao = pasta_.path();
    }
    // The main window is a shared instance; it is discarded so the next test starts without it.
    ~ImportacaoPeloMenu() override { JOV_mdi::Descarta(); }

    // A second settings scope built after the fixture's, which also sets a declaration title for
    // the main window.
    ScopedSettings settingsPrincipal_{{{Settings::kSenhaArquivo, "senha#teste"},
                                       {Settings::kTituloDeclaracao, "Declaração de Teste"}}};
};

TEST_F(ImportacaoPeloMenu, EachWindowImportsItsLayoutAndTheMenusFollow) {
    struct Caso {
        const char* menu;
        std::vector<std::string> linhas;
        std::string inscricao;
        std::string referencia;
    };
    const Caso casos[] = {
        {"mnuFerImportar", DuasDeclaracoes(), kInscA, "201203"},
        {"mnuFerImportarVersao504w", DeclaracaoAnterior(), "0" + kInsc8, "200905"},
    };
    JOV_mdi& mdi = JOV_mdi::Instance();
    mdi.show();
    // With an empty register there is nothing to open yet.
    EXPECT_FALSE(mdi.Acao(QStringLiteral("mnuArqAbrirJOV"))->isEnabled())
        << "an empty register offers nothing to open";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.menu);
        mensagens_.Clear();
        const QString arquivo = Arquivo(c.linhas);
        QString nome;
        // The whole flow runs inside the modal window's handler. Close ends the modal run, so
        // trigger() returns afterwards.
        AnswerNextModal<JanelaImportacao>([&](JanelaImportacao* janela) {
            nome = janela->objectName();
            Escolhe(*janela, arquivo);
            janela->cmdConfirmar->click();
            janela->cmdMarcar->click();
            janela->cmdImportarDados->click();
            janela->cmdFechar->click();
        });
        mdi.Acao(QString::fromLatin1(c.menu))->trigger();
        EXPECT_EQ(nome, c.menu == std::string("mnuFerImportar")
                            ? QStringLiteral("JOV_ImportarDados")
                            : QStringLiteral("JOV_ImportarVersaoAnterior"));
        EXPECT_EQ(mensagens_.Texts(), QStringList{kSucesso});
        bool achou = false;
        // A match needs registration, reference and sts_modo "I" together on one record.
        for (const auto& r : Vivos(Generica("jov")))
            achou =
                achou || (r.at("num_inscricao_estad") == c.inscricao &&
                          r.at("dtr_referencia_jov") == c.referencia && r.at("sts_modo") == "I");
        EXPECT_TRUE(achou);
        // After an import, open, delete and generate disk are on; close and verify stay off.
        for (const char* item : {"mnuArqAbrirJOV", "mnuArqExcluir", "mnuCadGerarDisco"})
            EXPECT_TRUE(mdi.Acao(QString::fromLatin1(item))->isEnabled()) << item;
        for (const char* item : {"mnuArqFecharJOV", "mnuCadVerificar"})
            EXPECT_FALSE(mdi.Acao(QString::fromLatin1(item))->isEnabled()) << item;
    }
    // Three records: A and B from the current layout, plus the one from the previous layout.
    EXPECT_EQ(Vivos(Generica("jov")).size(), 3u);

    // With a declaration open neither import is offered.
    mdi.AtivaDeclaracao();
    EXPECT_FALSE(mdi.Acao(QStringLiteral("mnuFerImportar"))->isEnabled());
    EXPECT_FALSE(mdi.Acao(QStringLiteral("mnuFerImportarVersao504w"))->isEnabled());
}

}  // namespace
}  // namespace jov::test
