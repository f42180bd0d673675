// Searching: the operator table, where the cursor rests after hits and misses, and the
// multiple search.

#include "EngineFixture.h"

namespace enginetest {
namespace {

class Search : public EngineTest {
  protected:
    // Records 0.. with the text field "t" (width 8) and the integer field "n".
    void Fill(std::initializer_list<std::pair<const char*, int>> rows) {
        // Each call makes the table afresh, so a test starts from its own rows.
        MakeTable(v, "s.vlm", {{"t", 0, 8}, {"n", 1}});
        for (const auto& [t, n] : rows) {
            v.AddNew();
            v.Field("t", std::string(t));
            v.Field("n", n);
        }
    }
    Velmor v;
};

TEST_F(Search, EveryOperatorAndItsLongForm) {
    Fill({{"abc", 1}, {"ABD", 2}, {"xabcx", 3}, {"b", 4}, {"zz", 5}, {"\xe1rvore", 6}});
    struct Case {
        const char* op;
        const char* value;
        int found;  // the record FindFirst lands on, -1 for a miss
    };
    // Text compares upper-cased: ">" "b" skips "ABD" and lands on "xabcx". STARTL and ENDL compare
    // the field's first or last characters, as many as the value has: ENDL "C" finds "b", but
    // STARTLESS "AB" finds nothing, since "abc" starts with "AB" exactly. Operator names take any
    // case and surrounding blanks.
    const Case cases[] = {
        {"<", "ABD", 0},         {">", "b", 2},           {">=", "ABD", 1},
        {"=>", "xabcx", 2},      {"<=", "abc", 0},        {"=<", "a", -1},
        {"=", " Abd ", 1},       {"<>", "abc", 1},        {"><", "ABC", 1},
        {"HAS", "BC", 0},        {"HasLike", "cx", 2},    {"has", "", 0},
        {"STARTS", "AB", 0},     {"startslike", "xa", 2}, {"STARTS", "abcd", -1},
        {"ENDS", "D", 1},        {"ENDSLIKE", "bcx", 2},  {"ENDG", "C", 1},
        {"ENDGREATER", "y", 4},  {"STARTG", "X", 4},      {"STARTGREATER", "ab", 2},
        {"ENDL", "C", 3},        {"ENDLESS", "A", -1},    {"STARTL", "B", 0},
        {"STARTLESS", "AB", -1}, {" starts ", "b", 3},    {">", "zz", 5},
    };
    for (const auto& c : cases) {
        // The cursor starts at record 3, yet hits land on earlier records, so FindFirst scans from
        // record 0. A miss leaves it on record 3.
        v.Record(3);
        const int16_t hit = v.FindFirst("t", c.op, std::string(c.value));
        EXPECT_EQ(hit, c.found >= 0 ? True : False) << c.op << " " << c.value;
        EXPECT_EQ(v.NoMatch, c.found >= 0 ? False : True) << c.op;
        EXPECT_EQ(v.Record(), c.found >= 0 ? c.found : 3) << c.op << " " << c.value;
    }
}

TEST_F(Search, TextComparesUpperCasedByCodeWithAccentsAfterZ) {
    // By code, "Á" sorts after "Z", so ">" "z" finds it and "=" "z" would not.
    Fill({{"a", 1}, {"Z", 2}, {"\xc1", 3}});  // Á
    EXPECT_EQ(v.FindFirst("t", ">", std::string("z")), True);
    EXPECT_EQ(v.Record(), 2);
    EXPECT_EQ(v.FindFirst("t", "<", std::string("a")), False);
    EXPECT_EQ(v.FindFirst("t", "=", std::string("\xe1")), True);  // á upper-cases to Á
    EXPECT_EQ(v.Record(), 2);
}

TEST_F(Search, EqualityHoldsForStoredTextsOfEveryShape) {
    // Field bytes as another program may have written them: leading blanks, the whole
    // width used, inner blanks, nothing but blanks.
    MakeTable(v, "shapes.vlm", {{"t", 0, 8}});
    v.StopDb();
    const char* stored[] = {"  ab    ", "abcdefgh", "ab c    ", "        ", "ab      "};
    std::string bytes = ReadBytes(PathOf("shapes.vlm"));
    // Each appended record is a zero byte followed by the 8 field bytes, which gives five records
    // holding the stored shapes.
    for (const char* s : stored) bytes += std::string(1, '\0') + s;
    WriteBytes(PathOf("shapes.vlm"), bytes);
    v.StartDb(PathOf("shapes.vlm"));
    struct Case {
        const char* value;
        int found;  // the first record equal to it, -1 for none
    };
    // Leading blanks in the field don't count, but inner ones do: "ab  c" does not equal "ab c". A
    // value longer than the width is not cut to fit, and "" equals the all-blank record.
    const Case cases[] = {{"AB", 0},   {" ab ", 0},    {"ABCDEFGH", 1}, {"abcdefghi", -1},
                          {"ab c", 2}, {"ab  c", -1},  {"", 3},         {"abc", -1},
                          {"b", -1},   {"abcdefg", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(v.FindFirst("t", "=", std::string(c.value)), c.found >= 0 ? True : False)
            << c.value;
        if (c.found >= 0) {
            EXPECT_EQ(v.Record(), c.found) << c.value;
        }
        // "<>" finds the first record that "=" does not.
        const int16_t other = v.FindFirst("t", "<>", std::string(c.value));
        EXPECT_EQ(other, True) << c.value;
        // Only the record equal to the value is passed over, so "<>" lands on record 0 unless
        // record 0 is that record.
        EXPECT_EQ(v.Record(), c.found == 0 ? 1 : 0) << c.value;
    }
}

TEST_F(Search, NumericFieldsCompareAsNumbers) {
    Fill({{"", 9}, {"", 100}, {"", 11}, {"", 10}});
    // Compared as numbers, 100 is greater than 10, whereas compared as text it would not be.
    EXPECT_EQ(v.FindFirst("n", ">", 10), True);
    EXPECT_EQ(v.Record(), 1);
    EXPECT_EQ(v.FindNext(), True);
    EXPECT_EQ(v.Record(), 2);
    // The text "10" is converted to a number before it is compared.
    EXPECT_EQ(v.FindFirst("n", "=", std::string("10")), True);
    EXPECT_EQ(v.Record(), 3);
    EXPECT_EQ(v.FindFirst("n", "STARTS", 1), True);  // the text 100 starts with 1
    EXPECT_EQ(v.Record(), 1);
    EXPECT_VELMOR_ERROR(v.FindFirst("n", "=", std::string("dez")), 13);
    EXPECT_EQ(v.Record(), 0);  // a failed scan rests on its start record
}

TEST_F(Search, FlaggedRecordsAreFoundLikeAnyOther) {
    Fill({{"x", 1}, {"y", 2}, {"x", 3}});
    v.Record(0);
    v.Delete();
    // Field and value match in any case, and the flagged record 0 is found like any other.
    EXPECT_EQ(v.FindFirst("T", "=", std::string("X")), True);
    EXPECT_EQ(v.Record(), 0);
    EXPECT_EQ(v.Deleted, True);
    EXPECT_EQ(v.FindNext(), True);
    EXPECT_EQ(v.Record(), 2);
    EXPECT_EQ(v.Deleted, False);
    // FindNext onto the last record sets EOF_, just as FindPrevious onto record 0 sets BOF below.
    EXPECT_EQ(v.EOF_, True);
    EXPECT_EQ(v.FindPrevious(), True);
    EXPECT_EQ(v.Record(), 0);
    EXPECT_EQ(v.BOF, True);
}

TEST_F(Search, MissesLeaveTheCursorWhereItWas) {
    Fill({{"a", 1}, {"b", 2}, {"c", 3}});
    v.MoveLast();
    EXPECT_EQ(v.EOF_, True);
    EXPECT_EQ(v.FindFirst("t", "=", std::string("q")), False);
    EXPECT_EQ(v.Record(), 2);
    EXPECT_EQ(v.EOF_, False);  // put back as setting Record does
    EXPECT_EQ(v.NoMatch, True);

    // A search that matches every record is remembered, so the misses below come only from where
    // FindNext and FindPrevious start.
    v.FindFirst("t", "<>", std::string("none"));
    v.MoveLast();
    EXPECT_EQ(v.FindNext(), False);  // the last record is not examined again
    EXPECT_EQ(v.NoMatch, True);
    EXPECT_EQ(v.Record(), 2);
    v.MoveFirst();
    EXPECT_EQ(v.FindPrevious(), False);
    EXPECT_EQ(v.NoMatch, True);
    EXPECT_EQ(v.Record(), 0);
}

TEST_F(Search, EmptyTableMissesEvenWithAnUnknownOperator) {
    Fill({});
    // With no records, the unknown operator is never examined, yet the field name is still checked
    // below.
    EXPECT_EQ(v.FindFirst("t", "LIKE", std::string("a")), False);
    EXPECT_EQ(v.NoMatch, True);
    EXPECT_VELMOR_ERROR(v.FindFirst("nope", "=", std::string("a")), 93);
}

TEST_F(Search, Errors) {
    Velmor closed;
    EXPECT_VELMOR_ERROR(closed.FindFirst("t", "=", 1), 52);
    EXPECT_VELMOR_ERROR(closed.FindNext(), 52);
    Fill({{"a", 1}, {"b", 2}});
    EXPECT_VELMOR_ERROR(v.FindNext(), 93);  // no FindFirst yet: no field remembered
    // An unknown operator fails with 12, reported under the source "Velmor".
    const auto e = ErrorOf([&] { v.FindFirst("t", "LIKE", std::string("a")); });
    EXPECT_EQ(e.Number, 12);
    EXPECT_EQ(e.Source, "Velmor");
    EXPECT_VELMOR_ERROR(v.FindNext(), 12);  // the failed search is remembered all the same
    EXPECT_VELMOR_ERROR(v.FindFirst("t", "=", velmor::Null{}), 94);
}

TEST_F(Search, TheRememberedSearchSurvivesReopening) {
    const std::string path = PathOf("s.vlm");
    Fill({{"a", 1}, {"b", 2}, {"a", 3}});
    v.FindFirst("t", "=", std::string("a"));
    v.StopDb();
    v.StartDb(path);
    // The field, operator and value survive StopDb and StartDb, and FindNext finds the second "a".
    EXPECT_EQ(v.FindNext(), True);
    EXPECT_EQ(v.Record(), 2);
}

TEST_F(Search, MultiSearchFindsTheFirstRecordMeetingEveryCriterion) {
    MakeTable(v, "m.vlm", {{"a", 1}, {"b", 1}});
    // Only records 7 and 8 hold a = 1 and b = 2.
    const int rows[][2] = {{0, 0}, {2, 2}, {1, 9}, {1, 5}, {0, 2}, {3, 3}, {1, 1}, {1, 2}, {1, 2}};
    for (const auto& r : rows) {
        v.AddNew();
        v.Field("a", r[0]);
        v.Field("b", r[1]);
    }
    // With no criteria added, MultiSearch fails with 473.
    EXPECT_VELMOR_ERROR(v.MultiSearch(0), 473);
    v.AddSearchFields("a", "=", 1);
    v.AddSearchFields("b", "=", 2);
    EXPECT_EQ(v.SearchFieldCount(), 2);
    int32_t start = 0;
    EXPECT_EQ(v.MultiSearch(start), True);
    EXPECT_EQ(v.Record(), 7);
    // The start passed in is left as it was.
    EXPECT_EQ(start, 0);
    start = 8;
    EXPECT_EQ(v.MultiSearch(start), True);
    EXPECT_EQ(v.Record(), 8);
    EXPECT_EQ(v.MultiSearch(-5), True);  // a start before record 0 starts at 0
    EXPECT_EQ(v.Record(), 7);

    v.ClearSearchFields();
    EXPECT_EQ(v.SearchFieldCount(), 0);
    v.AddSearchFields("b", ">", 4);
    // Record 2, with b = 9, is the first whose b exceeds 4.
    EXPECT_EQ(v.MultiSearch(0), True);
    EXPECT_EQ(v.Record(), 2);
    v.AddSearchFields("a", "=", 7);
    EXPECT_EQ(v.MultiSearch(0), False);
}

TEST_F(Search, MultiSearchReportsBlankCriteriaOnlyWhenItReachesThem) {
    Fill({{"a", 1}, {"b", 2}});
    v.AddSearchFields("t", "=", std::string("q"));
    // A criterion with a blank field name.
    v.AddSearchFields("", "=", 1);
    EXPECT_EQ(v.MultiSearch(0), False);  // no record meets the first: the blank goes unseen
    v.ClearSearchFields();
    v.AddSearchFields("t", "=", std::string("b"));
    // A criterion with a blank operator: record 1 meets the first criterion, so this one is
    // reached and fails with 472.
    v.AddSearchFields("n", "", 1);
    const auto e = ErrorOf([&] { v.MultiSearch(0); });
    EXPECT_EQ(e.Number, 472);
    EXPECT_EQ(e.Description, "Blank Array elements not allowed in MultiSearch");
    EXPECT_EQ(v.MultiSearch(2), False);  // at RecordCount: nothing is checked
    v.ClearSearchFields();
    v.AddSearchFields(" ", "=", 1);
    EXPECT_VELMOR_ERROR(v.MultiSearch(0), 93);  // blanks are a name, not an empty one
}

TEST_F(Search, SearchClassesHoldTheirValues) {
    velmor::clsIndex index;
    index.Data = std::string("x");
    index.Index = 3;
    index.Variation = -1;
    // clsIndex only holds the values set, and its Index and Variation add up as plain numbers.
    EXPECT_EQ(index.Index + index.Variation, 2);
    velmor::clsNewSearch criterion{"a", "=", 1};
    EXPECT_EQ(criterion.SearchItem, Variant(1));
}

}  // namespace
}  // namespace enginetest
