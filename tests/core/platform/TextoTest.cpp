/*
 * Checks ToCp1252 and FromCp1252, which turn text into Windows-1252 bytes and back, one byte per
 * character, with '?' for a character that has no byte.
 */
#include <gtest/gtest.h>

#include "core/platform/Texto.h"

namespace jov {
namespace {

TEST(Texto, ConvertsBetweenScreenTextAndWindows1252Bytes) {
    struct Case {
        QString text;
        std::string bytes;
    } cases[] = {
        {QStringLiteral("Produção"), "Produ\xE7\xE3o"},
        {QStringLiteral("Não é €"), "N\xE3o \xE9 \x80"},
        {QStringLiteral("ABC 123"), "ABC 123"},
        {QString(), ""},
    };
    for (const auto& c : cases) {
        // Each case is checked in both directions, including the empty string.
        EXPECT_EQ(ToCp1252(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(FromCp1252(c.bytes), c.text) << c.text.toStdString();
    }
}

TEST(Texto, CharacterWithoutAByteBecomesQuestionMarkAndWidthIsKept) {
    // One byte per character, also for characters outside the basic plane.
    EXPECT_EQ(ToCp1252(QStringLiteral("a漢b😀c")), "a?b?c");
}

TEST(Texto, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const QString text = FromCp1252(all);
    // All 256 bytes map to one character each and back to the same byte, including the few that
    // Windows-1252 leaves unassigned.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(ToCp1252(text), all);
}

}  // namespace
}  // namespace jov
