// The Outras detail windows opened by a stand-in for the entries and exits windows.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>

#include "ChamadorFalso.h"
#include "Quadro13Teste.h"
#include "deductible/JanelaDetalheQuadro13.h"
#include "support/WaitUntil.h"

namespace jov::quadro13 {
namespace {

using test::Acrescenta;

using test::ChamadorFalso;

// Fixture that opens one detail window at a time over ChamadorFalso, whose local field gives the
// locality text the window reads. The window is owned here and replaced on the next Abre.
class JanelaDetalhe : public test::Quadro13Teste {
  protected:
    // The side chooses the window class. Carrega must succeed, and the window is made active so
    // that focus moves and Tab reach its boxes.
    JanelaDetalheQuadro13& Abre(TipoLado lado, const QString& local) {
        chamador.local = local;
        if (lado == TipoLado::Saidas)
            janela = std::make_unique<JOV_Quadro13SaidasOutras>(chamador);
        else
            janela = std::make_unique<JOV_Quadro13EntradasOutras>(chamador);
        EXPECT_TRUE(janela->Carrega());
        janela->show();
        QApplication::setActiveWindow(janela.get());
        jov::test::WaitUntilActive(janela.get());
        return *janela;
    }
    // Cancels a window a test left open; tests that close and reset their own window leave janela
    // empty.
    void TearDown() override {
        if (janela) janela->cmdCancelar()->click();
    }

