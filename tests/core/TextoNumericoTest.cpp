/*
 * Tests the numeric text helpers of BasGeral: padding a number with zeros to a width, checking
 * that a text holds only digits, keeping only the digits, and blanking bytes outside printable
 * ASCII. The digit helpers are exercised through both their std::string_view and QString forms.
 */
#include <gtest/gtest.h>

#include "core/TextoNumerico.h"

namespace BasGeral {
namespace {

// The result is the tail of thirty zeros joined to the number's decimal text. A width that is too
// small loses leading digits (987 at width 2 gives 87), and a minus sign lands among the zeros. A
// width past the joined length returns all 31 characters.
TEST(ZerosEsquerda, KeepsTheLastWidthCharactersOfThirtyZerosAndTheNumber) {
    struct Case {
        int64_t numero;
        int16_t largura;
        std::string esperado;
    } cases[] = {
        {7, 2, "07"},
        {0, 9, "000000000"},
        {987, 2, "87"},  // leading digits lost
        {123456, 6, "123456"},
        {5, 0, ""},
        {5, -3, ""},
        {-5, 4, "00-5"},
        {1, 40, std::string(30, '0') + "1"},    // beyond the joined text: all of it
        {7256997254LL, 15, "000007256997254"},  // beyond 32 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZerosEsquerda(c.numero, c.largura), c.esperado) << c.numero << "/" << c.largura;
}

// Only ASCII 0 to 9 count, so an empty text passes and a superscript two fails.
TEST(ChecaNumerico, TrueOnlyWhenEveryCharacterIsADigit) {
    EXPECT_TRUE(ChecaNumerico(std::string_view("")));
    EXPECT_TRUE(ChecaNumerico(std::string_view("0123456789")));
    for (const char* t : {"12a", "1,5", " 12", "-1", "12 "})
        EXPECT_FALSE(ChecaNumerico(std::string_view(t))) << t;
    EXPECT_FALSE(ChecaNumerico(QStringLiteral("1²")));  // a superscript is no digit
}

TEST(RetiraNaoNumericos, KeepsOnlyTheDigits) {
    // An empty input gives "0", while a text with no digits at all gives an empty result.
    EXPECT_EQ(RetiraNaoNumericos(std::string_view("1.2-3")), "123");
    EXPECT_EQ(RetiraNaoNumericos(std::string_view("")), "0");
    EXPECT_EQ(RetiraNaoNumericos(std::string_view("abc")), "");
    EXPECT_EQ(RetiraNaoNumericos(QStringLiteral("123.456.789-09")), QStringLiteral("12345678909"));
}

// Each byte below 32 or above 127 becomes one space, so two accented Latin-1 bytes become two
// spaces and the length never changes.
TEST(TrocaCaracteresEspeciais, BlanksEveryByteOutsidePrintableAsciiAndKeepsTheLength) {
    struct Case {
        std::string entrada, esperado;
    } cases[] = {
        {"Produ\xE7\xE3o", "Produ  o"},  // two accented letters in a row
        {"  a\xE7\xE3o", "  a  o"},      // after leading blanks too
        {"a\tb\r\nc", "a b  c"},
        {"\xC9 ", "  "},                   // trailing blank kept
        {"x\x7F~ \x80\xFF", "x\x7F~   "},  // 127 stays, 128 and above go
        {"", ""},
        {"SEM ACENTO", "SEM ACENTO"},
    };
    for (const auto& c : cases) EXPECT_EQ(TrocaCaracteresEspeciais(c.entrada), c.esperado);
}

}  // namespace
}  // namespace BasGeral
