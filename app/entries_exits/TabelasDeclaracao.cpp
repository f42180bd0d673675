/*
 * Helpers shared by the entries and exits windows. One replaces amounts inside a running total,
 * rounding to the cent at every step. The other collects, for a save's journal, the record numbers
 * of the keyed rows that already exist.
 */
#include "TabelasDeclaracao.h"

namespace jov {

Amount Substitui(Amount total, const std::vector<Amount>& antigos,
                 const std::vector<Amount>& novos) {
    for (const Amount& a : antigos) total = (total - a).roundedToCents();
    for (const Amount& n : novos) total = (total + n).roundedToCents();
    return total;
}

TransacaoGravacao::Guardados Existentes(velmor::Velmor& tabela, const Campos& campos,
                                        const std::vector<Valores>& chaves) {
    TransacaoGravacao::Guardados registros{tabela, {}};
    for (const Valores& chave : chaves)
        if (Localiza(tabela, campos, chave)) registros.numeros.push_back(tabela.Record());
    return registros;
}

}  // namespace jov
