// Opening a table and moving over its records: the flags callers rely on, the errors,
// and the cases where the cursor has no record under it.

#include "EngineFixture.h"

namespace enginetest {
namespace {

class Cursor : public EngineTest {};

// The expected BOF and EOF flags and the Record position, checked together by ExpectFlags.
struct Flags {
    int16_t bof, eof;
    int32_t record;
};

// The when text is attached to each failure so a failure names the step it came from.
void ExpectFlags(const Velmor& v, Flags f, const char* when) {
    EXPECT_EQ(v.BOF, f.bof) << when;
    EXPECT_EQ(v.EOF_, f.eof) << when;
    EXPECT_EQ(v.Record(), f.record) << when;
}

TEST_F(Cursor, EmptyTable) {
    Velmor v;
    MakeKeyTable(v, {});
    // An empty table is at both BOF and EOF with Record 0.
    ExpectFlags(v, {True, True, 0}, "after StartDb");
    EXPECT_EQ(v.RecordCount(), 0);
    v.Deleted = True;
    // MoveFirst on an empty table resets Deleted to False even though there is no record to read.
    v.MoveFirst();
    ExpectFlags(v, {True, True, 0}, "after MoveFirst");
    EXPECT_EQ(v.Deleted, False);
    // Moving forward fails with 22 and moving back with 62, the same errors as at the ends of a
    // filled table.
    EXPECT_VELMOR_ERROR(v.MoveNext(), 22);
    EXPECT_VELMOR_ERROR(v.MovePrevious(), 62);
}

TEST_F(Cursor, MoveLastOnAnEmptyTableNeverTouchesTheHeader) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {});
    const std::string before = ReadBytes(path);
    v.MoveLast();
    ExpectFlags(v, {True, True, 0}, "after MoveLast");
    EXPECT_VELMOR_ERROR(v.Delete(), 62);
    EXPECT_VELMOR_ERROR(v.Field("k", std::string("x")), 62);
    EXPECT_VELMOR_ERROR(v.Field("k"), 62);
    // An unknown field name fails with 93 even with no record under the cursor, so the name is
    // checked before the record.
    EXPECT_VELMOR_ERROR(v.Field("nope", std::string("x")), 93);
    // None of the failed calls wrote to the file.
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(Cursor, OneRecordIsBothFirstAndLast) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"a"});
    v.StopDb();
    v.StartDb(path);
    // A single record is both first and last, so BOF and EOF are both True on record 0.
    ExpectFlags(v, {True, True, 0}, "after StartDb");
    v.MoveFirst();
    ExpectFlags(v, {True, True, 0}, "after MoveFirst");
    EXPECT_VELMOR_ERROR(v.MoveNext(), 22);
}

TEST_F(Cursor, EofIsTrueOnTheLastRecordAndMoveNextFromItFails) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"a", "b", "c"});
    v.StopDb();
    v.StartDb(path);
    ExpectFlags(v, {True, False, 0}, "after StartDb");
    v.MoveNext();
    ExpectFlags(v, {False, False, 1}, "on record 1");
    v.MoveNext();
    ExpectFlags(v, {False, True, 2}, "on record 2");
    {
        const auto e = ErrorOf([&] { v.MoveNext(); });
        EXPECT_EQ(e.Number, 22);
        EXPECT_EQ(e.Description, "Attempted to move past eof.");
    }
    // The failed move leaves the flags and position as they were.
    ExpectFlags(v, {False, True, 2}, "after the failed move");
    v.MovePrevious();
    ExpectFlags(v, {False, False, 1}, "after MovePrevious");
    v.MovePrevious();
    ExpectFlags(v, {True, False, 0}, "back on record 0");
    {
        const auto e = ErrorOf([&] { v.MovePrevious(); });
        EXPECT_EQ(e.Number, 62);
        EXPECT_EQ(e.Description, "Input past end of file");
    }
    v.MoveLast();
    ExpectFlags(v, {False, True, 2}, "after MoveLast");
    EXPECT_EQ(v.Field("k"), velmor::Variant(std::string("c")));
}

