#include "TarefaPendencia.h"

#include <utility>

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

// Those of the run under way; none outside a run.
std::shared_ptr<ReferenciasVerificacao>& DaExecucao() {
    static std::shared_ptr<ReferenciasVerificacao> referencias;
    return referencias;
}

}  // namespace

ReferenciasDaExecucao::ReferenciasDaExecucao()
    : anteriores_(std::exchange(DaExecucao(), std::make_shared<ReferenciasVerificacao>())) {}

ReferenciasDaExecucao::~ReferenciasDaExecucao() {
    DaExecucao() = std::move(anteriores_);
}

bool TarefaPendencia() {
    ResultadoVerificacao& ultimo = Ultimo();
    ultimo = {};
    ultimo.chave = ChaveDeclaracao::Atual();
    bool aprovado = false;
    Protegido([&] {
        ultimo = Verifica(
            ultimo.chave,
            [&](int grupo, const ResultadoGrupo& r) {
                ultimo.grupos[size_t(grupo)] = r;
                JOV_Progresso::AvancaBarra();
            },
            DaExecucao());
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
