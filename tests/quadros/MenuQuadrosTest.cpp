// The main window shows each single-record quadro window from its menu item and its toolbar
// button, once, at the top left of the area.

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "QuadroTeste.h"
#include "quadros/JOV_Apuracao.h"
#include "quadros/JOV_CreditoFiscalAcum.h"
#include "quadros/JOV_Estoque.h"
#include "quadros/JOV_ICMSubstituicao.h"
#include "quadros/JOV_InfComplem.h"
#include "shell/AreaFilhas.h"
#include "shell/JOV_mdi.h"

namespace jov::test {
namespace {

// Each test starts with a registered declaration with movement and the responsible person's
// reference tables. Each test ends by handing the main window to JOV_mdi::Descarta, so no quadro
// window or menu state carries into the next test.
class MenuQuadros : public DeclaracaoTeste {
  protected:
    MenuQuadros() {
        RegistraDeclaracao("S");
        CriaReferenciasResponsavel();
    }
    void TearDown() override { JOV_mdi::Descarta(); }

    // Returns the main window after AtivaDeclaracao and HabilitaMenusJOV(true), the
    // open-with-movement state in which the quadro commands below are expected to be enabled.
    JOV_mdi& Principal() {
        JOV_mdi& mdi = JOV_mdi::Instance();
        mdi.AtivaDeclaracao();
        mdi.HabilitaMenusJOV(true);
        return mdi;
    }

    // The three tooltip keys are needed to load the ICMS window; the last test replaces these
    // settings without them and expects that window to be refused.
    ScopedSettings settings{{{Settings::kTituloDeclaracao, QStringLiteral("Declaração")},
                             {QStringLiteral("dica_subst_antecip"), QStringLiteral("a")},
                             {QStringLiteral("dica_subst_retencao"), QStringLiteral("b")},
                             {QStringLiteral("dica_diferimento"), QStringLiteral("c")}}};
};

TEST_F(MenuQuadros, EachCommandShowsItsWindowOnce) {
    JOV_mdi& mdi = Principal();
    struct Caso {
        const char* menu;
        const char* botao;
        const char* janela;
    };
    // Each case names a menu action, a toolbar button and the objectName of the window they open;
    // Acao must return one QAction for both names.
    const Caso casos[] = {{"mnuCadApuracao", "cmdApuracao", "JOV_Apuracao"},
                          {"mnuCadICMS", "cmdICMS", "JOV_ICMSubstituicao"},
                          {"mnuCadCreditoFiscal", "cmdCredito", "JOV_CreditoFiscalAcum"},
                          {"mnuCadInfComplem", "cmdInfComplem", "JOV_InfComplem"},
                          {"mnuCadDadosContab", "cmdResponsavel", "JOV_Responsavel"},
                          {"mnuCadCSJOV", "cmdCSJOV", "JOV_CSJOV"}};
    // Counts the windows opened so far. Each trigger must add exactly one frame, so after the
    // third case the area holds 3, and after all six it holds 6.
    int abertas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.menu);
        QAction* menu = mdi.Acao(QString::fromLatin1(c.menu));
        QAction* botao = mdi.Acao(QString::fromLatin1(c.botao));
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu, botao);
        ASSERT_TRUE(menu->isEnabled());
        menu->trigger();
        ++abertas;
        ASSERT_EQ(mdi.Area()->subWindowList().size(), abertas);
        QMdiSubWindow* moldura = mdi.Area()->activeSubWindow();
        ASSERT_NE(moldura, nullptr);
        EXPECT_EQ(moldura->widget()->objectName(), QString::fromLatin1(c.janela));
        // Every window opens at the area's origin, however many frames are already open.
        EXPECT_EQ(moldura->pos(), QPoint(0, 0));
    }
    // A second click only brings the window forward.
    mdi.Acao(QStringLiteral("cmdApuracao"))->trigger();
    // abertas is 6 here; the second trigger of cmdApuracao must reuse its frame and only make it
    // the active one.
    EXPECT_EQ(mdi.Area()->subWindowList().size(), abertas);
    EXPECT_EQ(mdi.Area()->activeSubWindow()->widget()->objectName(),
              QStringLiteral("JOV_Apuracao"));
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();

    // Closed, the window is loaded afresh by the next click.
    auto* apuracao = qobject_cast<JOV_Apuracao*>(mdi.Area()->activeSubWindow()->widget());
    ASSERT_NE(apuracao, nullptr);
    apuracao->cmdFechar()->click();
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    // Closing defers the deletion; a second pass handles deferred deletions posted while the first
    // pass ran, so the frame is gone before it is counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // From 6 frames to 5 once the quadro closes itself.
    EXPECT_EQ(mdi.Area()->subWindowList().size(), abertas - 1);
    mdi.Acao(QStringLiteral("mnuCadApuracao"))->trigger();
    // Back to 6: a new window is loaded, because the old one is no longer in the area.
    EXPECT_EQ(mdi.Area()->subWindowList().size(), abertas);
}

TEST_F(MenuQuadros, StockMenuAndButtonShowTheStockWindow) {
    JOV_mdi& mdi = Principal();
    QAction* menu = mdi.Acao(QStringLiteral("mnuCadDemonst"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu, mdi.Acao(QStringLiteral("cmdEstoque")));
    // Whether Quadro 12 is due is decided when the declaration is opened.
    menu->setEnabled(true);
    menu->trigger();
    ASSERT_EQ(mdi.Area()->subWindowList().size(), 1);
    QMdiSubWindow* moldura = mdi.Area()->activeSubWindow();
    EXPECT_EQ(moldura->widget()->objectName(), QStringLiteral("JOV_Estoque"));
    EXPECT_EQ(moldura->pos(), QPoint(0, 0));
    // March 2012: the message of the months other than February.
    EXPECT_EQ(mensagens.Texts(), QStringList{JOV_Estoque::kMensagemOutrosMeses});
    menu->trigger();
    EXPECT_EQ(mdi.Area()->subWindowList().size(), 1);
    // Both stocks not informed: closing asks; No closes.
    mensagens.Queue(MsgAnswer::No);
    moldura->widget()->close();
}

TEST_F(MenuQuadros, AWindowWhoseTableCannotBeOpenedIsReportedAndNotShown) {
    // Removing the quadro's table file before the window is created makes its load fail.
    ASSERT_TRUE(QFile::remove(Caminho("jov_icms")));
    JOV_mdi& mdi = Principal();
    mdi.Acao(QStringLiteral("cmdICMS"))->trigger();
    EXPECT_TRUE(mdi.Area()->subWindowList().isEmpty());
    // Exactly one message with a critical icon, and no frame left behind.
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
}

TEST_F(MenuQuadros, AMissingTooltipSettingIsReportedAndTheWindowNotShown) {
    // This ScopedSettings carries only the title, so dica_subst_antecip is absent while it lives.
    ScopedSettings sem{{{Settings::kTituloDeclaracao, QStringLiteral("Declaração")}}};
    JOV_mdi& mdi = Principal();
    mdi.Acao(QStringLiteral("mnuCadICMS"))->trigger();
    EXPECT_TRUE(mdi.Area()->subWindowList().isEmpty());
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    // The message must name the missing key; its text is printed on failure.
    EXPECT_TRUE(mensagens.Texts()[0].contains(QStringLiteral("dica_subst_antecip")))
        << mensagens.Texts()[0].toStdString();
}

}  // namespace
}  // namespace jov::test
