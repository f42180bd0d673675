#pragma once
// The working declaration's tables as the entries and exits windows reach them: the shared
// field access of the declaration's tables, and how their running totals follow a stored line.

#include <vector>

#include "core/Amount.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov {

// Total minus the old amounts, rounded to the cent after each step, then plus the new ones,
// rounded likewise: how every running total of the windows follows a stored line.
Amount Substitui(Amount total, const std::vector<Amount>& antigos,
                 const std::vector<Amount>& novos);

}  // namespace jov
