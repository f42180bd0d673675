// The verification's recalculation of the Quadro 13 entries row and its reading of a side's
// total, against the stored records.

#include <gtest/gtest.h>

#include "declaration/ValDedutiveis.h"
#include "deductible/Quadro13Teste.h"

namespace jov::pendencias {
namespace {

using test::Acrescenta;

// The table that both the recalculation and the total read; each test writes its Quadro 13 rows
// there through Caminho, one row per side.
const char* const kLinhas = "jov_val_dedutiveis";

class ValDedutiveis : public test::Quadro13Teste {};

// One recalculation case: seven amounts per row, the seventh being the total, as they are written
// before and as they must read after.
struct CasoRecalculo {
    const char* nome;
    std::vector<std::string> antes;   // the entries row's seven amounts
    std::vector<std::string> depois;  // as stored after the recalculation
};

// The sum compares as a number, not as text: in the last case 1,5 + 2 equals the stored "3,50", so
// the total keeps its spelling. An empty total is filled only when the sum is not zero, and a kept
// total of 35 over empty parts becomes "0".
TEST_F(ValDedutiveis, TheEntriesRowLosesItsNegativePartsAndTotalsItsParts) {
    const std::vector<CasoRecalculo> casos = {
        {"negative part emptied",
         {"-150", "", "200", "", "", "", "50"},
         {"", "", "200", "", "", "", "200"}},
        {"all empty, total zero: nothing written",
         {"", "", "", "", "", "", "0"},
         {"", "", "", "", "", "", "0"}},
        {"all empty, total kept: zero stored as 0",
         {"", "", "", "", "", "", "35"},
         {"", "", "", "", "", "", "0"}},
        {"empty total becomes the sum",
         {"100", "", "", "", "20,5", "", ""},
         {"100", "", "", "", "20,5", "", "120,5"}},
        {"a negative part is emptied before the sum",
         {"10", "-10", "", "", "", "", ""},
         {"10", "", "", "", "", "", "10"}},
        {"parts adding up to zero leave an empty total empty",
         {"0", "", "", "", "", "", ""},
         {"0", "", "", "", "", "", ""}},
        {"equal total untouched",
         {"1,5", "", "", "", "", "2", "3,50"},
         {"1,5", "", "", "", "", "2", "3,50"}},
    };
    for (const CasoRecalculo& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The file is deleted and the registration's tables are created again, so each case starts
        // with only its own two rows.
        QFile::remove(Caminho(kLinhas));
        {
            velmor::Velmor cursor;
            BasVelmor::CriaTabelasInscricao(cursor, Chave().inscricao);
        }
        // The exits row carries a negative part of its own, which must survive: only the entries
        // row is recalculated.
        Acrescenta(Caminho(kLinhas),
                   {LinhaLado("S", {"", "", "", "", "-1", "", "7"}), LinhaLado("E", caso.antes)});
        RecalculaTotalQuadro13Entradas(Chave());
        EXPECT_EQ(Brutos(kLinhas),
                  (std::vector<std::string>{Lado_("S", {"", "", "", "", "-1", "", "7"}),
                                            Lado_("E", caso.depois)}));
    }
}

// With no entries row, the recalculation does not create one.
TEST_F(ValDedutiveis, AMissingEntriesRowIsLeftMissing) {
    Acrescenta(Caminho(kLinhas), {LinhaLado("S", {"", "", "", "", "", "", "7"})});
    RecalculaTotalQuadro13Entradas(Chave());
    EXPECT_EQ(Brutos(kLinhas), std::vector<std::string>{Lado_("S", {"", "", "", "", "", "", "7"})});
}

// The stored total of the side's row is read as is, e.g. "99" gives 9900 cents; an empty table or
// a missing side reads zero.
TEST_F(ValDedutiveis, ASidesTotalIsItsStoredTotalOrZero) {
    EXPECT_EQ(TotalValDedutiveis(Chave(), TipoLado::Saidas), Amount());  // empty table
    Acrescenta(Caminho(kLinhas), {LinhaLado("E", {"", "", "", "", "", "", "99"})});
    EXPECT_EQ(TotalValDedutiveis(Chave(), TipoLado::Saidas), Amount());  // no exits row
    EXPECT_EQ(TotalValDedutiveis(Chave(), TipoLado::Entradas), Amount::fromCents(9900));
    Acrescenta(Caminho(kLinhas), {LinhaLado("S", {"", "", "", "", "", "", "1234,56"})});
    EXPECT_EQ(TotalValDedutiveis(Chave(), TipoLado::Saidas), Amount::fromCents(123456));
}

// The total is not summed from the parts on reading: the part of 5 is ignored and the empty total
// is zero.
TEST_F(ValDedutiveis, AnEmptyTotalReadsZero) {
    Acrescenta(Caminho(kLinhas), {LinhaLado("S", {"", "", "", "", "5", "", ""})});
    EXPECT_EQ(TotalValDedutiveis(Chave(), TipoLado::Saidas), Amount());
}

}  // namespace
}  // namespace jov::pendencias
