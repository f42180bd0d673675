/*
 * Resolves, once at start-up, a restore swap left pending by a crash, and turns the outcome into a
 * single message or none. A throw from ResolveTrocaPendente is reported and ends the program
 * through EncerraPrograma, which SequenciaInicio::Executa turns into Resultado::Encerrar.
 */
#include "RestauracaoInterrompida.h"

#include "BasSelfCheck.h"
#include "MensagensArquivosInicio.h"
#include "core/gravacao/TrocaArquivos.h"
#include "core/platform/MessageService.h"

namespace jov {

void ResolveRestauracaoInterrompida() {
    using gravacao::DesfechoTroca;
    gravacao::ResultadoTroca r;
    try {
        // Any exception, not only a disk failure, ends the start-up here; FalhaNoInicio picks the
        // wording by its type.
        r = gravacao::ResolveTrocaPendente();
    } catch (...) {
        MessageService::Erro(
            QStringLiteral("ERRO: A última restauração foi interrompida e não pôde ser concluída "
                           "nem desfeita. ") +
                FalhaNoInicio(std::current_exception(), QStringLiteral("a concluirá ou desfará"),
                              QStringLiteral("restaure novamente a cópia de segurança")),
            BasSelfCheck::kTitulo);
        // Caught by SequenciaInicio::Executa, so the self-check and every later step are skipped.
        throw BasSelfCheck::EncerraPrograma();
    }
    switch (r.desfecho) {
        case DesfechoTroca::Nenhuma:
            // No pending swap: nothing is said.
            break;
        case DesfechoTroca::Concluida:
            MessageService::Aviso(kRestauracaoConcluida, BasSelfCheck::kTitulo);
            break;
        case DesfechoTroca::Desfeita:
            MessageService::Aviso(kRestauracaoDesfeita, BasSelfCheck::kTitulo);
            break;
        case DesfechoTroca::PostaDeLado:
            // The self-check that follows names any table still missing.
            MessageService::Erro(kRestauracaoPostaDeLado.arg(NomeNaPasta(r.guardadoEm)),
                                 BasSelfCheck::kTitulo);
            break;
        // The record could not be read, so its path and the reason are named; unlike the throw
        // above, this returns and the start-up goes on.
        case DesfechoTroca::NaoLida:
            MessageService::Erro(
                QStringLiteral("ERRO: ") +
                    ArquivoNaoLido(gravacao::CaminhoRegistroTroca(),
                                   QStringLiteral("concluir ou desfazer uma restauração "
                                                  "interrompida"),
                                   r.recusa, r.tamanho, r.guardadoEm) +
                    QStringLiteral(" Se a última restauração foi interrompida, restaure novamente "
                                   "a cópia de segurança."),
                BasSelfCheck::kTitulo);
            break;
    }
}

}  // namespace jov
