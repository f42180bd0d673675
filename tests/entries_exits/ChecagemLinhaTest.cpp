/*
 * Tests the row rules of the entries and exits grid. LinhaConfere checks that a line's first value
 * equals the sum of the others once rounded to cents. RecusaCelula returns a message for a cell
 * over the limit or not a number, and nothing for an acceptable one. TotalVazio is true when every
 * amount of a total is blank or zero.
 */
#include <gtest/gtest.h>

#include "entries_exits/ChecagemLinha.h"

namespace jov {
namespace {

TEST(ChecagemLinha, ValorContabilMustMatchTheFiscalValuesToTheCent) {
    struct Caso {
        const Lado& lado;
        std::vector<QString> valores;
        bool confere;
    };
    // Worked cases: 100 = 60 + 40 passes and 60 + 30 does not; 3,333 + 3,333 + 3,334 = 10 passes.
    // 0,015 rounds to 0,02, which does not match the blank others.
    const Caso casos[] = {
        {LadoEntradas(), {"", "", "", ""}, true},
        {LadoEntradas(), {"100", "60", "", "40"}, true},
        {LadoEntradas(), {"100", "60", "", "30"}, false},
        {LadoEntradas(), {"10", "3,333", "3,333", "3,334"}, true},
        {LadoEntradas(), {"0,005", "", "", ""}, true},  // half to even: 0,00
        {LadoEntradas(), {"0,015", "", "", ""}, false},
        // Exits: both kinds of recipient on each side.
        {LadoSaidas(), {"50", "100", "20", "80", "40", "10"}, true},
        {LadoSaidas(), {"50", "100", "20", "80", "40", ""}, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LinhaConfere(c.lado, c.valores), c.confere) << c.valores[0].toStdString();
}

TEST(ChecagemLinha, CellsAreRefusedOverTheLimitOrWhenNotANumber) {
    EXPECT_FALSE(RecusaCelula("  ", "inválido"));
    EXPECT_FALSE(RecusaCelula("9999999999,99", "inválido"));
    EXPECT_FALSE(RecusaCelula("9999999999", "inválido"));
    EXPECT_EQ(RecusaCelula("10000000000", "inválido"),
              QStringLiteral("Valor ultrapassa limite máximo (9.999.999.999,99)"));
    EXPECT_EQ(RecusaCelula("9999999999,991", "inválido"),
              QStringLiteral("Valor ultrapassa limite máximo (9.999.999.999,99)"));
    EXPECT_EQ(RecusaCelula(",", "inválido"), QStringLiteral("inválido"));
}

TEST(ChecagemLinha, ATotalIsEmptyWhenEveryAmountIsBlankOrZero) {
    // Blank, "0", "0,00" and " " all count as empty; 0,01 and -1 do not.
    EXPECT_TRUE(TotalVazio({"", "0", "0,00", " "}));
    EXPECT_FALSE(TotalVazio({"", "0", "0,01", ""}));
    EXPECT_FALSE(TotalVazio({"-1", "", "", ""}));
}

}  // namespace
}  // namespace jov
