// SortDB and CompactDB: the orders, the progress events, the errors, and that the table
// is never lost, not even when the process dies half-way.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "EngineFixture.h"

namespace enginetest {
namespace {

class SortCompact : public EngineTest {
  protected:
    // The values of field k in file order.
    std::vector<std::string> Keys(const std::string& path) {
        Velmor r;
        r.StartDb(path);
        std::vector<std::string> keys;
        for (int32_t i = 0; i < r.RecordCount(); ++i) {
            r.Record(i);
            keys.push_back(velmor::ToText(r.Field("k")));
        }
        return keys;
    }

    // The files of the test folder: a replacement left behind would show here.
    size_t FilesInFolder() {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
    }
};

TEST_F(SortCompact, CompactKeepsLiveRecordsInFileOrderByteForByte) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"a", "b", "c", "d"});
    v.Record(1);
    v.Delete();
    v.Record(3);
    v.Delete();
    v.StopDb();
    std::string before = ReadBytes(path);
    before.replace(0, 4, "\x78\x56\x34\x12");  // the reserved integer is kept as it is
    WriteBytes(path, before);
    EXPECT_EQ(v.CompactDB(" " + path + " "), True);
    EXPECT_EQ(ReadBytes(path),
              before.substr(0, 168) + before.substr(168, 7) + before.substr(168 + 14, 7));
    EXPECT_EQ(v.DBOpen, False);
    EXPECT_VELMOR_ERROR(v.RecordCount(), 52);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SortCompact, EveryRecordFlaggedLeavesTheHeaderAlone) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"a", "b"});
    v.Record(0);
    v.Delete();
    v.Record(1);
    v.Delete();
    v.StopDb();
    EXPECT_EQ(v.SortDB(path, "k"), True);
    EXPECT_EQ(ReadBytes(path).size(), 168u);
}

TEST_F(SortCompact, EmptyTableFailsWithDivisionByZeroAndStaysAsItWas) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {});
    v.StopDb();
    const std::string before = ReadBytes(path);
    EXPECT_VELMOR_ERROR(v.CompactDB(path), 11);
    EXPECT_VELMOR_ERROR(v.SortDB(path, "k"), 11);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(v.DBOpen, False);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SortCompact, TextKeysSortAscendingIgnoringCaseAndKeepEqualKeysInFileOrder) {
    Velmor v;
    MakeTable(v, "t.vlm", {{"k", 0, 6}, {"tag", 1}});
    const std::pair<const char*, int> rows[] = {{"B", 0},    {"a", 1}, {"C", 2}, {"b", 3},
                                                {"\xe1", 4}, {"A", 5}, {"z", 6}};
    for (const auto& [k, tag] : rows) {
        v.AddNew();
        v.Field("k", std::string(k));
        v.Field("tag", tag);
    }
    v.StopDb();
    EXPECT_EQ(v.SortDB(PathOf("t.vlm"), "K"), True);
    v.StartDb(PathOf("t.vlm"));
    std::vector<int> tags;
    for (int32_t i = 0; i < v.RecordCount(); ++i) {
        v.Record(i);
        tags.push_back(std::get<int16_t>(v.Field("tag")));
    }
    EXPECT_EQ(tags, (std::vector<int>{1, 5, 0, 3, 2, 6, 4}));  // a A B b C z á
}

TEST_F(SortCompact, OtherKeysFollowTheSelectionSortExchanges) {
    Velmor v;
    const std::string path = MakeTable(v, "n.vlm", {{"k", 1}, {"d", 6}});
    for (int k : {3, 1, 3, 2}) {
        v.AddNew();
        v.Field("k", k);
    }
    v.StopDb();
    EXPECT_EQ(v.SortDB(path, "k"), True);
    EXPECT_EQ(Keys(path), (std::vector<std::string>{"1", "2", "3", "3"}));
    EXPECT_EQ(ReadBytes(path).size(), 6 + 54 * 4 + 4u * 11);

    // Dates sort by the day alone; two records of one day stay as the exchanges leave them.
    Velmor d;
    const std::string dates = MakeTable(d, "d.vlm", {{"when", 6}, {"k", 1}});
    const velmor::Date day = velmor::MakeDate(2012, 3, 10);
    const double at[] = {day.Days + 0.7, day.Days + 0.2, day.Days - 1};
    for (int i = 0; i < 3; ++i) {
        d.AddNew();
        d.Field("when", velmor::Date{at[i]});
        d.Field("k", i);
    }
    d.StopDb();
    d.SortDB(dates, "when");
    EXPECT_EQ(Keys(dates), (std::vector<std::string>{"2", "1", "0"}));
}

