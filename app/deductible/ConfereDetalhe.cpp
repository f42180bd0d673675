/*
 * Checks an Outras detail's boxes against the caller's line. LeLinhaOutras reads the line's three
 * amounts from the calling window's grid. ConfereDetalhe parses the boxes column by column and
 * stops at the first box that is not a number or is past the limit. It then compares each column's
 * sum with the line to the cent. The result names the box to focus and, when sums differ, carries
 * a message built from LinhaDiferenca's lines.
 */
#include "ConfereDetalhe.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace jov::quadro13 {

namespace {

// Any column other than Base and Isentas falls through to the Outras box.
const QString& Caixa(const ValoresItem& item, ColunaDetalhe coluna) {
    switch (coluna) {
        case ColunaDetalhe::Base:
            return item.base;
        case ColunaDetalhe::Isentas:
            return item.isentas;
        case ColunaDetalhe::Outras:
            break;
    }
    return item.outras;
}

QString LinhaDiferenca(TipoLado lado, ColunaDetalhe coluna) {
    static const std::array<const char*, 3> nomes = {"=> O total de Base de Cálculo",
                                                     "=> O total de Isentas e Não Tributadas",
                                                     "=> O total de Outras"};
    // The column's enum value indexes the three names, so ColunaDetalhe's 0 to 2 must keep the
    // names' order. The exits side cites quadro 11, the entries side quadro 10.
    return QString::fromUtf8(nomes[size_t(coluna)]) +
           (lado == TipoLado::Saidas
                ? QStringLiteral(" não corresponde ao valor informado no quadro 11.")
                : QStringLiteral(" não corresponde ao valor informado no quadro 10."));
}

}  // namespace

LinhaOutras LeLinhaOutras(TipoLado lado, const ChamadorQuadro13& chamador) {
    LinhaOutras linha;
    // Blank cells count 0 through orZero, so an empty grid row gives three zero amounts.
    if (lado == TipoLado::Saidas)
        linha.base = Amount::orZero(chamador.Celula("val_basecalc_contrb")) +
                     Amount::orZero(chamador.Celula("val_basecalc_ncontrb"));
    else
        linha.base = Amount::orZero(chamador.Celula("val_base_calculo"));
    linha.isentas = Amount::orZero(chamador.Celula("val_isentas_ntribut"));
    linha.outras = Amount::orZero(chamador.Celula("val_outras"));
    return linha;
}

ConferenciaDetalhe ConfereDetalhe(TipoLado lado, int itens, const ItensDetalhe& caixas,
                                  const LinhaOutras& linha) {
    using R = ConferenciaDetalhe::Resultado;
    ConferenciaDetalhe c;
    std::array<Amount, 3> somas{};
    // Items past the vector's end are never read, even when `itens` is larger.
    const int n = std::min(itens, int(caixas.size()));
    // The walk goes column by column, then item by item. A bad Base item 3 is therefore reported
    // before a bad Isentas item 1.
    for (ColunaDetalhe coluna :
         {ColunaDetalhe::Base, ColunaDetalhe::Isentas, ColunaDetalhe::Outras})
        for (int i = 1; i <= n; ++i) {
            const QString& texto = Caixa(caixas[size_t(i - 1)], coluna);
            // A blank box adds nothing and is never a failure.
            if (texto.isEmpty()) continue;
            const Amount::Parsed lido = Amount::parse(texto);
            if (lido.reading != Amount::Reading::Number) {
                c.resultado =
                    lido.reading == Amount::Reading::TooLarge ? R::ForaDoLimite : R::NaoNumerico;
                c.coluna = coluna;
                c.item = i;
                return c;
            }
            if (lido.value.exceedsLimit()) {
                c.resultado = R::ForaDoLimite;
                c.coluna = coluna;
                c.item = i;
                return c;
            }
            somas[size_t(coluna)] += lido.value;
        }
    const std::array<Amount, 3> daLinha = {linha.base, linha.isentas, linha.outras};
    QStringList linhas;
    for (ColunaDetalhe coluna :
         {ColunaDetalhe::Base, ColunaDetalhe::Isentas, ColunaDetalhe::Outras}) {
        const size_t k = size_t(coluna);
        // Compared to the cent: a line of 10,00 against boxes 4,00 and 5,99 differs, while 4,00
        // and 6,00 pass.
        if (daLinha[k].roundedToCents() == somas[k].roundedToCents()) continue;
        // The focus goes to the first differing column, while every differing column adds its own
        // message line.
        if (linhas.isEmpty()) c.coluna = coluna;
        linhas << LinhaDiferenca(lado, coluna);
    }
    if (!linhas.isEmpty()) {
        c.resultado = R::Diferente;
        c.item = 1;
        c.mensagem = linhas.join(QStringLiteral("\r\n"));
    }
    return c;
}

}  // namespace jov::quadro13
