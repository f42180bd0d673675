#include <gtest/gtest.h>

#include <limits>

#include "core/startup/ArquivoControle.h"

namespace BasSelfCheck {
namespace {

TEST(ArquivoControle, TextHasStateChecksumAndEntryLines) {
    // 'S' 83 + four '0' 192 + 'a' 97 = 372; 'U' 85 + '9' 57 + '9' 57 + '0' 48 + '1' 49 + 'b' 98
    // = 394; together 766.
    const std::string golden = "F\r\n766\r\nS0000a\r\nU9901b\r\n";
    const Controle entradas = {{'S', 0, 0, "a"}, {'U', 99, 1, "b"}};
    EXPECT_EQ(Texto("F", entradas), golden);
    EXPECT_EQ(SomaVerificacao(golden), 766);
    EXPECT_EQ(Texto("A", entradas, 1), "A\r\n1\r\nS0000a\r\nU9901b\r\n");
}

TEST(ArquivoControle, EntryLineDropsBlanksAroundThePath) {
    EXPECT_EQ(LinhaEntrada({'U', 7, 12, " 123456789\\jov_icms.vlm "}),
              "U0712123456789\\jov_icms.vlm");
}

TEST(ArquivoControle, ChecksumCountsEveryLineFromTheThirdWithoutLineEnds) {
    struct Case {
        const char* texto;
        int64_t soma;
    } cases[] = {
        {"", 0},
        {"F\r\n", 0},
        {"F\r\n999\r\n", 0},
        {"F\r\n0\r\nA\r\n\r\nB",
         65 + 66},                // empty lines add nothing, a last line without end counts
        {"F\n0\nAB\n", 65 + 66},  // LF alone ends a line too
        {"F\r\n0\r\n \xE9,\r\n", 32 + 233 + 44},  // every character of the line, bytes unsigned
    };
    for (const auto& c : cases) EXPECT_EQ(SomaVerificacao(c.texto), c.soma) << c.texto;
}

TEST(ArquivoControle, ReadingTakesEachLineAsOneDelimitedItem) {
    const Conteudo c =
        Le(" F \r\n 1234xyz\r\nS0102Doc\\Portaria.txt\r\n\r\n  U9999123456789\\jov_icms.vlm,x\r\n"
           "U7\r\nS\r\n");
    ASSERT_TRUE(c.estado);
    EXPECT_EQ(*c.estado, "F");
    ASSERT_TRUE(c.soma);
    EXPECT_EQ(*c.soma, 1234);
    const Controle esperado = {{'S', 1, 2, "Doc\\Portaria.txt"},
                               {'U', 99, 99, "123456789\\jov_icms.vlm"},
                               {'U', 7, 0, ""},
                               {'S', 0, 0, ""}};
    EXPECT_EQ(c.entradas, esperado);
}

TEST(ArquivoControle, ShortFilesLackTheirLines) {
    EXPECT_FALSE(Le("").estado);
    const Conteudo umaLinha = Le("F\r\n");
    EXPECT_EQ(umaLinha.estado, "F");
    EXPECT_FALSE(umaLinha.soma);
    EXPECT_EQ(Le("F\r\nabc\r\n").soma, 0);  // no leading digits
    // A damaged line of more digits than any number holds stops at the largest.
    EXPECT_EQ(Le("F\r\n" + std::string(40, '9') + "\r\n").soma,
              std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace BasSelfCheck
