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

}  // namespace jov::analisador
