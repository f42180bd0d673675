/*
 * Converts between the Variant kinds and the engine's fixed text forms. ParseNumber and ParseDate
 * read text for the To... functions. Whole-number conversions go through ToWhole, which handles
 * Currency exactly and every other kind through AsDouble. Dates are day counts from 1899-12-30,
 * built from a civil day count anchored at 1970-01-01 and shifted by kEpochShift, and FormatDate
 * reverses that path. Failures are VelmorErrors: Overflow for values out of range, Type mismatch
 * for unreadable text, Invalid use of Null for Null.
 */
#include "Variant.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "VelmorError.h"

namespace velmor {
namespace {

// Merges lambdas into one visitor for std::visit; a lambda taking auto catches the kinds that no
// other lambda names.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

// Only spaces and tabs count as blanks.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A number written in the fixed form: optional sign, digits, at most one decimal
// separator (comma, or a point), optional exponent. Nothing else is accepted.
std::optional<double> ParseNumber(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    if (s.empty()) return std::nullopt;
    std::string normal;
    normal.reserve(s.size());
    bool seenSeparator = false;
    bool seenExponent = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // A second separator, or one after the exponent, rejects the text: "1,2,3" and "1e2,5"
        // give no number.
        if (c == ',' || c == '.') {
            if (seenSeparator || seenExponent) return std::nullopt;
            seenSeparator = true;
            normal += '.';
        } else if (c == 'e' || c == 'E') {
            if (seenExponent) return std::nullopt;
            seenExponent = true;
            normal += 'e';
        } else if (c == '+' && i == 0) {
            continue;
        } else {
            normal += c;
        }
    }
    double value = 0;
    auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                     std::chars_format::general);
    // A number too large to hold fails with Overflow instead of counting as no number.
    if (ec == std::errc::result_out_of_range) throw VelmorError(err::Overflow);
    if (ec != std::errc() || end != normal.data() + normal.size()) return std::nullopt;
    return value;
}

// Counts days from 1970-01-01 in the proleptic Gregorian calendar. Each year is treated as
// starting on 1 March so that a leap day falls last, and years are grouped in 400-year eras of
// 146097 days; 1970-01-01 gives 0. CivilFromDays is the inverse.
int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    unsigned month, day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), m, d};
}

// Days between 1970-01-01 and the engine's day 0, 1899-12-30.
constexpr int64_t kEpochShift = 25569;

// "dd/mm/yyyy", "dd/mm/yyyy hh:mm[:ss]" or "hh:mm[:ss]".
std::optional<Date> ParseDate(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    // With these defaults, a time given alone lands on day 0, 30/12/1899.
    int day = 30, month = 12, year = 1899, hour = 0, minute = 0, second = 0;
    bool any = false;
    auto readInt = [&s](int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        if (ec != std::errc() || p == s.data()) return false;
        s.remove_prefix(static_cast<size_t>(p - s.data()));
        return true;
    };
    auto expect = [&s](char c) {
        if (s.empty() || s.front() != c) return false;
        s.remove_prefix(1);
        return true;
    };
    std::string_view save = s;
    // A number not followed by '/' is the hour of a time: "12:30" is rewound and read again from
    // the start, and day gets its default back.
    if (readInt(day) && expect('/')) {
        if (!readInt(month) || !expect('/') || !readInt(year)) return std::nullopt;
        any = true;
        s = TrimBlanks(s);
    } else {
        s = save;
        day = 30;
    }
    if (!s.empty()) {
        if (!readInt(hour) || !expect(':') || !readInt(minute)) return std::nullopt;
        if (!s.empty() && (!expect(':') || !readInt(second))) return std::nullopt;
        if (!s.empty()) return std::nullopt;
        any = true;
    }
    if (!any || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    // A day past the month's end rolls over in the round trip: 31/02/2001 comes back as day 3 of
    // March and is refused.
    const Civil check = CivilFromDays(DaysFromCivil(year, month, day));
    if (check.day != static_cast<unsigned>(day)) return std::nullopt;  // 31/02 and the like
    const Date d = MakeDate(year, month, day, hour, minute, second);
    return d;
}

double TextToDouble(std::string_view text) {
    auto n = ParseNumber(text);
    if (!n) throw VelmorError(err::TypeMismatch);
    return *n;
}

// Any value as a double, for the conversions to the number kinds.
double AsDouble(const Variant& v) {
    // Empty reads as 0 and True as -1; Null fails, and text that is no number fails with Type
    // mismatch.
    return std::visit(Overloaded{
                          [](std::monostate) { return 0.0; },
                          [](Null) -> double { throw VelmorError(err::InvalidUseOfNull); },
                          [](const std::string& s) { return TextToDouble(s); },
                          [](bool b) { return b ? -1.0 : 0.0; },
                          [](Currency c) { return static_cast<double>(c.TenThousandths) / 1e4; },
                          [](Date d) { return d.Days; },
                          [](auto n) { return static_cast<double>(n); },
                      },
                      v);
}

template <class Int>
Int ToWhole(const Variant& v) {
    // Currency is rounded on its integer count, so no precision is lost: 25000 gives 2, 35000
    // gives 4 and -35000 gives -4, since C++ division truncates and r keeps the sign.
    if (auto c = std::get_if<Currency>(&v)) {
        // Exact: halves of the money unit go to the even neighbour.
        int64_t q = c->TenThousandths / 10000, r = c->TenThousandths % 10000;
        if (r > 5000 || (r == 5000 && (q & 1))) ++q;
        if (r < -5000 || (r == -5000 && (q & 1))) --q;
        if (q < std::numeric_limits<Int>::min() || q > std::numeric_limits<Int>::max())
            throw VelmorError(err::Overflow);
        return static_cast<Int>(q);
    }
    const double rounded = std::nearbyint(AsDouble(v));  // default mode: halves to even
    // The negated test also refuses NaN; for Byte, any negative result fails.
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
        throw VelmorError(err::Overflow);
    return static_cast<Int>(rounded);
}

}  // namespace

