#pragma once
// The integrity constants the delivery tests use: small weights whose sums are easy to work out
// by hand, never the shipped ones.

#include "core/platform/Settings.h"
#include "declfile/ConstantesIntegridade.h"

namespace jov::test {

inline Settings::Values ValoresTeste() {
    return {{entrega::kPesoTipoLinha, "2"},          {entrega::kPesoColunaLinha, "1"},
            {entrega::kDigitoComplementoLinha, "1"}, {entrega::kPesoColunaGlobal, "1"},
            {entrega::kPesoTipoGlobal, "3"},         {entrega::kPesoPosicaoGlobal, "1"},
            {Settings::kChaveSenha, "ABCDEFG"},      {Settings::kSenhaArquivo, "[46QRT_LUMIXOP]"}};
}

inline entrega::ConstantesIntegridade ConstantesTeste() {
    ScopedSettings valores(ValoresTeste());
    return entrega::ConstantesIntegridade::Le();
}

}  // namespace jov::test
