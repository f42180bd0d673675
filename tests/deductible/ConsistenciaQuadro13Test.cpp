// The Quadro 13 consistency views: the figures from small hand-made declarations, and the views
// opened from the totals window and from a detail window.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "ChamadorFalso.h"
#include "Quadro13Teste.h"
#include "core/tables/DeclaracaoAtual.h"
#include "deductible/ConsistenciaQuadro13.h"
#include "deductible/JOV_ValoresFiscais.h"
#include "deductible/JanelaConsistencia.h"
#include "deductible/JanelaDetalheQuadro13.h"
#include "support/ModalAnswer.h"

namespace jov::quadro13 {
namespace {

using test::Acrescenta;

// The Quadro 10/11 operations table the consistency figures read their lines from.
const char* const kOperacoes = "jov_entrada_saida";

class Consistencia : public test::Quadro13Teste {
  protected:
    // A Quadro 10/11 line: side, origin, line, contábil, base, isentas, outras.
    static test::Registro Operacao(std::string lado, std::string origem, std::string linha,
                                   std::string contabil, std::string base, std::string isentas,
                                   std::string outras, std::string referencia = "201203") {
        // Only undetached records (N) are built. The period defaults to the one the other records
        // use, and the test shows a 201202 record is not counted.
        return {{{"dtr_referencia_jov", std::move(referencia)},
                 {"sts_consolidada_jov", "N"},
                 {"cod_entrada_saida", std::move(lado)},
                 {"cod_detalhe_linha", std::move(origem)},
                 {"cod_tipo_detalhe_linha", std::move(linha)},
                 {"val_contabil", std::move(contabil)},
                 {"val_base_calculo", std::move(base)},
                 {"val_isentas_ntribut", std::move(isentas)},
                 {"val_outras", std::move(outras)}}};
    }
    // An import-mode detail record, whose locality is held in cod_detalhe_linha.
    static test::Registro Imp(std::string lado, std::string local, std::string item,
                              std::string base, std::string outras = "", std::string isentas = "") {
        return Linha("cod_detalhe_linha", std::move(lado), std::move(local), std::move(item),
                     std::move(base), std::move(outras), std::move(isentas));
    }
};

// With no records and empty boxes, every figure, the differences included, reads 0,00.
TEST_F(Consistencia, AnEmptyDeclarationShowsZeroEverywhere) {
    const ConsistenciaEntradas e = CalculaConsEntrada(Chave(), kModoDigitacao, {});
    for (const QString* t : {&e.ativo10, &e.uso10, &e.outras10, &e.outras10NaoDedut, &e.ativo13,
                             &e.uso13, &e.outras13, &e.ativoDif, &e.usoDif, &e.outrasDif})
        EXPECT_EQ(*t, "0,00");
    const ConsistenciaSaidas s = CalculaConsSaida(Chave(), kModoDigitacao, {});
    for (const QString* t : {&s.outras11, &s.outras11NaoDedut, &s.outSaidas13, &s.outSaidasDif})
        EXPECT_EQ(*t, "0,00");
}

TEST_F(Consistencia, EntriesLinesByOriginAgainstTheTotalsBoxesAndTheNonDeductibleItems) {
    Acrescenta(
        Caminho(kOperacoes),
        {// Ativo: home state 7 and abroad 4; the abroad line 7 is not the Ativo line.
         Operacao("E", "0", "7", "999", "100", "10", "1"),
         Operacao("E", "2", "4", "", "50", "", ""), Operacao("E", "2", "7", "", "1000", "", ""),
         // Material: only an accounting value.
         Operacao("E", "1", "8", "500", "", "", ""),
         // Outras: other states 9 and abroad 6; another period never counts.
         Operacao("E", "1", "9", "", "300", "", "0,5"), Operacao("E", "2", "6", "", "", "40", ""),
         Operacao("E", "0", "9", "", "7777", "", "", "201202"),
         Operacao("S", "0", "7", "", "5", "", "")});
    Acrescenta(Caminho("jov_detalhe_val_dedutiveis_dig"),
               {Dig("E", "0", "10", "20", "", ""), Dig("E", "SP", "10", "", "2,25", ""),
                Dig("E", "2", "5", "", "", "3"), Dig("E", "2", "10", "100"),
                Dig("E", "0", "5", "999"), Dig("S", "0", "11", "999")});
    // The same rows in the other mode's table are never read.
    Acrescenta(Caminho("jov_detalhe_val_dedutiveis"), {Imp("E", "0", "10", "5000")});
    CaixasTotais caixas;
    caixas.compraAtivo = "100,00";
    caixas.transfAtivo = "61,00";
    caixas.aquisicaoMat = "";
    caixas.transfMaterial = "";
    caixas.remessa = "";
    caixas.outras = "1.000,00";
    const ConsistenciaEntradas e = CalculaConsEntrada(Chave(), kModoDigitacao, caixas);
    EXPECT_EQ(e.ativo10, "161,00");
    EXPECT_EQ(e.uso10, "0,00");
    EXPECT_EQ(e.outras10, "340,50");
    // Item 10 of every locality (the abroad row under item 10 as well) and abroad item 5.
    EXPECT_EQ(e.outras10NaoDedut, "125,25");
    EXPECT_EQ(e.ativo13, "161,00");
    EXPECT_EQ(e.uso13, "0,00");
    EXPECT_EQ(e.outras13, "1.000,00");
    EXPECT_EQ(e.ativoDif, "0,00");
    EXPECT_EQ(e.usoDif, "0,00");
    // outrasDif = 340,50 − 125,25 − 1.000,00, that is lines less non-deductible items less the
    // box.
    EXPECT_EQ(e.outrasDif, "-784,75");
}

TEST_F(Consistencia, ExitsInImportModeUseTheImportDetailAndOnlyTheSecondBoxCanCount) {
    Acrescenta(Caminho(kOperacoes), {Operacao("S", "0", "7", "", "1.000,004", "", ""),
                                     Operacao("S", "2", "4", "", "", "", "10"),
                                     Operacao("S", "2", "7", "", "5", "", "")});
    Acrescenta(Caminho("jov_detalhe_val_dedutiveis"),
               {Imp("S", "0", "11", "1"), Imp("S", "1", "11", "2"), Imp("S", "2", "6", "4"),
                Imp("S", "1", "6", "100")});
    CaixasTotais caixas;
    caixas.outras = "999,00";
    // In import mode the detail comes from the import table rather than the typing one.
    const ConsistenciaSaidas s = CalculaConsSaida(Chave(), kModoImportacao, caixas);
    EXPECT_EQ(s.outras11, "1.010,00");
    // The non-deductible items are item 11 of the home state and of other states (1 + 2) and
    // abroad item 6 (4), giving 7. Item 6 of other states (100) is not counted.
    EXPECT_EQ(s.outras11NaoDedut, "7,00");
    EXPECT_EQ(s.outSaidas13, "999,00");
    // 1.010,00 − 7,00 − 999,00 = 4,00.
    EXPECT_EQ(s.outSaidasDif, "4,00");
}

TEST(ConsistenciaDetalhe, TheLineAgainstEveryBoxAsTyped) {
    ItensDetalhe caixas(11);
    caixas[0] = {"1.000,00", "", "0,5"};
    caixas[6] = {"", "2,00", ""};       // a row the abroad layout hides still counts
    caixas[10] = {"0,50", "", "1,00"};  // the non-deductible item counts
    caixas[3] = {",", "", ""};          // not a number: counts nothing
    // The line holds base 1.000,50 (100050 cents), isentas empty and outras 1,50.
    LinhaOutras linha{Amount::fromCents(100050), Amount(), Amount::fromCents(150)};
    const ConsistenciaDetalhe c = CalculaConsDetalhe(linha, caixas);
    // Base 1.000,00 from item 1 plus item 11's 0,50 gives 1.000,50. Outras 0,5 + 1,00 gives 1,50.
    // Each difference is line minus boxes, so isentas is 0 − 2,00.
    EXPECT_EQ(c.base10, "1.000,50");
    EXPECT_EQ(c.isentas10, "0,00");
    EXPECT_EQ(c.outras10, "1,50");
    EXPECT_EQ(c.base13, "1.000,50");
    EXPECT_EQ(c.isentas13, "2,00");
    EXPECT_EQ(c.outras13, "1,50");
    EXPECT_EQ(c.baseDif, "0,00");
    EXPECT_EQ(c.isentasDif, "-2,00");
    EXPECT_EQ(c.outrasDif, "0,00");
    caixas.assign(11, {});
    // A value with thousands dots and no cents reads as one million. Against an empty line the
    // difference is its negative.
    caixas[0].base = "1.000.000";
    const ConsistenciaDetalhe grande = CalculaConsDetalhe({}, caixas);
    EXPECT_EQ(grande.base13, "1.000.000,00");
    EXPECT_EQ(grande.baseDif, "-1.000.000,00");
}

TEST_F(Consistencia, TheTotalsWindowOpensTheViewsOnItsBoxes) {
    Acrescenta(Caminho(kOperacoes), {Operacao("S", "0", "7", "", "30", "", "")});
    Acrescenta(Caminho("jov_val_dedutiveis"), {LinhaLado("E", {"", "", "", "", "", "", ""}),
                                               LinhaLado("S", {"", "", "", "", "10", "15", "25"})});
    JOV_ValoresFiscais totais;
    ASSERT_TRUE(totais.Carrega());
    QString visto;
    // The view opens modally, so the answer is registered before the click. It records the title
    // and three boxes, then closes the view.
    test::AnswerNextModal<JanelaConsistencia>([&](JanelaConsistencia* j) {
        visto = j->windowTitle() + "|" + j->Caixa("txtOutras11")->text() + "|" +
                j->Caixa("txtOutSaidas13")->text() + "|" + j->Caixa("txtOutSaidasDif")->text();
        j->cmdFechar()->click();
    });
    totais.cmdConsSaida()->click();
    // 30,00 from the operations line, 25,00 from the row, and their difference 5,00.
    EXPECT_EQ(visto, QStringLiteral("Consistência dos Valores das Saídas|30,00|25,00|5,00"));
}

TEST_F(Consistencia, AStoredAmountThatIsNotANumberIsReportedAndTheViewDoesNotOpen) {
    Acrescenta(Caminho(kOperacoes), {Operacao("E", "0", "7", "", "abc", "", "")});
    JOV_ValoresFiscais totais;
    ASSERT_TRUE(totais.Carrega());
    const size_t antes = mensagens.Requests().size();
    // A stored amount that cannot be read yields no view and exactly one critical message.
    EXPECT_EQ(CriaConsEntrada(totais), nullptr);
    ASSERT_EQ(mensagens.Requests().size(), antes + 1);
    EXPECT_EQ(mensagens.Requests().back().icon, MsgIcon::Critical);
}

TEST_F(Consistencia, TheDetailViewReadsTheCallersLineAndTheBoxesAsTyped) {
    test::ChamadorFalso chamador;
    chamador.local = QStringLiteral("para o Exterior");
    // The abroad exits line is 100 + 50 = 150 across the contribuinte and não contribuinte cells.
    chamador.celulas = {{"val_basecalc_contrb", "100,00"}, {"val_basecalc_ncontrb", "50,00"}};
    JOV_Quadro13SaidasOutras detalhe(chamador);
    ASSERT_TRUE(detalhe.Carrega());
    // Item 6 abroad is typed directly, and the view counts it against the line: 150 against 150
    // leaves 0,00.
    detalhe.txtBaseCalcItem(6)->setText("150,00");
    const auto vista = CriaConsDetalhe(detalhe);
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(vista->objectName(), "JOV_ConsDetalheSaida");
    EXPECT_EQ(vista->Caixa("txtBase10")->text(), "150,00");
    EXPECT_EQ(vista->Caixa("txtBase13")->text(), "150,00");
    EXPECT_EQ(vista->Caixa("txtBaseDif")->text(), "0,00");
    // The difference box is shown disabled.
    EXPECT_FALSE(vista->Caixa("txtBaseDif")->isEnabled());
}

}  // namespace
}  // namespace jov::quadro13