TEST_F(SortCompact, IntegerSortKeepsWhichRecordIsWhich) {
    Velmor v;
    const std::string path = MakeTable(v, "n.vlm", {{"k", 1}, {"tag", 0, 1}});
    const char* tags[] = {"a", "b", "c", "d"};
    int keys[] = {3, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        v.AddNew();
        v.Field("k", keys[i]);
        v.Field("tag", std::string(tags[i]));
    }
    v.StopDb();
    v.SortDB(path, "k");
    v.StartDb(path);
    std::string order;
    for (int32_t i = 0; i < 4; ++i) {
        v.Record(i);
        order += std::get<std::string>(v.Field("tag"));
    }
    EXPECT_EQ(order, "bdca");  // records 1, 3, 2, 0
}

TEST_F(SortCompact, FlagsStayAsTheWalkOverTheRecordsLeftThem) {
    // Records c/1, a/3, b/2 with the last one flagged.
    struct Case {
        const char* key;  // nullptr: compact
        int16_t bof, eof, deleted;
    };
    const Case cases[] = {
        {nullptr, False, True, True},  // MoveNext up to the last record
        {"k", True, False, True},      // then Record on the last one written: record 0
        {"n", False, False, True},     // record 1
    };
    for (const auto& c : cases) {
        Velmor v;
        const std::string path = MakeTable(v, "f.vlm", {{"k", 0, 2}, {"n", 1}});
        const std::pair<const char*, int> rows[] = {{"c", 1}, {"a", 3}, {"b", 2}};
        for (const auto& [k, n] : rows) {
            v.AddNew();
            v.Field("k", std::string(k));
            v.Field("n", n);
        }
        v.Delete();
        v.StopDb();
        v.BOF = c.bof ? False : True;
        v.EOF_ = c.eof ? False : True;
        v.Deleted = c.deleted ? False : True;
        EXPECT_EQ(c.key ? v.SortDB(path, c.key) : v.CompactDB(path), True);
        const std::string what = c.key ? c.key : "compact";
        EXPECT_EQ(v.BOF, c.bof) << what;
        EXPECT_EQ(v.EOF_, c.eof) << what;
        EXPECT_EQ(v.Deleted, c.deleted) << what;
        std::filesystem::remove(path);
    }
}

