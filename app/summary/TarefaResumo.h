#pragma once
// The job "RESUMO" of the progress runner: the declaration summary, its failure told to the user.

namespace jov::resumo {

// Writes the summary; false, after a message that says what stopped it, when it failed.
bool TarefaResumo();

// Registers the job with the progress runner.
void RegistraTarefaResumo();

}  // namespace jov::resumo
