// Steps 6 and 7 of group 4: for one side, the Quadro 13 detail items summed per origin and
// column against that origin's "Outras" line (present together, within the limit, equal), and
// the items that make up the remessa simbólica and outras operações totals against them.

#include <array>

#include "GruposPendencias.h"
#include "declaration/CodigosDetalhe.h"
#include "declaration/SomaLinhaOperacoes.h"

namespace jov::pendencias {
namespace {

constexpr int kOrigens = 3;

// base, isentas, outras: the detail's columns, in the order of the tests and of the lines.
constexpr const auto& kColunas = quadro13::kColunasOperacoes;

struct DetalheOrigem {
    bool detalhada = false;
    std::array<Amount, 3> somas;
};

// "0" home state, "2" abroad; "1", a UF code or anything else is other states.
int Origem(const QString& local) {
    if (local == QLatin1String("0")) return 0;
    if (local == QLatin1String("2")) return 2;
    return 1;
}

std::array<Amount, 3> ColunasDaLinha(const OutrasLocalidade& l) {
    return {l.base, l.isentas, l.outras};
}

}  // namespace

void VerificaDetalheQuadro13(DeclaracaoVerificada& declaracao, LadoQuadro13 lado,
                             const TotaisDetalhe& totais, TextoGrupo& texto) {
    const quadro13::TabelaDetalhe tabela = declaracao.DetalheQuadro13();
    const TabelaLida& t = declaracao.Tabela(tabela.tabela);
    const TipoLado tipoLado =
        lado == LadoQuadro13::Entradas ? TipoLado::Entradas : TipoLado::Saidas;
    const QString codigoLado = quadro13::CodigoLado(tipoLado);
    const int iLado = t.Indice("cod_entrada_saida");
    const int iLocal = t.Indice(tabela.campoLocal);
    const int iItem = t.Indice("cod_tipo_detalhe_linha");

    std::array<DetalheOrigem, kOrigens> origens;
    Amount remessa, outras;
    for (const LinhaLida& l : t.linhas) {
        if (l[size_t(iLado)] != codigoLado) continue;
        const int o = Origem(l[size_t(iLocal)]);
        DetalheOrigem& d = origens[size_t(o)];
        d.detalhada = true;
        Amount item;
        for (size_t c = 0; c < kColunas.size(); ++c) {
            const Amount v = texto.Valor(t.Valor(l, kColunas[c]), kColunas[c], tabela.tabela);
            d.somas[c] += v;
            item += v;
        }
        // By the exact code: an unlisted one such as "02" feeds neither total.
        switch (quadro13::TipoListado(tipoLado, o == 2, l[size_t(iItem)])
                    .value_or(quadro13::TipoItem::NaoDedutivel)) {
            case quadro13::TipoItem::Remessa:
                remessa += item;
                break;
            case quadro13::TipoItem::OutrasOperacoes:
                outras += item;
                break;
            case quadro13::TipoItem::NaoDedutivel:
                break;
        }
    }

    for (int o = 0; o < kOrigens; ++o) {
        const DetalheOrigem& d = origens[size_t(o)];
        const OutrasLocalidade& linha = declaracao.Outras().De(lado, o);
        const std::array<Amount, 3> valores = ColunasDaLinha(linha);
        const auto anota = [&](int teste) { texto.Anota(CodigoTeste(lado, o, teste)); };
        bool difere = false;
        for (size_t c = 0; c < valores.size(); ++c) difere |= !Concordam(d.somas[c], valores[c]);
        if (!d.detalhada && linha.tem && difere) anota(1);
        if (d.detalhada && !linha.tem) anota(2);
        // T3 to T5 for the base, T6 to T8 for isentas, T9 to T11 for outras.
        for (size_t c = 0; c < valores.size(); ++c) {
            const int primeiro = 3 + 3 * int(c);
            if (AcimaDoLimite(valores[c])) anota(primeiro);
            if (AcimaDoLimite(d.somas[c])) anota(primeiro + 1);
            if (!Concordam(d.somas[c], valores[c])) anota(primeiro + 2);
        }
    }
    if (!Concordam(remessa, totais.remessa)) texto.Anota(CodigoTotalDetalhe(lado, 1));
    if (!Concordam(outras, totais.outras)) texto.Anota(CodigoTotalDetalhe(lado, 2));
}

}  // namespace jov::pendencias
