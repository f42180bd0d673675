#pragma once
// The schemas of the tables the application creates, and the two routines of the module
// BasVelmor that create the missing ones. Every field the application defines is text.

#include <QString>
#include <string_view>
#include <vector>

#include "Velmor.h"

namespace BasVelmor {

struct Campo {
    std::string_view nome;
    int16_t largura;
};

struct Esquema {
    std::string_view tabela;  // the table name: the file name without ".vlm"
    std::vector<Campo> campos;
};

// The six generic tables of tabelas_genericas, in creation order.
const std::vector<Esquema>& TabelasGenericas();
// The fourteen tables of a registration's folder, in creation order, each beginning with the
// declaration key dtr_referencia_jov and sts_consolidada_jov.
const std::vector<Esquema>& TabelasInscricao();

// Create each listed table whose file does not exist yet; an existing file is left alone
// whatever it holds. Each new table is on the disk, under its name, when they return: a power
// cut leaves it whole or absent. They create no folder: a missing folder makes the engine's
// CreateDb fail and that error reaches the caller, the tables before it staying created; a
// folder that cannot be flushed throws FalhaArquivo naming it. The control must have no table
// open.
void CriaTabelasGenericas(velmor::Velmor& cursor);
void CriaTabelasInscricao(velmor::Velmor& cursor, const QString& inscricao);
// The routines below make a table in a folder being built under another name, which its maker
// flushes whole before anything relies on it: the table itself is not flushed.
//
// Create the empty table of the generic or registration schema named tabela at a path of its
// own; VelmorError 53 when no schema of the kind has that name.
void CriaTabelaGenerica(velmor::Velmor& cursor, std::string_view tabela, const QString& path);
// Creates the empty table of a schema at a path of its own.
void CriaTabela(velmor::Velmor& cursor, const Esquema& esquema, const QString& path);
void CriaTabelaInscricao(velmor::Velmor& cursor, std::string_view tabela, const QString& path);

// A registration's folder is named by its number, and only by exactly 9 digits (surrounding
// blanks ignored): any other text could name a folder elsewhere.
bool InscricaoServeDePasta(const QString& inscricao);
// The path of a registration's folder; throws VelmorError 52 for a number that is not 9 digits.
QString PastaInscricao(const QString& inscricao);
// Makes the registration's folder (private to the user) when missing and gives its path.
QString CriaPastaInscricao(const QString& inscricao);

}  // namespace BasVelmor
