/*
 * Implements a signed fixed-point amount kept as a 128-bit integer scaled by 10^kDecimals. parse
 * reads text with a comma for decimals and dots only between integer digits; orZero, storedForm
 * and checkCell turn its reading into an amount, a cents text or a verdict. text gives the
 * shortest comma form within kSignificantDigits, display a dot-grouped form with two decimals. The
 * roundings work on the magnitude half to even and put the sign back, and addition throws
 * AmountError instead of wrapping.
 */
#include "Amount.h"

#include <algorithm>

namespace jov {

namespace {

using URaw = unsigned __int128;

// Computed in 128 bits; used at compile time for kOne and at run time for rounding units.
constexpr URaw pow10(int n) {
    URaw r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

constexpr URaw kOne = pow10(Amount::kDecimals);
// More integer digits than this cannot be held with 18 decimals in 128 bits.
constexpr int kMaxIntegerDigits = 20;

URaw magnitude(Amount::Raw raw) {
    // Negating in unsigned arithmetic keeps the most negative raw value defined.
    return raw < 0 ? URaw(0) - URaw(raw) : URaw(raw);
}

// Rounds a magnitude to a multiple of `unit`, a value exactly halfway going to
// the even multiple.
URaw roundHalfEven(URaw value, URaw unit) {
    URaw quotient = value / unit;
    const URaw rest = value % unit;
    // Example with unit 10: 25 becomes 20 and 35 becomes 40, while 26 becomes 30.
    if (rest * 2 > unit || (rest * 2 == unit && quotient % 2 == 1)) ++quotient;
    return quotient * unit;
}

// Zero counts as one digit.
int digitCount(URaw value) {
    int n = 1;
    while (value >= 10) {
        value /= 10;
        ++n;
    }
    return n;
}

QString digitsOf(URaw value) {
    QString out;
    do {
        out.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    return out;
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

Amount::Raw signedRaw(URaw value, bool negative) {
    return negative ? -Amount::Raw(value) : Amount::Raw(value);
}

}  // namespace

Amount::Parsed Amount::parse(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.isEmpty()) return {};
    qsizetype i = 0;
    bool negative = false;
    // Only one leading sign is read; a second sign falls to NotANumber below.
    if (t[0] == u'-' || t[0] == u'+') {
        negative = t[0] == u'-';
        ++i;
    }
    QString integerDigits;
    QString fractionDigits;
    bool sawComma = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (isDigit(c)) {
            (sawComma ? fractionDigits : integerDigits).append(c);
        } else if (c == u',' && !sawComma) {
            // A second comma is not matched here and falls to NotANumber.
            sawComma = true;
        } else if (c == u'.' && !sawComma) {
            // A thousands dot stands between two digits of the integer part.
            const bool digitBefore = i > 0 && isDigit(t[i - 1]);
            const bool digitAfter = i + 1 < t.size() && isDigit(t[i + 1]);
            // The dot adds no digit, so "1.2" reads as 12; a dot after the comma is NotANumber.
            if (!digitBefore || !digitAfter) return {Reading::NotANumber, {}};
        } else {
            return {Reading::NotANumber, {}};
        }
    }
    // Text with no digit at all, such as "-" or ",", is not a number.
    if (integerDigits.isEmpty() && fractionDigits.isEmpty()) return {Reading::NotANumber, {}};

    while (integerDigits.startsWith(u'0')) integerDigits.remove(0, 1);
    // Leading zeros are dropped first, so they never make a value TooLarge.
    if (integerDigits.size() > kMaxIntegerDigits) return {Reading::TooLarge, {}};

    URaw value = 0;
    // At most 20 digits times 10^18 stays below 2^127, so this cannot overflow.
    for (QChar c : integerDigits) value = value * 10 + URaw(c.unicode() - u'0');
    value *= kOne;

    // Digits beyond what the type holds are rounded half to even; typed amounts never get there.
    URaw fraction = 0;
    const int kept = int(std::min<qsizetype>(fractionDigits.size(), kDecimals));
    for (int k = 0; k < kept; ++k)
        fraction = fraction * 10 + URaw(fractionDigits[k].unicode() - u'0');
    // Example: "0,5" keeps one digit and scales it to 5 × 10^(kDecimals − 1).
    fraction *= pow10(kDecimals - kept);
    if (fractionDigits.size() > kDecimals) {
        const QStringView beyond = QStringView(fractionDigits).mid(kDecimals);
        const int first = beyond[0].unicode() - u'0';
        const bool restZero =
            std::all_of(beyond.begin() + 1, beyond.end(), [](QChar c) { return c == u'0'; });
        // The first dropped digit decides; a lone 5 followed only by zeros rounds toward an even
        // last digit.
        if (first > 5 || (first == 5 && (!restZero || fraction % 2 == 1))) ++fraction;
    }
    return {Reading::Number, Amount(signedRaw(value + fraction, negative))};
}

// A blank text gives zero, while not-a-number or too-large text throws AmountError carrying the
// text.
Amount Amount::orZero(QStringView text) {
    const Parsed p = parse(text);
    switch (p.reading) {
        case Reading::Blank:
            return {};
        case Reading::Number:
            return p.value;
        case Reading::NotANumber:
        case Reading::TooLarge:
            break;
    }
    throw AmountError("not an amount: " + text.toString().toStdString());
}

QString Amount::storedForm(QStringView typed) {
    // Blank input gives an empty string, not "0".
    if (typed.trimmed().isEmpty()) return {};
    // In cents, as the delivery file carries it: the stored lines, their totals and the file
    // agree, and a total of accepted amounts always fits its field.
    return orZero(typed).roundedToCents().text();
}

Amount::CellVerdict Amount::checkCell(QStringView typed) {
    const Parsed p = parse(typed);
    switch (p.reading) {
        case Reading::Blank:
            return CellVerdict::Blank;
        case Reading::NotANumber:
            return CellVerdict::NotANumber;
        case Reading::TooLarge:
            return CellVerdict::OverLimit;
        case Reading::Number:
            break;
    }
    // Within the limit, its stored form (in cents) always fits its field.
    return p.value.exceedsLimit() ? CellVerdict::OverLimit : CellVerdict::Ok;
}

QString Amount::text() const {
    URaw m = magnitude(m_raw);
    if (m == 0) return QStringLiteral("0");
    int trailingZeros = 0;
    // Trailing zeros are counted so that the rounding runs only when there are more significant
    // digits than kSignificantDigits.
    for (URaw v = m; v % 10 == 0; v /= 10) ++trailingZeros;
    const int significant = digitCount(m) - trailingZeros;
    if (significant > kSignificantDigits)
        m = roundHalfEven(m, pow10(digitCount(m) - kSignificantDigits));
    QString out = digitsOf(m / kOne);
    // Padding restores leading zeros of the fraction, as in 0,05, before the trailing ones are
    // dropped.
    QString fraction = digitsOf(m % kOne).rightJustified(kDecimals, u'0');
    while (fraction.endsWith(u'0')) fraction.chop(1);
    if (!fraction.isEmpty()) out += u',' + fraction;
    return m_raw < 0 ? u'-' + out : out;
}

QString Amount::display() const {
    // Rounding to cents happens before grouping, so 1234567,005 shows as 1.234.567,00.
    const URaw cents = magnitude(roundedToCents().m_raw) / URaw(kPerCent);
    const QString whole = digitsOf(cents / 100);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += u'.';
        grouped += whole[i];
    }
    grouped += u',' + digitsOf(cents % 100).rightJustified(2, u'0');
    // A negative value that rounds to 0,00 shows no minus sign.
    return (m_raw < 0 && cents != 0) ? u'-' + grouped : grouped;
}

Amount Amount::roundedToCents() const {
    return Amount(signedRaw(roundHalfEven(magnitude(m_raw), URaw(kPerCent)), m_raw < 0));
}

Amount Amount::roundedTo(int decimals) const {
    // Asking for kDecimals or more decimals returns the value unchanged.
    if (decimals >= kDecimals) return *this;
    return Amount(
        signedRaw(roundHalfEven(magnitude(m_raw), pow10(kDecimals - decimals)), m_raw < 0));
}

bool Amount::exceedsLimit() const {
    // Compares the magnitude with kLimitCents scaled to raw units, so the limit holds for either
    // sign.
    return magnitude(m_raw) > URaw(kLimitCents) * URaw(kPerCent);
}

Amount& Amount::operator+=(Amount other) {
    Raw sum = 0;
    // Uses a GCC and Clang builtin that reports signed 128-bit overflow.
    if (__builtin_add_overflow(m_raw, other.m_raw, &sum)) throw AmountError("amount overflow");
    m_raw = sum;
    return *this;
}

}  // namespace jov
