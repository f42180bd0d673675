/*
 * Function-local statics give one declaration and one shared state; LimpaEstadoGlobal resets both
 * by assigning default-constructed values.
 */
#include "DeclaracaoAtual.h"

namespace jov {

DeclaracaoAtual& Atual() {
    static DeclaracaoAtual atual;
    return atual;
}

EstadoCompartilhado& Compartilhado() {
    static EstadoCompartilhado estado;
    return estado;
}

void LimpaEstadoGlobal() {
    Atual() = DeclaracaoAtual{};
    Compartilhado() = EstadoCompartilhado{};
}

}  // namespace jov
