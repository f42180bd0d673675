// Defining tables, the field list members, and the file members FileExists, KillDB, Path.

#include "EngineFixture.h"

namespace enginetest {
namespace {

// TableDefinition adds nothing to EngineTest, so each test gets the fixture's folder and helpers
// such as Define, MakeTable and PathOf.
class TableDefinition : public EngineTest {};

TEST_F(TableDefinition, AddFieldNeedsAStartedDefinition) {
    Velmor v;
    {
        // No StartCreate or Define has run yet, so the call is refused with 60001 and no field is
        // added. ErrorOf runs the call and hands back the error it raised, so number, description
        // and source can each be checked.
        const auto e = ErrorOf([&] { v.AddField(std::string("a"), 0, Variant(int16_t{3})); });
        EXPECT_EQ(e.Number, 60001);
        EXPECT_EQ(e.Description, "Attempted add field with no createdb process started.");
        EXPECT_EQ(e.Source, "Velmor");
    }
}

TEST_F(TableDefinition, DuplicateNamesAreRefusedInAnyLetterCase) {
    Velmor v;
    Define(v, {{"abc", 0, 3}});
    {
        // Names are compared without regard to letter case: "ABC" collides with the "abc" already
        // defined, and the message quotes the name as it was passed.
        const auto e = ErrorOf([&] { v.AddField(std::string("ABC"), 0, Variant(int16_t{3})); });
        EXPECT_EQ(e.Number, 457);
        EXPECT_EQ(e.Description, "Field name: ABC, already exists in this collection.");
    }
    // "deleted" collides with the status field DELETED that every definition starts with, so the
    // count stays at 2: DELETED and "abc".
    EXPECT_VELMOR_ERROR(v.AddField(std::string("deleted"), 7), 457);
    EXPECT_EQ(v.FieldCount(), 2);
}

TEST_F(TableDefinition, BadTypesAndWidthsLeaveTheListUnchanged) {
    Velmor v;
    v.StartCreate();
    // StartCreate alone already gives one field, the status field DELETED.
    EXPECT_EQ(v.FieldCount(), 1);
    {
        // Types run from 0 to 9 (see EveryTypeTakesItsFixedWidth), so 10 is refused.
        const auto e = ErrorOf([&] { v.AddField(std::string("a"), 10); });
        EXPECT_EQ(e.Number, 24);
        EXPECT_EQ(e.Description, "Invalid field type in addfield.");
    }
    EXPECT_VELMOR_ERROR(v.AddField(std::string("a"), std::string("text")), 13);
    EXPECT_VELMOR_ERROR(v.AddField(std::string("a"), 0), 13);  // text needs a width
    // A width of 40000 is refused with 6, and a negative width with 5.
    EXPECT_VELMOR_ERROR(v.AddField(std::string("a"), 0, Variant(40000)), 6);
    EXPECT_VELMOR_ERROR(v.AddField(std::string("a"), 0, Variant(-1)), 5);
    // A name that is not text is refused with 94; a name with a leading blank or one of 51
    // characters is refused with 5. The header keeps 50 bytes for each name.
    EXPECT_VELMOR_ERROR(v.AddField(velmor::Null{}, 1), 94);
    EXPECT_VELMOR_ERROR(v.AddField(std::string(" a"), 1), 5);
    EXPECT_VELMOR_ERROR(v.AddField(std::string(51, 'n'), 1), 5);
    // None of the refused calls touched the list: only DELETED remains.
    EXPECT_EQ(v.FieldCount(), 1);
}

TEST_F(TableDefinition, DefinitionStaysStartedAfterCreateDb) {
    Velmor v;
    Define(v, {{"a", 0, 2}});
    v.CreateDb(PathOf("one.vlm"));
    // CreateDb does not end the definition, so "b" is added to the same list and two.vlm gets all
    // three fields. Names read back from the file are upper case, so "b" comes back as "B".
    v.AddField(std::string("b"), 1);
    v.CreateDb(PathOf("two.vlm"));
    v.StartDb(PathOf("two.vlm"));
    EXPECT_EQ(v.FieldCount(), 3);
    EXPECT_EQ(v.FieldName(3), "B");
}

TEST_F(TableDefinition, StartCreateAndAddFieldAreRefusedWhileATableIsOpen) {
    Velmor v;
    MakeTable(v, "t.vlm", {{"a", 0, 2}});
    // MakeTable leaves its table open, and while it is open both calls are refused with 55; the
    // count stays 2 (DELETED and "a").
    EXPECT_VELMOR_ERROR(v.StartCreate(), 55);
    EXPECT_VELMOR_ERROR(v.AddField(std::string("b"), 1), 55);
    EXPECT_EQ(v.FieldCount(), 2);
}

TEST_F(TableDefinition, FieldListMembersByPositionAndName) {
    Velmor v;
    // With nothing defined or open, FieldName(1) is refused with 52, and the count and record
    // length are 0.
    EXPECT_VELMOR_ERROR(v.FieldName(1), 52);
    EXPECT_EQ(v.FieldCount(), 0);
    EXPECT_EQ(v.RecordLength(), 0);
    MakeTable(v, "t.vlm", {{"num_inscricao", 0, 9}, {"qtd", 1}});
    // Position 1 is always DELETED. Lookup by name ignores case and returns the stored upper-case
    // name, and Fieldtype takes a position given as a double (2.0 reads position 2).
    EXPECT_EQ(v.FieldName(1), "DELETED");
    EXPECT_EQ(v.FieldName(2), "NUM_INSCRICAO");
    EXPECT_EQ(v.FieldName(std::string("Num_Inscricao")), "NUM_INSCRICAO");
    EXPECT_EQ(v.FieldLength(std::string("num_inscricao")), 9);
    EXPECT_EQ(v.Fieldtype(3), 1);
    EXPECT_EQ(v.Fieldtype(2.0), 0);
    // Valid positions run from 1 to FieldCount; here 0 and 4 are refused with 9, and an unknown
    // name is refused with 93.
    EXPECT_VELMOR_ERROR(v.FieldName(0), 9);
    EXPECT_VELMOR_ERROR(v.FieldLength(4), 9);
    {
        const auto e = ErrorOf([&] { v.Fieldtype(std::string("nope")); });
        EXPECT_EQ(e.Number, 93);
        EXPECT_EQ(e.Description, "FieldName is invalid.");
    }
    v.StopDb();
    EXPECT_EQ(v.FieldCount(), 0);
    // StopDb empties the field list and the name, but RecordLength keeps the closed table's value:
    // 1 status byte + 9 for num_inscricao + 2 for qtd of type 1 = 12.
    EXPECT_EQ(v.RecordLength(), 3 + 9);
    EXPECT_EQ(v.DatabaseName(), "");
}

TEST_F(TableDefinition, FileExistsFindsOrdinaryFilesByPattern) {
    WriteBytes(PathOf("jov.vlm"), "x");
    WriteBytes(PathOf(".hidden.vlm"), "x");
    WriteBytes(PathOf("a[1].vlm"), "x");
    std::filesystem::create_directory(dir / "folder.vlm");
    Velmor v;
    // FileExists takes ? and * as wildcards but brackets literally. It counts only ordinary files:
    // a folder named folder.vlm gives false, "*hidden*" does not match .hidden.vlm, and empty text
    // gives false.
    EXPECT_EQ(v.FileExists(PathOf("jov.vlm")), Variant(true));
    EXPECT_EQ(v.FileExists(PathOf("j?v.*")), Variant(true));
    EXPECT_EQ(v.FileExists(PathOf("a[1].vlm")), Variant(true));
    EXPECT_EQ(v.FileExists(PathOf("*.txt")), Variant(false));
    EXPECT_EQ(v.FileExists(PathOf("folder.vlm")), Variant(false));
    EXPECT_EQ(v.FileExists(PathOf("*hidden*")), Variant(false));
    EXPECT_EQ(v.FileExists(std::string()), Variant(false));
}

TEST_F(TableDefinition, KillDbDeletesATableAndOnlyATable) {
    Velmor v;
    const std::string path = MakeTable(v, "t.vlm", {{"a", 0, 2}});
    // An open table cannot be killed (55). Once stopped, KillDB trims the blanks around the path,
    // deletes the file and returns True.
    EXPECT_VELMOR_ERROR(v.KillDB(path), 55);
    v.StopDb();
    EXPECT_EQ(v.KillDB(" " + path + " "), True);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(v.DBOpen, False);

    WriteBytes(PathOf("notes.txt"), std::string(300, 'x'));
    // A file that is not a table is refused with 321, and it is kept, even though it is longer
    // than a table header.
    EXPECT_VELMOR_ERROR(v.KillDB(PathOf("notes.txt")), 321);
    EXPECT_TRUE(std::filesystem::exists(PathOf("notes.txt")));
}

TEST_F(TableDefinition, KillDbAndStartDbNeverCreateAMissingFile) {
    Velmor v;
    // A missing file or folder is refused with 53 and nothing is created. StartDb still records
    // the name it was given, so DatabaseName returns the failed path.
    EXPECT_VELMOR_ERROR(v.KillDB(PathOf("missing.vlm")), 53);
    EXPECT_VELMOR_ERROR(v.StartDb(PathOf("missing.vlm")), 53);
    EXPECT_VELMOR_ERROR(v.StartDb(PathOf("no/such/folder.vlm")), 53);
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing.vlm")));
    EXPECT_EQ(v.DBOpen, False);
    EXPECT_EQ(v.DatabaseName(), PathOf("no/such/folder.vlm"));
}

TEST_F(TableDefinition, KillDbRefusesATableOpenInAnotherControl) {
    Velmor writer, killer;
    const std::string path = MakeTable(writer, "t.vlm", {{"a", 0, 2}});
    // The table is open in another Velmor object, so killer is refused with 75. After writer
    // appends a record and stops, the same call deletes the file.
    EXPECT_VELMOR_ERROR(killer.KillDB(path), 75);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(killer.DBOpen, False);
    writer.AddNew();
    writer.StopDb();
    EXPECT_EQ(killer.KillDB(path), True);
}

TEST_F(TableDefinition, PathNamesTheSystemFoldersOrGivesTheTextBack) {
    Velmor v;
    // Path maps "sys"/"System" and "w"/"WIN"/"window"/"Windows" to a folder ending in a backslash.
    // Any other text comes back unchanged.
    const std::string sys = std::get<std::string>(v.Path("sys"));
    EXPECT_EQ(v.Path("System"), Variant(sys));
    EXPECT_EQ(sys.back(), '\\');
    for (const char* w : {"w", "WIN", "window", "Windows"})
        EXPECT_EQ(std::get<std::string>(v.Path(w)).back(), '\\') << w;
    EXPECT_EQ(v.Path("c:/dados"), Variant(std::string("c:/dados")));
}

}  // namespace
}  // namespace enginetest
