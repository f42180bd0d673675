#pragma once
// The job "PENDENCIA" of the progress runner: verifies the working declaration, advancing the
// bar after each of the eleven groups, and keeps the result for the caller that started it.

#include "VerificaPendencias.h"

namespace jov::pendencias {

// The job's work: true when the declaration passed every group. A failure is reported once
// and gives false.
bool TarefaPendencia();

// The result of the job's last run; after a failure, the groups finished before it.
const ResultadoVerificacao& UltimoResultadoPendencia();

// Registers the job with the progress runner (at start-up).
void RegistraTarefaPendencia();

// While one lives, the job's verifications share their reference lookups (UF and activity codes,
// responsible people): a run that verifies many declarations reads each of those tables once.
class ReferenciasDaExecucao {
  public:
    ReferenciasDaExecucao();
    ~ReferenciasDaExecucao();
    ReferenciasDaExecucao(const ReferenciasDaExecucao&) = delete;
    ReferenciasDaExecucao& operator=(const ReferenciasDaExecucao&) = delete;

  private:
    std::shared_ptr<ReferenciasVerificacao> anteriores_;
};

}  // namespace jov::pendencias
