// The pending-items window, the main window's command and the job "PENDENCIA".

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "DeclaracaoComErros.h"
#include "core/documento/JOV_Documento.h"
#include "core/platform/Settings.h"
#include "core/progresso/JOV_Progresso.h"
#include "core/progresso/TarefasProgresso.h"
#include "shell/AreaFilhas.h"
#include "shell/JOV_mdi.h"
#include "support/DiscoCheio.h"
#include "support/ModalAnswer.h"
#include "verification/JOV_CheckList.h"
#include "verification/TarefaPendencia.h"

namespace jov::test {
namespace {

// The base declaration fails groups 0, 1, 3, 5, 8 and 9. The destructor deletes the window
// singleton, if one was made, and discards the main window, so each test starts with new
// instances.
class JanelaPendencias : public DeclaracaoComErros {
  protected:
    ~JanelaPendencias() override {
        if (JOV_CheckList* janela = JOV_CheckList::Existente()) delete janela;
        JOV_mdi::Descarta();
    }
    // Ativa reruns the verification, as RunsOnEveryActivationUntilALogIsShown shows. Callers
    // therefore see results for the data as it stands when they call this.
    static JOV_CheckList& Janela() {
        JOV_CheckList& janela = JOV_CheckList::Instancia();
        janela.show();
        janela.Ativa();
        return janela;
    }
    // Buttons are checked by the file name stored in the dynamic property "figura", not by
    // comparing icons.
    static QString Figura(JOV_CheckList& j, int grupo) {
        return j.cmdStatus[size_t(grupo)]->property("figura").toString();
    }
    // Clicks a log button and closes the viewer it shows; the viewer's caption.
    static QString MostraLog(QToolButton* botao) {
        // The caption is shared with the callback through a shared_ptr because the callback runs
        // inside click(), while the modal viewer is open.
        auto legenda = std::make_shared<QString>();
        AnswerNextModal<JOV_Documento>([legenda](JOV_Documento* viewer) {
            *legenda = viewer->windowTitle();
            // The logs are cut at 120 columns by their writer: no second wrap.
            EXPECT_EQ(viewer->Text1->lineWrapMode(), QPlainTextEdit::NoWrap);
            viewer->close();
        });
        // click() returns only after the callback has closed the viewer, so the caption is set by
        // the time it is read.
        botao->click();
        return *legenda;
    }
    // Sets the declaration title setting for the fixture's lifetime only.
    ScopedSettings settings{{{Settings::kTituloDeclaracao, QStringLiteral("Declaração")}}};
};

// A failed group's button is enabled, so a click can show its log, while a passed group's button
// is disabled. Building the window raises no message box.
TEST_F(JanelaPendencias, ARowPerGroupWithItsPictureAndState) {
    JOV_CheckList& j = Janela();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Verificação de Pendências"));
    for (int g = 0; g < pendencias::kGrupos; ++g) {
        EXPECT_TRUE(j.cmdStatus[size_t(g)]->isVisible()) << g;
        EXPECT_EQ(j.lblCheck[size_t(g)]->text(), pendencias::Grupos()[size_t(g)].legenda);
    }
    for (int g : {0, 1, 3, 5, 8, 9}) {
        EXPECT_EQ(Figura(j, g), QStringLiteral("Erro.ico")) << g;
        EXPECT_TRUE(j.cmdStatus[size_t(g)]->isEnabled()) << g;
        EXPECT_FALSE(j.cmdStatus[size_t(g)]->icon().isNull()) << g;
    }
    for (int g : {2, 4, 6, 7, 10}) {
        EXPECT_EQ(Figura(j, g), QStringLiteral("Ok.ico")) << g;
        EXPECT_FALSE(j.cmdStatus[size_t(g)]->isEnabled()) << g;
    }
    EXPECT_TRUE(j.cmdListarErros->isEnabled());
    EXPECT_TRUE(mensagens.Texts().isEmpty());
}

// With movement "N", groups 1, 2, 4, 5, 6 and 7 are not called at all. Their rows show passed with
// empty text instead of being judged.
TEST_F(JanelaPendencias, WithoutMovementTheMovementGroupsShowPassed) {
    chave.referencia = QStringLiteral("201205");
    Registro({{"sts_movimento_jov", "N"}});
    // Points the window at the period just recorded, since the window checks the current
    // declaration.
    Atual().ReferenciaAtual = chave.referencia;
    JOV_CheckList& j = Janela();
    for (int g : {1, 2, 4, 5, 6, 7}) {
        EXPECT_EQ(Figura(j, g), QStringLiteral("Ok.ico")) << g;
        EXPECT_FALSE(j.cmdStatus[size_t(g)]->isEnabled()) << g;
        EXPECT_FALSE(j.Resultado().grupos[size_t(g)].chamado) << g;
        EXPECT_TRUE(j.Resultado().grupos[size_t(g)].texto.isEmpty()) << g;
    }
}

// Group 0 goes from error to passed between two activations once a password exists. After a log
// has been shown, TelaAberta is set and activation stops rechecking.
TEST_F(JanelaPendencias, RunsOnEveryActivationUntilALogIsShown) {
    JOV_CheckList& j = Janela();
    EXPECT_EQ(Figura(j, 0), QStringLiteral("Erro.ico"));
    SenhaInscricao();
    j.Ativa();
    EXPECT_EQ(Figura(j, 0), QStringLiteral("Ok.ico"));

    // A delivery run pointed the viewer elsewhere: the log is still the one just written.
    Compartilhado().PastaDocumento = home.File("outra");
    EXPECT_EQ(MostraLog(j.cmdStatus[1]),
              QStringLiteral("Erros encontrados em Entradas (Qds 08,10)"));
    EXPECT_TRUE(j.TelaAberta);
    EXPECT_EQ(Log("LogErros.txt"), Golden("LogErros_grupo1.txt"));
    // Showing the log resets the document folder to the documents folder.
    EXPECT_EQ(Compartilhado().PastaDocumento, AppFolder::Doc());

    // Back from the viewer the results stay as they are.
    Linhas("jov_entrada_saida", {{{"cod_entrada_saida", "S"},
                                  {"cod_detalhe_linha", "0"},
                                  {"cod_tipo_detalhe_linha", "1"},
                                  {"val_contabil", "10"}}});
    // The added exit row has only an accounting value, which the fixture expects to fail group 2.
    // Because the figure stays "Ok.ico" after this activation, the results were not recomputed.
    QEvent ativacao(QEvent::WindowActivate);
    QApplication::sendEvent(&j, &ativacao);
    EXPECT_EQ(Figura(j, 2), QStringLiteral("Ok.ico"));
}

// The list button covers every group and writes LogTotalErros.txt, not the one-group log.
TEST_F(JanelaPendencias, TheListButtonWritesTheLogOfAllGroups) {
    JOV_CheckList& j = Janela();
    EXPECT_EQ(MostraLog(j.cmdListarErros),
              QStringLiteral("Erros encontrados no Verificar Pendências"));
    EXPECT_EQ(Log("LogTotalErros.txt"), Golden("LogTotalErros.txt"));
}

TEST_F(JanelaPendencias, ALogThatDoesNotFitIsToldAndNoLogIsShown) {
    JOV_CheckList& j = Janela();
    mensagens.Clear();
    QDir(home.File("doc")).removeRecursively();
    // Limits the doc folder to 64 KiB, that is 64 << 10 = 65536 bytes.
    DiscoCheio disco(home.File("doc"), 64 << 10);
    JOV_PRECISA_DISCO(disco);
    for (const char* nome : {"doc/LogTotalErros.txt", "doc/LogErros.txt"}) {
        QFile anterior(home.File(QString::fromLatin1(nome)));
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("anterior\r\n");
    }
    // The old logs exist before the disk is filled to no free space. Their "anterior" content is
    // expected to survive the failed writes unchanged.
    ASSERT_TRUE(disco.Enche(0));
    // A failed group's button, and the list button: neither shows the earlier log for this one.
    QToolButton* grupo = nullptr;
    // The first enabled button belongs to a failed group, since passed groups' buttons are
    // disabled.
    for (QToolButton* b : j.cmdStatus)
        if (!grupo && b->isEnabled()) grupo = b;
    ASSERT_NE(grupo, nullptr);
    for (QToolButton* botao : {j.cmdListarErros, grupo}) {
        auto mostrado = std::make_shared<bool>(false);
        AnswerNextModal<JOV_Documento>(
            [mostrado](JOV_Documento* viewer) {
                *mostrado = true;
                viewer->close();
            },
            20);
        botao->click();
        // Lets any pending modal answer run before the flag is read. A viewer shown late would
        // still set it.
        SettlePendingAnswers();
        EXPECT_FALSE(*mostrado);
    }
    // One message per click, in click order: the list button's log first, then the group's log.
    EXPECT_EQ(mensagens.Texts(),
              QStringList({QStringLiteral("Erro 61: Não foi possível gravar o arquivo "
                                          "LogTotalErros.txt: disco cheio."),
                           QStringLiteral("Erro 61: Não foi possível gravar o arquivo "
                                          "LogErros.txt: disco cheio.")}));
    EXPECT_EQ(Log("LogTotalErros.txt"), "anterior\r\n");
    EXPECT_EQ(Log("LogErros.txt"), "anterior\r\n");
}

// Removing the stock table makes group 3 fail to run. One "Erro " message is shown, group 2's row
// is still visible, and every later group's row stays hidden.
TEST_F(JanelaPendencias, AFailureIsReportedOnceAndLaterGroupsStayHidden) {
    ASSERT_TRUE(QFile::remove(chave.caminho("jov_estoque")));
    JOV_CheckList& j = Janela();
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_TRUE(mensagens.Texts()[0].startsWith(QStringLiteral("Erro ")))
        << mensagens.Texts()[0].toStdString();
    EXPECT_TRUE(j.cmdStatus[2]->isVisible());
    for (int g = 3; g < pendencias::kGrupos; ++g)
        EXPECT_FALSE(j.cmdStatus[size_t(g)]->isVisible()) << g;
}

// The menu command opens the window as a modeless top-level child of the main window, not as an
// MDI subwindow.
TEST_F(JanelaPendencias, TheMainWindowsCommandShowsItModelessOutsideTheChildWindows) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    mdi.show();
    mdi.AtivaDeclaracao();
    mdi.HabilitaMenusJOV(true);
    QAction* acao = mdi.Acao(QStringLiteral("mnuCadVerificar"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    QPointer<JOV_CheckList> janela = JOV_CheckList::Existente();
    ASSERT_FALSE(janela.isNull());
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(janela->isModal());
    EXPECT_EQ(janela->parentWidget(), &mdi);
    EXPECT_TRUE(mdi.Area()->subWindowList().isEmpty());
    janela->Ativa();
    EXPECT_EQ(Figura(*janela, 0), QStringLiteral("Erro.ico"));
    // Closing unloads it: the next command makes a new one.
    janela->cmdFechar->click();
    // The close is expected to schedule deletion. Delivering the DeferredDelete events runs it,
    // and the QPointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
}

// Cursors the main window already has open, including one moved to its last record, do not change
// any group's text and are still open afterwards.
TEST_F(JanelaPendencias, TablesLeftOpenOnTheMainWindowsCursorsChangeNothing) {
    const auto antes = Verifica();
    JOV_mdi& mdi = JOV_mdi::Instance();
    mdi.vlmMDI().StartDb(CaminhoMotor(chave.caminho("jov_entrada_saida")));
    mdi.vlmMDI2().StartDb(CaminhoMotor(chave.caminho("jov_estoque")));
    mdi.vlmMDI2().MoveLast();
    const auto depois = Verifica();
    for (int g = 0; g < pendencias::kGrupos; ++g)
        EXPECT_EQ(depois.grupos[size_t(g)].texto, antes.grupos[size_t(g)].texto) << g;
    EXPECT_TRUE(mdi.vlmMDI().DBOpen);
    EXPECT_TRUE(mdi.vlmMDI2().DBOpen);
    mdi.vlmMDI().StopDb();
    mdi.vlmMDI2().StopDb();
}

// The first data fails groups 4 and 10 and the second passes them. In both cases the first shared
// cursor stays closed and the second stays on the record it held before.
TEST_F(JanelaPendencias, QuadroThirteenAndScheduleChecksLeaveTheSharedCursorsAsTheyWere) {
    // A declaration failing groups 4 and 10, then one passing them, with the first cursor
    // closed and the second open on a record of a table of the registration.
    Linhas("jov_val_dedutiveis", {{{"cod_entrada_saida", "S"}, {"val_remessa_simbl", "3"}}});
    Linhas("jov_detalhe_val_dedutiveis_dig", {{{"cod_entrada_saida", "S"},
                                               {"cod_localidade", "0"},
                                               {"cod_tipo_detalhe_linha", "3"},
                                               {"val_base_calculo", "2"}}});
    Linhas("jov_anexo", {{{"cod_entrada_saida", "E"}, {"cod_municipio", "108"}}});
    JOV_mdi& mdi = JOV_mdi::Instance();
    mdi.vlmMDI2().StartDb(CaminhoMotor(chave.caminho("jov_estoque")));
    mdi.vlmMDI2().MoveLast();
    const int32_t registro = mdi.vlmMDI2().Record();
    const auto falha = Verifica();
    EXPECT_FALSE(falha.grupos[4].aprovado);
    EXPECT_FALSE(falha.grupos[10].aprovado);
    EXPECT_FALSE(mdi.vlmMDI().DBOpen);
    EXPECT_TRUE(mdi.vlmMDI2().DBOpen);
    EXPECT_EQ(mdi.vlmMDI2().Record(), registro);

    // A new period with a default record has none of the rows above, so groups 4 and 10 pass.
    chave.referencia = QStringLiteral("201206");
    Registro();
    const auto passa = Verifica();
    EXPECT_TRUE(passa.grupos[4].aprovado);
    EXPECT_TRUE(passa.grupos[10].aprovado);
    EXPECT_FALSE(mdi.vlmMDI().DBOpen);
    EXPECT_EQ(mdi.vlmMDI2().Record(), registro);
    mdi.vlmMDI2().StopDb();
}

// The bar width is read inside the job, before the progress window closes. Eleven steps of 299
// each give 3289.
TEST_F(JanelaPendencias, TheJobAdvancesTheBarElevenTimesAndKeepsItsResult) {
    int largura = -1;
    ScopedTarefaProgresso tarefa(kTarefaPendencia, [&] {
        const bool aprovado = pendencias::TarefaPendencia();
        largura = JOV_Progresso::Existente()->shpProgresso->Width();
        return aprovado;
    });
    JOV_Progresso::Executa(13, QStringLiteral("Checando as informações da JOV..."),
                           kTarefaPendencia, true);
    EXPECT_EQ(largura, 11 * 299);
    const auto& r = pendencias::UltimoResultadoPendencia();
    EXPECT_EQ(r.chave.referencia, chave.referencia);
    EXPECT_FALSE(r.grupos[1].aprovado);
    for (int g = 0; g < pendencias::kGrupos; ++g)
        EXPECT_TRUE(r.grupos[size_t(g)].chamado || r.grupos[size_t(g)].aprovado) << g;
    EXPECT_TRUE(r.grupos[4].chamado);
    EXPECT_TRUE(r.grupos[10].chamado);
    // A direct call returns false because the declaration still fails group 1.
    EXPECT_FALSE(pendencias::TarefaPendencia());
    EXPECT_TRUE(mensagens.Texts().isEmpty());

    // A failure is reported once and the job does not pass.
    ASSERT_TRUE(QFile::remove(chave.caminho("jov_estoque")));
    EXPECT_FALSE(pendencias::TarefaPendencia());
    EXPECT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_TRUE(pendencias::UltimoResultadoPendencia().grupos[3].NaoVerificado());
}

// The job is removed first, so finding it again proves that constructing the main window registers
// it.
TEST_F(JanelaPendencias, TheJobIsRegisteredWithTheMainWindow) {
    TarefasProgresso::Remove(kTarefaPendencia);
    JOV_mdi::Instance();
    EXPECT_TRUE(bool(TarefasProgresso::Procura(kTarefaPendencia)));
}

}  // namespace
}  // namespace jov::test
