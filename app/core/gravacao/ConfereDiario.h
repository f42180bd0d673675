#pragma once
// The check of a journal against the files, before any of it is applied. Its checksums say only
// that its bytes are the ones written; what they say must also be what a save of this program
// can have written: tables named inside the application folder that are table files, lengths and
// record images on the records of their tables, folders that are a registration's new folder.
// A journal that says anything else is not applied, not even in part.

#include <optional>
#include <vector>

#include "ArquivoDiario.h"
#include "FormatoDiario.h"

namespace jov::gravacao {

// What the undo of a journal does, every part checked.
struct PlanoDesfazer {
    struct Tabela {
        Descritor arquivo;  // open for writing; none when the table is gone (nothing to undo)
        uint64_t comprimento = 0;
    };
    std::vector<Tabela> tabelas;  // by the journal's index
    std::vector<QString> pastas;  // to remove: those that are there
};

// The plan of the undo; nothing when the journal names a table outside the application folder
// or one that is not a table file, lists a table twice, gives a table a length below its header,
// off its records or beyond its end, or an image that is not one record of its table within
// that length, or names a folder that is not a registration's folder holding only its tables:
// any of them when the folder is the one the save made (its inode), each without a record
// otherwise. Throws FalhaArquivo when a file cannot be read.
std::optional<PlanoDesfazer> ConfereDiario(const ConteudoDiario& conteudo);

}  // namespace jov::gravacao
