// Reading and writing field values by name: the text rules, the number kinds and their
// conversions, and the fixed text form of numbers.

#include <clocale>
#include <cmath>

#include "EngineFixture.h"
#include "FieldCodec.h"

namespace enginetest {
namespace {

// Every test works on record 0, which SetUp appends empty; the round-trip test below shows that
// kinds 1 to 7 read back as int16, int32, float, double, Currency, date and uint8, and that kind 8
// reads as an empty Variant.
class FieldValue : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeTable(v, "t.vlm",
                  {{"txt", 0, 4},
                   {"i", 1},
                   {"l", 2},
                   {"s", 3},
                   {"d", 4},
                   {"c", 5},
                   {"dt", 6},
                   {"b", 7},
                   {"none", 8},
                   {"wide", 0, 20}});
        v.AddNew();
    }
    // Record 0 starts at 6 + 54 * 12, and one byte comes before txt, so the field's 4 bytes are
    // read from one byte further on; the raw bytes show the padding that Field hides.
    std::string StoredText() { return ReadBytes(PathOf("t.vlm")).substr(6 + 54 * 12 + 1, 4); }
    Velmor v;
};

TEST_F(FieldValue, TextIsCutToTheWidthThenTrimmed) {
    struct Case {
        const char* in;
        const char* stored;
        const char* read;
    };
    // The order is cut, then trim, then pad: "  abcd" is cut to "  ab", trimmed to "ab" and stored
    // as "ab  ". Trimming first would give "abcd". The accented bytes count one byte each.
    const Case cases[] = {
        {" ab  ", "ab  ", "ab"},  {"abcdef", "abcd", "abcd"},
        {"  abcd", "ab  ", "ab"}, {"", "    ", ""},
        {"a b", "a b ", "a b"},   {"\xe7\xe3o", "\xe7\xe3o ", "\xe7\xe3o"},
    };
    for (const auto& c : cases) {
        v.Field("txt", std::string(c.in));
        EXPECT_EQ(StoredText(), c.stored) << c.in;
        // Reading drops the blanks that pad the width, so stored and read differ only in trailing
        // blanks.
        EXPECT_EQ(v.Field("txt"), Variant(std::string(c.read))) << c.in;
    }
    // An empty Variant is stored as all blanks, unlike Null, which is refused in the next test.
    v.Field("txt", Variant());
    EXPECT_EQ(StoredText(), "    ");
}

// The view a walk reads without a copy gives the same text as Field, whatever blanks the
// stored bytes hold, another program's included; it is refused where Field is.
TEST_F(FieldValue, AViewOfATextFieldReadsAsFieldDoes) {
    // The last two shapes have leading blanks. This program never stores those, because it trims
    // before writing, so they can only come from patching the file.
    const std::string stored[] = {"ab  ", "abcd", "    ", "a b ", "\xe7\xe3o ", "  ab", " a  "};
    const std::string path = PathOf("t.vlm");
    const size_t at = 6 + 54 * 12 + 1;  // txt in record 0
    for (const std::string& bytes : stored) {
        // The engine is stopped before the patch and started after it, so that it rereads the
        // patched bytes rather than any it holds.
        v.StopDb();
        std::string file = ReadBytes(path);
        file.replace(at, 4, bytes);
        WriteBytes(path, file);
        v.StartDb(path);
        v.MoveFirst();
        // The name is looked up under the same rules as Field: any case, with surrounding blanks.
        EXPECT_EQ(std::string(v.FieldView(" TXT ")), std::get<std::string>(v.Field("txt")))
            << bytes;
    }
    v.Field("wide", std::string("value read by view"));
    EXPECT_EQ(v.FieldView("wide"), "value read by view");

    // A view is only given for text fields; a number field and the "none" kind are refused, and an
    // unknown name gets the invalid-name error.
    EXPECT_VELMOR_ERROR(v.FieldView("i"), 13);
    EXPECT_VELMOR_ERROR(v.FieldView("none"), 13);
    EXPECT_VELMOR_ERROR(v.FieldView("tx"), 93);
    v.MoveFirst();
    v.Delete();
    EXPECT_EQ(v.FieldView("txt"), std::get<std::string>(v.Field("txt")));  // flagged or not
    v.StopDb();
    EXPECT_VELMOR_ERROR(v.FieldView("txt"), 52);
}

TEST_F(FieldValue, NullIsRefusedByTextFieldsAndNothingIsWritten) {
    v.Field("txt", std::string("keep"));
    // The refusal comes before any write, so the value stored by the line above stays in place
    // byte for byte.
    EXPECT_VELMOR_ERROR(v.Field("txt", velmor::Null{}), 94);
    EXPECT_EQ(StoredText(), "keep");
}

