#pragma once
// The check of a journal against the files, before any of it is applied. Its sums say only that
// its bytes are the ones written; what they say must also be what a save of this program can
// have written: tables the saves write, reached without a link, that are table files, lengths
// and record images on the records of their tables, folders that are a registration's new
// folder. A journal that says anything else is not applied, not even in part.

#include <sys/types.h>

#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FormatoDiario.h"

namespace jov::gravacao {

// What the undo of a journal does, every part checked. The tables are not held open: a journal
// may list more tables than a process may open at once.
struct PlanoDesfazer {
    struct Tabela {
        bool existe = false;                 // a table gone has nothing to undo
        bool altera = false;                 // an image to write back or a length to cut
        std::pair<dev_t, ino_t> identidade;  // the file checked, to be the file written
        uint64_t comprimento = 0;
    };
    std::string raiz;             // the application folder, its links followed
    std::vector<Tabela> tabelas;  // by the journal's index
    std::vector<QString> pastas;  // to remove: those that are there
};

// The plan of the undo; nothing when the journal names a table that no save writes, or one
// reached through a link, not a regular file or with other names, or not a table file; lists a
// table twice; gives a table a length below its header, off its records or beyond its end, or an
// image that is not one record of its table within that length; or names a folder that is not
// a registration's folder holding only its tables: any of them when the folder is the one the
// save made (its inode), each without a record otherwise. Throws FalhaArquivo when a file cannot
// be read, or a table the undo must write cannot be opened for writing.
std::optional<PlanoDesfazer> ConfereDiario(const ConteudoDiario& conteudo);

}  // namespace jov::gravacao
