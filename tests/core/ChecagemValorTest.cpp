// What a money box or a quantity box makes of its text when it is left.

#include <gtest/gtest.h>

#include "core/ChecagemValor.h"

namespace jov {
namespace {

// These are the refusal texts expected from the money box and, when the quantity limit is passed
// in, from the quantity box.
const QString kLimite = QStringLiteral("Valor ultrapassa limite máximo (9.999.999.999,99)");
const QString kLimiteEmpregados = QStringLiteral("Valor ultrapassa limite máximo (999.999)");

struct CasoValor {
    const char* digitado;
    bool aceito;
    const char* texto;
    bool limite;  // refused with the limit message (else with the invalid one)
};

TEST(ChecagemValor, MoneyBox) {
    const CasoValor casos[] = {
        {"", true, "", false},
        {"   ", true, "   ", false},
        {"0", true, "0,00", false},
        {"1234,5", true, "1.234,50", false},
        {"12,345", true, "12,34", false},  // half to even
        {"12,355", true, "12,36", false},
        {"9999999999,99", true, "9.999.999.999,99", false},
        {"9999999999,995", false, "10.000.000.000,00", true},
        {"10000000000", false, "10.000.000.000,00", true},
        {",", false, ",", false},
        {"1,2,3", false, "1,2,3", false},
        {"123456789012345678901234", false, "123456789012345678901234", true},
    };
    for (const CasoValor& c : casos) {
        SCOPED_TRACE(c.digitado);
        const ChecagemValor r = ChecaValor(QString::fromUtf8(c.digitado));
        EXPECT_EQ(r.aceito, c.aceito);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto));
        // An accepted value carries a null message. A refused one carries either the limit message
        // or kValorInvalido.
        EXPECT_EQ(r.mensagem, c.aceito ? QString() : c.limite ? kLimite : kValorInvalido);
    }
}

// The quantity is rounded to a whole number half to even before the limit is checked. 999999,5 is
// an exact half and goes to the even 1.000.000, which exceeds 999999 and is refused. Refused texts
// stay as typed.
TEST(ChecagemValor, QuantityBoxRoundsToTheEvenWholeNumber) {
    const CasoValor casos[] = {
        {"", true, "", false},
        {"12", true, "12", false},
        {"1234", true, "1.234", false},
        {"2,5", true, "2", false},
        {"3,5", true, "4", false},
        {"999999", true, "999.999", false},
        {"999999,4", true, "999.999", false},
        {"999999,6", false, "999999,6", true},  // rounds to 1.000.000
        {"999999,5", false, "999999,5", true},  // the half goes to the even 1.000.000
        {",", false, ",", false},
    };
    for (const CasoValor& c : casos) {
        SCOPED_TRACE(c.digitado);
        const ChecagemValor r =
            ChecaQuantidade(QString::fromUtf8(c.digitado), 999999, kLimiteEmpregados);
        EXPECT_EQ(r.aceito, c.aceito);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r.mensagem, c.aceito ? QString() : c.limite ? kLimiteEmpregados : kValorInvalido);
    }
}

// Texts already stored are shown as the boxes show them. Blank text gives a null QString, and a
// text that is not a number comes back unchanged.
TEST(ChecagemValor, StoredTextsShowAsTheBoxesShowThem) {
    EXPECT_EQ(MostraValor(u"1234,5"), QStringLiteral("1.234,50"));
    EXPECT_EQ(MostraValor(u"-100"), QStringLiteral("-100,00"));
    EXPECT_EQ(MostraValor(u""), QString());
    EXPECT_EQ(MostraValor(u"12x"), QStringLiteral("12x"));
    EXPECT_EQ(MostraQuantidade(u"1234"), QStringLiteral("1.234"));
    EXPECT_EQ(MostraQuantidade(u"0"), QStringLiteral("0"));
    EXPECT_EQ(MostraQuantidade(u"  "), QString());
    EXPECT_EQ(MostraQuantidade(u"abc"), QStringLiteral("abc"));
}

}  // namespace
}  // namespace jov
