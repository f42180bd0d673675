// The 12-column amount field, written from a stored amount and read back.

#include <gtest/gtest.h>

#include "declfile/CampoValor.h"

namespace jov::entrega {
namespace {

// Checks the amount field: CentavosArmazenados turns a stored amount with a decimal comma into
// cents rounded half to even, and CampoValor right-aligns those cents in 12 columns with at least
// three digits, so 0,07 becomes 007. Blank stored text gives no value, while negative, non-numeric
// or too-long amounts throw ValorInvalido with its reason. LeCampoValor reads a field back, and
// what CampoValor writes it reads as the same cents. Campo chains the first two and dereferences
// the result, so it takes only non-blank text.
std::string Campo(std::string_view armazenado) {
    return CampoValor(*CentavosArmazenados(armazenado));
}

TEST(CampoValor, EncodesTheAmountRoundedHalfToEvenInCents) {
    const struct {
        const char* armazenado;
        const char* campo;
    } casos[] = {
        {"7,5", "         750"},
        {"7", "         700"},
        {"0", "         000"},
        {"0,07", "         007"},
        {"1,999", "         200"},  // not the text's 1 and ",00"
        {"0,005", "         000"},
        {"0,015", "         002"},  // a half goes to the even
                                    // cent
        {"2,345", "         234"},
        {" 12,3 ", "        1230"},
        {"-0", "         000"},
        {"9999999999,99", "999999999999"},
    };
    for (const auto& c : casos) EXPECT_EQ(Campo(c.armazenado), c.campo) << c.armazenado;
    // A missing amount is a lone 0, unlike a zero amount's 000.
    EXPECT_EQ(CampoValorAusente(), "           0");
    EXPECT_EQ(CentavosArmazenados(""), std::nullopt);
    EXPECT_EQ(CentavosArmazenados("   "), std::nullopt);
}

TEST(CampoValor, RefusesWhatTheReceivingSideCouldNotRead) {
    const struct {
        const char* armazenado;
        ValorInvalido::Motivo motivo;
    } casos[] = {
        {"-7,25", ValorInvalido::Motivo::Negativo},
        {"abc", ValorInvalido::Motivo::NaoNumerico},
        {"1,2,3", ValorInvalido::Motivo::NaoNumerico},
        {"10000000000", ValorInvalido::Motivo::Largo},
    };
    for (const auto& c : casos) {
        try {
            CentavosArmazenados(c.armazenado);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << c.armazenado;
        } catch (const ValorInvalido& e) {
            EXPECT_EQ(e.motivo(), c.motivo) << c.armazenado;
        }
    }
    // A computed total of thirteen digits does not fit.
    EXPECT_EQ(CampoValor(999'999'999'999), "999999999999");
    EXPECT_THROW(CampoValor(1'000'000'000'000), ValorInvalido);
    EXPECT_THROW(CampoValor(-1), ValorInvalido);
}

TEST(LeCampoValor, ReadsDigitsRightAlignedAndNothingElse) {
    EXPECT_EQ(LeCampoValor("         750"), 750);
    EXPECT_EQ(LeCampoValor("           0"), 0);
    EXPECT_EQ(LeCampoValor("999999999999"), 999'999'999'999);
    // Only twelve columns of right-aligned digits are read: a sign, inner blanks, eleven or
    // thirteen columns, a comma or all blanks give nothing.
    for (const char* campo : {"        -725", "            ", "     12 3000", "         75",
                              "        7,50", "0000000007500"})
        EXPECT_EQ(LeCampoValor(campo), std::nullopt) << campo;
    // What the writer writes, the reader reads.
    for (const int64_t c : {0LL, 7LL, 1234567LL}) EXPECT_EQ(LeCampoValor(CampoValor(c)), c);
}

}  // namespace
}  // namespace jov::entrega
