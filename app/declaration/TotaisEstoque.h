#pragma once
// The figures of Quadro 12 (stock) that the stock window shows and the stock checks test: a
// line's total and the column totals of lines 1 to 7 of one stock.

#include <span>

#include "core/Amount.h"

namespace jov::quadros {

// The three parts of a stock line; a part not given counts 0.
struct PartesEstoque {
    Amount tributada;
    Amount isenta;
    Amount outras;
};

// A line's total: the sum of its parts.
Amount TotalLinhaEstoque(const PartesEstoque& linha);

struct TotaisEstoque {
    Amount tributada;
    Amount isenta;
    Amount outras;
    Amount total;  // the sum of the line totals
};

// The column totals over the lines 1 to 7 of one stock (initial or final).
TotaisEstoque TotaisColunasEstoque(std::span<const PartesEstoque> linhas);

}  // namespace jov::quadros
