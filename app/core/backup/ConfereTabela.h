#pragma once
// Whether a restored file is a table of the system before it takes a live table's place.

#include <QString>
#include <string_view>

#include "Velmor.h"

namespace BasBackup {

// The file opens as a table and has every field of the named table's schema (a generic table
// or a registration's). The cursor has no table open.
bool TabelaConfere(velmor::Velmor& cursor, const QString& caminho, std::string_view tabela);

}  // namespace BasBackup
