// What leaves Quadro 13 when an entries or exits line is emptied: a typed line's split, and a
// locality's Outras detail.

#include <gtest/gtest.h>

#include "Quadro13Teste.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "deductible/RetiradaQuadro13.h"

namespace jov::quadro13 {
namespace {

using test::Acrescenta;

// Three tables are touched: kDig holds typed Outras detail rows, kImp holds the same detail in
// import mode, and kLinhas holds one totals row per side that the removals lower.
const char* const kDig = "jov_detalhe_val_dedutiveis_dig";
const char* const kImp = "jov_detalhe_val_dedutiveis";
const char* const kLinhas = "jov_val_dedutiveis";

class RetiradaQuadro13 : public test::Quadro13Teste {
  protected:
    // Builds a kImp row through Linha, tagged with the field name "cod_detalhe_linha" and with two
    // empty trailing values.
    static test::Registro Imp_(std::string lado, std::string local, std::string item,
                               std::string base) {
        return Linha("cod_detalhe_linha", std::move(lado), std::move(local), std::move(item),
                     std::move(base), "", "");
    }
    // Cursor handed to each call under test; every test that uses it expects DBOpen to be false
    // afterwards, so the code must close it before returning.
    velmor::Velmor temp;
};

TEST_F(RetiradaQuadro13, AnEmptiedAtivoLineTakesItsSplitOutOfTheEntriesRow) {
    Acrescenta(Caminho("jov_entrada_dig"), {{{{"dtr_referencia_jov", "201203"},
                                              {"sts_consolidada_jov", "N"},
                                              {"cod_localidade", "0"},
                                              {"cod_tipo_detalhe_linha", "7"},
                                              {"val_compra_ativo", "100"},
                                              {"val_transf_ativo", "50,5"}}}});
    Acrescenta(Caminho(kLinhas), {LinhaLado("E", {"100", "7", "80,5", "", "", "", "187,5"})});
    velmor::Velmor linhas;
    linhas.StartDb(CaminhoMotor(Caminho("jov_entrada_dig")));
    // Positions the cursor on the typed line of type 7, so RetiraQuadro13Linha blanks that
    // record's fields in place rather than searching for it.
    ASSERT_TRUE(Localiza(linhas, {"cod_tipo_detalhe_linha"}, {"7"}));
    // The cents passed match the typed line: 10000 is 100,00 of purchase and 5050 is 50,50 of
    // transfer, 150,50 in all, which the side row loses.
    RetiraQuadro13Linha(Chave(), *ParDaLegenda(QStringLiteral("Ativo Imobilizado")), linhas, temp,
                        Amount::fromCents(10000), Amount::fromCents(5050));
    EXPECT_EQ(LeCampo(linhas, "val_compra_ativo"), "");
    EXPECT_EQ(LeCampo(linhas, "val_transf_ativo"), "");
    linhas.StopDb();
    EXPECT_FALSE(temp.DBOpen);
    // 100 - 100 stored empty; 80,5 - 50,5; 187,5 - 150,5.
    EXPECT_EQ(Brutos(kLinhas),
              std::vector<std::string>{Lado_("E", {"", "7", "30", "", "", "", "37"})});
}

TEST_F(RetiradaQuadro13, AnEmptiedOutrasLineDeletesItsLocalityAndLowersTheSideRowExactly) {
    Acrescenta(Caminho(kDig), {Dig("E", "2", "1", "10,125"),      // outras operações
                               Dig("E", "2", "2", "", "1", "1"),  // remessa
                               Dig("E", "2", "5", "99"),          // abroad item 5: lowers nothing
                               Dig("E", "0", "1", "1000"),        // another locality stays
                               Dig("S", "2", "1", "5")});         // the other side stays
    // The Outras column and the total both start at 1010,125, which is 1000 from locality 0 plus
    // the 10,125 of locality 2.
    Acrescenta(Caminho(kLinhas), {LinhaLado("E", {"", "", "", "", "", "1010,125", "1010,125"})});
    ExcluiDetalheOutras(Chave(), kModoDigitacao, TipoLado::Entradas, "2", temp);
    // All five raw records remain in the file; the three entries rows of locality 2 are only
    // marked deleted, which is why the live count is 2 and the second counter is 3.
    EXPECT_EQ(Brutos(kDig).size(), 5u);
    EXPECT_EQ(Registros(kDig).size(), 2);
    EXPECT_EQ(Contadores(kDig).second, 3);
    // The blank remittance stays blank; the total loses both parts.
    EXPECT_EQ(Brutos(kLinhas),
              std::vector<std::string>{Lado_("E", {"", "", "", "", "", "1000", "998"})});
    EXPECT_FALSE(temp.DBOpen);
}

TEST_F(RetiradaQuadro13, ImportModeUsesItsOwnTableAndAMissingRowIsLeftAlone) {
    // The same row goes into both tables, so the check below shows that import mode deletes only
    // from kImp.
    Acrescenta(Caminho(kImp), {Imp_("S", "1", "6", "40")});
    Acrescenta(Caminho(kDig), {Dig("S", "1", "6", "40")});
    ExcluiDetalheOutras(Chave(), kModoImportacao, TipoLado::Saidas, "1", temp);
    EXPECT_TRUE(Registros(kImp).isEmpty());
    EXPECT_EQ(Registros(kDig).size(), 1);
    // No side row exists, and removing the detail must not create one.
    EXPECT_TRUE(Brutos(kLinhas).empty());
}

}  // namespace
}  // namespace jov::quadro13
