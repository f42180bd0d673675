#include "AppFolder.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace jov {
namespace {

// A name of ASCII digits and punctuation alone (a registration's folder) has no other spelling:
// no character folds to an ASCII character that is not a letter.
bool HasOneSpelling(const QString& component) {
    for (const QChar c : component)
        if (c.unicode() >= 0x80 || c.isLetter()) return false;
    return true;
}

// The existing entry of folder whose name equals component without regard to case.
QString MatchEntry(const QDir& folder, const QString& component) {
    if (folder.exists(component)) return component;
    // The system makes its own folders and files in lower case; trying that spelling first
    // spares listing the folder on every resolve.
    const QString lower = component.toLower();
    if (lower != component && folder.exists(lower)) return lower;
    const auto entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(component, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

}  // namespace

QString AppFolder::Root() {
    const QString home = qEnvironmentVariable("JOV_HOME");
    if (!home.isEmpty()) return QDir::cleanPath(home);
    return QCoreApplication::applicationDirPath();
}

QString AppFolder::Resolve(const QString& systemName) {
    return ResolveUnder(Root(), systemName);
}

QString AppFolder::ResolveUnder(const QString& base, const QString& systemName) {
    QString name = systemName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString path = base;
    bool matching = true;
    const auto components = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& component : components) {
        QString entry = component;
        // A name of one spelling (a registration's folder) is the entry whether it exists or
        // not; what lies below it is looked for all the same. The application folder holds one
        // folder per registration: listing it for a new one would make an import of n
        // companies cost n squared, and looking for each costs a system call per path.
        if (matching && component != QLatin1String(".") && component != QLatin1String("..") &&
            !HasOneSpelling(component)) {
            const QString found = MatchEntry(QDir(path), component);
            if (found.isEmpty())
                matching = false;  // nothing below a missing entry can exist
            else
                entry = found;
        }
        path += QLatin1Char('/') + entry;
    }
    return QDir::cleanPath(path);
}

bool AppFolder::MakeDataFolder(const QString& path) {
    QDir dir(path);
    if (!dir.exists() && !QDir().mkpath(path)) return false;
    return QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

int AppFolder::MakeNewDataFolder(const QString& path) {
    constexpr mode_t kPrivada = S_IRWXU;
    if (::mkdir(QFile::encodeName(path).constData(), kPrivada) != 0) return errno;
    // A umask that takes the owner's bits too would leave it unusable.
    if (::chmod(QFile::encodeName(path).constData(), kPrivada) != 0) return errno;
    return 0;
}

bool AppFolder::ProtectDataFile(const QString& path) {
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace jov