bool IsEmpty(const Variant& v) {
    return std::holds_alternative<std::monostate>(v);
}
bool IsNull(const Variant& v) {
    return std::holds_alternative<Null>(v);
}
bool IsNumeric(const Variant& v) {
    // Boolean, Currency and Date all count as numeric.
    return !IsEmpty(v) && !IsNull(v) && !std::holds_alternative<std::string>(v);
}

std::string FormatDouble(double d, int digits) {
    // Zero of either sign prints as 0.
    if (d == 0) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, digits);
    std::string out(buf, end);
    for (char& c : out) {
        if (c == '.') c = ',';
        if (c == 'e') c = 'E';
    }
    return out;
}

std::string FormatCurrency(Currency c) {
    const bool negative = c.TenThousandths < 0;
    // The count is negated as unsigned so that the most negative count also has a magnitude. For
    // example, -15000 gives "-1,5" and 50 gives "0,005": the fraction is padded to four digits,
    // then its trailing zeros are dropped.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(c.TenThousandths)
                                        : static_cast<uint64_t>(c.TenThousandths);
    std::string out = negative ? "-" : "";
    out += std::to_string(magnitude / 10000);
    uint64_t fraction = magnitude % 10000;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        out += ',' + digits;
    }
    return out;
}

Date MakeDate(int year, int month, int day, int hour, int minute, int second) {
    // For example, 1899-12-29 12:00 gives -1.5: the whole part names the day and the fraction's
    // size the time, which is how FormatDate reads it back.
    const double days = static_cast<double>(DaysFromCivil(year, month, day) + kEpochShift);
    const double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before day 0 the fraction still counts forwards into the day.
    return {days < 0 ? days - time : days + time};
}

std::string FormatDate(Date d) {
    const double whole = std::trunc(d.Days);
    const double fraction = std::fabs(d.Days - whole);
    const auto seconds = static_cast<int64_t>(std::llround(fraction * 86400.0));
    char buf[48];
    std::string out;
    // Day 0 with a time prints the time alone, so a time-only value reads back as it was parsed; a
    // midnight prints the date alone.
    if (whole != 0 || seconds == 0) {
        Civil c = CivilFromDays(static_cast<int64_t>(whole) - kEpochShift);
        std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", c.day, c.month, c.year);
        out = buf;
    }
    if (seconds != 0) {
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

std::string ToText(const Variant& v) {
    // Floats print with 7 significant digits and doubles with 15, both through FormatDouble; Empty
    // gives empty text.
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](Null) -> std::string { throw VelmorError(err::InvalidUseOfNull); },
                          [](const std::string& s) { return s; },
                          [](bool b) { return std::string(b ? "True" : "False"); },
                          [](Currency c) { return FormatCurrency(c); },
                          [](Date d) { return FormatDate(d); },
                          [](float f) { return FormatDouble(f, 7); },
                          [](double d) { return FormatDouble(d, 15); },
                          [](auto n) { return std::to_string(n); },
                      },
                      v);
}

int16_t ToInt16(const Variant& v) {
    return ToWhole<int16_t>(v);
}
int32_t ToInt32(const Variant& v) {
    return ToWhole<int32_t>(v);
}
uint8_t ToByte(const Variant& v) {
    return ToWhole<uint8_t>(v);
}

double ToDouble(const Variant& v) {
    return AsDouble(v);
}

float ToSingle(const Variant& v) {
    const double d = ToDouble(v);
    // Only finite values too large for a float fail; infinities pass through.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
        throw VelmorError(err::Overflow);
    return static_cast<float>(d);
}

Currency ToCurrency(const Variant& v) {
    if (auto c = std::get_if<Currency>(&v)) return *c;
    const double scaled = std::nearbyint(ToDouble(v) * 1e4);
    // The upper bound is 2^63, which int64 cannot hold, hence the strict test; NaN fails as well.
    if (!(scaled >= -9.2233720368547758e18 && scaled < 9.2233720368547758e18))
        throw VelmorError(err::Overflow);
    return {static_cast<int64_t>(scaled)};
}

Date ToDate(const Variant& v) {
    if (auto d = std::get_if<Date>(&v)) return *d;
    if (auto s = std::get_if<std::string>(&v)) {
        // Text is tried in a date form first, then as a day count: "1,5" is noon of 31/12/1899.
        if (auto d = ParseDate(*s)) return *d;
        if (auto n = ParseNumber(*s)) return {*n};
        throw VelmorError(err::TypeMismatch);
    }
    // Other kinds go through AsDouble, so Empty becomes day 0 and Null fails.
    return {AsDouble(v)};
}

}  // namespace velmor
