/*
 * Maps the locality combo's text to its codes and builds the combo's items, telling the home state
 * and abroad apart by the side's own texts.
 */
#include "Localidade.h"

#include "core/BasGeral.h"

namespace jov {

namespace {
const QString kEstadoNatal = QStringLiteral("ZT");
}

Localidade Localidade::De(const Lado& lado, const QString& texto, bool digitacao) {
    Localidade l;
    l.texto = texto;
    if (texto == lado.textoEstado) {
        l.tipo = Tipo::Estado;
        l.codLocalidade = l.codDetalheLinha = QStringLiteral("0");
    } else if (texto == lado.textoExterior) {
        l.tipo = Tipo::Exterior;
        l.codLocalidade = l.codDetalheLinha = QStringLiteral("2");
    } else {
        l.tipo = digitacao ? Tipo::UF : Tipo::OutrasUF;
        l.codDetalheLinha = QStringLiteral("1");
        // In import mode codLocalidade stays empty for the other UFs together.
        if (digitacao) l.codLocalidade = BasGeral::SiglaUF(texto).trimmed();
    }
    l.numLinhas = lado.totalDe(l.exterior());
    return l;
}

QStringList ItensComboLocal(const Lado& lado, bool digitacao) {
    if (!digitacao) return {lado.textoEstado, lado.textoOutrasUF, lado.textoExterior};
    QStringList itens{lado.textoEstado, lado.textoExterior};
    for (const auto& uf : BasGeral::TabelaUF())
        if (uf.sigla != kEstadoNatal && !uf.sigla.isEmpty()) itens << uf.nome;
    return itens;
}

QString CodigoUF(const QString& nome) {
    const QString sigla = BasGeral::SiglaUF(nome);
    return sigla == QStringLiteral("-1") ? QString() : sigla;
}

}  // namespace jov
