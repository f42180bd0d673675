#pragma once
// What the entries and exits checks collect for the Quadro 13 checks of the same run: the
// "Outras" line of each side and origin. One run owns it and starts it empty, so a run that
// stopped half-way leaves nothing for the next one to add to.

#include <array>

#include "core/Amount.h"

namespace jov::pendencias {

struct OutrasLocalidade {
    bool tem = false;  // the line holds a value (the accounting value counts for this alone)
    Amount base;
    Amount isentas;
    Amount outras;
};

enum class LadoQuadro13 { Entradas = 0, Saidas = 1 };

// By side, then by origin: 0 home state, 1 other states, 2 abroad.
struct OutrasQuadro13 {
    std::array<std::array<OutrasLocalidade, 3>, 2> localidades;

    OutrasLocalidade& De(LadoQuadro13 lado, int origem) {
        return localidades[size_t(lado)][size_t(origem)];
    }
    const OutrasLocalidade& De(LadoQuadro13 lado, int origem) const {
        return localidades[size_t(lado)][size_t(origem)];
    }
};

}  // namespace jov::pendencias
