#pragma once
// The comparison operators of the searches, and the test of one value against another.

#include <string>
#include <string_view>

namespace velmor {

enum class SearchOperator {
    Less,
    Greater,
    GreaterOrEqual,
    LessOrEqual,
    Equal,
    NotEqual,
    Has,
    Starts,
    Ends,
    EndGreater,
    StartGreater,
    EndLess,
    StartLess,
    Unknown,  // refused when the first record is examined, not before
};

// The operator of a text, taken without surrounding blanks and in upper case.
SearchOperator ParseOperator(std::string_view text);

// Whether an operator looks at the first or last n characters, or at the whole value.
enum class OperatorPart { Whole, Has, First, Last };
OperatorPart PartOf(SearchOperator op);

// The order test the operator applies to the compared parts: c is the three-way
// comparison of F (or its part) with V.
bool OrderHolds(SearchOperator op, int c);

// The test on texts (already upper-cased and trimmed), compared byte by byte as unsigned.
bool TextMatches(SearchOperator op, std::string_view f, std::string_view v);

}  // namespace velmor
