// Several controls on one table file: each sees the others' writes at once.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <set>

#include "EngineFixture.h"
#include "WriteSeam.h"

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

TEST_F(SharedTable, RecordsAppendedByAnotherProgramAreCountedAndNeverOverwritten) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"mine"});
    {
        std::ofstream other(path, std::ios::binary | std::ios::app);
        other << std::string(1, '\0') + "theirs";
    }
    EXPECT_EQ(v.RecordCount(), 2);
    v.AddNew();
    v.Field("k", std::string("next"));
    EXPECT_EQ(v.Record(), 2);
    v.Record(1);
    EXPECT_EQ(v.Field("k"), Variant(std::string("theirs")));
    v.MoveLast();
    EXPECT_EQ(v.Field("k"), Variant(std::string("next")));
}

TEST_F(SharedTable, RecordsAnotherProgramAppendsAreSeenWhenTheCursorGetsThere) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"a", "b"});
    const auto appendElsewhere = [&](const std::string& key) {
        std::ofstream(path, std::ios::binary | std::ios::app)
            << std::string(1, '\0') + key + std::string(6 - key.size(), ' ');
    };
    v.MoveFirst();
    appendElsewhere("c");
    EXPECT_EQ(v.EOF_, False);
    v.MoveNext();  // onto b, the last record known: c is found behind it
    EXPECT_EQ(v.EOF_, False);
    EXPECT_EQ(v.RecordCount(), 3);
    v.MoveNext();
    EXPECT_EQ(v.Field("k"), Variant(std::string("c")));
    EXPECT_EQ(v.EOF_, True);

    appendElsewhere("d");
    v.MoveFirst();
    EXPECT_EQ(v.FindFirst("k", "=", std::string("d")), True);
    EXPECT_EQ(v.Record(), 3);
    appendElsewhere("e");
    v.MoveFirst();
    v.Record(4);
    EXPECT_EQ(v.Record(), 4);
    EXPECT_EQ(v.Field("k"), Variant(std::string("e")));
    appendElsewhere("f");
    v.MoveLast();
    EXPECT_EQ(v.Field("k"), Variant(std::string("f")));
}

TEST_F(SharedTable, ATableChangedByAnotherProgramAfterClosingIsOpenedAsItIsNow) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"a"});
    v.StopDb();
    const std::string oneRecord = ReadBytes(path);
    std::ofstream(path, std::ios::binary | std::ios::app) << std::string("\0b     ", 7);
    v.StartDb(path);  // grown: the new record is there at once
    EXPECT_EQ(v.EOF_, False);
    EXPECT_EQ(v.RecordCount(), 2);
    v.AddNew();
    v.Field("k", std::string("c"));
    v.StopDb();

    // Cut short in place, then rewritten in place with other records.
    const std::string header = oneRecord.substr(0, oneRecord.size() - 7);
    WriteBytes(path, header);
    v.StartDb(path);
    EXPECT_EQ(v.RecordCount(), 0);
    v.StopDb();
    WriteBytes(path, header + std::string("\0x     ", 7) + std::string("\x01y     ", 7));
    v.StartDb(path);
    EXPECT_EQ(v.RecordCount(), 2);
    v.MoveLast();
    EXPECT_EQ(v.Deleted, True);
    EXPECT_EQ(v.Field("k"), Variant(std::string("y")));
    v.StopDb();
    v.KillDB(path);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Each distinct header is decoded once per process: a table whose header another program
// rewrote in place (same file, same length or not) is opened with its new fields, and one whose
// header it damaged or cut is refused, not read through what an earlier open decoded.
TEST_F(SharedTable, AHeaderRewrittenByAnotherProgramIsReadAsItIsNow) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"abcdef"});  // k of 6
    v.StopDb();
    const std::string antes = ReadBytes(path);
    Velmor outra;
    const std::string larga = MakeTable(outra, "other.vlm", {{"kk", 0, 3}, {"m", 0, 3}});
    outra.AddNew();
    outra.Field("kk", std::string("xyz"));
    outra.Field("m", std::string("uvw"));
    outra.StopDb();

    WriteBytes(path, ReadBytes(larga));  // in place: the same file, another header
    v.StartDb(path);
    EXPECT_EQ(v.FieldCount(), 3);
    EXPECT_EQ(v.FieldName(int16_t{2}), "KK");
    v.MoveFirst();
    EXPECT_EQ(v.Field("m"), Variant(std::string("uvw")));
    EXPECT_VELMOR_ERROR(v.Field("k"), 93);
    v.StopDb();

    std::string damaged = antes;
    damaged[6] = 'X';  // the signature
    WriteBytes(path, damaged);
    EXPECT_VELMOR_ERROR(v.StartDb(path), 321);
    WriteBytes(path, antes.substr(0, antes.size() - 7 - 20));  // cut inside the header
    EXPECT_VELMOR_ERROR(v.StartDb(path), 321);

    WriteBytes(path, antes);
    v.StartDb(path);
    v.MoveFirst();
    EXPECT_EQ(v.Field("k"), Variant(std::string("abcdef")));
    EXPECT_EQ(v.FieldCount(), 2);
}

TEST_F(SharedTable, APartialRecordAnotherProgramLeftWhileTheTableIsOpenIsOverwritten) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"a", "b"});  // R = 7
    std::ofstream(path, std::ios::binary | std::ios::app) << std::string("\0xyz", 4);
    v.AddNew();
    v.Field("k", std::string("c"));
    EXPECT_EQ(v.Record(), 2);
    EXPECT_EQ(ReadBytes(path).size(), 168u + 3 * 7);
    EXPECT_EQ(ReadBytes(path).substr(168 + 2 * 7), std::string("\0c     ", 7));
}

