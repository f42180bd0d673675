// Searching a table record by record: FindFirst, FindNext, FindPrevious, MultiSearch.
// There is no index; a search reads one field of each record it examines and nothing
// else. Records flagged as deleted are found like any other.
//
// A search looks its field up, reads its operator and prepares its value once, then runs
// over the mapped records comparing bytes: no system call and no allocation per record.

#include <optional>

#include "Cp1252.h"
#include "FieldCodec.h"
#include "SearchOperator.h"
#include "SharedTableFile.h"
#include "TableFormat.h"
#include "Velmor.h"

namespace velmor {
namespace {

// How ProcuraRegistro goes over the records; the last runs the criteria list of MultiSearch.
enum Direction { kForwards = 0, kBackwards = 1, kThisRecordOnly = 2, kEveryCriterion = 3 };

// How many records ahead a forward scan asks the memory for.
constexpr int64_t kAhead = 8;

int ThreeWay(long double a, long double b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// One field compared with one search value by one operator, prepared once per search.
class RecordTest {
  public:
    RecordTest(const velmor::Fieldtype& field, SearchOperator op, std::string_view text)
        : field_(field), op_(op), text_(cp1252::Upper(TrimSpaces(text))) {
        numeric_ = format::FixedWidth(field.Fieldtype_) > 0;
        if (numeric_) value_ = NumberOf(ConvertTo(field.Fieldtype_, text_));
    }

    int32_t Offset() const { return field_.Offset; }

    bool Matches(const unsigned char* record) {
        if (op_ == SearchOperator::Unknown) throw VelmorError(err::UnknownOperator);
        const unsigned char* at = record + field_.Offset;
        if (numeric_) {
            const Variant f = ReadField(at, field_.Fieldtype_, field_.Length);
            if (PartOf(op_) == OperatorPart::Whole)
                return OrderHolds(op_, ThreeWay(NumberOf(f), value_));
            return PartMatches(f);
        }
        if (field_.Fieldtype_ != format::type::Text) return TextMatches(op_, {}, {});
        if (op_ == SearchOperator::Equal || op_ == SearchOperator::NotEqual)
            return IsText(at) == (op_ == SearchOperator::Equal);
        const std::string_view stored = ReadText(at, field_.Length);
        folded_.resize(stored.size());
        for (size_t i = 0; i < stored.size(); ++i)
            folded_[i] = static_cast<char>(upper_[static_cast<unsigned char>(stored[i])]);
        return TextMatches(op_, folded_, text_);
    }

  private:
    // Whether the stored text, trimmed and upper-cased, is V. A text the engine stored
    // starts at the field's first byte: it is V when its first bytes are and only blanks
    // follow, which most records disprove at their first byte.
    bool IsText(const unsigned char* at) const {
        const auto width = static_cast<size_t>(std::max<int16_t>(field_.Length, 0));
        const size_t n = text_.size();
        if (width == 0 || at[0] == ' ')
            return cp1252::UpperEquals(ReadText(at, field_.Length), text_);
        if (n > width) return false;
        for (size_t i = 0; i < n; ++i)
            if (upper_[at[i]] != static_cast<unsigned char>(text_[i])) return false;
        for (size_t i = n; i < width; ++i)
            if (at[i] != ' ') return false;
        return true;
    }

    // The operators on part of a number's text form.
    bool PartMatches(const Variant& f) const {
        if (PartOf(op_) == OperatorPart::Has) return ToText(f).find(text_) != std::string::npos;
        // The first or last characters of F's text, read back as a number.
        const std::string all = ToText(f);
        const size_t n = std::min(text_.size(), all.size());
        const std::string part =
            PartOf(op_) == OperatorPart::First ? all.substr(0, n) : all.substr(all.size() - n);
        return OrderHolds(op_, ThreeWay(NumberOf(ConvertTo(field_.Fieldtype_, part)), value_));
    }

    const velmor::Fieldtype& field_;
    SearchOperator op_;
    std::string text_;  // V as text, upper-cased and trimmed
    bool numeric_ = false;
    long double value_ = 0;
    const std::array<unsigned char, 256>& upper_ = cp1252::UpperTable();
    std::string folded_;  // the stored text upper-cased, reused from record to record
};

// The first record from record on, in the direction, that meets the test, or -1. The
// records are those the process knows; the file system is asked again only when the scan
// reaches their end. lastExamined is left on the last record compared without a hit.
int64_t ScanRecords(SharedTableFile& file, uint64_t first, int32_t recordLength, RecordTest& test,
                    int64_t record, int direction, int64_t& lastExamined) {
    const auto length = static_cast<uint64_t>(recordLength);
    const auto known = [&] {
        return file.Length() <= first ? int64_t{0}
                                      : static_cast<int64_t>((file.Length() - first) / length);
    };
    for (int64_t count = known();;) {
        if (record >= count) {
            file.Refresh();
            count = known();
            if (record >= count) return -1;
        }
        const unsigned char* records = file.Bytes() + first;
        if (direction == kForwards) {
            const int64_t from = record;
            for (; record < count; ++record) {
                // The records lie a record length apart, past what the processor guesses
                // by itself: ask for the ones a few steps ahead while this one is compared.
                __builtin_prefetch(records + static_cast<uint64_t>(record + kAhead) * length +
                                   test.Offset());
                if (test.Matches(records + static_cast<uint64_t>(record) * length)) return record;
            }
            if (record > from) lastExamined = record - 1;
            continue;
        }
        if (test.Matches(records + static_cast<uint64_t>(record) * length)) return record;
        lastExamined = record;
        if (direction != kBackwards || record == 0) return -1;
        --record;
    }
}

// One criterion as its scans use it: looked up, read and prepared at its first scan, and
// kept for the later scans of the same search.
struct Criterion {
    Criterion(std::string_view f, std::string_view c, std::string t)
        : field(f), comparison(c), text(std::move(t)) {}

    std::string_view field;
    std::string_view comparison;
    std::string text;
    const velmor::Fieldtype* descriptor = nullptr;
    SearchOperator op = SearchOperator::Unknown;
    std::optional<RecordTest> test;
};

}  // namespace

bool Velmor::ProcuraRegistro(std::string_view fieldName, std::string_view comparison,
                             const std::string& text, int64_t start, int direction) {
    const auto scan = [this](Criterion& c, int64_t from, int how) {
        RequireOpen();
        NoMatch = False;
        if (!c.descriptor) {
            c.op = ParseOperator(c.comparison);
            c.descriptor = FindField(c.field);
            if (!c.descriptor) throw VelmorError(err::InvalidFieldName, "FieldName is invalid.");
        }
        // A start just past the last record leaves the cursor and examines no record.
        if (from < 0 || (from > 0 && !RecordExists(from - 1))) return false;
        if (from <= INT32_MAX) Record(static_cast<int32_t>(from));
        if (!c.test) c.test.emplace(*c.descriptor, c.op, c.text);
        const int64_t hit =
            ScanRecords(*file_, first_, recordLength_, *c.test, from, how, lastExamined_);
        if (hit < 0) {
            NoMatch = True;
            return false;
        }
        current_ = lastExamined_ = hit;
        SetMoveFlags();
        NoMatch = False;
        return true;
    };
    if (direction != kEveryCriterion) {
        Criterion one(fieldName, comparison, text);
        return scan(one, start, direction);
    }

    // MultiSearch: the first record from start on that meets every criterion.
    RequireOpen();
    std::vector<std::optional<Criterion>> prepared(criteria_.size());
    const auto reach = [&](size_t i) -> Criterion& {
        const clsNewSearch& c = criteria_[i];
        if (c.SearchField.empty() || c.Comparison.empty())
            throw VelmorError(err::BlankCriterion,
                              "Blank Array elements not allowed in MultiSearch");
        if (!prepared[i]) prepared[i].emplace(c.SearchField, c.Comparison, ToText(c.SearchItem));
        return *prepared[i];
    };
    // A start before the first record would never end the scan: start at record 0.
    int64_t candidate = std::max<int64_t>(start, 0);
    while (RecordExists(candidate)) {
        bool all = scan(reach(0), candidate, kForwards);
        if (all) {
            candidate = current_;
            for (size_t i = 1; i < criteria_.size() && all; ++i)
                all = scan(reach(i), candidate, kThisRecordOnly);
            if (all) {
                Record(static_cast<int32_t>(candidate));
                return true;
            }
        }
        candidate = lastExamined_ + 1;
    }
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
    return Bool16(ProcuraRegistro({}, {}, {}, StartingRecord, kEveryCriterion));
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
