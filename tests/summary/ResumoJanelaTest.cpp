// "&Resumo da JOV" from the main window: the summary written, shown in the viewer and printed.

#include <QAction>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "DeclaracaoCompleta.h"
#include "FixtureResumo.h"
#include "core/documento/JOV_Documento.h"
#include "core/documento/JOV_SelecionaImpressao.h"
#include "core/impressao/Impressora.h"
#include "core/platform/Settings.h"
#include "core/progresso/JOV_Progresso.h"
#include "shell/JOV_mdi.h"
#include "shell/MenusPrincipal.h"
#include "support/ModalAnswer.h"
#include "support/WaitUntil.h"

namespace jov::test {
namespace {

class ResumoJanela : public FixtureResumo {
  protected:
    void TearDown() override {
        JOV_mdi::Descarta();
        FixtureResumo::TearDown();
    }

    // Opens the declaration in the main window and asks for its summary; the viewer, when it
    // shows, is handed to `noVisualizador` before it is closed.
    bool PedeResumo(std::function<void(JOV_Documento*)> noVisualizador) {
        JOV_mdi& mdi = JOV_mdi::Instance();
        mdi.AtivaDeclaracao();
        BasGeral::HabilitaMenusJOV(true);
        bool mostrado = false;
        AnswerNextModal<JOV_Documento>(
            [&mostrado, noVisualizador](JOV_Documento* v) {
                mostrado = true;
                noVisualizador(v);
                v->cmdSair->click();
            },
            100);
        mdi.Acao(QStringLiteral("mnuDocResumo"))->trigger();
        WaitUntil([] { return JOV_Progresso::Existente() == nullptr; });
        // The viewer is shown, if at all, before the runner closes: an answer still waiting
        // ends here, and with it its reference to the flag.
        SettlePendingAnswers();
        return mostrado;
    }

    ScopedSettings settings{{{Settings::kTituloDeclaracao, QStringLiteral("Declaração")}}};

    static int PaginasPdf(const QString& pdf) {
        QFile arquivo(pdf);
        if (!arquivo.open(QIODevice::ReadOnly)) return -1;
        return QString::fromLatin1(arquivo.readAll())
            .count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])")));
    }
};

TEST_F(ResumoJanela, TheMenuItemShowsTheSummaryWithoutPageBreakLinesAndPrintsIt) {
    PreencheDeclaracaoCompleta();
    const QString pdf = home.File("resumo.pdf");
    QString titulo;
    QStringList paginas;
    bool mono = false;
    ASSERT_TRUE(PedeResumo([&](JOV_Documento* v) {
        titulo = v->windowTitle();
        paginas = v->Paginas();
        mono = v->Mono();
        // Kept for a look at the viewer when asked for.
        if (const QString png = qEnvironmentVariable("JOV_RESUMO_PNG"); !png.isEmpty())
            v->grab().save(png);
        BasImpressao::ScopedImpressaoPdf destino(pdf);
        AnswerNextModal<JOV_SelecionaImpressao>([](JOV_SelecionaImpressao* escolha) {
            escolha->optTodoDocumento->setChecked(true);
            escolha->cmdConfirmar->click();
        });
        v->cmdImprimir->click();
    }));
    EXPECT_EQ(titulo, QStringLiteral("RESUMO DA JOV"));
    EXPECT_TRUE(mono);
    ASSERT_GE(paginas.size(), 2);
    for (const QString& pagina : paginas)
        EXPECT_FALSE(pagina.split(QRegularExpression("\r?\n")).contains(QStringLiteral(">>")));
    // The CS-JOV pages start a page of their own.
    EXPECT_TRUE(paginas.last().contains(QStringLiteral("CS - JOV")));
    EXPECT_GE(PaginasPdf(pdf), 2);
    // Kept for a look at the printed sheets when asked for.
    if (const QString copia = qEnvironmentVariable("JOV_RESUMO_PDF"); !copia.isEmpty()) {
        QFile::remove(copia);
        QFile::copy(pdf, copia);
    }
}

TEST_F(ResumoJanela, AFailedSummaryIsToldAndNoViewerIsShown) {
    PreencheDeclaracaoCompleta();
    QFile::remove(ChaveDeclaracao::Atual().caminho("jov_anexo"));
    mensagens.Clear();
    EXPECT_FALSE(PedeResumo([](JOV_Documento*) {}));
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_TRUE(mensagens.Requests()[0].text.contains(QStringLiteral("jov_anexo")));
    EXPECT_FALSE(QFile::exists(home.File("doc/ResumoJOV.txt")));
}

}  // namespace
}  // namespace jov::test
