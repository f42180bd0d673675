#pragma once
// A registration's new folder, whole or absent. Its fourteen tables are made in a folder of a
// temporary name beside it; the save then renames the folder into place
// (TransacaoGravacao::ColocaPastaQueFalta, after the journal has learnt of it) and flushes it with
// the tables it wrote when it is confirmed, so that an import of many new registrations waits on
// the disk once rather than once for each. A crash before the rename leaves only the temporary
// folder, which the start-up's removal of temporary files takes; a crash after it leaves the
// journal, whose undo removes the folder again.

#include <QString>
#include <vector>

namespace jov::gravacao {

// The temporary folders' names: this, then the six letters or digits mkdtemp puts.
inline constexpr char kPrefixoPastaNova[] = ".inscricao-";

class PastaNova {
  public:
    // Makes the registration's tables in a new temporary folder of the application folder.
    // Throws FalhaArquivo naming the file or folder that could not be made; nothing is left
    // behind then.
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

// The names of a registration's table files, as a new folder holds them.
std::vector<QString> NomesTabelasInscricao();

// Whether the folder holds the tables of a registration, each without a record, and nothing
// else: all that a save that put it in place without writing to it can have left in it.
bool SoTabelasVazias(const QString& pasta);

// Whether everything in the folder is a file named as one of a registration's tables, whatever
// it holds: all that a save can have left in a folder it made and wrote to, a power cut
// included (which may take files of a folder not yet flushed, or their bytes).
bool SoArquivosDeTabelas(const QString& pasta);

}  // namespace jov::gravacao
