/*
 * Collects the rows of one side (by cod_entrada_saida) of a read table in table order, and looks
 * up a row of that side by its origin and line codes.
 */
#include "LinhasOperacoes.h"

namespace jov::pendencias {

LinhasDoLado::LinhasDoLado(const TabelaLida& tabela, const QString& lado)
    : t(tabela),
      iOrigem_(t.Indice("cod_detalhe_linha")),
      iLinha_(t.Indice("cod_tipo_detalhe_linha")) {
    const int iLado = t.Indice("cod_entrada_saida");
    for (const LinhaLida& l : t.linhas) {
        if (l[size_t(iLado)] != lado) continue;
        linhas.push_back(&l);
        primeiras_.emplace(std::make_pair(Origem(l), Linha(l)), &l);
    }
}

const LinhaLida* LinhasDoLado::Primeira(const QString& origem, const QString& linha) const {
    const auto it = primeiras_.find({origem, linha});
    // Returns null when no row of this side has that origin and line.
    return it == primeiras_.end() ? nullptr : it->second;
}

}  // namespace jov::pendencias
