/*
 * Runs one record's save inside a TransacaoGravacao: position the record, keep its old bytes,
 * write the fields, confirm. GravaRegistroDaChave supplies these steps for a record found by its
 * key.
 */
#include "GravaRegistro.h"

namespace jov {

bool GravaRegistro(velmor::Velmor& tabela, const TabelaGravada& gravada,
                   const std::function<bool()>& posiciona, const std::function<void()>& grava) {
    TransacaoGravacao transacao({gravada});
    if (!posiciona()) return false;
    // A record appended just now is passed over: the undo flags it instead.
    transacao.Guarda(tabela);
    // If grava throws, Confirma is skipped and the transaction leaves scope unconfirmed.
    grava();
    transacao.Confirma();
    return true;
}

void GravaRegistroDaChave(velmor::Velmor& tabela, const ChaveDeclaracao& chave,
                          const char* nomeTabela, const Campos& campos, const Valores& valores,
                          const CamposGravados& gravados) {
    GravaRegistro(
        tabela, TabelaGravada::DaInscricao(chave, nomeTabela),
        [&] {
            // LocalizaOuAcrescenta appends the record when it is missing, so this step always
            // answers true.
            LocalizaOuAcrescenta(tabela, campos, valores, chave.contador(nomeTabela));
            return true;
        },
        [&] {
            for (const auto& [campo, texto] : gravados) GravaCampo(tabela, campo, texto);
        });
}

}  // namespace jov
