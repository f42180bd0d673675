#pragma once
// Storing a declaration read whole, in place of a stored one of the same key: its records are
// appended first, each table opened once; only then is the stored declaration flagged deleted.
// A failure while appending flags what was appended, so that the tables hold what they held.

#include <functional>
#include <string_view>

#include "DeclaracaoLida.h"
#include "Velmor.h"

namespace jov::importacao {

// Called before each record is appended, with its table ("jov" for the register); what it
// throws fails the storing there (the tests force failures through it).
using AntesDeAcrescentar = std::function<void(std::string_view tabela)>;

// The registration's folder and tables must exist; `pastaNova` when they were made empty for
// this declaration, so that none of its tables holds an older row. Throws what failed, after the
// undoing.
void GravaDeclaracao(velmor::Velmor& cursor, const DeclaracaoLida& d,
                     const AntesDeAcrescentar& antes = {}, bool pastaNova = false);

}  // namespace jov::importacao
