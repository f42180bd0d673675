#pragma once
// A fresh application folder for one test: $JOV_HOME points at a new temporary folder for the
// lifetime of the object and is put back afterwards.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace jov::test {

// A folder in memory where the machine has one (else empty): for tests that run a writer that
// flushes every file hundreds of times, which a disk would make slow.
inline QString PastaEmMemoria() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QString();
}

class TempAppHome {
  public:
    // base: the folder to make it in (empty: the system's temporary folder).
    explicit TempAppHome(const QString& base = {})
        : dir_((base.isEmpty() ? QDir::tempPath() : base) + QStringLiteral("/jov-XXXXXX")),
          hadPrevious_(qEnvironmentVariableIsSet("JOV_HOME")),
          previous_(qgetenv("JOV_HOME")) {
        qputenv("JOV_HOME", dir_.path().toLocal8Bit());
    }
    ~TempAppHome() {
        if (hadPrevious_)
            qputenv("JOV_HOME", previous_);
        else
            qunsetenv("JOV_HOME");
    }
    TempAppHome(const TempAppHome&) = delete;
    TempAppHome& operator=(const TempAppHome&) = delete;

    QString Path() const { return dir_.path(); }
    QString File(const QString& relative) const {
        return dir_.path() + QLatin1Char('/') + relative;
    }

    // Copies a folder tree (for example the built install tree's tabelas_genericas) into the
    // application folder under the same name.
    bool CopyTree(const QString& from, const QString& name) const {
        const QString source = from + QLatin1Char('/') + name;
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target =
                File(name + QLatin1Char('/') + QDir(source).relativeFilePath(file));
            QDir().mkpath(QFileInfo(target).path());
            if (!QFile::copy(file, target)) return false;
        }
        return true;
    }

#ifdef JOV_INSTALL_TREE
    // The application folder as an installation makes it: the pristine built install tree, never
    // the one beside the built program, where the program may have run.
    bool CopyInstallTree() const {
        for (const char* name : {"tabelas_genericas", "doc", "Icones", "help"})
            if (!CopyTree(QStringLiteral(JOV_INSTALL_TREE), QString::fromLatin1(name)))
                return false;
        return true;
    }
#endif

  private:
    QTemporaryDir dir_;
    bool hadPrevious_;
    QByteArray previous_;
};

}  // namespace jov::test
