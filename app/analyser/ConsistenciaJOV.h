#pragma once
// The end of a declaration: the detail lines 40 to 92 by group and subset, and the rules that
// span several records (R1 to R64) as one ordered table.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "EstadoAnalise.h"

namespace jov::analisador {

// A group of detail record types and where its flag and sums are kept.
struct GrupoDetalhe {
    int primeiro, ultimo;
    size_t indice;  // into EstadoDeclaracao::detalhes
};
const std::vector<GrupoDetalhe>& GruposDetalhe();

// A named subset of detail types, whose three values together go to one sum.
struct SubconjuntoDetalhe {
    Amount EstadoDeclaracao::*soma;
    std::vector<int> tipos;
};
const std::vector<SubconjuntoDetalhe>& SubconjuntosDetalhe();

struct RegraConsistencia {
    std::string nome;  // "R1" to "R64"
    std::function<bool(const EstadoAnalise&)> falha;
    QString mensagem;
};
// In the order the rules are applied.
const std::vector<RegraConsistencia>& RegrasConsistencia();

}  // namespace jov::analisador
