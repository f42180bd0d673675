#include "TarefaPendencia.h"

#include "core/platform/Protegido.h"
#include "core/progresso/JOV_Progresso.h"
#include "core/progresso/TarefasProgresso.h"

namespace jov::pendencias {
namespace {

// The hand-over between the job and its caller, which reads it once the runner has closed.
ResultadoVerificacao& Ultimo() {
    static ResultadoVerificacao resultado;
    return resultado;
}

}  // namespace

bool TarefaPendencia() {
    ResultadoVerificacao& ultimo = Ultimo();
    ultimo = {};
    ultimo.chave = ChaveDeclaracao::Atual();
    bool aprovado = false;
    Protegido([&] {
        ultimo = Verifica(ultimo.chave, [&](int grupo, const ResultadoGrupo& r) {
            ultimo.grupos[size_t(grupo)] = r;
            JOV_Progresso::AvancaBarra();
        });
        aprovado = ultimo.Aprovado();
    });
    return aprovado;
}

const ResultadoVerificacao& UltimoResultadoPendencia() {
    return Ultimo();
}

void RegistraTarefaPendencia() {
    TarefasProgresso::Registra(kTarefaPendencia, TarefaPendencia);
}

}  // namespace jov::pendencias
