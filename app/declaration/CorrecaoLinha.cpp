/*
 * Corrects a Quadro 13 side row from its texts: CorrigeLinha walks the parts PartesLado lists for
 * the side, empties negative entries parts, sums the rest and puts the sum in place of a stored
 * total that differs.
 */
#include "CorrecaoLinha.h"

#include "core/Amount.h"

namespace jov::quadro13 {

const std::vector<CampoLinha>& PartesLado(TipoLado lado) {
    static const std::vector<CampoLinha> entradas = {
        CampoLinha::CompraAtivo,    CampoLinha::AquisicaoMat, CampoLinha::TransfAtivo,
        CampoLinha::TransfMaterial, CampoLinha::Remessa,      CampoLinha::Outras};
    static const std::vector<CampoLinha> saidas = {CampoLinha::Remessa, CampoLinha::Outras};
    return lado == TipoLado::Entradas ? entradas : saidas;
}

CorrecaoLinha CorrigeLinha(const LinhaQuadro13& linha, TipoLado lado) {
    CorrecaoLinha c{linha, {}};
    if (!linha.existe) return c;
    // Only the entries side empties negatives; an exits part below zero is summed as it is.
    const bool esvaziaNegativos = lado == TipoLado::Entradas;
    Amount soma;
    for (CampoLinha campo : PartesLado(lado)) {
        if (linha[campo].trimmed().isEmpty()) continue;
        const Amount valor = Amount::orZero(linha[campo]);
        // An emptied part adds nothing, so entries parts 100 and -30 with total 100 give sum 100:
        // only the clearing of -30 is written.
        if (esvaziaNegativos && valor < Amount()) {
            c.corrigida[campo].clear();
            c.gravar.push_back({campo, QString()});
            continue;
        }
        soma += valor;
    }
    const Amount total = Amount::orZero(linha[CampoLinha::Total]);
    if (soma != total) {
        c.corrigida[CampoLinha::Total] = soma.text();
        c.totalCabe = soma.fitsField();
        if (c.totalCabe) c.gravar.push_back({CampoLinha::Total, soma.text()});
    }
    return c;
}

}  // namespace jov::quadro13
