/*
 * Turns operator text into a SearchOperator and tests one text value against another with it.
 * ParseOperator looks the trimmed, upper-cased text up in a fixed table. TextMatches asks PartOf
 * whether to search inside the field or cut it to its first or last n characters, then compares
 * bytes and hands the three-way result to OrderHolds.
 */
#include "SearchOperator.h"

#include <algorithm>
#include <utility>

#include "Cp1252.h"
#include "FieldCodec.h"

namespace velmor {

SearchOperator ParseOperator(std::string_view text) {
    // Each spelling must match whole, so the table's order does not matter; both orders of a
    // two-sign operator and the long and short names are accepted alike.
    static const std::pair<std::string_view, SearchOperator> kOperators[] = {
        {"<", SearchOperator::Less},
        {">", SearchOperator::Greater},
        {">=", SearchOperator::GreaterOrEqual},
        {"=>", SearchOperator::GreaterOrEqual},
        {"<=", SearchOperator::LessOrEqual},
        {"=<", SearchOperator::LessOrEqual},
        {"=", SearchOperator::Equal},
        {"<>", SearchOperator::NotEqual},
        {"><", SearchOperator::NotEqual},
        {"HASLIKE", SearchOperator::Has},
        {"HAS", SearchOperator::Has},
        {"STARTSLIKE", SearchOperator::Starts},
        {"STARTS", SearchOperator::Starts},
        {"ENDSLIKE", SearchOperator::Ends},
        {"ENDS", SearchOperator::Ends},
        {"ENDGREATER", SearchOperator::EndGreater},
        {"ENDG", SearchOperator::EndGreater},
        {"STARTGREATER", SearchOperator::StartGreater},
        {"STARTG", SearchOperator::StartGreater},
        {"ENDLESS", SearchOperator::EndLess},
        {"ENDL", SearchOperator::EndLess},
        {"STARTLESS", SearchOperator::StartLess},
        {"STARTL", SearchOperator::StartLess},
    };
    const std::string key = cp1252::Upper(TrimSpaces(text));
    for (const auto& [name, op] : kOperators)
        if (key == name) return op;
    // Any text not in the table, empty text included, gives Unknown rather than an error.
    return SearchOperator::Unknown;
}

OperatorPart PartOf(SearchOperator op) {
    switch (op) {
        case SearchOperator::Has:
            return OperatorPart::Has;
        case SearchOperator::Starts:
        case SearchOperator::StartGreater:
        case SearchOperator::StartLess:
            return OperatorPart::First;
        case SearchOperator::Ends:
        case SearchOperator::EndGreater:
        case SearchOperator::EndLess:
            return OperatorPart::Last;
        default:
            return OperatorPart::Whole;
    }
}

bool OrderHolds(SearchOperator op, int c) {
    switch (op) {
        case SearchOperator::Less:
        case SearchOperator::EndLess:
        case SearchOperator::StartLess:
            return c < 0;
        case SearchOperator::Greater:
        case SearchOperator::EndGreater:
        case SearchOperator::StartGreater:
            return c > 0;
        case SearchOperator::GreaterOrEqual:
            return c >= 0;
        case SearchOperator::LessOrEqual:
            return c <= 0;
        case SearchOperator::NotEqual:
            return c != 0;
        default:
            return c == 0;  // =, and the starts and ends tests
    }
}

bool TextMatches(SearchOperator op, std::string_view f, std::string_view v) {
    // n is the shorter length, so a value longer than the field is compared with the whole field:
    // field "AB" with STARTS "ABC" gives n 2, and "AB" against "ABC" is negative, so Starts fails.
    const size_t n = std::min(v.size(), f.size());
    switch (PartOf(op)) {
        case OperatorPart::Has:
            // An empty value is found in every field.
            return f.find(v) != std::string_view::npos;
        case OperatorPart::First:
            f = f.substr(0, n);
            break;
        case OperatorPart::Last:
            // n never exceeds f.size(), so this cannot underflow: field "XYZ", ENDS "YZ" gives n
            // 2, tail "YZ", equal.
            f = f.substr(f.size() - n);
            break;
        case OperatorPart::Whole:
            break;
    }
    const int c = f.compare(v);  // char_traits<char> compares as unsigned char
    return OrderHolds(op, c);
}

}  // namespace velmor
