#pragma once
// A folder tree as bytes, to prove what a run changed and to put a folder back as it was.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <map>

namespace jov::test {

// Every entry below a folder: files with their bytes, folders with an empty marker.
inline std::map<QString, QByteArray> Instantaneo(const QString& raiz) {
    std::map<QString, QByteArray> tudo;
    QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString relativo = QDir(raiz).relativeFilePath(caminho);
        if (it.fileInfo().isDir()) {
            tudo[relativo + QLatin1Char('/')] = {};
        } else {
            QFile f(caminho);
            tudo[relativo] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
        }
    }
    return tudo;
}

// Makes the folder hold exactly what the snapshot holds.
inline bool PoeInstantaneo(const QString& raiz, const std::map<QString, QByteArray>& instantaneo) {
    const QDir dir(raiz);
    for (const QString& nome :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString caminho = dir.filePath(nome);
        if (QFileInfo(caminho).isDir() && !QFileInfo(caminho).isSymLink()
                ? !QDir(caminho).removeRecursively()
                : !QFile::remove(caminho))
            return false;
    }
    for (const auto& [relativo, bytes] : instantaneo) {
        if (relativo.endsWith(QLatin1Char('/'))) {
            if (!dir.mkpath(relativo)) return false;
            continue;
        }
        dir.mkpath(QFileInfo(relativo).path());
        QFile f(dir.filePath(relativo));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
    }
    return true;
}

}  // namespace jov::test
