#pragma once
// The verification's two routines on the Quadro 13 side rows (jov_val_dedutiveis) of a
// declaration: restoring the entries row after the split window has moved a line's split into
// it, and reading a side's total for the Quadro 13 checks.

#include "CatalogoQuadro13.h"
#include "core/Amount.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov::pendencias {

// Empties every part of the declaration's entries row that is below zero and makes its total
// the sum of the parts (stored "0" for a zero sum; left alone when already equal, so an empty
// total stays empty). A missing row is left missing. The table is closed again on return.
// Throws AmountError for a stored value that is not a number, before anything is written.
void RecalculaTotalQuadro13Entradas(const ChaveDeclaracao& chave);

// The Quadro 13 total of a side: zero when the row is missing or its total empty.
// Throws AmountError for a stored total that is not a number.
Amount TotalValDedutiveis(const ChaveDeclaracao& chave, TipoLado lado);

}  // namespace jov::pendencias
