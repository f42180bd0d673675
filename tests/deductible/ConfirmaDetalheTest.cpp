// The Outras detail's confirm: the boxes checked against the caller's Outras line, and on
// success the detail and the side's row stored and the window closed.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ChamadorFalso.h"
#include "Quadro13Teste.h"
#include "deductible/ConfereDetalhe.h"
#include "deductible/JanelaDetalheQuadro13.h"
#include "support/WaitUntil.h"

namespace jov::quadro13 {
namespace {

using R = ConferenciaDetalhe::Resultado;

// One typed box: its column, its 1-based item number and the text typed into it.
struct CaixaTexto {
    ColunaDetalhe coluna;
    int item;
    const char* texto;
};

// One check case: the boxes, the caller's line cells, and the result expected. It also gives the
// column and item the check should point at. mensagem is read only for Diferente, and nullptr
// there stands for the two-line message dif2.
struct CasoConferencia {
    const char* nome;
    TipoLado lado;
    int itens;
    std::vector<CaixaTexto> caixas;
    std::map<std::string, QString> linha;
    R resultado;
    ColunaDetalhe coluna;
    int item;
    const char* mensagem = "";
};

// Builds n empty items and fills only the listed boxes. Item 1 goes to index 0, and the
// conditional picks the base, isentas or outras field to assign.
ItensDetalhe Monta(const std::vector<CaixaTexto>& caixas, int n) {
    ItensDetalhe itens;
    itens.resize(size_t(n));
    for (const CaixaTexto& c : caixas) {
        ValoresItem& v = itens[size_t(c.item - 1)];
        (c.coluna == ColunaDetalhe::Base      ? v.base
         : c.coluna == ColunaDetalhe::Isentas ? v.isentas
                                              : v.outras) = QString::fromUtf8(c.texto);
    }
    return itens;
}

// Expected warning lines when a column's total differs from the line. Exits compare against quadro
// 11, entries against quadro 10.
const char* const kBase11 =
    "=> O total de Base de Cálculo não corresponde ao valor informado no quadro 11.";
const char* const kOutras11 =
    "=> O total de Outras não corresponde ao valor informado no quadro 11.";
const char* const kIsentas10 =
    "=> O total de Isentas e Não Tributadas não corresponde ao valor informado no quadro 10.";

TEST(ConfereDetalhe, BoxesAreCheckedColumnByColumnAndSummedAgainstTheLine) {
    using C = ColunaDetalhe;
    const QString dif2 = QString::fromUtf8(kBase11) + "\r\n" + QString::fromUtf8(kOutras11);
    const std::vector<CasoConferencia> casos = {
        {"a lone comma met first in the base column",
         TipoLado::Saidas,
         11,
         {{C::Isentas, 2, ","}, {C::Base, 5, ","}},
         {},
         R::NaoNumerico,
         C::Base,
         5},
        {"over the limit",
         TipoLado::Saidas,
         11,
         {{C::Outras, 3, "10.000.000.000,00"}},
         {},
         R::ForaDoLimite,
         C::Outras,
         3},
        {"the limit itself passes the box check",
         TipoLado::Saidas,
         11,
         {{C::Outras, 3, "9.999.999.999,99"}},
         {{"val_outras", "9.999.999.999,99"}},
         R::Aceita,
         C::Base,
         1},
        {"0,00 is validated and counted",
         TipoLado::Entradas,
         10,
         {{C::Isentas, 1, "0,00"}, {C::Isentas, 4, ","}},
         {},
         R::NaoNumerico,
         C::Isentas,
         4},
        {"all empty against an empty line", TipoLado::Saidas, 11, {}, {}, R::Aceita, C::Base, 1},
        {"all empty against a zero line",
         TipoLado::Entradas,
         10,
         {},
         {{"val_base_calculo", "0,00"}},
         R::Aceita,
         C::Base,
         1},
        {"exits base from the non-contributor alone",
         TipoLado::Saidas,
         11,
         {{C::Base, 1, "600,00"}, {C::Base, 2, "400"}},
         {{"val_basecalc_ncontrb", "1.000,00"}},
         R::Aceita,
         C::Base,
         1},
        {"exits base from both cells",
         TipoLado::Saidas,
         11,
         {{C::Base, 1, "1.000,00"}},
         {{"val_basecalc_contrb", "600,00"}, {"val_basecalc_ncontrb", "400,00"}},
         R::Aceita,
         C::Base,
         1},
        {"the non-deductible item counts",
         TipoLado::Saidas,
         11,
         {{C::Outras, 11, "50,00"}},
         {},
         R::Diferente,
         C::Outras,
         1,
         kOutras11},
        {"two differing columns in one box",
         TipoLado::Saidas,
         11,
         {{C::Base, 2, "1,00"}, {C::Isentas, 3, "2,00"}, {C::Outras, 4, "3,00"}},
         {{"val_isentas_ntribut", "2,00"}},
         R::Diferente,
         C::Base,
         1,
         nullptr},
        {"entries isentas differ, quadro 10",
         TipoLado::Entradas,
         10,
         {{C::Isentas, 10, "0,01"}},
         {},
         R::Diferente,
         C::Isentas,
         1,
         kIsentas10},
        {"abroad: boxes of hidden items ignored",
         TipoLado::Saidas,
         6,
         {{C::Base, 7, ","}, {C::Outras, 11, "99"}, {C::Outras, 6, "1,5"}},
         {{"val_outras", "1,50"}},
         R::Aceita,
         C::Base,
         1},
        {"sums compared to the cent",
         TipoLado::Entradas,
         10,
         {{C::Base, 1, "0,333"}, {C::Base, 2, "0,333"}},
         {{"val_base_calculo", "0,67"}},
         R::Aceita,
         C::Base,
         1},
    };
    // ItensDaJanela sizes the box vector for the window. caso.itens gives how many items the
    // locality shows (11, 10 or 6). LeLinhaOutras reads the line from the fake caller's cells.
    for (const CasoConferencia& caso : casos) {
        SCOPED_TRACE(caso.nome);
        test::ChamadorFalso chamador;
        chamador.celulas = caso.linha;
        const ConferenciaDetalhe c =
            ConfereDetalhe(caso.lado, caso.itens, Monta(caso.caixas, ItensDaJanela(caso.lado)),
                           LeLinhaOutras(caso.lado, chamador));
        EXPECT_EQ(c.resultado, caso.resultado);
        EXPECT_EQ(c.coluna, caso.coluna);
        EXPECT_EQ(c.item, caso.item);
        if (caso.resultado == R::Diferente) {
            // With two differing columns the expected text is both warnings joined by CRLF, and
            // the case points at Base item 1.
            EXPECT_EQ(c.mensagem, caso.mensagem ? QString::fromUtf8(caso.mensagem) : dif2);
        }
    }
}

class ConfirmaDetalhe : public test::Quadro13Teste {
  protected:
    // Builds the side's detail window over the fake caller with the given locality text, loads it
    // and shows it. It then waits until the window is active so that typed keys and the focus
    // checks reach it.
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
    // Selecting everything first makes the typed text replace whatever the box held.
    static void Digita(CaixaValor* caixa, const char* texto) {
        caixa->setFocus();
        caixa->selectAll();
        QTest::keyClicks(caixa, texto);
    }