TEST_F(Cursor, SettingRecordMovesOnlyWithinTheTableAndReadsNoStatus) {
    Velmor v;
    MakeKeyTable(v, {"a", "b", "c"});
    v.Record(0);
    v.Delete();
    // Setting Record does not reload the status, so Deleted keeps record 0's value, and EOF stays
    // False even on the last record.
    v.Record(2);
    ExpectFlags(v, {False, False, 2}, "Record = 2");
    EXPECT_EQ(v.Deleted, True);  // still the value of record 0
    // Positions outside 0 to 2 are ignored and the cursor stays on record 2.
    for (int32_t outside : {3, -1, 1000}) {
        v.Record(outside);
        ExpectFlags(v, {False, False, 2}, "outside the table");
    }
    // Moving to record 0 this way does set BOF.
    v.Record(0);
    ExpectFlags(v, {True, False, 0}, "Record = 0");
}

TEST_F(Cursor, TheApplicationsWalkVisitsEveryRecordOnce) {
    Velmor v;
    MakeKeyTable(v, {"a", "b", "c", "d"});
    v.Record(1);
    v.Delete();
    std::string seen;
    v.MoveFirst();
    // The loop runs RecordCount times and skips flagged records. MoveNext is guarded by EOF
    // because EOF is already True on the last record, where a MoveNext would fail with 22.
    for (int32_t i = 0; i < v.RecordCount(); ++i) {
        if (!v.Deleted) seen += std::get<std::string>(v.Field("k"));
        if (!v.EOF_) v.MoveNext();
    }
    EXPECT_EQ(seen, "acd");
    // Delete only flags a record, so the count stays 4.
    EXPECT_EQ(v.RecordCount(), 4);
}

TEST_F(Cursor, AddNewAppendsABlankLiveRecord) {
    Velmor v;
    const std::string path = MakeTable(v, "t.vlm", {{"a", 0, 3}, {"n", 1}});
    v.Deleted = True;
    v.AddNew();
    EXPECT_EQ(v.RecordCount(), 1);
    ExpectFlags(v, {True, True, 0}, "first AddNew");
    EXPECT_EQ(v.Deleted, True);  // AddNew leaves it as it was
    EXPECT_EQ(v.Field("a"), velmor::Variant(std::string()));
    // A new record is filled with blanks, so the 3-column text reads empty and the 2-byte integer
    // reads 0x2020, the value of two blank bytes.
    EXPECT_EQ(v.Field("n"), velmor::Variant(int16_t{0x2020}));
    const std::string bytes = ReadBytes(path);
    // The file is a 114-byte header, 54 bytes per field, then one record of 1 + 3 + 2 = 6 bytes.
    ASSERT_EQ(bytes.size(), 114u + 54 * 2 + 6);
    // 114 + 108 is the new record's status byte, and zero marks it live.
    EXPECT_EQ(bytes[114 + 108], '\0');
    v.AddNew();
    ExpectFlags(v, {False, True, 1}, "second AddNew");
}

TEST_F(Cursor, DeleteFlagsTheRecordInPlace) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"a"});
    v.MoveFirst();
    v.Delete();
    EXPECT_EQ(v.Deleted, True);
    v.Deleted = False;
    v.MoveFirst();
    // MoveFirst reads the flag back from the file, undoing the False written to Deleted two lines
    // up.
    EXPECT_EQ(v.Deleted, True);
    EXPECT_EQ(v.RecordCount(), 1);
    // With one field the first record starts at 114 + 54, and its status byte is now 1.
    EXPECT_EQ(ReadBytes(path)[114 + 54], '\x01');
    v.Field("k", std::string("z"));  // writes work on flagged records
    EXPECT_EQ(v.Field("k"), velmor::Variant(std::string("z")));
    EXPECT_EQ(v.Deleted, True);
}

