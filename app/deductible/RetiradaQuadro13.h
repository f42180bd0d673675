#pragma once
// What leaves Quadro 13 when a line of the entries or exits is emptied: the split of a typed
// Ativo or Material line leaves the entries row, and the Outras detail of a locality is deleted
// and subtracted from its side's row. Every table is opened and every value computed and checked
// before the first write, so a refusal leaves the line and the row as they were; the writes are
// one save, so that a crash or a failing write part way does too (an engine error reaches the
// caller once what was written is undone).

#include <QString>

#include "DivisaoQuadro13.h"
#include "Velmor.h"
#include "core/Amount.h"
#include "core/tables/ChaveDeclaracao.h"
#include "declaration/CatalogoQuadro13.h"

namespace jov::quadro13 {

// The split the typed line held when it was last stored (`anterior1`, `anterior2`, of the
// pair) is taken off the entries row's pair and total, a zero result stored empty; a missing
// row (or an empty table) is left alone. Then the line's pair, on the record `linhas` stands
// on, is emptied. `temp` is borrowed and left closed.
void RetiraQuadro13Linha(const ChaveDeclaracao& chave, const ParDivisao& par,
                         velmor::Velmor& linhas, velmor::Velmor& temp, const Amount& anterior1,
                         const Amount& anterior2);

// Deletes every detail row of the side and locality code in the mode's table (each reported to
// the self-check for compacting) and lowers the side row's remittance, other operations and
// total by what they held, by the items' classification (non-deductible items lower nothing),
// exactly; a blank field stays blank. Nothing happens for an unknown mode.
void ExcluiDetalheOutras(const ChaveDeclaracao& chave, const QString& modo, TipoLado lado,
                         const QString& codLocalidade, velmor::Velmor& temp);

}  // namespace jov::quadro13
