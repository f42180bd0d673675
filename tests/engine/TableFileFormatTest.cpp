// The table file's bytes: the header written by a definition, and headers the engine
// must refuse.

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <set>

#include "EngineFixture.h"

namespace enginetest {
namespace {

// Header names are padded with blanks to 50 bytes, and text values are padded to their field's
// width.
std::string Blanks(size_t n) {
    return std::string(n, ' ');
}

// The header of the table num_cpf_resp_jov (text 11), num_senha (text 7), written out
// by hand from the format: reserved 0, E = 4, signature, DELETED, the two fields.
std::string GoldenCpfSenhaHeader() {
    using namespace std::string_literals;
    // Layout: 4 reserved bytes, then the entry count as 2 bytes little-endian (4: the signature,
    // DELETED and the two fields), then one 54-byte entry each: a 50-byte name followed by type
    // and width as 2 bytes each. DELETED is type 7 of width 1, text is type 0, and the signature
    // entry carries 0 and 0. The total is 6 + 4 × 54 = 222 bytes.
    return "\0\0\0\0"s + "\x04\0"s                                  //
           + "VELMOROCX32-4RZ-05/20/98" + Blanks(26) + "\0\0\0\0"s  //
           + "DELETED" + Blanks(43) + "\x07\0\x01\0"s               //
           + "num_cpf_resp_jov" + Blanks(34) + "\0\0\x0b\0"s        //
           + "num_senha" + Blanks(41) + "\0\0\x07\0"s;
}

class TableFileFormat : public EngineTest {
  protected:
    // Every name in the test's folder, hidden ones included.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        // directory_iterator lists dot files as well, so a hidden temporary left behind would show
        // up here.
        for (const auto& e : std::filesystem::directory_iterator(dir))
            names.insert(e.path().filename().string());
        return names;
    }
};

TEST_F(TableFileFormat, CreateDbWritesTheHeaderByteForByte) {
    Velmor v;
    Define(v, {{"num_cpf_resp_jov", 0, 11}, {"num_senha", 0, 7}});
    // The blanks around the path are trimmed. A new table is its header alone (222 bytes, no
    // records), and DatabaseName records the trimmed path.
    EXPECT_EQ(v.CreateDb("  " + PathOf("senha.vlm") + " "), velmor::True);
    const std::string bytes = ReadBytes(PathOf("senha.vlm"));
    ASSERT_EQ(bytes.size(), 222u);
    EXPECT_EQ(bytes, GoldenCpfSenhaHeader());
    EXPECT_EQ(v.DatabaseName(), PathOf("senha.vlm"));
}

TEST_F(TableFileFormat, RecordsFollowTheHeaderAtTheirOffsets) {
    Velmor v;
    MakeTable(v, "senha.vlm", {{"num_cpf_resp_jov", 0, 11}, {"num_senha", 0, 7}});
    // 19 = 1 status byte + 11 + 7.
    EXPECT_EQ(v.RecordLength(), 19);
    v.AddNew();
    v.Field("num_cpf_resp_jov", std::string("12345678901"));
    v.Field("num_senha", std::string("abc"));
    v.AddNew();
    v.StopDb();
    const std::string bytes = ReadBytes(PathOf("senha.vlm"));
    ASSERT_EQ(bytes.size(), 222u + 2 * 19);
    // Records start right after the header, at 222 and 241 = 222 + 19. Each begins with status
    // byte 0, and text is padded with blanks: "abc" takes 7 bytes as "abc    ". The second record
    // got no values, so it is all blanks.
    EXPECT_EQ(bytes.substr(222, 19), std::string("\0", 1) + "12345678901" + "abc    ");
    EXPECT_EQ(bytes.substr(241, 19), std::string("\0", 1) + Blanks(18));
}

TEST_F(TableFileFormat, TableWithoutFieldsHoldsOnlyTheStatusByte) {
    Velmor v;
    v.StartCreate();
    v.CreateDb(PathOf("t.vlm"));
    // 114 = 6 + 2 × 54: only the signature and DELETED entries.
    EXPECT_EQ(ReadBytes(PathOf("t.vlm")).size(), 114u);
    v.StartDb(PathOf("t.vlm"));
    EXPECT_EQ(v.RecordLength(), 1);
    EXPECT_EQ(v.FieldCount(), 1);
}

TEST_F(TableFileFormat, EveryTypeTakesItsFixedWidth) {
    Velmor v;
    MakeTable(v, "t.vlm",
              {{"t", 0, 3},
               {"i", 1},
               {"l", 2},
               {"s", 3},
               {"d", 4},
               {"c", 5},
               {"dt", 6},
               {"b", 7, 30},
               {"n8", 8},
               {"n9", 9},
               {"last", 0, 2}});
    // Widths by position: DELETED 1, text 3 as given, then 2, 4, 4, 8, 8, 8 for types 1 to 6. Type
    // 7 ignores the 30 it was given and takes 1, and types 8 and 9 take 0. The sum is 41, the
    // record length.
    const int16_t widths[] = {1, 3, 2, 4, 4, 8, 8, 8, 1, 0, 0, 2};
    int32_t sum = 0;
    for (int16_t k = 1; k <= v.FieldCount(); ++k) {
        EXPECT_EQ(v.FieldLength(k), widths[k - 1]) << k;
        sum += widths[k - 1];
    }
    EXPECT_EQ(v.RecordLength(), sum);
    EXPECT_EQ(v.Fieldtype(std::string("b")), 7);
}

TEST_F(TableFileFormat, CreateDbOnAnExistingFileLeavesItUntouched) {
    WriteBytes(PathOf("t.vlm"), "keep me");
    Velmor v;
    Define(v, {{"a", 0, 2}});
    // An existing name is refused with 58 before anything is written, so the old contents survive.
    EXPECT_VELMOR_ERROR(v.CreateDb(PathOf("t.vlm")), 58);
    EXPECT_EQ(ReadBytes(PathOf("t.vlm")), "keep me");

    // A name taken by anything else is taken all the same: a link leading nowhere gets no file
    // made where it points.
    std::filesystem::create_symlink(PathOf("nowhere.vlm"), PathOf("link.vlm"));
    std::filesystem::create_directory(PathOf("folder.vlm"));
    for (const char* name : {"link.vlm", "folder.vlm"}) {
        SCOPED_TRACE(name);
        EXPECT_VELMOR_ERROR(v.CreateDb(PathOf(name)), 58);
    }
    // The dangling link's target was not created and the folder stayed empty. Entries also shows
    // that no temporary name is left.
    EXPECT_FALSE(std::filesystem::exists(PathOf("nowhere.vlm")));
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("folder.vlm")));
    EXPECT_EQ(Entries(), (std::set<std::string>{"t.vlm", "link.vlm", "folder.vlm"}));
}

