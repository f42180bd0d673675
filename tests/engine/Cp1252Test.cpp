/*
 * Checks the code-page helpers: single bytes and whole strings are upper-cased by the code-page
 * table, every byte from 1 to 255 survives a round trip through UTF-8, a few known characters are
 * mapped both ways, and anything the page cannot hold, or broken UTF-8, becomes '?'.
 */
#include <gtest/gtest.h>

#include "Cp1252.h"

namespace {

struct UpperCase {
    unsigned char in, out;
};

TEST(Cp1252, UpperCasesAccentedLettersByTheCodePage) {
    const UpperCase cases[] = {{'a', 'A'},
                               {'z', 'Z'},
                               {'A', 'A'},
                               {'1', '1'},
                               {0xE1, 0xC1} /* á */,
                               {0xE7, 0xC7} /* ç */,
                               {0xE3, 0xC3} /* ã */,
                               {0xFA, 0xDA} /* ú */,
                               {0xF7, 0xF7} /* ÷ stays */,
                               {0xFF, 0x9F} /* ÿ */,
                               {0x9A, 0x8A} /* š */,
                               {0xDF, 0xDF} /* ß stays */,
                               {0xB5, 0xB5} /* µ stays */,
                               {0xC1, 0xC1}};
    // The byte value is printed as a number so that a failing non-ASCII case can be read.
    for (const auto& c : cases) EXPECT_EQ(cp1252::Upper(c.in), c.out) << int(c.in);
    EXPECT_EQ(cp1252::Upper(std::string("s\xe3o Jo\xe3o")), "S\xc3O JO\xc3O");
}

TEST(Cp1252, RoundTripsEveryByteThroughUtf8) {
    std::string all;
    // Bytes 1 through 255 in order; byte 0 is left out of the round trip.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(cp1252::FromUtf8(cp1252::ToUtf8(all)), all);
}

TEST(Cp1252, MapsKnownCharacters) {
    EXPECT_EQ(cp1252::ToUtf8("Informa\xe7\xf5\x65s"), "Informações");
    EXPECT_EQ(cp1252::ToUtf8("\x80"), "€");
    EXPECT_EQ(cp1252::FromUtf8("Saídas – €"), "Sa\xed\x64\x61s \x96 \x80");
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(cp1252::FromUtf8("a\u4e2db"), "a?b");
    // A lone invalid UTF-8 byte turns into a single '?', not into nothing.
    EXPECT_EQ(cp1252::FromUtf8("x\xff"), "x?");  // broken UTF-8
    // A code point above 0xFFFF has no place in the page.
    EXPECT_EQ(cp1252::FromUnicode(0x1F600), '?');
}

}  // namespace
