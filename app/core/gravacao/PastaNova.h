#pragma once
// A registration's new folder, whole or absent. Its fourteen tables are made and flushed in a
// folder of a temporary name beside it; the save then renames the folder into place
// (TransacaoGravacao::ColocaPasta, after the journal has learnt of it). A crash before the rename
// leaves only the temporary folder, which the start-up's removal of temporary files takes; a
// crash after it leaves the journal, whose undo removes the folder again.

#include <QString>

namespace jov::gravacao {

// The temporary folders' names: this, then the six letters or digits mkdtemp puts.
inline constexpr char kPrefixoPastaNova[] = ".inscricao-";

class PastaNova {
  public:
    // Makes the registration's tables in a new temporary folder of the application folder and
    // puts them on the disk. Throws FalhaArquivo naming the file or folder that could not be
    // made; nothing is left behind then.
    explicit PastaNova(const QString& inscricao);
    // Removes the temporary folder, unless it was put in place.
    ~PastaNova();
    PastaNova(const PastaNova&) = delete;
    PastaNova& operator=(const PastaNova&) = delete;

    const QString& Inscricao() const { return inscricao_; }
    const QString& Caminho() const { return caminho_; }
    // Renamed into place: no longer this object's to remove.
    void Colocada() { colocada_ = true; }

  private:
    QString inscricao_;
    QString caminho_;
    bool colocada_ = false;
};

// Removes a folder a save put in place. It is renamed to a temporary name first, so that a crash
// in the middle of the removal leaves no half folder under the registration's name. A folder
// already gone is no failure.
void RemovePastaCriada(const QString& pasta);

// Whether the folder holds the tables of a registration, each without a record, and nothing
// else: all that a save that put it in place can have left in it.
bool SoTabelasVazias(const QString& pasta);

}  // namespace jov::gravacao
