// The kill sweeps of the tests stop a run at every change it makes to files, wherever the files
// lie: a folder in memory (/dev/shm) is swept as a folder on a disk, while writes to a pipe, which
// leave nothing behind, are no kill points.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/MorteAntesDaMudanca.h"
#include "support/TempAppHome.h"

namespace jov::test {
namespace {

// Three small files made, written and flushed, one renamed; a line written to a pipe between.
bool TresArquivos(const QString& pasta) {
    int canal[2];
    if (pipe(canal) != 0) return false;
    for (int i = 0; i < 3; ++i) {
        QFile f(pasta + QStringLiteral("/arquivo%1.tmp").arg(i));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write("dados\n") != 6 ||
            ::fsync(f.handle()) != 0 || ::write(canal[1], "x", 1) != 1)
            return false;
    }
    close(canal[0]);
    close(canal[1]);
    return QFile::rename(pasta + "/arquivo0.tmp", pasta + "/arquivo0.dat");
}

TEST(Varredura, StopsAtTheSameChangesInAFolderInMemoryAsOnADisk) {
    JOV_PRECISA_RASTREIO();
    const QString memoria = PastaEmMemoria();
    if (memoria.isEmpty()) GTEST_SKIP() << "no folder in memory on this machine";
    const auto pontos = [](const QString& base) {
        const QTemporaryDir pasta(base + QStringLiteral("/varredura-XXXXXX"));
        return VarreMudancas(
            [&] { return TresArquivos(pasta.path()); },
            [&](int) {
                for (const QString& nome : QDir(pasta.path()).entryList(QDir::Files))
                    QFile::remove(pasta.path() + "/" + nome);
            });
    };
    const int disco = pontos(QDir::currentPath());
    // Each file's creation and write, and the rename.
    EXPECT_EQ(disco, 7);
    EXPECT_EQ(pontos(memoria), disco);
}

}  // namespace
}  // namespace jov::test
