#pragma once
// The working declaration's tables as the entries and exits windows reach them: the shared
// field access of the declaration's tables, how their running totals follow a stored line, and
// which records a save keeps in its journal.

#include <vector>

#include "core/Amount.h"
#include "core/gravacao/TransacaoGravacao.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov {

// Total minus the old amounts, rounded to the cent after each step, then plus the new ones,
// rounded likewise: how every running total of the windows follows a stored line.
Amount Substitui(Amount total, const std::vector<Amount>& antigos,
                 const std::vector<Amount>& novos);

// The records of `tabela` found by the keys given, for the journal to keep; keys the table does
// not hold are passed over (what the save appends for them needs no keeping).
TransacaoGravacao::Guardados Existentes(velmor::Velmor& tabela, const Campos& campos,
                                        const std::vector<Valores>& chaves);

}  // namespace jov
