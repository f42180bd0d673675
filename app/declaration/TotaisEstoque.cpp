/*
 * Adds the three parts of a stock line, and over a span of lines gives each column's total plus
 * the sum of the line totals.
 */
#include "TotaisEstoque.h"

namespace jov::quadros {

Amount TotalLinhaEstoque(const PartesEstoque& linha) {
    return linha.tributada + linha.isenta + linha.outras;
}

TotaisEstoque TotaisColunasEstoque(std::span<const PartesEstoque> linhas) {
    TotaisEstoque t;
    for (const PartesEstoque& l : linhas) {
        t.tributada += l.tributada;
        t.isenta += l.isenta;
        t.outras += l.outras;
        t.total += TotalLinhaEstoque(l);
    }
    return t;
}

}  // namespace jov::quadros
