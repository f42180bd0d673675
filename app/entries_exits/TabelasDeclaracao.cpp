#include "TabelasDeclaracao.h"

namespace jov {

Amount Substitui(Amount total, const std::vector<Amount>& antigos,
                 const std::vector<Amount>& novos) {
    for (const Amount& a : antigos) total = (total - a).roundedToCents();
    for (const Amount& n : novos) total = (total + n).roundedToCents();
    return total;
}

void GuardaExistentes(TransacaoGravacao& transacao, velmor::Velmor& tabela, const Campos& campos,
                      const std::vector<Valores>& chaves) {
    std::vector<int32_t> registros;
    for (const Valores& chave : chaves)
        if (Localiza(tabela, campos, chave)) registros.push_back(tabela.Record());
    transacao.Guarda(tabela, registros);
}

}  // namespace jov
