#include "RestauracaoInterrompida.h"

#include "BasSelfCheck.h"
#include "core/gravacao/TrocaArquivos.h"
#include "core/platform/FalhaNumerada.h"
#include "core/platform/MessageService.h"

namespace jov {

void ResolveRestauracaoInterrompida() {
    using gravacao::DesfechoTroca;
    DesfechoTroca desfecho = DesfechoTroca::Nenhuma;
    try {
        desfecho = gravacao::ResolveTrocaPendente();
    } catch (...) {
        MessageService::Erro(
            QStringLiteral("ERRO: A última restauração foi interrompida e não pôde ser concluída "
                           "nem desfeita. Verifique o disco e abra o programa novamente. [%1]")
                .arg(MensagemDaFalha(std::current_exception())),
            BasSelfCheck::kTitulo);
        throw BasSelfCheck::EncerraPrograma();
    }
    switch (desfecho) {
        case DesfechoTroca::Nenhuma:
            break;
        case DesfechoTroca::Concluida:
            MessageService::Aviso(kRestauracaoConcluida, BasSelfCheck::kTitulo);
            break;
        case DesfechoTroca::Desfeita:
            MessageService::Aviso(kRestauracaoDesfeita, BasSelfCheck::kTitulo);
            break;
        case DesfechoTroca::PostaDeLado:
            // The self-check that follows names any table still missing.
            MessageService::Erro(kRestauracaoPostaDeLado, BasSelfCheck::kTitulo);
            break;
    }
}

}  // namespace jov
