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

}  // namespace jov::pendencias