// A table whose rewrite would give back its own bytes is left as it is, file and all;
// any other comes out as the rules make it: the header, then the live records in the
// new order, and nothing of a partial record at the end.
TEST_F(SortCompact, ATableThatWouldComeOutTheSameIsNotReplaced) {
    struct Case {
        const char* what;
        const char* sortField;  // nullptr: compact
        std::vector<std::pair<std::string, int>> records;
        std::vector<int> flagged;
        std::string partial;     // bytes of a record cut short, after the last one
        std::vector<int> order;  // the records of the new table, by their old number
    };
    const Case cases[] = {
        {"compact, nothing flagged", nullptr, {{"b", 1}, {"a", 2}, {"c", 3}}, {}, "", {0, 1, 2}},
        {"compact, a record flagged", nullptr, {{"a", 1}, {"b", 2}, {"c", 3}}, {1}, "", {0, 2}},
        {"compact, a partial record at the end", nullptr, {{"a", 1}, {"b", 2}}, {}, "Pab", {0, 1}},
        {"text key in order, equal keys in any case",
         "k",
         {{"a", 3}, {"A", 1}, {"b", 2}, {"b", 0}},
         {},
         "",
         {0, 1, 2, 3}},
        {"text key out of order", "k", {{"b", 1}, {"a", 2}, {"c", 3}}, {}, "", {1, 0, 2}},
        {"text key in order, the last record flagged",
         "k",
         {{"a", 1}, {"b", 2}, {"c", 3}},
         {2},
         "",
         {0, 1}},
        {"text key in order, a partial record at the end",
         "k",
         {{"a", 1}, {"b", 2}},
         {},
         "P",
         {0, 1}},
        {"integer key in order, equal keys",
         "n",
         {{"x", 1}, {"y", 2}, {"z", 2}, {"w", 5}},
         {},
         "",
         {0, 1, 2, 3}},
        {"integer key out of order",
         "n",
         {{"x", 3}, {"y", 1}, {"z", 3}, {"w", 2}},
         {},
         "",
         {1, 3, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Velmor v;
        const std::string path = MakeTable(v, "t.vlm", {{"k", 0, 3}, {"n", 1}});
        for (const auto& [k, n] : c.records) {
            v.AddNew();
            v.Field("k", k);
            v.Field("n", n);
        }
        for (int r : c.flagged) {
            v.Record(r);
            v.Delete();
        }
        v.StopDb();
        if (!c.partial.empty()) std::ofstream(path, std::ios::binary | std::ios::app) << c.partial;
        const std::string before = ReadBytes(path);
        const size_t header = 6 + 54 * 4, length = 6;
        std::string expected = before.substr(0, header);
        for (int r : c.order) expected += before.substr(header + r * length, length);
        struct stat was {};
        ASSERT_EQ(stat(path.c_str(), &was), 0);

        EXPECT_EQ(c.sortField ? v.SortDB(path, c.sortField) : v.CompactDB(path), True);
        EXPECT_EQ(ReadBytes(path), expected);
        struct stat now {};
        ASSERT_EQ(stat(path.c_str(), &now), 0);
        // Left alone: the same file, not written to since.
        const bool untouched = now.st_ino == was.st_ino &&
                               now.st_mtim.tv_nsec == was.st_mtim.tv_nsec &&
                               now.st_mtim.tv_sec == was.st_mtim.tv_sec;
        EXPECT_EQ(untouched, expected == before);
        EXPECT_EQ(FilesInFolder(), 1u);
        EXPECT_EQ(v.DBOpen, False);
        std::filesystem::remove(path);
    }
}

TEST_F(SortCompact, ProgressEvents) {
    Velmor v;
    const std::string four = MakeKeyTable(v, {"d", "c", "b", "a"});
    v.StopDb();
    std::vector<int16_t> events;
    v.ProgressChange = [&events](int16_t value) { events.push_back(value); };
    v.CompactDB(four);
    EXPECT_EQ(events, (std::vector<int16_t>{25, 50, 75, 100}));
    events.clear();
    v.SortDB(four, "k");
    EXPECT_EQ(events, (std::vector<int16_t>{12, 25, 38, 50}));  // a text key: reading pass only

    Velmor big;
    const std::string path = MakeTable(big, "big.vlm", {{"k", 1}});
    for (int i = 0; i < 200; ++i) {
        big.AddNew();
        big.Field("k", 200 - i);
    }
    big.StopDb();
    events.clear();
    v.CompactDB(path);
    std::vector<int16_t> everyPercent;
    for (int16_t p = 1; p <= 100; ++p) everyPercent.push_back(p);
    EXPECT_EQ(events, everyPercent);
    events.clear();
    v.SortDB(path, "k");
    EXPECT_TRUE(events.empty());  // no event for a key that is not text
}

TEST_F(SortCompact, Errors) {
    Velmor v;
    const std::string path = MakeTable(v, "t.vlm", {{"k", 0, 4}, {"none", 8}});
    v.AddNew();
    v.StopDb();
    const std::string before = ReadBytes(path);

    v.StartDb(path);
    EXPECT_VELMOR_ERROR(v.CompactDB(path), 55);
    EXPECT_EQ(v.DBOpen, False);  // the failure closes the control's table
    v.StartDb(PathOf("t.vlm"));
    EXPECT_VELMOR_ERROR(v.SortDB("elsewhere.vlm", "k"), 55);
    EXPECT_EQ(v.DBOpen, False);

    const auto e = ErrorOf([&] { v.SortDB(path, "nope"); });
    EXPECT_EQ(e.Number, 93);
    EXPECT_EQ(e.Source, "Velmor");
    EXPECT_EQ(e.Description, "Invalid pattern string");  // raised again with the standard text
    EXPECT_EQ(v.DBOpen, False);
    EXPECT_VELMOR_ERROR(v.SortDB(path, "none"), 5);
    EXPECT_VELMOR_ERROR(v.CompactDB(PathOf("missing.vlm")), 53);
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing.vlm")));
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SortCompact, ATableOpenInAnotherControlIsNotRewritten) {
    Velmor other, v;
    const std::string path = MakeKeyTable(other, {"b", "a"});
    EXPECT_VELMOR_ERROR(v.SortDB(path, "k"), 75);
    EXPECT_VELMOR_ERROR(v.CompactDB(path), 75);
    other.StopDb();
    EXPECT_EQ(v.SortDB(path, "k"), True);
    EXPECT_EQ(Keys(path), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SortCompact, AFailedWriteKeepsTheOldTableWholeAndLeavesNoTemporaryFile) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {});
    for (int i = 0; i < 2000; ++i) {
        v.AddNew();
        v.Field("k", std::to_string(i % 7));
    }
    v.Delete();  // so that the compact too has a new table to write
    v.StopDb();
    const std::string before = ReadBytes(path);
    {
        FileSizeLimit full(4096);  // the new table would be about 14 KB
        EXPECT_VELMOR_ERROR(v.SortDB(path, "k"), 61);
        EXPECT_VELMOR_ERROR(v.CompactDB(path), 61);
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(FilesInFolder(), 1u);
    EXPECT_EQ(v.DBOpen, False);
}

TEST_F(SortCompact, ProcessKilledDuringACompactLeavesTheOldTableOrTheNewOne) {
    // A large table with every third record flagged, written straight in its format.
    Velmor v;
    const std::string path = MakeTable(v, "big.vlm", {{"k", 0, 49}});
    v.StopDb();
    const std::string header = ReadBytes(path);
    const size_t records = 600000, length = 50;
    std::string old = header, compacted = header;
    old.reserve(header.size() + records * length);
    for (size_t i = 0; i < records; ++i) {
        std::string record(1, i % 3 == 0 ? '\x01' : '\0');
        std::string key = std::to_string(i);
        record += key + std::string(length - 1 - key.size(), ' ');
        old += record;
        if (i % 3 != 0) compacted += record;
    }
    // The child is killed the moment its new table would grow past the given share of its
    // size: the file size limit stops that write, and the signal the write raises ends the
    // process there as abruptly as a kill from outside. Past the whole size it is not stopped.
    for (double share : {0.0, 0.1, 0.5, 0.9, 2.0}) {
        SCOPED_TRACE(share);
        WriteBytes(path, old);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            signal(SIGXFSZ, [](int) { raise(SIGKILL); });
            struct rlimit limit {};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(share * static_cast<double>(compacted.size()));
            if (share < 1) setrlimit(RLIMIT_FSIZE, &limit);
            Velmor c;
            c.CompactDB(path);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_EQ(killed, share < 1);
        // Killed before its new table was whole, it leaves the old one as it was.
        const std::string after = ReadBytes(path);
        EXPECT_TRUE(after == (killed ? old : compacted))
            << "a table of " << after.size() << " bytes";
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path() != path) std::filesystem::remove(entry.path());
    }
}

}  // namespace
}  // namespace enginetest
