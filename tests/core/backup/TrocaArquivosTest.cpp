// Live files replaced whole or not at all.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "../TabelasTeste.h"
#include "VelmorError.h"
#include "core/backup/TrocaArquivos.h"

namespace BasBackup {
namespace {

using jov::test::GravaBytes;
using jov::test::LeBytes;

class TrocaArquivosTest : public ::testing::Test {
  protected:
    QString F(const QString& nome) const { return dir_.filePath(nome); }
    // Lists only the files directly in the subfolder, sorted by name, so a leftover .old copy or a
    // stray extra file makes the comparison fail.
    QStringList Pasta(const QString& sub) const {
        return QDir(F(sub)).entryList(QDir::Files, QDir::Name);
    }
    // Each test gets its own temporary folder, so files written by one test never reach another.
    QTemporaryDir dir_;
};

TEST_F(TrocaArquivosTest, NewFilesTakeThePlaceOfTheLiveOnes) {
    GravaBytes(F("vivo/a.vlm"), "a velho");
    GravaBytes(F("novo/a.vlm"), "a novo");
    GravaBytes(F("novo/b.vlm"), "b novo");
    // A stale old copy of b: after the swap the folder must hold only the two live files, so this
    // copy may not survive.
    GravaBytes(F("vivo/b.old"), "sobra de outra vez");
    TrocaArquivos({{F("novo/a.vlm"), F("vivo/a.vlm")}, {F("novo/b.vlm"), F("vivo/b.vlm")}});
    EXPECT_EQ(LeBytes(F("vivo/a.vlm")), "a novo");
    EXPECT_EQ(LeBytes(F("vivo/b.vlm")), "b novo");
    EXPECT_EQ(Pasta("vivo"), QStringList({"a.vlm", "b.vlm"}));
}

TEST_F(TrocaArquivosTest, AFailurePartWayPutsEveryOldFileBack) {
    GravaBytes(F("vivo/a.vlm"), "a velho");
    GravaBytes(F("vivo/c.vlm"), "c velho");
    GravaBytes(F("novo/a.vlm"), "a novo");
    GravaBytes(F("novo/b.vlm"), "b novo");
    // The third new file is not there: the first two were already in place.
    EXPECT_THROW(TrocaArquivos({{F("novo/a.vlm"), F("vivo/a.vlm")},
                                {F("novo/b.vlm"), F("vivo/b.vlm")},
                                {F("novo/c.vlm"), F("vivo/c.vlm")}}),
                 velmor::VelmorError);
    // a.vlm was already replaced before the failure, yet it holds its old bytes again.
    EXPECT_EQ(LeBytes(F("vivo/a.vlm")), "a velho");
    EXPECT_EQ(LeBytes(F("vivo/c.vlm")), "c velho");
    // No b.vlm remains, because b had no live file before the swap.
    EXPECT_EQ(Pasta("vivo"), QStringList({"a.vlm", "c.vlm"}));
}

TEST_F(TrocaArquivosTest, TheResponsiblePersonsTableIsPutBackWhenItsReplacementFails) {
    const QString vivo = F("tabelas_genericas/responsavel_declaracao.vlm");
    GravaBytes(vivo, "pessoas");
    QDir().mkpath(
        F("novo/responsavel_declaracao.vlm"));  // a folder: it cannot be renamed over a file
    EXPECT_THROW(TrocaArquivos({{F("novo/responsavel_declaracao.vlm"), vivo}}),
                 velmor::VelmorError);
    EXPECT_EQ(LeBytes(vivo), "pessoas");
    EXPECT_EQ(Pasta("tabelas_genericas"), QStringList({"responsavel_declaracao.vlm"}));
}

TEST_F(TrocaArquivosTest, AnOldCopyWithoutItsLiveFileIsTheOnlyCopyAndComesBackFirst) {
    GravaBytes(F("vivo/a.old"), "a de antes");
    GravaBytes(F("novo/b.vlm"), "b novo");
    // This swap does not touch a, so a.old stays where it is, neither removed nor renamed.
    TrocaArquivos({{F("novo/b.vlm"), F("vivo/b.vlm")}});
    EXPECT_EQ(LeBytes(F("vivo/a.old")), "a de antes");  // not part of this replacement
    GravaBytes(F("novo/a.vlm"), "a novo");
    EXPECT_THROW(
        TrocaArquivos({{F("novo/a.vlm"), F("vivo/a.vlm")}, {F("novo/x.vlm"), F("vivo/x.vlm")}}),
        velmor::VelmorError);
    // The failed swap that includes a brings the lone old copy back as the live a.vlm, and no
    // a.old is left behind.
    EXPECT_EQ(LeBytes(F("vivo/a.vlm")), "a de antes");
    EXPECT_EQ(Pasta("vivo"), QStringList({"a.vlm", "b.vlm"}));
}

}  // namespace
}  // namespace BasBackup
