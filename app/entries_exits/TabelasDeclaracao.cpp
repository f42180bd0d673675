#include "TabelasDeclaracao.h"

namespace jov {

Amount Substitui(Amount total, const std::vector<Amount>& antigos,
                 const std::vector<Amount>& novos) {
    for (const Amount& a : antigos) total = (total - a).roundedToCents();
    for (const Amount& n : novos) total = (total + n).roundedToCents();
    return total;
}

}  // namespace jov
