#pragma once
// The keyed lookup of the module BasVelmor, through which every part of the application finds
// the record of a declaration, a line or a person by several key fields at once.

#include <string>
#include <vector>

#include "Velmor.h"

namespace BasVelmor {

// Makes current the first record not flagged deleted whose first field equals the first value
// without regard to letter case and surrounding blanks, and whose other fields equal the other
// values exactly (the stored text without surrounding blanks). Values are Windows-1252 text.
// Campos and Valores of different sizes (or none): "ERRO: número de parâmetros" (title
// "SuperFind()") and false, the cursor where it was. After false the current record is
// unspecified. Engine errors (no table open, an unknown field) reach the caller.
bool SuperFind(velmor::Velmor& controle, const std::vector<std::string>& campos,
               const std::vector<std::string>& valores);

// The next such record after the current one: continues the control's last SuperFind, whose
// arrays the caller passes again (the first field and value are not looked at again).
bool SuperFindNext(velmor::Velmor& controle, const std::vector<std::string>& campos,
                   const std::vector<std::string>& valores);

}  // namespace BasVelmor
