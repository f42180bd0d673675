#pragma once
// The list step of the import windows: one reading of the picked declaration file that lists
// its declarations (one row per record 01) and logs every fault of header, period and
// registration to "ErroImportacao.txt" beside it, and a text that does not end with its trailer:
// a cut file is refused before it can replace anything. A line may be shorter than its record
// (exporters trim trailing blanks): its missing columns read as blank. Empty lines and a Ctrl-Z
// after the trailer, as Windows programs leave them, are no part of the text. Nothing else of
// the file is checked here.

#include <QString>
#include <vector>

#include "LadoImportacao.h"

namespace jov::importacao {

// A row of the window's list, its columns as the grid shows them.
struct LinhaLista {
    QString num_inscricao;   // 9 characters when a number
    QString razao;           // the company name, trimmed
    QString dtr_referencia;  // "mm/yyyy" as the file has it
    int seleciona = 0;       // 1 marked
    QString sts_consolidada;

    // Six digits, year first: the declaration's key period.
    QString Referencia() const;
};

struct ResultadoLista {
    bool aprovado = false;           // no finding: the import may be offered
    std::vector<LinhaLista> linhas;  // the rows read, also when refused
    QString falha;                   // the file could not be read at all (archive or text): why
};

// Reads the picked file (a text, or the "ajov.txt" member of an archive named "*.env").
ResultadoLista LeListaJOVs(const QString& arquivo, const LadoImportacao& lado);

}  // namespace jov::importacao
