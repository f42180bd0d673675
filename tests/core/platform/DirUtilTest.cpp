/*
 * Tests DirUtil's system folders, TiraNulo cutting a string at its first NUL, and CaminhoCurto
 * answering only for existing paths.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "core/platform/DirUtil.h"

namespace DirUtil {
namespace {

TEST(DirUtil, SystemFoldersExistWithoutATrailingSlash) {
    for (const QString& folder : {DiretorioWindows(), DiretorioSistema()}) {
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
        EXPECT_FALSE(folder.endsWith('/'));
    }
}

TEST(DirUtil, TiraNuloCutsAtTheFirstNul) {
    EXPECT_EQ(TiraNulo(QString("C:\\WINDOWS") + QChar(0) + "   "), QStringLiteral("C:\\WINDOWS"));
    EXPECT_EQ(TiraNulo("sem nulo"), QStringLiteral("sem nulo"));
    // A string holding only a NUL becomes empty.
    EXPECT_EQ(TiraNulo(QString(QChar(0))), QString());
}

TEST(DirUtil, CaminhoCurtoOfAnExistingPathOnly) {
    QTemporaryDir dir;
    EXPECT_EQ(CaminhoCurto(dir.path()), dir.path());
    // A missing or empty path gives an empty string.
    EXPECT_EQ(CaminhoCurto(dir.filePath("missing")), QString());
    EXPECT_EQ(CaminhoCurto(QString()), QString());
}

}  // namespace
}  // namespace DirUtil
