/*
 * Checks that ExecutaEAguarda waits for the program to end and returns its exit code, gives -1
 * when the program cannot start, and hands each argument over as one value.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/platform/ExecutaEAguarda.h"

namespace BasGeral {
namespace {

TEST(ExecutaEAguarda, WaitsAndReturnsTheExitCode) {
    EXPECT_EQ(ExecutaEAguarda("/bin/sh", {"-c", "sleep 0.2; exit 3"}), 3);
    EXPECT_EQ(ExecutaEAguarda("/bin/sh", {"-c", "exit 0"}), 0);
}

TEST(ExecutaEAguarda, AProgramThatCannotStartGivesMinusOne) {
    EXPECT_EQ(ExecutaEAguarda("/nonexistent/program", {}), -1);
}

TEST(ExecutaEAguarda, ArgumentsReachTheProgramUninterpreted) {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.txt");
    const QString arg = "a; rm -rf x $(echo y) \"q\" *";
    // "sh" fills $0, so arg is $1 and out is $2; the file matching arg shows that the semicolon,
    // $(...), quotes and * reached the script as plain text.
    ASSERT_EQ(ExecutaEAguarda("/bin/sh", {"-c", "printf %s \"$1\" > \"$2\"", "sh", arg, out}), 0);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), arg);
}

}  // namespace
}  // namespace BasGeral
