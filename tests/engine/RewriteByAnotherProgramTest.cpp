// A table sorted or compacted by one program while another has it open: no record of
// either is lost, the other program's cursor follows the new table, and a rewrite never
// comes between an append and the writes that fill the new record.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <set>
#include <utility>

#include "EngineFixture.h"
#include "WriteSeam.h"
#include "support/OrdemNoDisco.h"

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

// Which file the path names: its inode number and the moment the file was made. The number
// alone is no identity here: a rewrite that frees a file and the next that makes one may
// give the new file the number of the old, and a rewrite would then go unseen.
std::pair<uint64_t, std::pair<int64_t, uint32_t>> FileAt(const std::string& path) {
    struct statx st {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &st) != 0) return {};
    return {st.stx_ino, {st.stx_btime.tv_sec, st.stx_btime.tv_nsec}};
}

// Two pipes between the program that appends and the one that rewrites: the appender hands
// the rewriter a turn, the rewriter says when its round is done. Each side closes the ends it
// does not use, so that the rewriter finds the turns at an end once the appender is gone.
class Turns {
  public:
    Turns() {
        if (pipe(go_) != 0 || pipe(done_) != 0) ADD_FAILURE() << "no pipe";
    }
    ~Turns() { CloseAll(); }
    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;

    void BeRewriter() {
        Close(go_[1]);
        Close(done_[0]);
    }
    void BeAppender() {
        Close(go_[0]);
        Close(done_[1]);
    }
    void CloseAll() {
        for (int* fd : {&go_[0], &go_[1], &done_[0], &done_[1]}) Close(*fd);
    }

    void Hand() { Put(go_[1]); }
    bool AwaitTurn() { return Take(go_[0]); }  // false once the appender is gone
    void Done() { Put(done_[1]); }
    bool AwaitDone() { return Take(done_[0]); }  // false once the rewriter is gone

  private:
    static void Close(int& fd) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
    static void Put(int fd) {
        const char byte = 't';
        while (write(fd, &byte, 1) < 0 && errno == EINTR) {
        }
    }
    static bool Take(int fd) {
        char byte;
        ssize_t n;
        do {
            n = read(fd, &byte, 1);
        } while (n < 0 && errno == EINTR);
        return n == 1;
    }

    int go_[2] = {-1, -1};
    int done_[2] = {-1, -1};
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
    // The appender appends its records in stretches of `every`. At the start of each stretch
    // but the first and the last it hands the rewriter a turn, and at its end it leaves the
    // record it wrote and waits until the rewriter's round is done: each such round's rewrite
    // comes after the appends before the stretch and before those after it, wherever among
    // the stretch's own appends it falls.
    struct Case {
        const char* what;
        Rewrite how;
        int records;
        int every;
    };
    const Case cases[] = {
        {"one at a time, sorted", Rewrite::Sort, 40, 1},
        {"one at a time, compacted", Rewrite::Compact, 40, 1},
        {"in bulk, sorted", Rewrite::Sort, 5000, 1000},
        {"in bulk, compacted", Rewrite::Compact, 5000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Velmor v;
        const std::string path = MakeTable(v);
        v.StopDb();
        Turns turns;
        // Each round appends a record of its own and a flagged one, so that every sort and
        // every compact really rewrites the table. The first round comes before any append,
        // each later one on a turn the appender hands it.
        const pid_t rewriter = Spawn([&] {
            turns.BeRewriter();
            Velmor w;
            int round = 0;
            do {
                w.StartDb(path);
                AppendRecord(w, 'B', round);
                AppendRecord(w, 'X', round);
                w.Delete();
                w.StopDb();
                RunRewrite(w, path, c.how);
                ++round;
                turns.Done();
            } while (turns.AwaitTurn());
            return 0;
        });
        // Exits with the number of times it found the table replaced between two appends.
        const pid_t appender = Spawn([&] {
            turns.BeAppender();
            if (!turns.AwaitDone()) return 200;
            Velmor a;
            a.StartDb(path);
            const int stretches = c.records / c.every;
            int replaced = 0;
            auto last = FileAt(path);
            for (int i = 0; i < c.records; ++i) {
                const int stretch = i / c.every;
                const bool turn = stretch > 0 && stretch < stretches - 1;
                if (turn && i % c.every == 0) turns.Hand();
                AppendRecord(a, 'A', i);
                const auto now = FileAt(path);
                replaced += now != last;
                last = now;
                if (turn && (i + 1) % c.every == 0) {
                    a.MoveFirst();  // leaves the record: the rewrite need not wait for it
                    if (!turns.AwaitDone()) return 200;
                }
            }
            a.StopDb();
            return std::min(replaced, 100);
        });
        turns.CloseAll();  // only the two programs hold the pipes now
        const int replaced = ExitStatus(appender);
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

// The rewriting program's flush of the folder fails once the new table is in place: its rewrite
// fails, and this program follows the new table all the same, so that what it appends next goes
// to the table its name leads to.
TEST_F(CursorAcrossARewrite, FollowsANewTableWhoseFolderCouldNotBeFlushed) {
    JOV_PRECISA_FALHA_INJETADA();
    Velmor v;
    const std::string path = Prepare(v, Rewrite::Compact);
    v.Record(0);
    const jov::test::ExecucaoComFalha r = jov::test::ExecutaComDescargaDePastaFalhando(1, EIO, [&] {
        try {
            Velmor w;
            w.CompactDB(path);
        } catch (const velmor::VelmorError& e) {
            return e.Number == velmor::err::DeviceIo;
        }
        return false;
    });
    ASSERT_EQ(r.fim, jov::test::FimDaExecucao::Concluida);
    EXPECT_TRUE(r.falhou);
    v.MoveFirst();
    EXPECT_EQ(v.RecordCount(), 4);
    v.AddNew();
    v.Field("k", std::string("z"));
    v.StopDb();
    Velmor reader;
    reader.StartDb(path);
    EXPECT_EQ(reader.RecordCount(), 5);
    reader.MoveLast();
    EXPECT_EQ(reader.Field("k"), Variant(std::string("z")));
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

// Where a rewrite tells that it has reached its wait for the writers: a pipe to the test.
namespace rewritewait {
int told = -1;
void Tell() {
    const char byte = 'w';
    while (write(told, &byte, 1) < 0 && errno == EINTR) {
    }
}
}  // namespace rewritewait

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
    int waiting[2];
    ASSERT_EQ(pipe(waiting), 0);
    const pid_t sorter = Spawn([&] {
        close(waiting[0]);
        rewritewait::told = waiting[1];
        velmor::testing::SetBeforeRewriteWait(&rewritewait::Tell);
        Velmor w;
        return w.SortDB(path, "k") == True ? 0 : 1;
    });
    close(waiting[1]);
    char byte = 0;
    ASSERT_EQ(read(waiting[0], &byte, 1), 1);  // the sort has come to its wait
    close(waiting[0]);

    v.Field("k", std::string("d"));  // the same record, still this program's to write
    int status = 0;
    EXPECT_EQ(waitpid(sorter, &status, WNOHANG), 0);  // still waiting
    struct stat during {};
    ASSERT_EQ(stat(path.c_str(), &during), 0);
    EXPECT_EQ(during.st_ino, before.st_ino);

    v.MoveNext();  // leaves it: the sort may go on
    EXPECT_TRUE(ExitedWell(sorter));
    v.StopDb();
    v.StartDb(path);
    v.MoveLast();
    EXPECT_EQ(v.Field("k"), Variant(std::string("d")));
    EXPECT_EQ(v.Field("n"), Variant(std::string("seen")));
}

}  // namespace
}  // namespace enginetest
