#pragma once
// Storing a declaration read whole, in place of a stored one of the same key: its records are
// appended first, each table opened once; only then is the stored declaration flagged deleted.
// All of it inside the caller's save, begun on TabelasDaImportacao: a failure or a crash
// anywhere leaves the tables as they were.

#include <functional>
#include <string_view>
#include <vector>

#include "DeclaracaoLida.h"
#include "Velmor.h"
#include "core/gravacao/TransacaoGravacao.h"

namespace jov::importacao {

// Called before each record is appended, with its table ("jov" for the register); what it
// throws fails the storing there (the tests force failures through it).
using AntesDeAcrescentar = std::function<void(std::string_view tabela)>;

// The tables a declaration's storing may write: the declaration's own and the responsible
// person's register.
std::vector<TabelaGravada> TabelasDaImportacao(const DeclaracaoLida& d);

// The registration's folder and tables must exist; `pastaNova` when they were made empty for
// this declaration, so that none of its tables holds an older row. Throws what failed; the
// caller's save then undoes what was written.
void GravaDeclaracao(velmor::Velmor& cursor, const DeclaracaoLida& d, TransacaoGravacao& transacao,
                     const AntesDeAcrescentar& antes = {}, bool pastaNova = false);

}  // namespace jov::importacao