    test::ChamadorFalso chamador;
    std::unique_ptr<JanelaDetalheQuadro13> janela;
};

// Base typed 9 against a line of 10,00 differs, isentas 0 against an empty line agrees, and outras
// 4 against 5,00 differs. The result is one warning with both lines, the window stays open with
// focus on base item 1, and nothing is stored.
TEST_F(ConfirmaDetalhe, ARefusalStoresNothingKeepsTheWindowOpenAndFocusesTheFirstColumn) {
    chamador.celulas = {{"val_basecalc_contrb", "10,00"}, {"val_outras", "5,00"}};
    JanelaDetalheQuadro13& j = Abre(TipoLado::Saidas, QStringLiteral("para o Estado (Zanti)"));
    Digita(j.txtBaseCalcItem(3), "9");
    Digita(j.txtIsentasntribItem(2), "0");
    Digita(j.txtOutrasItem(4), "4");
    j.cmdConfirmar()->click();
    ASSERT_EQ(mensagens.Texts().size(), 1u);
    EXPECT_EQ(mensagens.Texts()[0],
              QString::fromUtf8(kBase11) + "\r\n" + QString::fromUtf8(kOutras11));
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(j.isVisible());
    EXPECT_TRUE(j.cmdConfirmar()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), j.txtBaseCalcItem(1));
    EXPECT_TRUE(Brutos("jov_detalhe_val_dedutiveis_dig").empty());
    EXPECT_TRUE(Brutos("jov_val_dedutiveis").empty());
    // The refused window is still open, so it is closed by cancelling.
    j.cmdCancelar()->click();
}

TEST_F(ConfirmaDetalhe, AnAgreeingDetailIsStoredWithTheSideRowAndTheWindowCloses) {
    // Entries from abroad: items 1 to 5; item 5 abroad counts in neither total but in the check.
    chamador.celulas = {{"val_base_calculo", "1.000,00"}, {"val_outras", "7,00"}};
    // Base 999 + 1 = 1000 matches 1.000,00, and outras 7 in item 5 matches 7,00, so the check
    // passes.
    JanelaDetalheQuadro13& j = Abre(TipoLado::Entradas, QStringLiteral("do Exterior"));
    Digita(j.txtBaseCalcItem(1), "999");
    Digita(j.txtBaseCalcItem(2), "1");
    Digita(j.txtOutrasItem(5), "7");
    j.cmdConfirmar()->click();
    EXPECT_TRUE(mensagens.Texts().empty());
    EXPECT_FALSE(j.isVisible());
    EXPECT_FALSE(j.cmdConfirmar()->isEnabled());
    EXPECT_EQ(j.result(), QDialog::Accepted);
    // All five abroad items are stored under locality code 2, and untouched items are stored with
    // empty boxes.
    EXPECT_EQ(Brutos("jov_detalhe_val_dedutiveis_dig"),
              (std::vector<std::string>{
                  Detalhe("E", "2", "1", "999", "", ""), Detalhe("E", "2", "2", "1", "", ""),
                  Detalhe("E", "2", "3", "", "", ""), Detalhe("E", "2", "4", "", "", ""),
                  Detalhe("E", "2", "5", "", "7", "")}));
    // The side row keeps empty purchases. The fifth field is remittance: item 2's 1. The sixth is
    // other operations: item 1's 999. The seventh is their total, 1000. Item 5's 7 is in neither.
    EXPECT_EQ(Brutos("jov_val_dedutiveis"),
              std::vector<std::string>{Lado_("E", {"", "", "", "", "1", "999", "1000"})});
}

}  // namespace
}  // namespace jov::quadro13
