// The line vocabulary of the summary: rules, runs of blanks, labels with dots and amount
// fields placed by their end column; figures wider than their room are printed whole.

#include <gtest/gtest.h>

#include "core/impressao/LinhaResumo.h"

namespace jov::resumo {
namespace {

QString B(int n) {
    return QString(n, QLatin1Char(' '));
}

TEST(LinhaResumo, RulesAreAHundredCharactersOfTheirKind) {
    EXPECT_EQ(ReguaTitulo(), QString(100, QLatin1Char('_')));
    EXPECT_EQ(ReguaTabela(), QString(100, QLatin1Char('-')));
    EXPECT_EQ(ReguaFim(), QString(100, QLatin1Char('.')));
    EXPECT_EQ(Pontilhado(QStringLiteral("Saldo anterior"), 26, QStringLiteral(": ")),
              QStringLiteral("Saldo anterior..........................: "));
}

TEST(LinhaResumo, AFieldEndsAtItsColumnAndAnEmptyOneStaysBlank) {
    // "UF" then fields ending at 25 and 44: the amounts' last characters stand there.
    const QString linha = LinhaResumo(QStringLiteral("ZT"))
                              .CampoAte(QStringLiteral("1.234,50"), 25)
                              .CampoAte(QString(), 44)
                              .CampoAte(QStringLiteral("0,00"), 63);
    EXPECT_EQ(linha, QStringLiteral("ZT") + B(15) + "1.234,50" + B(19) + B(15) + "0,00");
    EXPECT_EQ(linha.size(), 63);
    EXPECT_EQ(linha.indexOf(QStringLiteral("1.234,50")) + 8, 25);
    // Trailing empty fields keep their blanks: the line runs to the last end column.
    EXPECT_EQ(LinhaResumo(QStringLiteral("SP")).CampoAte(QString(), 25).Linha(),
              QStringLiteral("SP") + B(23));
}

TEST(LinhaResumo, TheLongestAmountFitsASeventeenColumnField) {
    const QString linha = LinhaResumo(QString(38, QLatin1Char('x')))
                              .Campo(QStringLiteral("9.999.999.999,99"), 17)
                              .Linha();
    EXPECT_EQ(linha.size(), 55);
    EXPECT_EQ(linha.mid(38, 1), QStringLiteral(" "));
}

TEST(LinhaResumo, AFigureWiderThanItsRoomIsWholeOneBlankAfterItsLabelAndTheLineMovesRight) {
    // A 13-column room after the 44-character label; a 14-character figure.
    const QString rotulo = QStringLiteral("bens para vendas fora do estabelecimento ...");
    ASSERT_EQ(rotulo.size(), 44);
    const QString linha = LinhaResumo(rotulo)
                              .CampoAte(QStringLiteral("100.000.000,00"), 57)
                              .CampoAte(QStringLiteral("0,00"), 77)
                              .CampoAte(QStringLiteral("0,00"), 97);
    EXPECT_EQ(linha, rotulo + " 100.000.000,00" + B(16) + "0,00" + B(16) + "0,00");
    // A figure exactly as wide as its room is still kept apart from the label.
    EXPECT_EQ(LinhaResumo(rotulo).CampoAte(QStringLiteral("10.000.000,00"), 57).Linha(),
              rotulo + " 10.000.000,00");
    // A total of 1.000.000.000.000,00 in an 18-column field after another one.
    EXPECT_EQ(LinhaResumo(QStringLiteral("TOTAL"))
                  .CampoAte(QStringLiteral("1.000.000.000.000,00"), 24)
                  .CampoAte(QStringLiteral("1,00"), 42)
                  .Linha(),
              QStringLiteral("TOTAL 1.000.000.000.000,00") + B(14) + "1,00");
}

TEST(LinhaResumo, ATextLongerThanItsRoomIsKeptWholeWithOneBlankAfterIt) {
    EXPECT_EQ(LinhaResumo().Preenche(QStringLiteral("Porto"), 8).Texto("|").Linha(),
              QStringLiteral("Porto   |"));
    EXPECT_EQ(LinhaResumo().Preenche(QStringLiteral("Porto Azul"), 8).Texto("|").Linha(),
              QStringLiteral("Porto Azul |"));
    EXPECT_EQ(LinhaResumo().Preenche(QString(), 4).Texto("|").Linha(), QStringLiteral("    |"));
}

}  // namespace
}  // namespace jov::resumo
