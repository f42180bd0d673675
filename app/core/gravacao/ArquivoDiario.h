#pragma once
// The file work of the journal of a save that writes several records: where the journal lies,
// an open file that closes itself, and the writes and flushes that either complete or throw the
// engine's error for the failure, naming the file.

#include <sys/stat.h>
#include <sys/types.h>

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jov::gravacao {

// The journal in the application folder. Its name is its own: the start-up's removal of the
// program's temporary files must not take it.
QString CaminhoDiario();

// A save cannot begin while the journal of an earlier one is still there: its undo failed, and
// the start-up must set the tables right first.
class GravacaoPorDesfazer : public std::runtime_error {
  public:
    GravacaoPorDesfazer();
};

// Throws the failure of a file (jov::FalhaArquivo): its name and why, from errno e.
[[noreturn]] void FalhaArquivo(const QString& caminho, int e, bool leitura = false);

// An open file descriptor, closed at the end of the object.
class Descritor {
  public:
    Descritor() = default;
    // Opens the file; throws FalhaArquivo, except for a missing file when faltaPermitida, which
    // leaves the object without a file.
    Descritor(const QString& caminho, int flags, bool faltaPermitida = false);
    // Takes an open file descriptor, to close it at its end.
    static Descritor Assume(int fd, const QString& caminho);
    ~Descritor();
    Descritor(Descritor&& outro) noexcept;
    Descritor& operator=(Descritor&& outro) noexcept;
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;

    bool Aberto() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    const QString& Caminho() const { return caminho_; }

    uint64_t Tamanho() const;
    // What tells the file apart from any other: its device and inode.
    std::pair<dev_t, ino_t> Identidade() const;
    void LeEm(uint64_t posicao, std::string& bytes) const;  // exactly bytes.size() bytes
    void EscreveEm(uint64_t posicao, std::string_view bytes) const;
    void Escreve(std::string_view bytes) const;  // at the file's offset
    void Corta(uint64_t tamanho) const;
    // The file's data on the disk (and its length with it).
    void Sincroniza() const;
    // Everything written to the file system the file lies on, by any file, on the disk.
    void SincronizaSistema() const;
    // Starts writing the file's data to the disk without waiting for it.
    void ComecaEscrita() const;
    void Fecha();

  private:
    int fd_ = -1;
    QString caminho_;
};

// A regular file opened as itself: the entry is looked at without following a link (opening a
// device may do something), then opened without following one or waiting on a pipe, and must be
// the very entry looked at.
struct ArquivoRegular {
    enum class Estado { Ausente, Outro, Aberto };
    Estado estado = Estado::Ausente;
    mode_t tipo = 0;    // Outro: what the entry is
    struct stat st {};  // Aberto: the file's status
    Descritor arquivo;  // Aberto
};

// `nome` in the folder open as `pasta` (AT_FDCWD: a path), opened with `flags`; `caminho` names it
// in failures. Throws FalhaArquivo when it can be neither looked at nor opened.
ArquivoRegular AbreRegular(int pasta, const std::string& nome, const QString& caminho, int flags);

// A name in the file system's encoding, as text.
QString NomeDoDisco(const std::string& nome);

// Removes a file; one already gone is no failure.
void RemoveArquivo(const QString& caminho);

// Puts the data of the files on the disk. The writing of each is started before the first
// flush is waited for, so that the disk takes them together rather than one after another;
// nothing but these files is flushed (a flush of the whole file system would also wait for
// whatever other programs left unwritten on a busy disk).
void SincronizaArquivos(const std::vector<QString>& caminhos);

// Where the records of a table file start and how long each is, from its header. Throws the
// engine's error for a file that is no table.
struct LeiauteTabela {
    uint64_t inicio = 0;
    uint64_t tamanho = 0;
};
LeiauteTabela LeLeiaute(const Descritor& arquivo, uint64_t tamanhoArquivo);

}  // namespace jov::gravacao
