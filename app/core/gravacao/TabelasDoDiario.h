#pragma once
// Which files a journal may name, and how the start-up reaches them. A journal says which tables
// its undo cuts and writes: whatever else it is checked against, it must name only the tables the
// saves write, each reached as itself.

#include <QString>
#include <string>
#include <string_view>

#include "ArquivoDiario.h"

namespace jov::gravacao {

// A registration's folder named exactly as the program names it: nine digits, no blanks.
bool PastaDeInscricao(std::string_view nome);

// Whether a save may write the table, named as the journal names it (below the application
// folder, "/" between components): a registration's own tables, and the four of
// tabelas_genericas that saves write (the register of declarations, the responsible persons, the
// two tables of logins). No save writes any other, so no journal a save wrote names it.
bool TabelaDeGravacao(std::string_view relativo);

struct ArquivoAlcancado {
    enum class Estado {
        Aberto,    // the file, open
        Ausente,   // nothing of that name, or a folder on the way missing
        Recusado,  // a link on the way or at the end, a file that is not regular or has other
                   // names (hard links): what is written there would land elsewhere too
    };
    Estado estado = Estado::Ausente;
    Descritor arquivo;
};

// Opens the file at `relativo` below `raiz` (a real folder) with `flags`, following no link on
// the way: every folder a folder, the file a regular file with no other name, never waited on.
// Throws FalhaArquivo when it exists as such and cannot be opened (access denied).
ArquivoAlcancado AbreSemAtalhos(const std::string& raiz, std::string_view relativo, int flags);

}  // namespace jov::gravacao
