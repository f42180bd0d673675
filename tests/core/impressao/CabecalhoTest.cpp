/*
 * Checks that LinhasCabecalho, under fixed header settings and a fixed clock, gives three lines.
 * The two settings lines start at column 23, the page number at column 40 (23+7+10) and the issue
 * date at column 49 (23+5+21), day/month/year under US English, German and C default locales.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "core/impressao/Impressora.h"
#include "core/platform/Clock.h"
#include "core/platform/Settings.h"

namespace BasImpressao {
namespace {

TEST(Cabecalho, TheDayOfIssueIsWrittenDayMonthYearWhateverTheLocale) {
    const jov::ScopedSettings settings{{{kCabecalhoLinha1, QStringLiteral("Governo")},
                                        {kCabecalhoLinha2, QStringLiteral("Sefaz")}}};
    const jov::ScopedFixedClock relogio{QDateTime(QDate(2026, 12, 4), QTime(9, 0))};
    for (const QLocale& local : {QLocale(QLocale::English, QLocale::UnitedStates),
                                 QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        QLocale::setDefault(local);
        const QStringList linhas = LinhasCabecalho(3);
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_EQ(linhas[1], QString(23, ' ') + "Governo" + QString(10, ' ') + "Página 3");
        EXPECT_EQ(linhas[2], QString(23, ' ') + "Sefaz" + QString(21, ' ') + "Emissão: 04/12/2026")
            << local.name().toStdString();
    }
    // Puts the system locale back as the default so tests run later in the same process do not
    // inherit the C locale the loop ends on.
    QLocale::setDefault(QLocale::system());
}

}  // namespace
}  // namespace BasImpressao
