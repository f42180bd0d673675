#pragma once
// The catalogue codes of the Quadro 13 detail checks, which the rules and the catalogue build
// the same way: test 1 to 11 of a side and origin (0 home state, 1 other states, 2 abroad), and
// the side's totals check 1 (remessa simbólica) or 2 (outras operações).

#include <string_view>

#include "OutrasQuadro13.h"

namespace jov::pendencias {

std::string_view CodigoTeste(LadoQuadro13 lado, int origem, int teste);
std::string_view CodigoTotalDetalhe(LadoQuadro13 lado, int total);

}  // namespace jov::pendencias
