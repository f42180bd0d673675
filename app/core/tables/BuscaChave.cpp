#include "BuscaChave.h"

#include <QString>

#include "core/platform/MessageService.h"

namespace BasVelmor {
namespace {

bool ParametrosConferem(const std::vector<std::string>& campos,
                        const std::vector<std::string>& valores) {
    if (!campos.empty() && campos.size() == valores.size()) return true;
    jov::MessageService::Show({QStringLiteral("SuperFind()"), jov::MsgIcon::Critical,
                               QStringLiteral("ERRO: número de parâmetros"), jov::MsgButtons::Ok});
    return false;
}

// Moves on to the next match of the search when the current one is flagged deleted; false
// when the search runs out (or stops moving).
bool PulaExcluidos(velmor::Velmor& c) {
    while (c.Deleted) {
        const int32_t anterior = c.Record();
        c.FindNext();
        if (c.NoMatch || c.Record() == anterior) return false;
    }
    return true;
}

bool DemaisConferem(const velmor::Velmor& c, const std::vector<std::string>& campos,
                    const std::vector<std::string>& valores) {
    for (size_t i = 1; i < campos.size(); ++i)
        if (c.FieldView(campos[i]) != valores[i]) return false;
    return true;
}

// From a current unflagged match of the first field: steps from match to match until the other
// fields agree too.
bool ProcuraDemais(velmor::Velmor& c, const std::vector<std::string>& campos,
                   const std::vector<std::string>& valores) {
    while (true) {
        if (DemaisConferem(c, campos, valores)) return true;
        const int32_t anterior = c.Record();
        c.FindNext();
        if (!PulaExcluidos(c) || c.NoMatch || c.Record() == anterior) return false;
    }
}

}  // namespace

bool SuperFind(velmor::Velmor& controle, const std::vector<std::string>& campos,
               const std::vector<std::string>& valores) {
    if (!ParametrosConferem(campos, valores)) return false;
    controle.FindFirst(campos[0], "=", valores[0]);
    if (controle.NoMatch || !PulaExcluidos(controle)) return false;
    return ProcuraDemais(controle, campos, valores);
}

bool SuperFindNext(velmor::Velmor& controle, const std::vector<std::string>& campos,
                   const std::vector<std::string>& valores) {
    if (!ParametrosConferem(campos, valores)) return false;
    const int32_t anterior = controle.Record();
    controle.FindNext();
    if (!PulaExcluidos(controle) || controle.NoMatch || controle.Record() == anterior) return false;
    return ProcuraDemais(controle, campos, valores);
}

}  // namespace BasVelmor
