#pragma once
// The module BasBackup: writing a backup set and reading one back.

#include <QString>
#include <QStringList>

#include "Velmor.h"

namespace BasBackup {

// Writes a backup set into its folder, which exists: jov.zip, resp.zip when responsaveis, and
// one archive per registration. True only when every archive was written and checked; after a
// failure, which it has shown, false.
bool BR_Backup(const QString& pastaConjunto, bool responsaveis, const QStringList& inscricoes);

// Reads a set back: the chosen registrations' tables, the responsible persons when asked, and
// the chosen registrations' declarations merged into the register. Everything is extracted and
// checked in a fresh temporary folder before any live file is touched. The cursor has no table
// open. True when everything chosen was restored; after a failure, which it has shown, false.
bool BR_Restore(velmor::Velmor& cursor, const QString& pastaConjunto, bool responsaveis,
                const QStringList& inscricoes);

// The names of a folder's archives: each "*.zip" file's name up to its first ".", upper-cased,
// without "JOV"; "RESP" first when present. Empty when the folder cannot be read.
QStringList ListaArquivosBackup(const QString& pasta);

// The registrations of the register's live records, each once (compared as numbers), in stored
// order; vazio tells whether the register holds no record at all.
struct InscricoesRegistro {
    bool vazio = true;
    QStringList inscricoes;
};
InscricoesRegistro InscricoesDoRegistro(velmor::Velmor& cursor);

}  // namespace BasBackup
