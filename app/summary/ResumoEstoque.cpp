// Quadro 12: the initial and the final stock, one line per kind of goods and a TOTAL line each.

#include <array>

#include "summary/SecoesResumo.h"

namespace jov::resumo {
namespace {

// The stored val_total is printed and summed like the other three amounts; it is not recomputed.
constexpr std::array<const char*, 4> kCampos = {"val_tributada_estoq", "val_isenta_estoque",
                                                "val_outras_estoque", "val_total"};
// The four amounts end at columns 33, 52, 71 and 90.
constexpr std::array<int, 4> kFins = {33, 52, 71, 90};

struct Tipo {
    const char* codigo;
    const char* rotulo;
};
// The kinds are looked up and printed in this order, one line for each kind that has a record.
constexpr std::array<Tipo, 7> kTipos = {{{"1", "Mercadorias"},
                                         {"2", "Mat. Consumo"},
                                         {"3", "Mat. Primas"},
                                         {"4", "Mat. Secund."},
                                         {"5", "Mat. Embalagem"},
                                         {"6", "Prod. Andamento"},
                                         {"7", "Prod. Acabados"}}};

// One part of the stock: its lines, its heading before the first of them, and its TOTAL line
// (summed from the kinds, never from a stored total record).
void EscreveParte(RelatorioResumo& r, const QString& natureza) {
    const bool inicial = natureza == QLatin1String("I");
    TabelaResumo tabela(r.Caminho("jov_estoque"), QStringLiteral("jov_estoque"));
    // The step comes before the empty check, so each part counts one step even when the table has
    // no records.
    r.Passo();
    // An empty table writes neither the heading nor the TOTAL lines.
    if (!tabela.TemRegistros()) return;
    std::array<Amount, 4> totais{};
    bool cabecalho = false;
    // Each kind gets one exact lookup, and only its first matching record is printed.
    for (const Tipo& tipo : kTipos) {
        if (!tabela.Procura(CamposChave({"sts_natureza", "cod_tipo_estoque"}),
                            r.ChaveCom({natureza, QString::fromLatin1(tipo.codigo)})))
            continue;
        // The heading waits for the first kind found. If none is found in a non-empty table, the
        // TOTAL lines of zeros still follow, without a heading.
        if (!cabecalho) {
            cabecalho = true;
            if (inicial) {
                r.Linha(LinhaResumo().Brancos(35).Texto(QStringLiteral("ESTOQUE INICIAL")));
            } else {
                // Only the final stock gets a blank line before its heading.
                r.Branca();
                r.Linha(LinhaResumo().Brancos(36).Texto(QStringLiteral("ESTOQUE FINAL")));
            }
            r.Linha(LinhaResumo(QStringLiteral("Natureza"))
                        .Brancos(12)
                        .Texto(QStringLiteral("Tributadas"))
                        .Brancos(4)
                        .Texto(QStringLiteral("Isentas ou Não Trib."))
                        .Brancos(9)
                        .Texto(QStringLiteral("Outras"))
                        .Brancos(11)
                        .Texto(QStringLiteral("Total")));
            r.Linha(ReguaTabela());
        }
        LinhaResumo linha(QString::fromLatin1(tipo.rotulo));
        CamposSomados(linha, tabela, kCampos, kFins, totais);
        r.Linha(linha);
    }
    r.Linha(ReguaTabela());
    r.Linha(LinhaDeSomas(QStringLiteral("TOTAL "), totais, kFins));
}

}  // namespace

void ResumoQuadro12(RelatorioResumo& r) {
    r.Linha(QStringLiteral("QUADRO 12 - DEMONSTRATIVO DO ESTOQUE"));
    r.Branca();
    EscreveParte(r, QStringLiteral("I"));
    r.Passo();
    EscreveParte(r, QStringLiteral("F"));
    r.FimSecao();
    r.Passo();
}

}  // namespace jov::resumo
