#include "TarefaResumo.h"

#include "core/platform/FalhaNumerada.h"
#include "core/platform/MessageService.h"
#include "core/progresso/TarefasProgresso.h"
#include "summary/GeraResumo.h"
#include "summary/RelatorioResumo.h"

namespace jov::resumo {
namespace {

const QString kFalhaResumo = QStringLiteral("O Resumo da JOV não pôde ser gerado.\n");

}  // namespace

bool TarefaResumo() {
    try {
        GeraResumo();
        return true;
    } catch (const FalhaResumo& falha) {
        MessageService::Erro(kFalhaResumo + falha.Texto());
    } catch (...) {
        // A table damaged in a way the summary does not foresee (a field missing, say).
        MessageService::Erro(kFalhaResumo + MensagemDaFalha(std::current_exception()));
    }
    return false;
}

void RegistraTarefaResumo() {
    TarefasProgresso::Registra(kTarefaResumo, &TarefaResumo);
}

}  // namespace jov::resumo
