// A table sorted or compacted by one program while another has it open: no record of
// either is lost, the other program's cursor follows the new table, and a rewrite never
// comes between an append and the writes that fill the new record.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "EngineFixture.h"

namespace enginetest {
namespace {

enum class Rewrite { Sort, Compact };

int16_t RunRewrite(Velmor& v, const std::string& path, Rewrite how) {
    return how == Rewrite::Sort ? v.SortDB(path, "k") : v.CompactDB(path);
}

// A child process running body, which gives its exit status; one that fails exits with 255.
template <class Body>
pid_t Spawn(Body&& body) {
    const pid_t child = fork();
    if (child != 0) return child;
    int status = 255;
    try {
        status = body();
    } catch (...) {
    }
    _exit(status);
}

int ExitStatus(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

bool ExitedWell(pid_t child) {
    return ExitStatus(child) == 0;
}

ino_t InodeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// One end of a pipe each way between processes that are told when to begin or stop.
class Signal {
  public:
    Signal() {
        if (pipe(ends_) != 0) ends_[0] = ends_[1] = -1;
    }
    ~Signal() {
        for (int fd : ends_)
            if (fd >= 0) close(fd);
    }
    void Give() {
        if (ends_[1] >= 0) close(ends_[1]);
        ends_[1] = -1;
    }
    // Waits until every process has given it, this one included.
    void Await() {
        Give();
        char byte;
        while (read(ends_[0], &byte, 1) > 0) {
        }
    }
    // Whether every process has given it, this one included.
    bool Given() {
        Give();
        pollfd p{ends_[0], POLLIN, 0};
        return poll(&p, 1, 0) > 0;
    }

  private:
    int ends_[2];
};

// A record names itself twice: k (its tag and number) and n (the number alone), written
// by two calls, so a write that landed in another record shows as a mismatch.
void AppendRecord(Velmor& v, char tag, int number) {
    v.AddNew();
    v.Field("k", tag + std::to_string(100000 + number));
    v.Field("n", std::to_string(number));
}

class RewriteByAnotherProgram : public EngineTest {
  protected:
    std::string MakeTable(Velmor& v) {
        return EngineTest::MakeTable(v, "shared.vlm", {{"k", 0, 8}, {"n", 0, 6}});
    }

    // How many records of each tag the table holds, each checked whole and live; a
    // record torn, flagged or found twice, or a table of the wrong length, counts as '!'.
    std::map<char, int> Census(const std::string& path) {
        Velmor r;
        r.StartDb(path);
        std::map<char, int> count;
        std::set<std::string> seen;
        const int32_t records = r.RecordCount();
        if (records > 0) r.MoveFirst();
        for (int32_t i = 0; i < records; ++i) {
            const std::string k = std::get<std::string>(r.Field("k"));
            const std::string n = std::get<std::string>(r.Field("n"));
            const bool whole = k.size() == 7 && k.substr(1) == std::to_string(100000 + Number(n));
            ++count[!whole || r.Deleted || !seen.insert(k).second ? '!' : k[0]];
            if (!r.EOF_) r.MoveNext();
        }
        if (std::filesystem::file_size(path) != 6 + 54 * 4 + uintmax_t{15} * records) ++count['!'];
        return count;
    }

    static int Number(const std::string& digits) {
        int n = 0;
        for (char d : digits) n = d >= '0' && d <= '9' ? n * 10 + (d - '0') : -1000000;
        return digits.empty() ? -1000000 : n;
    }
};

TEST_F(RewriteByAnotherProgram, LosesNoRecordOfAProgramAppendingMeanwhile) {
    struct Case {
        const char* what;
        Rewrite how;
        int records;
        std::chrono::milliseconds pause;
    };
    using std::chrono::milliseconds;
    const Case cases[] = {
        {"one at a time, sorted", Rewrite::Sort, 40, milliseconds(10)},
        {"one at a time, compacted", Rewrite::Compact, 40, milliseconds(10)},
        {"in bulk, sorted", Rewrite::Sort, 5000, milliseconds(0)},
        {"in bulk, compacted", Rewrite::Compact, 5000, milliseconds(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Velmor v;
        const std::string path = MakeTable(v);
        v.StopDb();
        Signal started, appended;
        // Each round appends a record of its own and a flagged one, so that every sort and
        // every compact really rewrites the table.
        const pid_t rewriter = Spawn([&] {
            Velmor w;
            for (int round = 0; round < 3 || !appended.Given(); ++round) {
                w.StartDb(path);
                AppendRecord(w, 'B', round);
                AppendRecord(w, 'X', round);
                w.Delete();
                w.StopDb();
                RunRewrite(w, path, c.how);
                if (round == 0) started.Give();
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(5));  // sorts come often, not back to back
            }
            return 0;
        });
        // Exits with the number of times it found the table replaced between two appends.
        const pid_t appender = Spawn([&] {
            started.Await();
            Velmor a;
            a.StartDb(path);
            int replaced = 0;
            for (int i = 0; i < c.records; ++i) {
                const ino_t was = InodeOf(path);
                AppendRecord(a, 'A', i);
                if (c.pause.count() > 0) std::this_thread::sleep_for(c.pause);
                replaced += InodeOf(path) != was;
            }
            a.StopDb();
            return std::min(replaced, 100);
        });
        started.Give();  // this process's copy of the pipe must not keep the children waiting
        const int replaced = ExitStatus(appender);
        appended.Give();
        EXPECT_TRUE(ExitedWell(rewriter));
        // The rewrites came in between the appends, not only before or after them.
        EXPECT_GE(replaced, 2);
        EXPECT_LE(replaced, 100);

        const auto census = Census(path);
        EXPECT_EQ(census.count('!'), 0u);
        EXPECT_EQ(census.count('X'), 0u);
        EXPECT_EQ(census.count('A') ? census.at('A') : 0, c.records);
        EXPECT_GE(census.count('B') ? census.at('B') : 0, 3);
        std::filesystem::remove(path);
    }
}

// The table of keys f e d c b a, with the records of c and a flagged when compacted.
class CursorAcrossARewrite : public RewriteByAnotherProgram {
  protected:
    std::string Prepare(Velmor& v, Rewrite how) {
        const std::string path = MakeTable(v);
        for (char k : std::string("fedcba")) {
            v.AddNew();
            v.Field("k", std::string(1, k));
            if (how == Rewrite::Compact && (k == 'c' || k == 'a')) v.Delete();
        }
        return path;
    }

    // Another program rewrites the table, and is done before this one goes on.
    void RewriteElsewhere(const std::string& path, Rewrite how) {
        const pid_t child = Spawn([&] {
            Velmor w;
            return RunRewrite(w, path, how) == True ? 0 : 1;
        });
        ASSERT_TRUE(ExitedWell(child));
    }
};

TEST_F(CursorAcrossARewrite, KeepsItsRecordNumberClampedAndMovesFromThere) {
    struct Case {
        const char* what;
        Rewrite how;
        int32_t at;
        void (Velmor::*move)();
        int32_t record;  // where the cursor lands in the new table
        const char* key;
        int16_t eof;
    };
    // Sorted: a b c d e f. Compacted: f e d b.
    const Case cases[] = {
        {"sorted, next", Rewrite::Sort, 2, &Velmor::MoveNext, 3, "d", False},
        {"sorted, previous", Rewrite::Sort, 2, &Velmor::MovePrevious, 1, "b", False},
        {"sorted, first", Rewrite::Sort, 4, &Velmor::MoveFirst, 0, "a", False},
        {"compacted, next past the new end", Rewrite::Compact, 4, &Velmor::MoveNext, 3, "b", True},
        {"compacted, previous from past the new end", Rewrite::Compact, 5, &Velmor::MovePrevious, 2,
         "d", False},
        {"compacted, last", Rewrite::Compact, 1, &Velmor::MoveLast, 3, "b", True},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Velmor v;
        const std::string path = Prepare(v, c.how);
        v.Record(c.at);
        const Variant before = v.Field("k");
        RewriteElsewhere(path, c.how);
        // Until it moves, the cursor reads the record it stands on as it was.
        EXPECT_EQ(v.Field("k"), before);
        (v.*c.move)();
        EXPECT_EQ(v.Record(), c.record);
        EXPECT_EQ(v.Field("k"), Variant(std::string(c.key)));
        EXPECT_EQ(v.EOF_, c.eof);
        EXPECT_EQ(v.Deleted, False);
        EXPECT_EQ(v.RecordCount(), c.how == Rewrite::Sort ? 6 : 4);
        v.StopDb();
        std::filesystem::remove(path);
    }
}

TEST_F(CursorAcrossARewrite, AWriteToARecordChosenBeforeFailsAndAnAppendGoesToTheNewTable) {
    Velmor v;
    const std::string path = Prepare(v, Rewrite::Sort);
    v.Record(0);  // f, which the sort moves to the end
    RewriteElsewhere(path, Rewrite::Sort);
    const std::string sorted = ReadBytes(path);
    EXPECT_VELMOR_ERROR(v.Field("n", std::string("1")), 62);
    EXPECT_VELMOR_ERROR(v.Delete(), 62);
    EXPECT_EQ(ReadBytes(path), sorted);

    v.MoveLast();
    v.Field("n", std::string("last"));
    v.AddNew();
    v.Field("k", std::string("g"));
    v.StopDb();
    Velmor r;
    r.StartDb(path);
    ASSERT_EQ(r.RecordCount(), 7);
    r.Record(5);
    EXPECT_EQ(r.Field("k"), Variant(std::string("f")));
    EXPECT_EQ(r.Field("n"), Variant(std::string("last")));
    r.MoveLast();
    EXPECT_EQ(r.Field("k"), Variant(std::string("g")));
}

TEST_F(CursorAcrossARewrite, AnAppendFollowsTheNewTableBeforeItsFirstMove) {
    Velmor v;
    const std::string path = Prepare(v, Rewrite::Compact);
    v.StopDb();
    v.StartDb(path);
    RewriteElsewhere(path, Rewrite::Compact);
    v.AddNew();
    v.Field("k", std::string("g"));
    EXPECT_EQ(v.Record(), 4);
    v.StopDb();
    EXPECT_EQ(std::filesystem::file_size(path), 6 + 54 * 4 + 5u * 15);
}

TEST_F(RewriteByAnotherProgram, WaitsForAWriterStillOnTheRecordItWrote) {
    Velmor v;
    const std::string path = MakeTable(v);
    for (char k : std::string("cba")) {
        v.AddNew();
        v.Field("k", std::string(1, k));
    }
    v.MoveFirst();
    v.Field("n", std::string("seen"));  // the cursor stays on the record it wrote
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    const pid_t sorter = Spawn([&] {
        Velmor w;
        return w.SortDB(path, "k") == True ? 0 : 1;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int status = 0;
    EXPECT_EQ(waitpid(sorter, &status, WNOHANG), 0);  // still waiting
    struct stat during {};
    ASSERT_EQ(stat(path.c_str(), &during), 0);
    EXPECT_EQ(during.st_ino, before.st_ino);

    v.Field("k", std::string("d"));  // the same record, still this program's to write
    v.MoveNext();                    // leaves it: the sort may go on
    EXPECT_TRUE(ExitedWell(sorter));
    v.StopDb();
    v.StartDb(path);
    v.MoveLast();
    EXPECT_EQ(v.Field("k"), Variant(std::string("d")));
    EXPECT_EQ(v.Field("n"), Variant(std::string("seen")));
}

}  // namespace
}  // namespace enginetest