TEST_F(FieldValue, NamesAreFoundInAnyCaseWithSurroundingBlanks) {
    v.Field("  TxT ", std::string("ab"));
    EXPECT_EQ(v.Field(" txt"), Variant(std::string("ab")));
    {
        // "tx" is a prefix of "txt", yet it is not a match: names must match whole.
        const auto e = ErrorOf([&] { v.Field("tx"); });
        EXPECT_EQ(e.Number, 93);
        EXPECT_EQ(e.Description, "FieldName is invalid.");
    }
    EXPECT_VELMOR_ERROR(v.Field("tx", std::string("ab")), 93);
}

TEST_F(EngineTest, EachOfManyLookAlikeNamesFindsItsOwnField) {
    // Names that share lengths, beginnings and endings, as a declaration's tables do.
    std::vector<std::string> names;
    for (const char* stem : {"val_", "VAL_", "cod_"})
        for (int i = 0; i < 12; ++i) names.push_back(stem + std::string("campo_") + char('a' + i));
    names.push_back("x");
    names.push_back("\xe1rea");  // área
    Velmor v;
    v.StartCreate();
    // Upper-case duplicates are one name: only the first stem of each letter case is kept.
    std::vector<std::string> defined;
    // Upper-cased, "VAL_" names would clash with the "val_" ones, so they are left out. That
    // leaves 12 val_, 12 cod_, x and the accented name: 26 fields.
    for (const auto& n : names)
        if (n.rfind("VAL_", 0) != 0) defined.push_back(n);
    // Kind 0 with width 3 is enough for the written indexes, which reach at most "25".
    for (const auto& n : defined) v.AddField(n, 0, Variant(int16_t(3)));
    v.CreateDb(PathOf("many.vlm"));
    v.StartDb(PathOf("many.vlm"));
    v.AddNew();
    // Each field holds its own index, so a lookup that lands on a neighbour reads a different
    // number.
    for (size_t i = 0; i < defined.size(); ++i) v.Field(defined[i], std::to_string(i));
    for (size_t i = 0; i < defined.size(); ++i) {
        std::string upper = defined[i], mixed = defined[i];
        for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Under the C locale std::toupper leaves the byte \xe1 as it is, so its upper-case form
        // \xc1 is set by hand. The engine must fold it the same way.
        if (upper == "\xe1REA") upper = "\xc1REA";
        mixed[0] = upper[0];
        for (const auto& spelling : {defined[i], upper, mixed, " " + mixed + "  "})
            EXPECT_EQ(v.Field(spelling), Variant(std::to_string(i))) << spelling;
    }
    // None of these names is defined: "val_campo_m" lies past the letters a to l, and "area" lacks
    // the accent.
    for (const char* unknown : {"val_campo_", "val_campo_aa", "val_campo_m", "y", "", "area"})
        EXPECT_VELMOR_ERROR(v.Field(unknown), 93);
}

TEST(TrimSpaces, DropsExactlyTheSurroundingBlanksWhateverTheLength) {
    // Every text of up to 20 bytes made of blanks and one x or two, against a plain trim.
    for (size_t length = 0; length <= 20; ++length)
        for (size_t first = 0; first <= length; ++first)
            for (size_t last = first; last <= length; ++last) {
                std::string text(length, ' ');
                // When first equals last, y overwrites x, leaving one letter; an index equal to
                // length places nothing. For example, length 3, first 0 and last 2 gives "x y".
                if (first < length) text[first] = 'x';
                if (last < length) text[last] = 'y';
                // The plain trim used as reference: an all-blank text gives "", otherwise the span
                // from the first to the last non-blank.
                const size_t from = text.find_first_not_of(' ');
                const std::string expected =
                    from == std::string::npos
                        ? ""
                        : text.substr(from, text.find_last_not_of(' ') - from + 1);
                EXPECT_EQ(velmor::TrimSpaces(text), expected) << "[" << text << "]";
            }
}

TEST_F(FieldValue, NumberKindsRoundTripInTheirStoredForm) {
    v.Field("i", -12345);
    v.Field("l", 2000000000);
    v.Field("s", 1.25);
    v.Field("d", 0.1);
    v.Field("c", velmor::Currency{-123456789});
    v.Field("dt", velmor::MakeDate(2012, 3, 31, 13, 45, 30));
    v.Field("b", 200);
    EXPECT_EQ(v.Field("i"), Variant(int16_t{-12345}));
    EXPECT_EQ(v.Field("l"), Variant(int32_t{2000000000}));
    EXPECT_EQ(v.Field("s"), Variant(1.25f));
    EXPECT_EQ(v.Field("d"), Variant(0.1));
    EXPECT_EQ(v.Field("c"), Variant(velmor::Currency{-123456789}));
    EXPECT_EQ(v.Field("dt"), Variant(velmor::MakeDate(2012, 3, 31, 13, 45, 30)));
    EXPECT_EQ(v.Field("b"), Variant(uint8_t{200}));
    // A field of kind 8 reads as empty, and writing to it is accepted but stores nothing.
    EXPECT_EQ(v.Field("none"), Variant());
    v.Field("none", std::string("ignored"));

    // Little-endian two's complement at the field's offset (record 0 starts after 12 entries).
    const std::string rec = ReadBytes(PathOf("t.vlm")).substr(6 + 54 * 12);
    EXPECT_EQ(rec.substr(5, 2), "\xc7\xcf");                           // -12345
    EXPECT_EQ(rec.substr(7, 4), std::string("\x00\x94\x35\x77", 4));   // 2000000000
    EXPECT_EQ(rec.substr(11, 4), std::string("\x00\x00\xa0\x3f", 4));  // 1.25f
    EXPECT_EQ(static_cast<unsigned char>(rec[39]), 200);
}