TEST_F(TableFileFormat, CreatedFilesAreReadableByTheirOwnerOnly) {
    Velmor v;
    Define(v, {{"a", 0, 2}});
    v.CreateDb(PathOf("t.vlm"));
    // Masking with perms::all compares only the permission bits: owner read and write, nothing
    // else.
    EXPECT_EQ(std::filesystem::status(PathOf("t.vlm")).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(TableFileFormat, FailedCreateDbLeavesNoPartialFile) {
    Velmor v;
    Define(v, {{"num_cpf_resp_jov", 0, 11}, {"num_senha", 0, 7}});
    // A missing parent folder gives 53; CreateDb does not create folders.
    EXPECT_VELMOR_ERROR(v.CreateDb(PathOf("missing/t.vlm")), 53);
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing")));

    // A disk that fills up half-way through the header.
    {
        FileSizeLimit full(100);
        // The size limit cuts the header short, and the failed write is reported as 61. The limit
        // ends with the block, so later writes in the test are not affected.
        EXPECT_VELMOR_ERROR(v.CreateDb(PathOf("full.vlm")), 61);
    }
    // Neither failure leaves a finished file, a partial file or a temporary name in the folder.
    EXPECT_TRUE(Entries().empty()) << "nothing is left under any name";
}

// Runs f in a child process in which renameat2 fails as it does on a file system that cannot
// rename without replacing (NFS, say); whether f gave true there.
bool WithoutRenameNoReplace(const std::function<bool()>& f) {
    // The filter is installed only in the forked child, so the parent keeps normal renaming. The
    // child leaves with _exit, so only its exit status and the files it wrote reach the parent.
    const pid_t child = fork();
    if (child == 0) {
        // Load the system call number. If it is renameat2, return EINVAL; otherwise allow the
        // call.
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
        // PR_SET_NO_NEW_PRIVS must be set before an unprivileged process may install a seccomp
        // filter. Exit code 2 means the filter could not be installed, which the parent reports as
        // failure.
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
            _exit(2);
        _exit(f() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // True only for a normal exit with status 0. A crash, a false result or a failed filter setup
    // all give false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(TableFileFormat, AFileSystemThatCannotRenameWithoutReplacingStillGetsTheTableWhole) {
    ASSERT_TRUE(WithoutRenameNoReplace([&] {
        Velmor v;
        Define(v, {{"num_cpf_resp_jov", 0, 11}, {"num_senha", 0, 7}});
        return v.CreateDb(PathOf("senha.vlm")) == True;
    }));
    // Even with renameat2 refused, the table is complete. A link count of 1 shows that no second
    // name was left pointing at it, and Entries shows that no temporary file remains.
    EXPECT_EQ(ReadBytes(PathOf("senha.vlm")), GoldenCpfSenhaHeader());
    EXPECT_EQ(std::filesystem::hard_link_count(PathOf("senha.vlm")), 1u);
    EXPECT_EQ(Entries(), std::set<std::string>{"senha.vlm"});
}

TEST_F(TableFileFormat, CreateDbWithoutAnyDefinitionIsRefused) {
    Velmor v;
    // With no StartCreate there is not even a DELETED field, so the call is refused with 5.
    EXPECT_VELMOR_ERROR(v.CreateDb(PathOf("t.vlm")), 5);
    EXPECT_FALSE(std::filesystem::exists(PathOf("t.vlm")));

    // StopDb empties the list; a field added then has no status field before it.
    MakeTable(v, "first.vlm", {{"a", 0, 2}});
    v.StopDb();
    v.AddField(std::string("b"), 1);
    // The list holds only "b", with no DELETED before it, so it is refused like an empty
    // definition.
    EXPECT_VELMOR_ERROR(v.CreateDb(PathOf("t.vlm")), 5);
    EXPECT_FALSE(std::filesystem::exists(PathOf("t.vlm")));
}

TEST_F(TableFileFormat, CreateDbAfterStartDbWritesAnEmptyCopyWithUpperCaseNames) {
    Velmor v;
    MakeTable(v, "t.vlm", {{"num_cpf_resp_jov", 0, 11}, {"num_senha", 0, 7}});
    v.AddNew();
    v.CreateDb(PathOf("copy.vlm"));
    std::string expected = GoldenCpfSenhaHeader();
    // After StartDb the list holds names read back in upper case, so the copy differs from the
    // golden header only in the name bytes of the two field entries (at 6 + 54 × 2 = 114 and 6 +
    // 54 × 3 = 168). The record appended by AddNew is not copied: the file is the header alone.
    expected.replace(6 + 54 * 2, 16, "NUM_CPF_RESP_JOV");
    expected.replace(6 + 54 * 3, 9, "NUM_SENHA");
    EXPECT_EQ(ReadBytes(PathOf("copy.vlm")), expected);
}

// Each case damages the valid header of GoldenCpfSenhaHeader() plus one record.
struct Damage {
    const char* what;
    size_t offset;
    std::string bytes;
    size_t truncateTo = 0;  // 0: keep the length
};

TEST_F(TableFileFormat, DamagedHeadersAreRefusedWithInvalidFileFormat) {
    using namespace std::string_literals;
    // good is the golden header plus one blank record: 222 + 19 = 241 bytes.
    const std::string good = GoldenCpfSenhaHeader() + "\0"s + Blanks(18);
    // Offset 4 is the entry count and 6 the signature. 6 + 54 × 2 + 50 is the first field's type
    // and +52 its width, and 6 + 54 + 50 is DELETED's type and width. An entry count of 5 asks for
    // 6 + 5 × 54 = 276 bytes, more than the 241 present.
    const Damage cases[] = {
        {"signature", 6, "X"},
        {"entry count 1", 4, "\x01\0"s},
        {"entry count 0", 4, "\0\0"s},
        {"negative entry count", 4, "\xff\xff"s},
        {"header longer than the file", 4, "\x05\0"s},
        {"huge entry count", 4, "\xff\x7f"s},
        {"unknown type", 6 + 54 * 2 + 50, "\x0a\0"s},
        {"negative type", 6 + 54 * 2 + 50, "\xff\xff"s},
        {"negative text width", 6 + 54 * 2 + 52, "\xfe\xff"s},
        {"wrong fixed width", 6 + 54 * 2, "num_cpf_resp_jov" + Blanks(34) + "\x02\0\x05\0"s},
        {"status field of width 0", 6 + 54 + 50, "\x07\0\0\0"s},
        {"status field not first", 6 + 54 + 50, "\0\0\x01\0"s},
        {"file shorter than a header", 0, "", 40},
        {"file cut inside the field entries", 0, "", 200},
        {"empty file", 0, "", 1},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        bytes.replace(c.offset, c.bytes.size(), c.bytes);
        // 0 already means keep the length, so 1 stands for cutting the file to nothing.
        if (c.truncateTo) bytes.resize(c.truncateTo == 1 ? 0 : c.truncateTo);
        WriteBytes(PathOf("bad.vlm"), bytes);
        Velmor v;
        // Every damaged header gives 321. The table stays closed, the name is still recorded, and
        // the file is left byte for byte as written.
        EXPECT_VELMOR_ERROR(v.StartDb(PathOf("bad.vlm")), 321);
        EXPECT_EQ(v.DBOpen, velmor::False) << c.what;
        EXPECT_EQ(v.DatabaseName(), PathOf("bad.vlm")) << c.what;
        EXPECT_EQ(ReadBytes(PathOf("bad.vlm")), bytes) << c.what;
    }
}

TEST_F(TableFileFormat, HeaderNamingAFieldTwiceIsRefused) {
    std::string bytes = GoldenCpfSenhaHeader();
    // The second field is renamed to a case variant of the first. Names from a file are compared
    // ignoring case as AddField does, so the file is refused with 457.
    bytes.replace(6 + 54 * 3, 16, "NUM_cpf_RESP_JOV");
    WriteBytes(PathOf("twice.vlm"), bytes);
    Velmor v;
    EXPECT_VELMOR_ERROR(v.StartDb(PathOf("twice.vlm")), 457);
    EXPECT_EQ(v.DBOpen, velmor::False);
}

TEST_F(TableFileFormat, AFileThatIsNoTableIsRefused) {
    WriteBytes(PathOf("notes.txt"), std::string(500, 'x'));
    Velmor v;
    EXPECT_VELMOR_ERROR(v.StartDb(PathOf("notes.txt")), 321);
    // A folder passed as a table is refused with 75, not 321.
    EXPECT_VELMOR_ERROR(v.StartDb(dir.string()), 75);
}

}  // namespace
}  // namespace enginetest
