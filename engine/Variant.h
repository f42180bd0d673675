#pragma once
// The value a field holds or a caller passes: empty, null, one of the stored number
// kinds, text (Windows-1252 bytes) or a Boolean. Conversions follow the rules callers
// expect of the engine: whole numbers round halves to even, out-of-range values fail
// with Overflow, text that is no number fails with Type mismatch, and numbers become
// text in one fixed form with a decimal comma, whatever the machine's locale.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace velmor {

// A database null: unlike empty, it cannot be stored in a text field.
struct Null {
    bool operator==(const Null&) const = default;
};

// Money: a signed count of ten-thousandths.
struct Currency {
    int64_t TenThousandths = 0;
    auto operator<=>(const Currency&) const = default;
};

// Date and time: days since 30 December 1899, the fraction being the time of day.
struct Date {
    double Days = 0;
    auto operator<=>(const Date&) const = default;
};

using Variant = std::variant<std::monostate, Null, int16_t, int32_t, float, double, Currency, Date,
                             uint8_t, std::string, bool>;

constexpr int16_t True = -1;
constexpr int16_t False = 0;
constexpr int16_t Bool16(bool b) {
    return b ? True : False;
}

bool IsEmpty(const Variant& v);
bool IsNull(const Variant& v);
bool IsNumeric(const Variant& v);  // any number kind, Boolean included

// The text form of a value; Null fails with "Invalid use of Null" (94).
std::string ToText(const Variant& v);

int16_t ToInt16(const Variant& v);
int32_t ToInt32(const Variant& v);
uint8_t ToByte(const Variant& v);
float ToSingle(const Variant& v);
double ToDouble(const Variant& v);
Currency ToCurrency(const Variant& v);
Date ToDate(const Variant& v);

// The fixed text forms themselves.
std::string FormatDouble(double d, int significantDigits = 15);
std::string FormatCurrency(Currency c);
std::string FormatDate(Date d);

// Date parts, proleptic Gregorian.
Date MakeDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace velmor