TEST_F(Cursor, AnyStatusByteOtherThanOneIsLive) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"a"});
    v.StopDb();
    std::string bytes = ReadBytes(path);
    // A status byte of 2 is not the deleted value 1, so the record must read as live.
    bytes[114 + 54] = '\x02';
    WriteBytes(path, bytes);
    v.StartDb(path);
    v.MoveFirst();
    EXPECT_EQ(v.Deleted, False);
}

TEST_F(Cursor, StartDbOnAnOpenControlChangesNothing) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"a", "b", "c"});
    v.Record(1);
    // Error 55 is "File already open", and the open table, position and name stay untouched.
    EXPECT_VELMOR_ERROR(v.StartDb(path), 55);
    EXPECT_EQ(v.DBOpen, True);
    EXPECT_EQ(v.Record(), 1);
    EXPECT_EQ(v.DatabaseName(), path);
}

TEST_F(Cursor, MembersOfAClosedControlFailWithBadFileName) {
    Velmor v;
    // On a closed control every cursor, field and close member fails with 52.
    EXPECT_VELMOR_ERROR(v.MoveFirst(), 52);
    EXPECT_VELMOR_ERROR(v.MoveLast(), 52);
    EXPECT_VELMOR_ERROR(v.MoveNext(), 52);
    EXPECT_VELMOR_ERROR(v.MovePrevious(), 52);
    EXPECT_VELMOR_ERROR(v.Record(), 52);
    EXPECT_VELMOR_ERROR(v.Record(0), 52);
    EXPECT_VELMOR_ERROR(v.RecordCount(), 52);
    EXPECT_VELMOR_ERROR(v.Field("k"), 52);
    EXPECT_VELMOR_ERROR(v.Field("k", 1), 52);
    EXPECT_VELMOR_ERROR(v.AddNew(), 52);
    EXPECT_VELMOR_ERROR(v.Delete(), 52);
    EXPECT_VELMOR_ERROR(v.StopDb(), 52);
}

TEST_F(Cursor, StopDbKeepsTheFlags) {
    Velmor v;
    MakeKeyTable(v, {"a"});
    v.MoveFirst();
    v.Delete();
    v.NoMatch = True;
    v.StopDb();
    EXPECT_EQ(v.DBOpen, False);
    // After StopDb, BOF and EOF read True and the Deleted and NoMatch values are kept.
    EXPECT_EQ(v.BOF, True);
    EXPECT_EQ(v.EOF_, True);
    EXPECT_EQ(v.Deleted, True);
    EXPECT_EQ(v.NoMatch, True);
}

TEST_F(Cursor, APartialRecordAtTheEndIsNeitherCountedNorVisitedAndAppendsRealign) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"a", "b"});  // R = 7
    v.StopDb();
    // Four stray bytes are fewer than one 7-byte record (status byte plus width 6), so they form
    // no record.
    WriteBytes(path, ReadBytes(path) + std::string("\0xyz", 4));
    v.StartDb(path);
    EXPECT_EQ(v.RecordCount(), 2);
    v.MoveLast();
    EXPECT_EQ(v.Record(), 1);
    EXPECT_EQ(v.Field("k"), velmor::Variant(std::string("b")));
    v.MoveFirst();
    v.MoveNext();
    EXPECT_EQ(v.EOF_, True);
    EXPECT_VELMOR_ERROR(v.MoveNext(), 22);
    v.AddNew();
    v.Field("k", std::string("c"));
    EXPECT_EQ(v.Record(), 2);
    EXPECT_EQ(v.RecordCount(), 3);
    // The appended record starts at the offset of record 2, overwriting the stray tail: 114 + 54 +
    // 3 × 7.
    EXPECT_EQ(ReadBytes(path).size(), 114u + 54 + 3 * 7);
    v.MoveLast();
    EXPECT_EQ(v.Field("k"), velmor::Variant(std::string("c")));
}

}  // namespace
}  // namespace enginetest
