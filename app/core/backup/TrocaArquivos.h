#pragma once
// Putting new files in place of live ones so that a failure part-way leaves the old ones.

#include <QString>
#include <vector>

namespace BasBackup {

struct Troca {
    QString novo;     // the new file, on the same file system as destino
    QString destino;  // the live file it replaces (it need not exist)
};

// The copy a live file is kept under while it is replaced: its name without extension, ".old".
QString CaminhoAntigo(const QString& destino);

// Each live file is first renamed to its ".old" copy, then each new file renamed into place.
// When any step fails, the new files placed so far are taken away, every live file gets its old
// version back, and a VelmorError 75 is thrown. After success the ".old" copies are deleted.
// A ".old" copy left over from an earlier run is dropped when its live file exists, and put back
// first when it does not (it is then the only copy).
void TrocaArquivos(const std::vector<Troca>& trocas);

}  // namespace BasBackup