    ChamadorFalso chamador;
    std::unique_ptr<JanelaDetalheQuadro13> janela;
};

// The expected layout for one side and locality: the import-mode flag, the locality text, the code
// the window derives, the frame caption, the visible item count, and the window and frame heights
// in twips.
struct Leiaute {
    TipoLado lado;
    bool importacao;
    const char* local;
    TipoLocal tipo;
    const char* codigo;
    const char* legenda;
    int itens;
    int altura;  // twips
    int alturaFrame;
};

TEST_F(JanelaDetalhe, EachLocalityHasItsLayoutCaptionHeightsAndLabels) {
    // The code follows both the text and the mode: "São Paulo" in typing mode gives "SP", while
    // the import-mode text for other states gives "1". Exits show 11 items (6 abroad) and entries
    // 10 (5 abroad).
    const Leiaute casos[] = {
        {TipoLado::Saidas, false, "para o Estado (Zanti)", TipoLocal::Estado, "0",
         "Quadro 13 - Saidas do Estado", 11, 8205, 7095},
        {TipoLado::Saidas, false, "São Paulo", TipoLocal::OutrasUF, "SP",
         "Quadro 13 - Saidas de Outras Unidades da Federação", 11, 8205, 7095},
        {TipoLado::Saidas, true, "para Outras Unidades da Federação", TipoLocal::OutrasUF, "1",
         "Quadro 13 - Saidas de Outras Unidades da Federação", 11, 8205, 7095},
        {TipoLado::Saidas, false, "para o Exterior", TipoLocal::Exterior, "2",
         "Quadro 13 - Saidas do Exterior", 6, 4900, 3850},
        {TipoLado::Entradas, false, "do Estado (Zanti)", TipoLocal::Estado, "0",
         "Quadro 13 - Entradas do Estado", 10, 7395, 6345},
        {TipoLado::Entradas, true, "de Outras Unidades da Federação", TipoLocal::OutrasUF, "1",
         "Quadro 13 - Entradas de Outras Unidades da Federação", 10, 7395, 6345},
        {TipoLado::Entradas, true, "do Exterior", TipoLocal::Exterior, "2",
         "Quadro 13 - Entradas do Exterior", 5, 4500, 3350},
    };
    for (const Leiaute& c : casos) {
        SCOPED_TRACE(c.legenda + std::string(" ") + c.local);
        // Set before Abre, so the window is built and loaded with this mode in force.
        Atual().ModoAtual = c.importacao ? kModoImportacao : kModoDigitacao;
        JanelaDetalheQuadro13& j = Abre(c.lado, QString::fromUtf8(c.local));
        EXPECT_EQ(j.windowTitle(), "Outras");
        EXPECT_EQ(j.CodLocalidade(), c.codigo);
        EXPECT_EQ(j.Frame2()->title(), QString::fromUtf8(c.legenda));
        // Heights are integer-divided by kTwipsPorPixel, so the expected pixel values are
        // truncated.
        EXPECT_EQ(j.height(), c.altura / JanelaDetalheQuadro13::kTwipsPorPixel);
        EXPECT_EQ(j.Frame2()->height(), c.alturaFrame / JanelaDetalheQuadro13::kTwipsPorPixel);
        // Every label shows whole in its row.
        for (int n = 1; n <= c.itens; ++n) {
            QLabel* rotulo = j.lblItem(n);
            EXPECT_LE(rotulo->heightForWidth(rotulo->width()), rotulo->height()) << n;
        }
        EXPECT_EQ(j.ItensVisiveis(), c.itens);
        EXPECT_TRUE(j.cmdExceto()->isVisible());
        const auto& itens = Itens(c.lado, c.tipo);
        const int todos = ItensDaJanela(c.lado);
        for (int n = 1; n <= todos; ++n) {
            const bool visivel = n <= c.itens;
            EXPECT_EQ(j.lblItem(n)->isVisible(), visivel) << n;
            EXPECT_EQ(j.txtBaseCalcItem(n)->isVisible(), visivel) << n;
            EXPECT_EQ(j.txtOutrasItem(n)->isVisible(), visivel) << n;
            if (visivel) {
                EXPECT_EQ(j.lblItem(n)->text(), itens[size_t(n - 1)].rotulo) << n;
            }
        }
        EXPECT_EQ(j.lblIsentasntrib()->text(), c.lado == TipoLado::Saidas
                                                   ? QStringLiteral("Isentas ou ntribut")
                                                   : QStringLiteral("Isentas/Não Tributadas"));
        EXPECT_EQ(j.cmdConsistencia()->text(),
                  c.lado == TipoLado::Saidas
                      ? QStringLiteral("Consistência dos Valores das Saídas")
                      : QStringLiteral("Consistência dos Valores das Entradas"));
        // Nothing is pending right after loading.
        EXPECT_FALSE(j.cmdConfirmar()->isEnabled());
        // The window is closed and destroyed here, so the next Abre starts fresh and TearDown
        // finds nothing.
        janela->cmdCancelar()->click();
        janela.reset();
    }
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(JanelaDetalhe, AnEmptyComboOpensWithNoItemAndNothingLoaded) {
    // An empty locality text leaves no code, so nothing is loaded and the frame stays hidden.
    JanelaDetalheQuadro13& j = Abre(TipoLado::Saidas, "");
    EXPECT_FALSE(j.Frame2()->isVisible());
    EXPECT_EQ(j.ItensVisiveis(), 0);
    EXPECT_TRUE(j.CodLocalidade().isEmpty());
}

TEST_F(JanelaDetalhe, TheStoredItemsOfTheLocalityFillTheBoxesWholeAndTheWindowOpensClean) {
    // SP item 11 holds the limit in three boxes, and the RJ item 1 record must not reach the SP
    // window.
    Acrescenta(Caminho("jov_detalhe_val_dedutiveis_dig"),
               {Dig("S", "SP", "11", "9999999999,99", "9999999999,99", "9999999999,99"),
                Dig("S", "SP", "1", "1234,5"), Dig("S", "RJ", "1", "7")});
    JanelaDetalheQuadro13& j = Abre(TipoLado::Saidas, QStringLiteral("São Paulo"));
    EXPECT_EQ(j.txtOutrasItem(11)->text(), "9.999.999.999,99");
    EXPECT_EQ(j.txtIsentasntribItem(11)->text(), "9.999.999.999,99");
    // It shows whole, not scrolled.
    const QFontMetrics medidas(j.txtOutrasItem(11)->font());
    EXPECT_LT(medidas.horizontalAdvance(j.txtOutrasItem(11)->text()),
              j.txtOutrasItem(11)->width() - 6);
    EXPECT_EQ(j.txtBaseCalcItem(1)->text(), "1.234,50");
    EXPECT_EQ(j.txtOutrasItem(1)->text(), "");
    EXPECT_FALSE(j.cmdConfirmar()->isEnabled());
    // The item-11 Isentas and Outras boxes take 13 typed characters, the others 16.
    j.txtOutrasItem(11)->clear();
    j.txtOutrasItem(11)->setFocus();
    QTest::keyClicks(j.txtOutrasItem(11), "12345678901234567");
    EXPECT_EQ(j.txtOutrasItem(11)->text(), "1234567890123");
    QTest::keyClicks(j.txtBaseCalcItem(2), "12345678901234567");
    EXPECT_EQ(j.txtBaseCalcItem(2)->text(), "1234567890123456");
    // Typing changed the text, so the window now has a pending change.
    EXPECT_TRUE(j.cmdConfirmar()->isEnabled());
    // Another UF of typing mode has its own code and items.
    j.txtOutrasItem(11)->clear();
    j.cmdCancelar()->click();
    // Abre replaces and destroys the SP window, whose reference is not used again.
    JanelaDetalheQuadro13& rj = Abre(TipoLado::Saidas, "Rio de Janeiro");
    EXPECT_EQ(rj.CodLocalidade(), "RJ");
    EXPECT_EQ(rj.txtBaseCalcItem(1)->text(), "7,00");
    EXPECT_EQ(rj.txtOutrasItem(11)->text(), "");
}

TEST_F(JanelaDetalhe, AMissingDetailTableIsReportedAndTheWindowNotShown) {
    // Without the detail table, Carrega fails with a critical message and the window is never
    // shown.
    ASSERT_TRUE(QFile::remove(Caminho("jov_detalhe_val_dedutiveis_dig")));
    chamador.local = QStringLiteral("para o Estado (Zanti)");
    JOV_Quadro13SaidasOutras j(chamador);
    EXPECT_FALSE(j.Carrega());
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    // The store refuses before writing the side row.
    EXPECT_ANY_THROW(j.GravaDetalhes());
    EXPECT_TRUE(Brutos("jov_val_dedutiveis").empty());
}

TEST_F(JanelaDetalhe, KeysAreFilteredAndLeavingABoxFormatsANumberOnly) {
    JanelaDetalheQuadro13& j = Abre(TipoLado::Entradas, "do Estado (Zanti)");
    // Only a change of the text is a pending change here.
    j.txtBaseCalcItem(2)->setFocus();
    // On an empty box these keys change no text, so nothing becomes pending.
    QTest::keyClick(j.txtBaseCalcItem(2), Qt::Key_Backspace);
    QTest::keyClick(j.txtBaseCalcItem(2), Qt::Key_Delete);
    EXPECT_FALSE(j.cmdConfirmar()->isEnabled());
    j.txtBaseCalcItem(1)->setFocus();
    // Letters, points and minus signs are dropped and a second comma is refused, leaving 1234,5;
    // Return neither formats the box nor closes the window.
    QTest::keyClicks(j.txtBaseCalcItem(1), "1a2.3-4,5,");
    QTest::keyClick(j.txtBaseCalcItem(1), Qt::Key_Return);
    EXPECT_EQ(j.txtBaseCalcItem(1)->text(), "1234,5");
    EXPECT_TRUE(j.isVisible());
    // Formatting happens on leaving by Tab focus, processed through the event loop.
    j.txtOutrasItem(1)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(j.txtBaseCalcItem(1)->text(), "1.234,50");
    // A lone comma is not a number, so leaving keeps it unformatted and shows no message; the
    // untouched box stays empty.
    QTest::keyClicks(j.txtOutrasItem(1), ",");
    j.txtIsentasntribItem(1)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(j.txtOutrasItem(1)->text(), ",");
    EXPECT_EQ(j.txtIsentasntribItem(1)->text(), "");
    // Caixas reads the boxes as shown, with thousands points included.
    EXPECT_EQ(j.Caixas()[0].base, "1.234,50");
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(JanelaDetalhe, APasteKeepsWhatTheKeyRuleLetsThroughAndTheStoreReadsTheBoxes) {
    JanelaDetalheQuadro13& j = Abre(TipoLado::Entradas, QStringLiteral("São Paulo"));
    // The clipboard text goes through the same filter as typing: the letter and the point are
    // dropped and the second comma refused, so "1a2,3.4,5" gives "12,345".
    QApplication::clipboard()->setText(QStringLiteral("1a2,3.4,5"));
    j.txtOutrasItem(3)->setFocus();
    j.txtOutrasItem(3)->paste();
    EXPECT_EQ(j.txtOutrasItem(3)->text(), "12,345");
    EXPECT_TRUE(j.cmdConfirmar()->isEnabled());
    // The combo reads "São Paulo" when the store runs: item 3 of SP, outras operações.
    ASSERT_TRUE(j.GravaDetalhes());
    const auto registros = Brutos("jov_detalhe_val_dedutiveis_dig");
    // One record is stored per entries item of the locality, ten here, with item 3 at index 2.
    ASSERT_EQ(registros.size(), 10u);
    // Stored in cents, half to even, as the delivery file carries it.
    EXPECT_EQ(registros[2], Detalhe("E", "SP", "3", "", "12,34", ""));
    EXPECT_EQ(Brutos("jov_val_dedutiveis"),
              std::vector<std::string>{Lado_("E", {"", "", "", "", "0", "12,34", "12,34"})});
    j.cmdCancelar()->click();
}

TEST_F(JanelaDetalhe, ChecaValorRefusesAnAmountAboveTheLimit) {
    JanelaDetalheQuadro13& j = Abre(TipoLado::Saidas, "para o Exterior");
    // Exactly the limit passes without a message; one cent more is refused with a warning.
    EXPECT_TRUE(j.ChecaValor(Amount::orZero(u"9.999.999.999,99")));
    EXPECT_TRUE(mensagens.Requests().empty());
    EXPECT_FALSE(j.ChecaValor(Amount::orZero(u"10.000.000.000,00")));
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].text,
              QStringLiteral("Valor ultrapassa limite máximo (9.999.999.999,99)"));
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(mensagens.Requests()[0].title, "JOV");
}

TEST_F(JanelaDetalhe, ExcetoExplainsTheExceptionsInSixLines) {
    JanelaDetalheQuadro13& j = Abre(TipoLado::Entradas, "do Exterior");
    // The exceptions come in one information box whose lines are separated by CR LF.
    j.cmdExceto()->click();
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    const MessageRequest& r = mensagens.Requests()[0];
    EXPECT_EQ(r.icon, MsgIcon::Information);
    EXPECT_EQ(r.title, "JOV");
    const QStringList linhas = r.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(linhas[0], QStringLiteral("- operação com livros, jornais, periódicos e papel "
                                        "destinado à sua impressão, inclusive os serviços de "
                                        "transporte dos mesmos;"));
    EXPECT_EQ(linhas[2], QStringLiteral("- operação com as seguintes mercadorias, quando "
                                        "destinadas a comercialização, industrialização, "
                                        "produção, geração ou extração, em outra unidade da "
                                        "Federação (art. 1º, § 2º, III):"));
    EXPECT_EQ(linhas[5], QStringLiteral("c) lubrificantes e combustíveis líquidos ou gasosos "
                                        "derivados de petróleo;"));
}

TEST_F(JanelaDetalhe, ClosingIsRefusedWhilePendingAndCancelarClosesWritingNothing) {
    // Item 4 of the state exits holds 5, which loads as 5,00.
    Acrescenta(Caminho("jov_detalhe_val_dedutiveis_dig"), {Dig("S", "0", "4", "5")});
    const std::string antes = test::LeBytes(Caminho("jov_detalhe_val_dedutiveis_dig"));
    JanelaDetalheQuadro13& j = Abre(TipoLado::Saidas, "para o Estado (Zanti)");
    EXPECT_EQ(j.txtBaseCalcItem(4)->text(), "5,00");
    j.txtBaseCalcItem(4)->setFocus();
    // One Backspace changes the text, so the window becomes pending.
    QTest::keyClick(j.txtBaseCalcItem(4), Qt::Key_Backspace);
    EXPECT_TRUE(j.cmdConfirmar()->isEnabled());
    // Both close() and Escape are refused while a change is pending; each shows the pending
    // message once and sends focus to Confirmar.
    EXPECT_FALSE(j.close());
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(mensagens.Texts(),
              QStringList(2, QStringLiteral("Favor confirmar/cancelar as informações pendentes.")));
    EXPECT_EQ(QApplication::focusWidget(), j.cmdConfirmar());
    // Cancelar discards the pending change without writing, so the file keeps its bytes.
    j.cmdCancelar()->click();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.result(), QDialog::Rejected);
    EXPECT_EQ(test::LeBytes(Caminho("jov_detalhe_val_dedutiveis_dig")), antes);
    // A clean window closes at once.
    JanelaDetalheQuadro13& outra = Abre(TipoLado::Saidas, "para o Estado (Zanti)");
    EXPECT_TRUE(outra.close());
    // Reset here so TearDown does not click Cancelar on a window that is already closed.
    janela.reset();
}

}  // namespace
}  // namespace jov::quadro13
