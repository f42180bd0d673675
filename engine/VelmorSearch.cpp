// Searching a table record by record: FindFirst, FindNext, FindPrevious, MultiSearch.
// There is no index; a search reads one field of each record it examines and nothing
// else. Records flagged as deleted are found like any other.

#include "Cp1252.h"
#include "FieldCodec.h"
#include "SearchOperator.h"
#include "TableFormat.h"
#include "Velmor.h"

namespace velmor {
namespace {

enum Direction { kForwards = 0, kBackwards = 1, kThisRecordOnly = 2 };

int ThreeWay(long double a, long double b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// One field compared with one search value by one operator, prepared once per scan.
class RecordTest {
  public:
    RecordTest(const velmor::Fieldtype& field, SearchOperator op, const std::string& text)
        : field_(field), op_(op), text_(cp1252::Upper(TrimSpaces(text))) {
        numeric_ = format::FixedWidth(field.Fieldtype_) > 0;
        if (numeric_) value_ = NumberOf(ConvertTo(field.Fieldtype_, std::string(text_)));
    }

    bool Matches(const unsigned char* record) {
        if (op_ == SearchOperator::Unknown) throw VelmorError(err::UnknownOperator);
        const unsigned char* at = record + field_.Offset;
        if (!numeric_) {
            if (field_.Fieldtype_ != format::type::Text) return TextMatches(op_, {}, {});
            upper_.assign(ReadText(at, field_.Length));
            for (char& c : upper_)
                c = static_cast<char>(cp1252::Upper(static_cast<unsigned char>(c)));
            return TextMatches(op_, upper_, text_);
        }
        const Variant f = ReadField(at, field_.Fieldtype_, field_.Length);
        switch (PartOf(op_)) {
            case OperatorPart::Whole:
                return OrderHolds(op_, ThreeWay(NumberOf(f), value_));
            case OperatorPart::Has:
                return ToText(f).find(text_) != std::string::npos;
            default: {
                // The first or last characters of F's text, read back as a number.
                const std::string all = ToText(f);
                const size_t n = std::min(text_.size(), all.size());
                const std::string part = PartOf(op_) == OperatorPart::First
                                             ? all.substr(0, n)
                                             : all.substr(all.size() - n);
                return OrderHolds(op_,
                                  ThreeWay(NumberOf(ConvertTo(field_.Fieldtype_, part)), value_));
            }
        }
    }

  private:
    const velmor::Fieldtype& field_;
    SearchOperator op_;
    std::string text_;  // V as text, upper-cased and trimmed
    bool numeric_ = false;
    long double value_ = 0;
    std::string upper_;
};

}  // namespace

bool Velmor::ProcuraRegistro(std::string_view fieldName, std::string_view comparison,
                             const std::string& text, int64_t start, int direction) {
    RequireOpen();
    NoMatch = False;
    const SearchOperator op = ParseOperator(comparison);
    const velmor::Fieldtype* field = FindField(fieldName);
    if (!field) throw VelmorError(err::InvalidFieldName, "FieldName is invalid.");
    const int64_t count = Count();
    if (start < 0 || start > count) return false;
    if (start < count) Record(static_cast<int32_t>(start));
    RecordTest test(*field, op, text);
    for (int64_t record = start;;) {
        if (record >= count) break;
        if (test.Matches(RecordAt(record))) {
            current_ = lastExamined_ = record;
            SetMoveFlags();
            NoMatch = False;
            return true;
        }
        lastExamined_ = record;
        if (direction == kForwards) {
            ++record;
        } else if (direction == kBackwards && record > 0) {
            --record;
        } else {
            break;
        }
    }
    NoMatch = True;
    return false;
}

int16_t Velmor::FindFirst(std::string_view FieldName, std::string_view Comparison,
                          const Variant& SearchFor) {
    const int32_t noted = Record();
    searchField_ = std::string(FieldName);
    searchComparison_ = std::string(Comparison);
    searchValue_ = SearchFor;
    return Find(0, kForwards, noted);
}

int16_t Velmor::FindNext() {
    const int32_t noted = Record();
    return Find(int64_t{noted} + 1, kForwards, noted);
}

int16_t Velmor::FindPrevious() {
    const int32_t noted = Record();
    return Find(int64_t{noted} - 1, kBackwards, noted);
}

int16_t Velmor::Find(int64_t start, int direction, int32_t noted) {
    if (ProcuraRegistro(searchField_, searchComparison_, ToText(searchValue_), start, direction))
        return True;
    Record(noted);
    NoMatch = True;
    return False;
}

int16_t Velmor::MultiSearch(const int32_t& StartingRecord) {
    if (criteria_.empty()) throw VelmorError(err::NoCriteria, "No search parameters specified.");
    const auto requireFilled = [](const clsNewSearch& c) {
        if (c.SearchField.empty() || c.Comparison.empty())
            throw VelmorError(err::BlankCriterion,
                              "Blank Array elements not allowed in MultiSearch");
    };
    // A start before the first record would never end the scan: start at record 0.
    int64_t candidate = std::max<int32_t>(StartingRecord, 0);
    while (candidate < RecordCount()) {
        const clsNewSearch& first = criteria_.front();
        requireFilled(first);
        bool all = ProcuraRegistro(first.SearchField, first.Comparison, ToText(first.SearchItem),
                                   candidate, kForwards);
        if (all) {
            candidate = current_;
            for (size_t i = 1; i < criteria_.size() && all; ++i) {
                const clsNewSearch& c = criteria_[i];
                requireFilled(c);
                all = ProcuraRegistro(c.SearchField, c.Comparison, ToText(c.SearchItem), candidate,
                                      kThisRecordOnly);
            }
            if (all) {
                Record(static_cast<int32_t>(candidate));
                return True;
            }
        }
        candidate = lastExamined_ + 1;
    }
    return False;
}

void Velmor::ClearSearchFields() {
    criteria_.clear();
}

void Velmor::AddSearchFields(std::string_view SearchField, std::string_view Comparison,
                             const Variant& SearchItem) {
    criteria_.push_back({std::string(SearchField), std::string(Comparison), SearchItem});
}

int16_t Velmor::SearchFieldCount() const {
    return static_cast<int16_t>(criteria_.size());
}

}  // namespace velmor
