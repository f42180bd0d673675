#include <gtest/gtest.h>

#include "core/Amount.h"

using jov::Amount;

namespace {

// Reads text that every caller expects to be a plain number. Any other reading is reported
// together with the text, but the value is still returned, so the test carries on.
Amount num(const char* text) {
    const auto p = Amount::parse(QString::fromUtf8(text));
    EXPECT_EQ(p.reading, Amount::Reading::Number) << text;
    return p.value;
}

struct StoredCase {
    const char* typed;
    const char* stored;
};

// text() drops leading zeros, trailing decimal zeros and a lone comma, fills a missing integer
// part with 0, and keeps at most 15 significant digits and 18 decimals. Example:
// "1234567890,123455" has 16 significant digits; the dropped 5 is an exact half and the digit
// before it is odd, so the result rounds up to ...12346.
TEST(Amount, StoresTheTypedNumberInItsTextForm) {
    const StoredCase cases[] = {
        {"0001,50", "1,5"},
        {"1000,00", "1000"},
        {"1234,50", "1234,5"},
        {"1.234,50", "1234,5"},  // a thousands dot is accepted on reading
        {"1.234.567,89", "1234567,89"},
        {"  12 ", "12"},
        {",5", "0,5"},
        {"1,", "1"},
        {"0", "0"},
        {"0,00", "0"},
        {"000", "0"},
        {"-1,50", "-1,5"},
        {"+7", "7"},
        {"0,125", "0,125"},  // the number keeps its decimals; a typed amount is stored in cents
        {"9999999999,99", "9999999999,99"},
        // at most 15 significant digits, the last one rounded half to even
        {"0,1234567890123456", "0,123456789012346"},
        {"1234567890,123455", "1234567890,12346"},
        {"1234567890,123445", "1234567890,12344"},
        // beyond the eighteen decimals held, half to even
        {"0,0000000000000000015", "0,000000000000000002"},
        {"0,0000000000000000025", "0,000000000000000002"},
        {"0,00000000000000000251", "0,000000000000000003"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num(c.typed).text(), QString::fromUtf8(c.stored)) << c.typed;
}

// A typed amount is stored in cents, rounded half to even as the delivery file encodes it: the
// stored lines, their totals and the file agree, and a total of accepted amounts fits its field.
TEST(Amount, StoresATypedAmountInCentsHalfToEven) {
    // Unlike text(), storedForm rounds to cents. "10,555" becomes 10,56, and "1,005" becomes 1
    // because 0 is the even cent.
    const StoredCase cases[] = {
        {"0001,50", "1,5"},
        {"1.234,50", "1234,5"},
        {"  12 ", "12"},
        {",5", "0,5"},
        {"0,00", "0"},
        {"-1,50", "-1,5"},
        {"9999999999,99", "9999999999,99"},
        {"1234,5678", "1234,57"},
        {"10,555", "10,56"},
        {"0,125", "0,12"},
        {"0,135", "0,14"},
        {"1,005", "1"},
        {"0,0000000000000000015", "0"},
        {"123456789,1234", "123456789,12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Amount::storedForm(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored))
            << c.typed;
}

// Text that is empty or holds only spaces or a tab reads as Blank rather than as an error.
// storedForm gives a null QString for it and orZero gives zero.
TEST(Amount, BlankMeansNotGivenAndCountsZero) {
    for (const char* blank : {"", "   ", "\t"}) {
        EXPECT_EQ(Amount::parse(QString::fromUtf8(blank)).reading, Amount::Reading::Blank);
        EXPECT_EQ(Amount::storedForm(QString::fromUtf8(blank)), QString());
        EXPECT_TRUE(Amount::orZero(QString::fromUtf8(blank)).isZero());
    }
}

// A dot is accepted only between digits as a thousands dot, and a sign only in front, so ".5",
// "1.", "1.,5" and "1-" are refused. parse reports these as NotANumber, while orZero and
// storedForm throw AmountError.
TEST(Amount, RefusesTextsThatAreNotNumbers) {
    for (const char* bad : {"abc", "12a", "1,2,3", "1..2", ".5", "1.,5", "1.", ",", ".", "-", "--1",
                            "1-", "1e3", "1 2", "R$ 1", "1,2.3"}) {
        EXPECT_EQ(Amount::parse(QString::fromUtf8(bad)).reading, Amount::Reading::NotANumber)
            << bad;
        EXPECT_THROW(Amount::orZero(QString::fromUtf8(bad)), jov::AmountError) << bad;
        EXPECT_THROW(Amount::storedForm(QString::fromUtf8(bad)), jov::AmountError) << bad;
    }
    // Twenty-one digits read as TooLarge while twenty still read as a Number, so the bound lies
    // between those two lengths.
    EXPECT_EQ(Amount::parse(u"123456789012345678901").reading, Amount::Reading::TooLarge);
    EXPECT_EQ(Amount::parse(u"12345678901234567890").reading, Amount::Reading::Number);
}

struct DisplayCase {
    const char* stored;
    const char* shown;
};

// display() rounds to cents half to even before formatting. "-0,001" therefore rounds to zero and
// is shown without a minus sign.
TEST(Amount, DisplaysWithThousandsDotsAndTwoDecimals) {
    const DisplayCase cases[] = {
        {"1234567,89", "1.234.567,89"},
        {"0", "0,00"},
        {"1234,5", "1.234,50"},
        {"123", "123,00"},
        {"123456", "123.456,00"},
        {"9999999999,99", "9.999.999.999,99"},
        {"0,005", "0,00"},  // halfway: to the even cent
        {"0,015", "0,02"},
        {"0,025", "0,02"},
        {"0,0251", "0,03"},
        {"-1234,5", "-1.234,50"},
        {"-0,001", "0,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num(c.stored).display(), QString::fromUtf8(c.shown)) << c.stored;
}

// roundedToCents looks at the digits past the cent. "0,1251" is beyond the half and goes up to
// 0,13, while "0,125" is an exact half and goes to the even 0,12. Negative values mirror this.
TEST(Amount, RoundsToCentsHalfToEven) {
    const StoredCase cases[] = {
        {"0,125", "0,12"},   {"0,135", "0,14"},   {"0,1251", "0,13"}, {"0,12499", "0,12"},
        {"-0,125", "-0,12"}, {"-0,135", "-0,14"}, {"2,5", "2,5"},     {"1,005", "1"},
        {"1,015", "1,02"},   {"0,004", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num(c.typed).roundedToCents().text(), QString::fromUtf8(c.stored)) << c.typed;
}

// roundedTo(4) applies the same half-to-even rule at four decimals: both 0,00015 and 0,00025
// become 0,0002.
TEST(Amount, RoundsToFourDecimalsHalfToEven) {
    const StoredCase cases[] = {
        {"0,00005", "0"},        {"0,00015", "0,0002"},   {"0,00025", "0,0002"},
        {"-0,00015", "-0,0002"}, {"12,34567", "12,3457"}, {"1,5", "1,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num(c.typed).roundedTo(4).text(), QString::fromUtf8(c.stored)) << c.typed;
}

TEST(Amount, AddsAndComparesExactly) {
    // Three lines of 0,1 make exactly 0,3: no binary fractions creep in.
    Amount total;
    // Each running sum is rounded back to cents, as a total of stored lines would be.
    for (int i = 0; i < 3; ++i) total = (total + num("0,1")).roundedToCents();
    EXPECT_EQ(total.text(), "0,3");
    EXPECT_EQ(total, num("0,3"));

    EXPECT_EQ((num("100") - num("60") - num("40")).text(), "0");
    EXPECT_EQ((num("1,5") - num("2")).text(), "-0,5");
    EXPECT_LT(num("99,99"), num("100"));
    EXPECT_GT(num("0,001"), Amount());
    // Equality compares values, not text: "1.000", read with its thousands dot, equals 1000,000.
    EXPECT_EQ(num("1.000"), num("1000,000"));
    EXPECT_EQ(Amount::fromCents(123456).text(), "1234,56");

    // Sums over many amounts at the limit stay exact.
    Amount big;
    // 270 times 9999999999,99 is 2700000000000 minus 2,7, which gives 2699999999997,3 exactly.
    // That total is past the field's size, so fitsField is false.
    for (int i = 0; i < 270; ++i) big += num("9999999999,99");
    EXPECT_EQ(big.text(), "2699999999997,3");
    EXPECT_FALSE(big.fitsField());
}

struct CellCase {
    const char* typed;
    Amount::CellVerdict verdict;
};

TEST(Amount, CellCheckRefusesWhatCannotBeStored) {
    using V = Amount::CellVerdict;
    const CellCase cases[] = {
        {"", V::Blank},
        {"  ", V::Blank},
        {"9999999999,99", V::Ok},
        {"9999999999", V::Ok},
        {"0000000000001", V::Ok},  // long as typed, short as stored
        {"1.234,5", V::Ok},
        {"10000000000", V::OverLimit},
        {"9999999999,991", V::OverLimit},
        {"-10000000000", V::OverLimit},
        // more decimals than cents: stored in cents, so within the limit they always fit
        {"1234567890,123", V::Ok},
        {"123456789,1234", V::Ok},
        {"0,000000000001", V::Ok},
        {"-999999999,999", V::Ok},
        {"999999999999999999999999", V::OverLimit},
        {"12a", V::NotANumber},
        {"1,2,3", V::NotANumber},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Amount::checkCell(QString::fromUtf8(c.typed)), c.verdict) << c.typed;
    EXPECT_STREQ(Amount::kLimitMessage, "Valor ultrapassa limite máximo (9.999.999.999,99)");
}

// The limit is inclusive in magnitude: exactly 9999999999,99 passes, and one thousandth beyond it
// fails for either sign.
TEST(Amount, LimitIsInclusive) {
    EXPECT_FALSE(num("9999999999,99").exceedsLimit());
    EXPECT_TRUE(num("9999999999,991").exceedsLimit());
    EXPECT_TRUE(num("-9999999999,991").exceedsLimit());
}

}  // namespace
