// Several controls on one table file: each sees the others' writes at once.

#include "EngineFixture.h"

namespace enginetest {
namespace {

class SharedTable : public EngineTest {};

TEST_F(SharedTable, WritesAndAppendsOfOneControlAreSeenByAnotherAtOnce) {
    Velmor a, b;
    const std::string path = MakeKeyTable(a, {"one"});
    b.StartDb(path);
    b.MoveFirst();
    a.MoveFirst();
    a.Field("k", std::string("uno"));
    EXPECT_EQ(b.Field("k"), Variant(std::string("uno")));
    b.Delete();
    a.MoveFirst();
    EXPECT_EQ(a.Deleted, True);

    // Enough appends through b to outgrow any mapping made when a opened the file.
    for (int i = 0; i < 200000; ++i) {
        b.AddNew();
        b.Field("k", std::to_string(i));
    }
    EXPECT_EQ(a.RecordCount(), 200001);
    a.MoveLast();
    EXPECT_EQ(a.Field("k"), Variant(std::string("199999")));
    a.Field("k", std::string("last"));
    EXPECT_EQ(b.Field("k"), Variant(std::string("last")));
    EXPECT_EQ(ReadBytes(path).size(), 168u + 200001 * 7);
}

TEST_F(SharedTable, AControlOpenedOnAnEmptyTableFindsRecordsAppendedLater) {
    Velmor a, b;
    const std::string path = MakeKeyTable(a, {});
    b.StartDb(path);
    a.AddNew();
    a.Field("k", std::string("x"));
    EXPECT_EQ(b.RecordCount(), 1);
    EXPECT_EQ(b.Field("k"),
              Variant(std::string("x")));  // b's cursor was past the end: now record 0
}

TEST_F(SharedTable, ClosingOneControlLeavesTheOtherWorking) {
    Velmor a, b;
    const std::string path = MakeKeyTable(a, {"x"});
    b.StartDb(path);
    a.StopDb();
    b.MoveFirst();
    b.Field("k", std::string("y"));
    b.StopDb();
    a.StartDb(path);
    a.MoveFirst();
    EXPECT_EQ(a.Field("k"), Variant(std::string("y")));
}

TEST_F(SharedTable, ADeletedAndRecreatedFileIsANewTable) {
    Velmor a;
    const std::string path = MakeKeyTable(a, {"x"});
    a.StopDb();
    a.KillDB(path);
    MakeKeyTable(a, {"new", "two"});
    Velmor b;
    b.StartDb(path);
    EXPECT_EQ(b.RecordCount(), 2);
    EXPECT_EQ(b.DBOpen, True);
    EXPECT_EQ(a.RecordCount(), 2);
    b.StopDb();
    EXPECT_EQ(b.DBOpen, False);
}

}  // namespace
}  // namespace enginetest
