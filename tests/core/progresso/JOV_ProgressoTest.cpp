/*
 * Checks the progress window JOV_Progresso, which runs a job registered under a name while it
 * advances a bar. LarguraPasso gives the width each step adds. A job registered with
 * ScopedTarefaProgresso calls AvancaBarra, and Existente returns the open window or null. Executa
 * opens the window modally or not, runs the job found by name, and reports a failure in a critical
 * box. For the TXT and Resumo jobs it shows a success text or the summary viewer, and the window
 * deletes itself when it closes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "Velmor.h"
#include "core/documento/JOV_Documento.h"
#include "core/platform/AppFolder.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/progresso/JOV_Progresso.h"
#include "core/progresso/TarefasProgresso.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/DeclaracaoAtual.h"
#include "support/ModalAnswer.h"
#include "support/TempAppHome.h"
#include "support/WaitUntil.h"

namespace jov {
namespace {

TEST(LarguraPasso, TheFullBarDividedByTheStepsRoundedHalfToEven) {
    // Each pair is steps and step width, where the width is 3885 divided by the steps: 3885 / 13 =
    // 298.8 gives 299, and zero or negative steps give the full bar.
    const std::pair<qint16, qint16> casos[] = {
        {24, 162},
        {15, 259},
        {13, 299},
        {1, 3885},
        {2, 1942},
        {6, 648},
        {10, 388},
        // 3885 / 30 = 129.5 and 3885 / 74 = 52.5 (halves to the even neighbour)
        {30, 130},
        {74, 52},
        {0, 3885},
        {-3, 3885}};
    for (const auto& [passos, largura] : casos) EXPECT_EQ(LarguraPasso(passos), largura) << passos;
}

// Each test clears global state around it and collects the bar widths from the jobs it registers.
class RunnerTest : public ::testing::Test {
  protected:
    void SetUp() override { LimpaEstadoGlobal(); }
    void TearDown() override { LimpaEstadoGlobal(); }

    // A job that takes the given steps and notes the bar after each.
    TarefaProgresso Passos(int quantos, bool resultado = true) {
        // The job captures this, so it must only run while the fixture exists.
        return [this, quantos, resultado] {
            for (int i = 0; i < quantos; ++i) {
                JOV_Progresso::AvancaBarra();
                // The width is read through the open window right after each step, so each entry
                // is the cumulative width.
                larguras.push_back(JOV_Progresso::Existente()->shpProgresso->Width());
            }
            return resultado;
        };
    }

    std::vector<int> larguras;
    ScopedMessageRecorder mensagens;
};

TEST_F(RunnerTest, AModalJobAdvancesTheBarStepByStepAndTheRunnerCloses) {
    ScopedTarefaProgresso tarefa(kTarefaPendencia, Passos(11));
    QPointer<JOV_Progresso> runner = &JOV_Progresso::Instancia();
    // Announcing 13 steps makes each one 299 wide, from 3885 / 13 rounded.
    runner->PASSOS = 13;
    runner->setWindowTitle(QStringLiteral("Checando as informações da JOV..."));
    runner->nom_pai = QStringLiteral("PENDENCIA");
    // exec runs the job and returns once the window closes itself after it.
    runner->exec();
    // Fewer steps than announced leave the bar short of full.
    std::vector<int> esperado;
    for (int i = 1; i <= 11; ++i) esperado.push_back(299 * i);
    EXPECT_EQ(larguras, esperado);
    // The QPointer is null, which shows the window was deleted on closing.
    EXPECT_TRUE(runner.isNull());
    EXPECT_EQ(JOV_Progresso::Existente(), nullptr);
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(RunnerTest, NamesInAnyCaseRunTheirJobAndOtherNamesNothing) {
    // The job is registered in lower case and asked for as Pendencia, and it still runs.
    ScopedTarefaProgresso tarefa(QStringLiteral("pendencia"), Passos(2));
    JOV_Progresso::Executa(15, QStringLiteral("Teste"), QStringLiteral("Pendencia"), true);
    // Fifteen steps make each one 259 wide, from 3885 / 15.
    EXPECT_EQ(larguras, (std::vector<int>{259, 518}));

    larguras.clear();
    // No job is registered under OUTRA, so no step is taken and no window stays open.
    JOV_Progresso::Executa(15, QStringLiteral("Teste"), QStringLiteral("OUTRA"), true);
    EXPECT_TRUE(larguras.empty());
    EXPECT_EQ(JOV_Progresso::Existente(), nullptr);
    // Outside a runner a step changes nothing.
    JOV_Progresso::AvancaBarra();
}

TEST_F(RunnerTest, AJobFailingOnAMissingTableIsReportedAndTheRunnerClosesAndRunsAgain) {
    // A fresh application folder ensures falta.vlm does not exist.
    test::TempAppHome home;
    {
        ScopedTarefaProgresso tarefa(kTarefaPendencia, [] {
            JOV_Progresso::AvancaBarra();
            velmor::Velmor tabela;
            // Opening a table that is missing throws from inside the job, and the runner catches
            // it.
            tabela.StartDb(CaminhoMotor(AppFolder::Resolve(QStringLiteral("falta.vlm"))));
            return true;
        });
        JOV_Progresso::Executa(15, QStringLiteral("Teste"), kTarefaPendencia, true);
    }
    // The failure is shown as a single critical box numbered 53.
    EXPECT_EQ(mensagens.Texts(), QStringList{QStringLiteral("Erro 53: File not found")});
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(JOV_Progresso::Existente(), nullptr);

    // The same name runs again after a failed run, and the single 259 shows the bar starting from
    // empty.
    ScopedTarefaProgresso tarefa(kTarefaPendencia, Passos(1));
    JOV_Progresso::Executa(15, QStringLiteral("Teste"), kTarefaPendencia, true);
    EXPECT_EQ(larguras, std::vector<int>{259});
}

TEST_F(RunnerTest, ANonModalJobRunsOnceShownAndStartsFromAnEmptyBar) {
    ScopedTarefaProgresso tarefa(kTarefaPendencia, Passos(3));
    // With false, Executa returns before the job runs, so nothing is recorded yet.
    JOV_Progresso::Executa(24, QStringLiteral("Teste"), kTarefaPendencia, false);
    EXPECT_TRUE(larguras.empty());
    // The job runs once the shown window gets to the event loop; waiting for the window to go
    // means the job has finished.
    jov::test::WaitUntil([] { return JOV_Progresso::Existente() == nullptr; });
    // Twenty-four steps make each one 162 wide, counted from an empty bar.
    EXPECT_EQ(larguras, (std::vector<int>{162, 324, 486}));
}

TEST_F(RunnerTest, TheDeliveryFileJobTellsItsSuccessOnly) {
    // The delivery address in the success text comes from this setting.
    ScopedSettings settings(Settings::Values{{kEnderecoEntrega, "https://entrega.exemplo"}});
    {
        // A delivery job that returns false produces no message at all.
        ScopedTarefaProgresso tarefa(kTarefaTxt, Passos(1, false));
        JOV_Progresso::Executa(15, QStringLiteral("Gerando arquivo para transmissão..."), "TXT",
                               true);
        EXPECT_TRUE(mensagens.Requests().empty());
    }
    ScopedTarefaProgresso tarefa(kTarefaTxt, Passos(1, true));
    JOV_Progresso::Executa(15, QStringLiteral("Gerando arquivo para transmissão..."), "TXT", true);
    // A successful delivery job gives one information box, whose text embeds the configured
    // address.
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    const MessageRequest& mensagem = mensagens.Requests()[0];
    EXPECT_EQ(mensagem.title, QStringLiteral("JOV"));
    EXPECT_EQ(mensagem.icon, MsgIcon::Information);
    EXPECT_EQ(mensagem.text,
              QStringLiteral(
                  "Arquivos Gerados com Sucesso.\nPara efetuar o envio da JOV, acesse a central de "
                  "entrega de documentos fiscais da ORVAN-ZT, no endereço abaixo listado "
                  "https://entrega.exemplo \n\nOBS: Após a transmissão via Internet ou a entrega "
                  "dos dados na Inspetoria, acesse o menu Impressão (neste sistema) para emissão "
                  "do recibo de entrega com o carimbo eletrônico."));
}

TEST_F(RunnerTest, TheSummaryIsShownFromTheDocumentsFolderInTheMonospacedViewer) {
    test::TempAppHome home;
    QDir().mkpath(home.File("doc"));
    QDir().mkpath(home.File("entrega"));
    // The summary job writes the file the viewer then shows.
    ScopedTarefaProgresso tarefa(kTarefaResumo, [&home] {
        JOV_Progresso::AvancaBarra();
        QFile arquivo(home.File("doc/ResumoJOV.txt"));
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write("RESUMO DA JOV\r\nlinha 1\r\n>>\r\nCS-JOV\r\n");
        return true;
    });
    // A delivery run showed its log from its own folder before.
    Compartilhado().PastaDocumento = home.File("entrega");
    QString titulo;
    int paginas = 0;
    bool mono = false;
    // The handler reads the title, page count and font kind, then closes the viewer with its exit
    // button.
    test::AnswerNextModal<JOV_Documento>([&](JOV_Documento* viewer) {
        titulo = viewer->windowTitle();
        paginas = viewer->TotalPaginas();
        mono = viewer->Mono();
        viewer->cmdSair->click();
    });
    // The summary is shown from inside Executa, so the viewer handler has run before it returns.
    JOV_Progresso::Executa(24, QStringLiteral("Preparando Arquivos p/ Resumo..."), "Resumo", true);
    // The viewer's title is the summary file's first line.
    EXPECT_EQ(titulo, QStringLiteral("RESUMO DA JOV"));
    EXPECT_EQ(paginas, 2);
    EXPECT_TRUE(mono);
    // The run points the documents folder back to the application's doc folder, replacing the
    // delivery folder set above.
    EXPECT_EQ(Compartilhado().PastaDocumento, AppFolder::Doc());
    EXPECT_EQ(JOV_Progresso::Existente(), nullptr);
}

TEST_F(RunnerTest, AFailedSummaryShowsNoViewerNotEvenAnEarlierReport) {
    test::TempAppHome home;
    QDir().mkpath(home.File("doc"));
    // An earlier summary is left on disk, so a viewer that opens after a failed job would be
    // caught even with a stale file.
    QFile anterior(home.File("doc/ResumoJOV.txt"));
    anterior.open(QIODevice::WriteOnly);
    anterior.write("RESUMO DA JOV\r\nanterior\r\n");
    anterior.close();
    ScopedTarefaProgresso tarefa(kTarefaResumo, Passos(1, false));
    bool mostrado = false;
    test::AnswerNextModal<JOV_Documento>(
        [&mostrado](JOV_Documento* viewer) {
            mostrado = true;
            viewer->cmdSair->click();
        },
        20);
    // The job fails, so no viewer opens.
    JOV_Progresso::Executa(24, QStringLiteral("Preparando Arquivos p/ Resumo..."), "Resumo", true);
    // The answer ends here, and with it its reference to the flag.
    test::SettlePendingAnswers();
    // The flag stays false: neither the failed summary nor the earlier file was shown.
    EXPECT_FALSE(mostrado);
    EXPECT_EQ(JOV_Progresso::Existente(), nullptr);
}

}  // namespace
}  // namespace jov
