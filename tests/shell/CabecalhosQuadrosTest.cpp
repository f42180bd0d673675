// Every quadro window, opened from the main window, names the working declaration in its header:
// the registration as stored, leading zero included, and the company, read from the start.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTest>

#include "quadros/QuadroTeste.h"
#include "shell/AreaFilhas.h"
#include "shell/JOV_mdi.h"

namespace jov::test {
namespace {

// A nine-digit registration starting with 0, which a conversion to a number would lose.
const QString kComZero = QStringLiteral("041234592");
// As long as a company name may be (50 characters): wider than any header box.
const QString kRazao = QStringLiteral("Comercio de Pecas Zeta Ltda Distribuidora do Norte");

// Besides the register, each test creates the folder and tables of kComZero. Atual() then holds
// kComZero and kRazao as the working registration and company that every header must show.
class CabecalhosQuadros : public DeclaracaoTeste {
  protected:
    CabecalhosQuadros() {
        RegistraDeclaracao("S");
        CriaReferenciasResponsavel();
        BasVelmor::CriaPastaInscricao(kComZero);
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasInscricao(cursor, kComZero);
        Atual().InscricaoAtual = kComZero;
        Atual().RazaoSocialAtual = kRazao;
    }
    void TearDown() override {
        // The stock window asks whether to close with its stocks not informed.
        mensagens.Queue(MsgAnswer::No);
        JOV_mdi::Descarta();
    }

    // The index of the character at the left edge of the box, as it is painted.
    static int PrimeiroVisivel(QLineEdit* caixa) {
        // grab renders the box, so its scroll offset is the painted one before a position is read
        // from it.
        caixa->grab();
        const QRect area =
            caixa->style()->subElementRect(QStyle::SE_LineEditContents, nullptr, caixa);
        // A point one pixel inside the left edge of the text area, at mid-height; cursorPositionAt
        // maps it to a character index. A result of 0 means the text starts at its first character
        // instead of being scrolled toward its end.
        return caixa->cursorPositionAt(QPoint(area.left() + 1, caixa->height() / 2));
    }

    ScopedSettings settings{{{Settings::kTituloDeclaracao, QStringLiteral("Declaração")},
                             {QStringLiteral("dica_subst_antecip"), QStringLiteral("a")},
                             {QStringLiteral("dica_subst_retencao"), QStringLiteral("b")},
                             {QStringLiteral("dica_diferimento"), QStringLiteral("c")}}};
};

TEST_F(CabecalhosQuadros, EveryQuadroHeaderShowsTheRegistrationWholeFromItsStart) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    mdi.AtivaDeclaracao();
    mdi.HabilitaMenusJOV(true);
    // Demonst is set on by hand, since its state is left to the opening's Quadro 12 rule rather
    // than to HabilitaMenusJOV.
    mdi.Acao(QStringLiteral("mnuCadDemonst"))->setEnabled(true);
    // Shown so the header boxes have their real widths.
    mdi.show();
    const char* menus[] = {"mnuCadEntradas",      "mnuCadSaidas",     "mnuCadValFiscais",
                           "mnuCadDemonst",       "mnuCadApuracao",   "mnuCadICMS",
                           "mnuCadCreditoFiscal", "mnuCadInfComplem", "mnuCadDadosContab",
                           "mnuCadCSJOV"};
    // For example "041234592 - Comercio de Pecas Zeta Ltda Distribuidora do Norte".
    const QString esperado = kComZero + QStringLiteral(" - ") + kRazao;
    for (const char* menu : menus) {
        SCOPED_TRACE(menu);
        QAction* acao = mdi.Acao(QString::fromLatin1(menu));
        ASSERT_NE(acao, nullptr);
        ASSERT_TRUE(acao->isEnabled());
        acao->trigger();
        QMdiSubWindow* moldura = mdi.Area()->activeSubWindow();
        ASSERT_NE(moldura, nullptr);
        auto* empresa = moldura->widget()->findChild<QLineEdit*>(QStringLiteral("txtEmpresa"));
        ASSERT_NE(empresa, nullptr);
        EXPECT_EQ(empresa->text(), esperado);
        // The box width is printed on failure.
        EXPECT_EQ(PrimeiroVisivel(empresa), 0) << empresa->width();
    }
}

TEST_F(CabecalhosQuadros, TheSupplementaryScheduleWritesItsOwnCaption) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    mdi.AtivaDeclaracao();
    mdi.HabilitaMenusJOV(true);
    // Opens a quadro from its menu and collects the label texts inside its fraSelecao header. The
    // list is empty if the window has no such child, and the checks then print it.
    const auto rotulos = [&](const char* menu) {
        mdi.Acao(QString::fromLatin1(menu))->trigger();
        auto* cabecalho = mdi.Area()->activeSubWindow()->widget()->findChild<QWidget*>(
            QStringLiteral("fraSelecao"));
        QStringList textos;
        if (cabecalho)
            for (const QLabel* l : cabecalho->findChildren<QLabel*>()) textos << l->text();
        return textos;
    };
    const QStringList csjov = rotulos("mnuCadCSJOV");
    EXPECT_TRUE(csjov.contains(QStringLiteral("Inscrição/Razão Social:")))
        << csjov.join('|').toStdString();
    // The caption with spaces around the slash must not appear in this window.
    EXPECT_FALSE(csjov.contains(QStringLiteral("Inscrição / Razão Social:")));
    const QStringList apuracao = rotulos("mnuCadApuracao");
    EXPECT_TRUE(apuracao.contains(QStringLiteral("Inscrição / Razão Social:")))
        << apuracao.join('|').toStdString();
}

}  // namespace
}  // namespace jov::test
