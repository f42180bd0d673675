#include "GravacaoInterrompida.h"

#include <QString>

#include "BasSelfCheck.h"
#include "core/gravacao/DesfazGravacaoPendente.h"
#include "core/platform/FalhaNumerada.h"
#include "core/platform/MessageService.h"

namespace jov {

void DesfazGravacaoInterrompida() {
    try {
        if (DesfazGravacaoPendente())
            MessageService::Aviso(
                QStringLiteral("A última gravação foi interrompida antes de terminar e foi "
                               "desfeita: os dados estão como estavam antes dela."),
                BasSelfCheck::kTitulo);
    } catch (...) {
        MessageService::Erro(
            QStringLiteral("ERRO: A última gravação foi interrompida e não pôde ser desfeita. "
                           "Verifique o disco e abra o programa novamente. [%1]")
                .arg(MensagemDaFalha(std::current_exception())),
            BasSelfCheck::kTitulo);
        throw BasSelfCheck::EncerraPrograma();
    }
}

}  // namespace jov
