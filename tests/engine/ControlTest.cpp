// The control as the application reaches it: created by class identifier, called
// late-bound by dispatch identifier, its public variables.

#include "EngineFixture.h"

namespace enginetest {
namespace {

using velmor::InvokeKind;

class Control : public EngineTest {};

// The class identifier is matched without regard to case, and an identifier not known to the
// engine fails with error 429.
TEST_F(Control, IsCreatedByItsClassIdentifierOnly) {
    auto v = velmor::CreateObject("VelmorOCX6.Velmor");
    ASSERT_TRUE(v);
    // A freshly created control is closed, is not at EOF, and has no database name.
    EXPECT_EQ(v->DBOpen, velmor::False);
    EXPECT_EQ(v->EOF_, velmor::False);
    EXPECT_EQ(v->DatabaseName(), "");
    EXPECT_TRUE(velmor::CreateObject("velmorocx6.velmor"));
    EXPECT_VELMOR_ERROR(velmor::CreateObject("VelmorOCX5.Velmor"), 429);
}

TEST_F(Control, LateBoundCallsReachTheMembersByDispatchIdentifier) {
    auto v = velmor::CreateObject("VelmorOCX6.Velmor");
    const std::string path = PathOf("t.vlm");
    // These three lambdas wrap Invoke with the method, property-get and property-put kinds. The
    // put lambda returns nothing, because a put gives no value back.
    const auto call = [&](int32_t id, std::vector<Variant> args = {}) {
        return v->Invoke(id, InvokeKind::Method, args);
    };
    const auto get = [&](int32_t id, std::vector<Variant> args = {}) {
        return v->Invoke(id, InvokeKind::PropertyGet, args);
    };
    const auto put = [&](int32_t id, std::vector<Variant> args) {
        v->Invoke(id, InvokeKind::PropertyPut, args);
    };
    // StartCreate has to come before AddField, and both before CreateDb, so that the table is
    // created with these fields. The second field is given no width.
    call(0x60030021);                                                // StartCreate
    call(0x60030023, {std::string("nome"), 0, 10});                  // AddField
    call(0x60030023, {std::string("qtd"), 1});                       // AddField
    // FileExists and StartDb answer with a plain C++ bool, while CreateDb and KillDB answer with
    // the engine's True.
    EXPECT_EQ(call(0x60030010, {path}), Variant(false));             // FileExists
    EXPECT_EQ(call(0x60030011, {path}), Variant(True));              // CreateDb
    EXPECT_EQ(call(0x60030020, {path}), Variant(true));              // StartDb
    EXPECT_EQ(get(0x40030003), Variant(True));                       // DBOpen
    EXPECT_EQ(get(0x68030008), Variant(path));                       // DatabaseName
    call(0x6003000f);                                                // AddNew
    // The field is named in upper case here but added as "nome", so field names are matched
    // regardless of case. The value is a string of code-page bytes.
    put(0x68030000, {std::string("NOME"), std::string("Jo\xe3o")});  // Field let
    put(0x68030000, {std::string("qtd"), 7});
    call(0x6003000f);
    put(0x68030000, {std::string("nome"), std::string("Maria")});
    EXPECT_EQ(get(0x68030002), Variant(int32_t{2}));                          // RecordCount
    // Each record holds a status byte, the 10 text columns and 2 bytes for qtd: 1 + 10 + 2 = 13.
    EXPECT_EQ(get(0x68030001), Variant(int32_t{13}));                         // RecordLength
    // Two added fields give a FieldCount of 3, and FieldName(2) and Fieldtype(3) reach nome and
    // qtd, so the added fields are numbered from 2.
    EXPECT_EQ(get(0x68030007), Variant(int16_t{3}));                          // FieldCount
    EXPECT_EQ(get(0x68030005, {2}), Variant(std::string("NOME")));            // FieldName
    EXPECT_EQ(get(0x68030006, {std::string("nome")}), Variant(int16_t{10}));  // FieldLength
    EXPECT_EQ(get(0x68030004, {3}), Variant(int16_t{1}));                     // Fieldtype
    call(0x60030019);                                                         // MoveFirst
    EXPECT_EQ(get(0x68030000, {std::string("nome")}), Variant(std::string("Jo\xe3o")));
    // qtd was put as an int but reads back as a 16-bit integer.
    EXPECT_EQ(get(0x68030000, {std::string("qtd")}), Variant(int16_t{7}));
    call(0x6003001b);                                                            // MoveNext
    // EOF becomes True when the cursor lands on the last record, not after moving past it.
    EXPECT_EQ(get(0x40030006), Variant(True));                                   // EOF
    call(0x6003001f);                                                            // MovePrevious
    EXPECT_EQ(get(0x40030007), Variant(True));                                   // BOF
    call(0x6003001a);                                                            // MoveLast
    // Record is zero-based, so the last of two records is 1.
    EXPECT_EQ(get(0x68030003), Variant(int32_t{1}));                             // Record get
    // Setting Record to 0 moves to the first record, which Delete then flags.
    put(0x68030003, {0});                                                        // Record let
    call(0x60030013);                                                            // Delete
    EXPECT_EQ(get(0x40030005), Variant(True));                                   // Deleted
    EXPECT_EQ(call(0x6003000c, {std::string("x")}), Variant(std::string("x")));  // Path
    call(0x60030022);                                                            // StopDb
    EXPECT_EQ(v->DBOpen, velmor::False);
    // KillDB runs after StopDb and reports True.
    EXPECT_EQ(call(0x60030012, {path}), Variant(True));  // KillDB
}

TEST_F(Control, PublicVariablesAreReadAndWrittenLateBound) {
    Velmor v;
    struct Case {
        int32_t id;
        Variant value;
    };
    const Case cases[] = {
        {0x40030002, int16_t{-1}},
        {0x40030003, int16_t{-1}},
        {0x40030005, int16_t{-1}},
        {0x40030006, int16_t{-1}},
        {0x40030007, int16_t{-1}},
        {0x40030008, int16_t{-1}},
        {0x40030009, int32_t{3000}},
        {0x4003000a, int32_t{4000}},
        {0x4003000b, std::string("Ordenando")},
    };
    // Each value is written and then read back through the same identifier. The checks after the
    // loop show the writes landed on the named public variables.
    for (const auto& c : cases) {
        v.Invoke(c.id, InvokeKind::PropertyPut, {c.value});
        EXPECT_EQ(v.Invoke(c.id, InvokeKind::PropertyGet), c.value) << std::hex << c.id;
    }
    EXPECT_EQ(v.NoMatch, True);
    EXPECT_EQ(v.ShowProgress, True);
    EXPECT_EQ(v.ProgressTop, 3000);
    EXPECT_EQ(v.ProgressLeft, 4000);
    EXPECT_EQ(v.Message, "Ordenando");
    EXPECT_EQ(v.DBOpen, True);  // a plain variable: writing it opens nothing
    // Writing DBOpen opened nothing, so members that need a table still fail with 52.
    EXPECT_VELMOR_ERROR(v.RecordCount(), 52);
}

TEST_F(Control, UnknownDispatchIdentifiersAndReadOnlyPutsAreRefused) {
    Velmor v;
    // An unknown identifier and a put on RecordCount's identifier both fail with 438. StartDb
    // called without its path argument fails with 449.
    EXPECT_VELMOR_ERROR(v.Invoke(0x12345, InvokeKind::Method), 438);
    EXPECT_VELMOR_ERROR(v.Invoke(0x68030002, InvokeKind::PropertyPut, {1}), 438);
    EXPECT_VELMOR_ERROR(v.Invoke(0x60030020, InvokeKind::Method), 449);
}

TEST_F(Control, EngineErrorsCarryTheStandardTextWhenTheyHaveNone) {
    Velmor v;
    {
        // MoveFirst on a closed control raises 52 with no text of its own, so the standard text
        // fills both Description and what().
        const auto e = ErrorOf([&] { v.MoveFirst(); });
        EXPECT_EQ(e.Number, 52);
        EXPECT_EQ(e.Description, "Bad file name or number");
        EXPECT_STREQ(e.what(), "Bad file name or number");
    }
    const std::pair<int, const char*> texts[] = {
        {9, "Subscript out of range"},  {11, "Division by zero"},       {13, "Type mismatch"},
        {53, "File not found"},         {55, "File already open"},      {58, "File already exists"},
        {62, "Input past end of file"}, {75, "Path/File access error"}, {94, "Invalid use of Null"},
        {321, "Invalid file format"}};
    // Each of these numbers, raised without a text, must get its standard description.
    for (const auto& [n, text] : texts) EXPECT_EQ(velmor::VelmorError(n).Description, text);
}

}  // namespace
}  // namespace enginetest
