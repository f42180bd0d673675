#pragma once
// Small builders for engine tests: a fresh folder per test, tables defined in a line,
// and the raw bytes of a file.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "Velmor.h"

namespace enginetest {

using velmor::False;
using velmor::True;
using velmor::Variant;
using velmor::Velmor;

struct FieldDef {
    const char* name;
    int16_t type;
    int16_t width = 0;
};

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

inline void Define(velmor::Velmor& v, std::initializer_list<FieldDef> fields) {
    v.StartCreate();
    for (const auto& f : fields) v.AddField(std::string(f.name), f.type, velmor::Variant(f.width));
}

// A disk that fills up: while it lives, no file may grow past the given size, and a
// write past it fails with "file too large" rather than ending the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    struct rlimit old_ {};
    void (*oldHandler_)(int);
};

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmorXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }

    // Creates a table and leaves it open on v.
    std::string MakeTable(velmor::Velmor& v, const std::string& name,
                          std::initializer_list<FieldDef> fields) {
        Define(v, fields);
        const std::string path = PathOf(name);
        v.CreateDb(path);
        v.StartDb(path);
        return path;
    }

    // A table of text records, one value for the field "k" per record.
    std::string MakeKeyTable(velmor::Velmor& v, std::initializer_list<std::string> keys,
                             int16_t width = 6) {
        const std::string path = MakeTable(v, "keys.vlm", {{"k", 0, width}});
        for (const auto& k : keys) {
            v.AddNew();
            v.Field("k", k);
        }
        return path;
    }

    std::filesystem::path dir;
};

// The engine error a call raises; a call that does not fail is a test failure.
template <class Call>
velmor::VelmorError ErrorOf(Call&& call) {
    try {
        call();
    } catch (const velmor::VelmorError& e) {
        return e;
    }
    ADD_FAILURE() << "the call did not fail";
    return velmor::VelmorError(0, "no error");
}

// Expects the call to fail with the engine error of that number.
#define EXPECT_VELMOR_ERROR(call, number)                               \
    do {                                                                \
        try {                                                           \
            call;                                                       \
            ADD_FAILURE() << #call " did not fail";                     \
        } catch (const velmor::VelmorError& e) {                        \
            EXPECT_EQ(e.Number, number) << #call ": " << e.Description; \
        }                                                               \
    } while (0)

}  // namespace enginetest