TEST_F(FieldValue, WholeNumbersRoundHalvesToEvenAndFailOutOfRange) {
    struct Case {
        Variant in;
        int16_t out;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. "2,5" is read with a comma
    // decimal; true is stored as -1. Currency{15000} is 1.5, which also rounds to 2.
    const Case cases[] = {{2.5, 2},  {3.5, 4},   {-2.5, -2},     {std::string("2,5"), 2},
                          {2.51, 3}, {true, -1}, {Variant(), 0}, {velmor::Currency{15000}, 2}};
    for (const auto& c : cases) {
        v.Field("i", c.in);
        EXPECT_EQ(v.Field("i"), Variant(c.out)) << velmor::ToText(c.in);
    }
    // Each value lies outside its field's range: 32768 for int16, -1 for a byte, and 1e300 for a
    // float.
    EXPECT_VELMOR_ERROR(v.Field("i", 32768), 6);
    EXPECT_VELMOR_ERROR(v.Field("b", -1), 6);
    EXPECT_VELMOR_ERROR(v.Field("s", 1e300), 6);
    EXPECT_VELMOR_ERROR(v.Field("i", std::string("doze")), 13);
    EXPECT_VELMOR_ERROR(v.Field("i", std::string("")), 13);
    EXPECT_VELMOR_ERROR(v.Field("l", velmor::Null{}), 94);
    // Each failed write left the value of the last case in place.
    EXPECT_EQ(v.Field("i"), Variant(int16_t{2}));  // the failures wrote nothing
}

TEST_F(FieldValue, TextConvertsToNumbersInTheFixedForm) {
    v.Field("d", std::string(" 1234,5 "));
    EXPECT_EQ(v.Field("d"), Variant(1234.5));
    // One Currency unit is a ten-thousandth, so "-0,0001" is stored as Currency{-1}.
    v.Field("c", std::string("-0,0001"));
    EXPECT_EQ(v.Field("c"), Variant(velmor::Currency{-1}));
    // Dates are read day first; 29/02 is accepted in a leap year, and 30/02 is refused.
    v.Field("dt", std::string("29/02/2012 08:30"));
    EXPECT_EQ(v.Field("dt"), Variant(velmor::MakeDate(2012, 2, 29, 8, 30)));
    EXPECT_VELMOR_ERROR(v.Field("dt", std::string("30/02/2012")), 13);
    // A point as thousands separator is refused, not skipped.
    EXPECT_VELMOR_ERROR(v.Field("d", std::string("1.234,5")), 13);
}

TEST_F(FieldValue, NumbersWrittenToTextFieldsUseOneFixedFormWhateverTheLocale) {
    // Even under a locale with other separators the form does not change.
    const char* locales[] = {"pt_BR.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", "C"};
    for (const char* locale : locales) {
        // A locale the system lacks is skipped, not failed.
        if (!std::setlocale(LC_ALL, locale)) continue;
        struct Case {
            Variant in;
            const char* text;
        };
        // 0.1 + 0.2 prints as "0,3", not with all its digits; a date at midnight prints without a
        // time part.
        const Case cases[] = {
            {1.5, "1,5"},
            {-0.25f, "-0,25"},
            {0.1 + 0.2, "0,3"},
            {1234567.0, "1234567"},
            {1e20, "1E+20"},
            {velmor::Currency{12345000}, "1234,5"},
            {velmor::Currency{-10000}, "-1"},
            {int16_t{-7}, "-7"},
            {int32_t{1000000}, "1000000"},
            {uint8_t{255}, "255"},
            {true, "True"},
            {velmor::MakeDate(2012, 1, 5), "05/01/2012"},
            {velmor::MakeDate(2012, 1, 5, 7, 8, 9), "05/01/2012 07:08:09"},
        };
        for (const auto& c : cases) {
            v.Field("wide", c.in);
            EXPECT_EQ(v.Field("wide"), Variant(std::string(c.text))) << locale;
        }
    }
    // The process goes back under the C locale, so later tests don't run under the last locale
    // set.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace enginetest
