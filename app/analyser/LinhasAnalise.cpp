#include "LinhasAnalise.h"

namespace jov::analisador {

bool LinhasAnalise::Proxima() {
    if (esperando_) {
        esperando_ = false;
        return true;
    }
    std::string linha;
    if (!leitor_.Proxima(linha)) return false;
    atual_ = std::move(linha);
    numero_ = leitor_.Numero();
    return true;
}

bool LinhasAnalise::ContinuaBloco(std::string_view tipo) {
    // The file may end inside the block: the block ends with it.
    if (!Proxima()) return false;
    if (std::string_view(atual_).substr(0, 2) == tipo) return true;
    Devolve();
    return false;
}

}  // namespace jov::analisador
