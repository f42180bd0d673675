#pragma once
// The one application folder from which every folder and file of the system derives.
// The system names its files with mixed letter case and backslashes
// ("Tabelas_genericas\jov.vlm"); Resolve turns such a name into a real path here.

#include <QString>

namespace jov {

class AppFolder {
  public:
    // $JOV_HOME when set (tests use a fresh folder each), else the program's own folder.
    static QString Root();

    // The path of a system name below Root(): backslashes become slashes and each component
    // takes the spelling of the existing entry that matches it without regard to letter case.
    // Components with no existing match are kept as given.
    static QString Resolve(const QString& systemName);
    // The same below any folder (itself taken as it is).
    static QString ResolveUnder(const QString& base, const QString& systemName);

    // The fixed folders beside the program.
    static QString TabelasGenericas() { return Resolve(QStringLiteral("tabelas_genericas")); }
    static QString Doc() { return Resolve(QStringLiteral("doc")); }
    static QString Icones() { return Resolve(QStringLiteral("Icones")); }

    // Data stays private to the user: folders 0700, files 0600.
    // MakeDataFolder creates the folder (and missing parents) when needed; false on failure.
    static bool MakeDataFolder(const QString& path);
    // Creates one new folder (its parent must exist), private from its first moment whatever the
    // process's umask. 0, or the errno of the failure (EEXIST: the name is taken).
    static int MakeNewDataFolder(const QString& path);
    static bool ProtectDataFile(const QString& path);
};

}  // namespace jov