// Another program's append as the kernel carries it out when the record crosses a page: the
// file's length grows by the part copied first and by the rest a moment later, and a write of
// anyone else at the end waits until it is done. The other program here writes the two parts
// itself; the seam stands for that wait, letting this program change the end only once the
// other record is whole and one more is appended behind it.
namespace otherprogram {
int fd = -1;
std::string rest;  // what it has still to write when this program's append gets there
bool failed = false;
void Finishes() {
    if (!rest.empty()) failed |= write(fd, rest.data(), rest.size()) != ssize_t(rest.size());
    rest.clear();
}

// The seam set while it lives.
class Holds {
  public:
    Holds() : was_(velmor::testing::SetBeforeEndChange(&Finishes)) {}
    ~Holds() { velmor::testing::SetBeforeEndChange(was_); }
    Holds(const Holds&) = delete;
    Holds& operator=(const Holds&) = delete;

  private:
    velmor::testing::BeforeWrite was_;
};
}  // namespace otherprogram

TEST_F(SharedTable, AnAppendAnotherProgramHasHalfDoneIsCutOnlyIfItStaysHalfDone) {
    const auto record = [](const std::string& k) {
        return std::string(1, '\0') + k + std::string(6 - k.size(), ' ');
    };
    struct Case {
        const char* what;
        bool openedBefore;  // this program opened the table before the other one began
        bool finished;      // the other program ends its append (and adds one more)
        const char* keys;   // the records the table holds at the end, one letter each
    };
    const Case cases[] = {
        {"half done when the table was opened, ended before this append", false, true, "abcde"},
        {"begun while the table was open, ended before this append", true, true, "abcde"},
        {"left half done for good: its program failed", false, false, "abe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Velmor v;
        const std::string path = MakeKeyTable(v, {"a", "b"});  // R = 7
        v.StopDb();
        const std::string header = ReadBytes(path).substr(0, 168);
        if (c.openedBefore) v.StartDb(path);
        otherprogram::fd = open(path.c_str(), O_WRONLY | O_APPEND);
        ASSERT_GE(otherprogram::fd, 0);
        ASSERT_EQ(write(otherprogram::fd, record("c").data(), 3), 3);
        otherprogram::rest = c.finished ? record("c").substr(3) + record("d") : "";
        if (!c.openedBefore) v.StartDb(path);
        {
            const otherprogram::Holds seam;
            v.AddNew();
            v.Field("k", std::string("e"));
        }
        close(otherprogram::fd);
        EXPECT_FALSE(otherprogram::failed);

        std::string expected = header;
        for (const char* k = c.keys; *k; ++k) expected += record(std::string(1, *k));
        EXPECT_EQ(ReadBytes(path), expected);
        EXPECT_EQ(v.Record(), static_cast<int32_t>(std::strlen(c.keys)) - 1);
        v.StopDb();
        v.KillDB(path);
    }
}

TEST_F(SharedTable, AnAppendTheDiskRefusesLeavesTheTableAsItWas) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"a", "b"});
    const std::string before = ReadBytes(path);
    {
        FileSizeLimit full(before.size() + 3);
        EXPECT_VELMOR_ERROR(v.AddNew(), 61);
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(v.RecordCount(), 2);
    v.AddNew();
    EXPECT_EQ(v.Record(), 2);
    EXPECT_EQ(ReadBytes(path).size(), before.size() + 7);
}

// Appends records tagged with one letter and their number, 0 to count - 1, after the
// pipe says go; the exit status tells the parent whether every call succeeded.
[[noreturn]] void AppendInChild(const std::string& path, char tag, int count, int go) {
    int status = 0;
    try {
        char byte;
        if (read(go, &byte, 1) < 0) status = 2;
        Velmor v;
        v.StartDb(path);
        for (int i = 0; i < count; ++i) {
            v.AddNew();
            v.Field("k", tag + std::to_string(i));
        }
        v.StopDb();
    } catch (...) {
        status = 1;
    }
    _exit(status);
}

TEST_F(SharedTable, TwoProgramsAppendingAtOnceLoseNoRecord) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {});
    v.StopDb();
    constexpr int kEach = 10000;
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (char tag : {'A', 'B'}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(go[1]);
            AppendInChild(path, tag, kEach, go[0]);
        }
        children.push_back(child);
    }
    close(go[0]);
    close(go[1]);  // both start now
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    EXPECT_EQ(ReadBytes(path).size(), 168u + 2 * kEach * 7);
    v.StartDb(path);
    ASSERT_EQ(v.RecordCount(), 2 * kEach);
    std::set<std::string> seen;
    v.MoveFirst();
    for (int i = 0; i < 2 * kEach; ++i) {
        EXPECT_EQ(v.Deleted, False);
        seen.insert(std::get<std::string>(v.Field("k")));
        if (!v.EOF_) v.MoveNext();
    }
    std::vector<std::string> missing;
    for (char tag : {'A', 'B'})
        for (int i = 0; i < kEach; ++i)
            if (!seen.count(tag + std::to_string(i))) missing.push_back(tag + std::to_string(i));
    EXPECT_EQ(missing.size(), 0u) << "first missing: " << (missing.empty() ? "" : missing[0]);
}

}  // namespace
}  // namespace enginetest
