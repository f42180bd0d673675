// Quadros 10 and 11: the entries and the exits by kind of operation, in blocks by origin or
// destination (home state, other UFs, abroad), each with its subtotal, and the quadro's total.

#include <algorithm>
#include <array>
#include <vector>

#include "summary/SecoesResumo.h"

namespace jov::resumo {
namespace {

using Fins = std::array<int, 4>;
using Somas = std::array<Amount, 4>;

struct LinhaOperacao {
    // Given by Linhas as the line's 1-based position in its block.
    QString numero;  // cod_tipo_detalhe_linha, without a leading zero
    QString rotulo;
    Fins fins;
};

struct BlocoOperacoes {
    QString localidade;  // cod_detalhe_linha: "0" home state, "1" other UFs, "2" abroad
    QString titulo;
    QString rotuloSubtotal;
    std::vector<LinhaOperacao> linhas;
    // The subtotal's columns, which can differ from those of the block's lines.
    Fins finsSubtotal;
};

constexpr std::array<const char*, 4> kCampos = {"val_contabil", "val_base_calculo",
                                                "val_isentas_ntribut", "val_outras"};

// CampoAte places each text so that it ends at its column; a missing amount leaves an empty text
// there.
LinhaResumo LinhaDeValores(const QString& rotulo, const std::array<QString, 4>& textos,
                           const Fins& fins) {
    LinhaResumo linha(rotulo);
    for (size_t i = 0; i < textos.size(); ++i) linha.CampoAte(textos[i], fins[i]);
    return linha;
}

// One block: its lines in order, the heading before the first line found, and the subtotal
// when any of its sums is not zero. `ler` false leaves the block's lines unread.
void EscreveBloco(RelatorioResumo& r, TabelaResumo& tabela, const QString& lado,
                  const BlocoOperacoes& bloco, bool ler, Somas& totais) {
    Somas somas{};
    bool tituloEscrito = false;
    // With `ler` false the loop runs over an empty list, so nothing is looked up and the subtotal
    // is skipped because the sums stay zero.
    for (const LinhaOperacao& l : ler ? bloco.linhas : std::vector<LinhaOperacao>{}) {
        // Each line is an exact lookup by side, locality and number; a line without a record is
        // skipped and does not trigger the heading.
        if (!tabela.Procura(
                CamposChave({"cod_entrada_saida", "cod_detalhe_linha", "cod_tipo_detalhe_linha"}),
                r.ChaveCom({lado, bloco.localidade, l.numero})))
            continue;
        if (!tituloEscrito) {
            // The heading is written as soon as a record is found, even if all its amounts turn
            // out empty.
            r.Linha(bloco.titulo);
            tituloEscrito = true;
        }
        std::array<QString, 4> textos;
        bool algum = false;
        for (size_t i = 0; i < kCampos.size(); ++i) {
            const std::optional<Amount> valor = tabela.Valor(kCampos[i]);
            textos[i] = TextoValor(valor);
            if (!valor) continue;
            algum = true;
            somas[i] += *valor;
            totais[i] += *valor;
        }
        // A record with all four amounts empty writes no line, though it may already have written
        // the heading.
        if (algum) r.Linha(LinhaDeValores(l.rotulo, textos, l.fins));
    }
    // A block whose amounts are all zero prints its lines but no subtotal.
    if (std::any_of(somas.begin(), somas.end(), [](const Amount& a) { return !a.isZero(); })) {
        r.Linha(ReguaTabela());
        r.Linha(LinhaDeSomas(bloco.rotuloSubtotal, somas, bloco.finsSubtotal));
        r.Linha(ReguaTabela());
    }
}

// Numbers follow the list's order from 1, so in the abroad blocks "Devol./Anulações" is 2, while
// at home it is 3.
std::vector<LinhaOperacao> Linhas(std::initializer_list<std::pair<const char*, Fins>> lista) {
    std::vector<LinhaOperacao> linhas;
    int numero = 0;
    for (const auto& [rotulo, fins] : lista)
        linhas.push_back({QString::number(++numero), QString::fromUtf8(rotulo), fins});
    return linhas;
}

const QString kCabecalhoColunasQ10 = LinhaResumo()
                                         .Brancos(23)
                                         .Texto(QStringLiteral("Val. Contab."))
                                         .Brancos(5)
                                         .Texto(QStringLiteral("Base Cálc."))
                                         .Brancos(7)
                                         .Texto(QStringLiteral("Isent. ou Não Trib"))
                                         .Brancos(9)
                                         .Texto(QStringLiteral("Outras"))
                                         .Linha();

}  // namespace

void ResumoQuadro10(RelatorioResumo& r) {
    // The home-state lines end their columns two places left of the other blocks.
    constexpr Fins estado{38, 57, 76, 95}, fora{40, 59, 78, 97};
    static const std::vector<BlocoOperacoes> blocos = {
        {"0", "DO ESTADO", "Sub-Total do Estado",
         Linhas({{"Compras", estado},
                 {"Transferências", estado},
                 {"Devol./Anulações", estado},
                 {"Energia Elétrica", estado},
                 {"Comunicações", estado},
                 {"Transportes", estado},
                 {"Ativo Imobilizado", estado},
                 {"Mat. Uso ou Consumo", estado},
                 {"Outras", estado}}),
         estado},
        {"1", "DE OUTRAS UF'S", "Sub-Total Outras UF's",
         Linhas({{"Compras", fora},
                 {"Transferências", fora},
                 {"Devol./Anulações", fora},
                 {"Energia Elétrica", fora},
                 {"Comunicações", fora},
                 {"Transportes", fora},
                 {"Ativo Imobilizado", fora},
                 {"Mat. Uso ou Consumo", fora},
                 {"Outras", fora}}),
         fora},
        {"2", "DO EXTERIOR", "Sub-Total do Exterior",
         Linhas({{"Compras", fora},
                 {"Devol./Anulações", fora},
                 {"Comunic/Transp/Energia", fora},
                 {"Ativo Imobilizado", fora},
                 {"Mat. Uso ou Consumo", fora},
                 {"Outras", fora}}),
         fora},
    };
    r.Linha(QStringLiteral("QUADRO 10 - ENTRADA DE MERCADORIAS E/OU AQUISIÇÕES DE SERVIÇOS"));
    r.Branca();
    r.Linha(kCabecalhoColunasQ10);
    Somas totais{};
    const QString lado = QStringLiteral("E");
    {
        // The home-state and other-UF blocks share this control; the abroad block opens the table
        // again on a fresh one below.
        TabelaResumo tabela(r.Caminho("jov_entrada_saida"), QStringLiteral("jov_entrada_saida"));
        if (tabela.TemRegistros()) {
            EscreveBloco(r, tabela, lado, blocos[0], true, totais);
            EscreveBloco(r, tabela, lado, blocos[1], true, totais);
        }
    }
    {
        TabelaResumo tabela(r.Caminho("jov_entrada_saida"), QStringLiteral("jov_entrada_saida"));
        if (tabela.TemRegistros()) EscreveBloco(r, tabela, lado, blocos[2], true, totais);
    }
    // No rule stands above the quadro's total.
    r.Linha(LinhaDeSomas(QStringLiteral("TOTAL "), totais, Fins{42, 61, 80, 99}));
    // Two steps are taken here, after the total.
    r.Passo();
    r.Passo();
    r.FimSecao();
}

// Writes the Quadro 11 title and column heading, which ResumoQuadro11 does not write itself.
void CabecalhoQuadro11(RelatorioResumo& r) {
    r.Linha(QStringLiteral("QUADRO 11 - SAÍDA DE MERCADORIAS E/OU PRESTAÇÕES DE SERVIÇOS"));
    r.Branca();
    r.Linha(LinhaResumo()
                .Brancos(23)
                .Texto(QStringLiteral("Val. Contab."))
                .Brancos(5)
                .Texto(QStringLiteral("Base Cálc."))
                .Brancos(6)
                .Texto(QStringLiteral("Isent. ou Não Trib"))
                .Brancos(9)
                .Texto(QStringLiteral("Outras")));
}

void ResumoQuadro11(RelatorioResumo& r) {
    // `um_a_esquerda` sits one column left of `comum`, and `exterior` one column right. The abroad
    // "Outras" line still uses `comum`.
    constexpr Fins comum{39, 58, 77, 96}, um_a_esquerda{38, 57, 76, 95}, exterior{40, 59, 78, 97};
    static const std::vector<BlocoOperacoes> blocos = {
        {"0", "PARA DENTRO DO ESTADO", "Sub-Total do Estado",
         Linhas({{"Vendas", comum},
                 {"Transferências", comum},
                 {"Devol./Anulações", comum},
                 {"Energia Elétrica", comum},
                 {"Comunicações", comum},
                 {"Transportes", um_a_esquerda},
                 {"Outras", comum}}),
         um_a_esquerda},
        {"1",
         "PARA OUTRAS UF'S",
         "Sub-Total Outras UF's",
         Linhas({{"Vendas", comum},
                 {"Transferências", comum},
                 {"Devol./Anulações", comum},
                 {"Energia Elétrica", comum},
                 {"Comunicações", comum},
                 {"Transportes", comum},
                 {"Outras", comum}}),
         {40, 59, 78, 97}},
        {"2",
         "PARA O EXTERIOR",
         "Sub-Total do Exterior",
         Linhas({{"Vendas", exterior},
                 {"Devol./Anulações", exterior},
                 {"Comunic/Transp/Energia", exterior},
                 {"Outras", comum}}),
         {39, 57, 75, 93}},
    };
    Somas totais{};
    const QString lado = QStringLiteral("S");
    {
        TabelaResumo tabela(r.Caminho("jov_entrada_saida"), QStringLiteral("jov_entrada_saida"));
        // Only the home-state block looks at the record count; the other two are looked up
        // in any case and find nothing in an empty table.
        r.Passo();
        // With an empty table the home-state block reads nothing and writes no subtotal.
        EscreveBloco(r, tabela, lado, blocos[0], tabela.TemRegistros(), totais);
        r.Passo();
        EscreveBloco(r, tabela, lado, blocos[1], true, totais);
        r.Passo();
        EscreveBloco(r, tabela, lado, blocos[2], true, totais);
    }
    // Unlike Quadro 10, a rule stands above this total.
    r.Linha(ReguaTabela());
    // The total's amounts end at 35, 54, 73 and 92, left of every block's columns.
    r.Linha(LinhaDeSomas(QStringLiteral("TOTAL "), totais, Fins{35, 54, 73, 92}));
    r.FimSecao();
    r.Passo();
}

}  // namespace jov::resumo
