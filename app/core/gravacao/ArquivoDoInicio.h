#pragma once
// The start-up's own files: the save journal and the restore's record. A crash, a copy of the
// folder or a hand may leave anything under their names, and the start-up runs before the user
// can do anything about it: so each is read only when it is a regular file within a bound well
// above the largest the program writes, never through a link and never waiting on a pipe, and
// anything else is set aside under a name that says why, for the start to go on.

#include <QString>
#include <cstdint>
#include <string>

namespace jov::gravacao {

// Why a file of the start-up was not read.
enum class ArquivoRecusado {
    Pasta,         // a folder has its name
    Atalho,        // a symbolic link, whatever it leads to
    Especial,      // a pipe, a socket, a device
    GrandeDemais,  // larger than any the program writes
};

struct LeituraInicio {
    enum class Estado { Ausente, Lido, Recusado };
    Estado estado = Estado::Ausente;
    ArquivoRecusado recusa = ArquivoRecusado::Especial;  // Recusado
    uint64_t tamanho = 0;                                // Lido, GrandeDemais
    std::string bytes;                                   // Lido
};

// The whole file when it is a regular file of at most `limite` bytes. Throws FalhaArquivo when
// such a file cannot be read.
LeituraInicio LeArquivoDoInicio(const QString& caminho, uint64_t limite);

// The name a file refused for `recusa` is set aside under: its base and what it is.
QString NomeDeLado(const QString& base, ArquivoRecusado recusa);

// Moves the entry at caminho (whatever it is, a link moved as the link) beside it as
// `nome` + ".jnl", or `nome`-2.jnl, -3... when that name is taken by anything, a dangling link
// included; makes the move survive a power cut; gives the new path. Throws FalhaArquivo when it
// cannot be moved.
QString PoeDeLado(const QString& caminho, const QString& nome);

}  // namespace jov::gravacao
