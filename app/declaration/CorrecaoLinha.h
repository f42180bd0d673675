#pragma once
// The consistency of a side row of Quadro 13, worked out from its texts alone: an entries part
// below zero is emptied, and a total that differs from the sum of the given parts becomes that
// sum. The totals window's load, the verification's recalculation of the entries row and the
// split window's check of its outcome all judge a row by this one rule.

#include "LinhaQuadro13.h"

namespace jov::quadro13 {

struct CorrecaoLinha {
    LinhaQuadro13 corrigida;  // the row as it stands once corrected
    ValoresLinha gravar;      // the writes that bring the stored row there; none when consistent
    bool totalCabe = true;    // the corrected total fits its field
};

// The parts of a side's row that its total sums: all six for the entries, the remittance and
// other-operations values for the exits.
const std::vector<CampoLinha>& PartesLado(TipoLado lado);

// A total equal to the sum, exactly, is left as it stands (an empty one stays empty). A sum that
// would not fit its field is shown in `corrigida` but not written. Throws AmountError for a
// value that is not a number.
CorrecaoLinha CorrigeLinha(const LinhaQuadro13& linha, TipoLado lado);

}  // namespace jov::quadro13
