#include <gtest/gtest.h>

#include "core/impressao/BasImpressao.h"

namespace BasImpressao {
namespace {

struct Caso {
    const char* nome;
    QString texto;
    int largura;
    QString esperado;
};

TEST(QuebraLinha, FollowsTheWrapRule) {
    const QString letras24 = QStringLiteral("abcdefghijklmnopqrstuvwx");
    const Caso casos[] = {
        {"not longer than the width", "curto", 5, "curto"},
        {"shorter than the width", "curto demais", 20, "curto demais"},
        // Cut after the blank before the last blank met within the width.
        {"three lines", "The quick brown fox jumps over the lazy dog", 20,
         "The quick brown \r\nfox jumps over \r\nthe lazy dog"},
        // One blank before the first cut: b0 is still 1, the cut falls after the first letter;
        // the next line meets one blank and takes the whole rest.
        {"one blank", "ab " + letras24, 20, "a\r\nb " + letras24 + "\r\n"},
        // A line break in the text restarts the count.
        {"existing line break", "aa bb cc\r\ndd ee ff gg hh", 10, "aa bb cc\r\ndd ee \r\nff gg hh"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(QuebraLinha(caso.texto, caso.largura), caso.esperado) << caso.nome;
}

TEST(QuebraLinha, AWordLongerThanTheWidthIsCutAtTheWidth) {
    // No blank to cut at: without the cut at the width the wrap would never end.
    EXPECT_EQ(QuebraLinha(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 10),
              QStringLiteral("abcdefghij\r\nklmnopqrst\r\nuvwxyz"));
    EXPECT_EQ(QuebraLinha(QStringLiteral("abc\r\nabcdefghijklmnop"), 8),
              QStringLiteral("abc\r\nabcdefgh\r\nijklmnop\r\n"));
    // A width below one character still ends, one character a line.
    EXPECT_EQ(QuebraLinha(QStringLiteral("abc"), 0), QStringLiteral("a\r\nb\r\nc\r\n"));
}

TEST(QuebraLinha, ErrorLogLinesOfAHundredAndTwentyColumns) {
    QString texto;
    for (int i = 0; i < 60; ++i) texto += QStringLiteral("palavra ");
    const QString quebrado = QuebraLinha(texto, 120);
    for (const QString& linha : quebrado.split(QStringLiteral("\r\n")))
        EXPECT_LE(linha.size(), 120) << linha.toStdString();
    EXPECT_EQ(QString(quebrado).remove(QStringLiteral("\r\n")), texto);
}

}  // namespace
}  // namespace BasImpressao
