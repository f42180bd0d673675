#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "core/platform/AppFolder.h"
#include "support/TempAppHome.h"

namespace jov {
namespace {

namespace fs = std::filesystem;

fs::perms Mode(const QString& path) {
    return fs::status(path.toStdString()).permissions() & fs::perms::all;
}

void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(AppFolder, RootIsJovHomeWhenSet) {
    test::TempAppHome home;
    EXPECT_EQ(AppFolder::Root(), QDir::cleanPath(home.Path()));
}

TEST(AppFolder, ResolveMatchesEachComponentWithoutRegardToCase) {
    test::TempAppHome home;
    Touch(home.File("tabelas_genericas/jov.vlm"));
    Touch(home.File("Icones/Brasao.bmp"));
    Touch(home.File("123456789/jov_Estoque.vlm"));
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Tabelas_genericas\\jov.vlm", "tabelas_genericas/jov.vlm"},
        {"TABELAS_GENERICAS\\JOV.VLM", "tabelas_genericas/jov.vlm"},
        {"icones/brasao.BMP", "Icones/Brasao.bmp"},
        {"123456789\\jov_estoque.vlm", "123456789/jov_Estoque.vlm"},
        // Nothing exists: kept as given, below a missing folder too.
        {"Tabelas_genericas\\selfcheck.ctr", "tabelas_genericas/selfcheck.ctr"},
        {"Doc\\Portaria.txt", "Doc/Portaria.txt"},
        {"\\Icones\\\\Novo.ico", "Icones/Novo.ico"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppFolder::Resolve(c.name), home.File(c.expected)) << c.name;
}

// The resolve is asked for a registration's folder before and after the program makes it (the
// import, a new declaration) and after a restore or a deletion removes it: each answer must
// follow the folder as it is now, whatever the resolve learnt before.
TEST(AppFolder, ResolveFollowsFoldersMadeAndRemovedMeanwhile) {
    test::TempAppHome home;
    for (int i = 0; i < 50; ++i) QDir().mkpath(home.File(QString::number(100000000 + i)));
    struct Case {
        const char* asked;
        const char* made;  // the spelling the folder is made with
    } cases[] = {
        {"123456789", "123456789"},
        {"Backup_2012", "backup_2012"},
        {"BACKUP_2013", "Backup_2013"},
        {"AÇÃO", "ação"},
        {"ação", "AÇÃO"},
    };
    for (const auto& c : cases) {
        const QString made = home.File(c.made);
        EXPECT_EQ(AppFolder::Resolve(c.asked), home.File(c.asked)) << c.asked;
        ASSERT_TRUE(AppFolder::MakeDataFolder(made));
        EXPECT_EQ(AppFolder::Resolve(QString(c.asked) + "\\jov.vlm"), made + "/jov.vlm") << c.asked;
        ASSERT_TRUE(QDir(made).removeRecursively());
        EXPECT_EQ(AppFolder::Resolve(c.asked), home.File(c.asked)) << c.asked;
    }
}

TEST(AppFolder, FixedFoldersFollowTheExistingSpelling) {
    test::TempAppHome home;
    QDir().mkpath(home.File("Tabelas_Genericas"));
    EXPECT_EQ(AppFolder::TabelasGenericas(), home.File("Tabelas_Genericas"));
    EXPECT_EQ(AppFolder::Doc(), home.File("doc"));
    EXPECT_EQ(AppFolder::Icones(), home.File("Icones"));
}

TEST(AppFolder, DataFoldersAndFilesArePrivate) {
    test::TempAppHome home;
    const QString folder = home.File("a/123456789");
    ASSERT_TRUE(AppFolder::MakeDataFolder(folder));
    EXPECT_EQ(Mode(folder), fs::perms::owner_all);
    // Already there: still made private, still true.
    EXPECT_TRUE(AppFolder::MakeDataFolder(folder));

    Touch(folder + "/jov.vlm");
    ASSERT_TRUE(AppFolder::ProtectDataFile(folder + "/jov.vlm"));
    EXPECT_EQ(Mode(folder + "/jov.vlm"), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace jov
