#pragma once
// The one amount type of the program: every quadro, writer, check and report
// counts money with it. Amounts are exact decimals, never binary floating point,
// because the declaration must add up to the cent.

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <stdexcept>

namespace jov {

// A text that should hold an amount but does not (not a number, or beyond
// what any amount of the program can be).
class AmountError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An exact amount: an integer count of 10^-18, held in 128 bits so that sums
// over every line and UF of a declaration cannot overflow. In the tables an
// amount is text: empty when not given, else the stored form of text().
class Amount {
  public:
    using Raw = __int128;

    static constexpr int kDecimals = 18;
    // Amount fields of the tables are 13 characters wide.
    static constexpr int kFieldWidth = 13;
    // The stored form keeps at most this many significant digits.
    static constexpr int kSignificantDigits = 15;
    // The largest amount a user may type, in cents.
    static constexpr std::int64_t kLimitCents = 999'999'999'999;
    static constexpr const char* kLimitMessage =
        "Valor ultrapassa limite máximo (9.999.999.999,99)";

    enum class Reading {
        Blank,       // empty after trimming: the amount is not given
        Number,      // value() holds the number
        NotANumber,  // the text does not read as a number
        TooLarge,    // a number, but far beyond anything an amount can hold
    };
    struct Parsed;

    // What the cell check of a grid makes of a typed text.
    enum class CellVerdict {
        Blank,       // accepted: not given
        Ok,          // accepted: a number within the limit (its stored form fits its field)
        NotANumber,  // refused with the window's invalid-value message
        OverLimit,   // refused with kLimitMessage
    };

    constexpr Amount() = default;
    static constexpr Amount fromCents(std::int64_t cents) { return Amount(Raw(cents) * kPerCent); }

    // Reads a typed or stored text: surrounding blanks ignored, an optional sign,
    // digits with a decimal comma; dots between digits of the integer part are
    // thousands separators.
    static Parsed parse(QStringView text);
    // The amount a text stands for in a sum: a blank text counts 0.
    // Throws AmountError when the text is not a number.
    static Amount orZero(QStringView text);
    // The stored form of a typed text: empty when blank, else text() of its number rounded to
    // cents (half to even). Throws AmountError when the text is not a number.
    static QString storedForm(QStringView typed);
    // The check a cell runs when it is left; see CellVerdict.
    static CellVerdict checkCell(QStringView typed);

    // Stored form: decimal comma, no thousands separator, no leading zeros, no
    // trailing decimal zeros, at most 15 significant digits, "0" for zero.
    QString text() const;
    // Screen form "#,##0.00": thousands dots, two decimals (cents rounded half to even).
    QString display() const;
    // Rounded to two decimals, a value exactly halfway going to the even cent.
    Amount roundedToCents() const;
    // Rounded to `decimals` places (0 to 18), a value exactly halfway going to the even neighbour.
    Amount roundedTo(int decimals) const;
    // Above 9.999.999.999,99 in magnitude.
    bool exceedsLimit() const;
    // Whether text() fits a table field of the given width.
    bool fitsField(int width = kFieldWidth) const { return text().size() <= width; }
    bool isZero() const { return m_raw == 0; }
    Raw raw() const { return m_raw; }

    Amount operator-() const { return Amount(-m_raw); }
    Amount& operator+=(Amount other);
    Amount& operator-=(Amount other) { return *this += -other; }
    friend Amount operator+(Amount a, Amount b) { return a += b; }
    friend Amount operator-(Amount a, Amount b) { return a -= b; }
    friend constexpr auto operator<=>(Amount, Amount) = default;

  private:
    static constexpr Raw kPerCent = [] {
        Raw r = 1;
        for (int i = 0; i < kDecimals - 2; ++i) r *= 10;
        return r;
    }();

    explicit constexpr Amount(Raw raw) : m_raw(raw) {}

    Raw m_raw = 0;
};

struct Amount::Parsed {
    Reading reading = Reading::Blank;
    Amount value;  // zero unless reading is Number
};

}  // namespace jov
