// Quadros 08 and 09: one line per UF of the UF list that has a record, and a TOTAL line.

#include <array>
#include <vector>

#include "core/tables/ListasReferencia.h"
#include "summary/SecoesResumo.h"

namespace jov::resumo {
namespace {

// Layout of one per-UF quadro; in both quadros campos, fins and finsTotal each hold one entry per
// summed field, in the same order.
struct QuadroPorUF {
    // Used both to build the table's path and, as Latin-1 text, as the table's display name.
    const char* tabela;
    QString titulo;
    std::vector<QString> cabecalhos;
    std::vector<const char*> campos;
    std::vector<int> fins;       // end columns of the detail amounts
    QString rotuloTotal;         // "TOTAL " or "TOTAL"
    std::vector<int> finsTotal;  // end columns of the TOTAL amounts
    // Quadro 08 leaves this false, so it makes only the step after the body, while Quadro 09 makes
    // two.
    bool passoAoAbrir;           // Quadro 09 makes a step once its table is open
};

// Writes title, blank line, header lines and rule before the table is opened, so these appear even
// when the table has no records; the table lives in the inner block.
void EscreveQuadroPorUF(RelatorioResumo& r, const QuadroPorUF& q) {
    r.Linha(q.titulo);
    r.Branca();
    for (const QString& c : q.cabecalhos) r.Linha(c);
    r.Linha(ReguaTabela());
    {
        TabelaResumo tabela(r.Caminho(q.tabela), QString::fromLatin1(q.tabela));
        if (q.passoAoAbrir) r.Passo();
        // With no records there are no UF lines, no closing rule and no TOTAL line, but the step
        // and the section end below still happen.
        if (tabela.TemRegistros()) {
            // One running total per summed field, each starting from a default Amount.
            std::vector<Amount> totais(q.campos.size());
            // Lines follow the order of the UF list, not the table's order, and a record whose UF
            // is not in that list is never printed.
            for (const BasGeral::UnidadeFederacao& uf : BasGeral::TabelaUF()) {
                // Only the record Procura lands on is used for a UF; the loop never calls
                // ProcuraProxima, so a UF gets at most one line.
                if (!tabela.Procura(CamposChave({"sig_unid_federacao"}), r.ChaveCom({uf.sigla})))
                    continue;
                // The line starts with the UF text read from the record, not with uf.sigla.
                LinhaResumo linha(tabela.Texto("sig_unid_federacao"));
                // totais goes into CamposSomados for each printed UF and is what the TOTAL line
                // prints after the loop.
                CamposSomados(linha, tabela, q.campos, q.fins, totais);
                r.Linha(linha);
            }
            r.Linha(ReguaTabela());
            // In Quadro 08 the TOTAL amounts end in the same columns as the detail amounts; in
            // Quadro 09 each ends three columns further right, 24 against 21.
            r.Linha(LinhaDeSomas(q.rotuloTotal, totais, q.finsTotal));
        }
        r.Passo();
        r.FimSecao();
    }
}

}  // namespace

void ResumoQuadro08(RelatorioResumo& r) {
    // Static, so the header line is built only on the first call; the five amounts end 19 columns
    // apart, at 25, 44, 63, 82 and 101.
    static const QuadroPorUF quadro{
        "jov_entrada_sinief",
        QStringLiteral("QUADRO 08 - ENTRADA DE MERCADORIAS, BENS E/OU AQUISIÇÕES DE SERVIÇOS"),
        {LinhaResumo(QStringLiteral("UF"))
             .Brancos(7)
             .Texto(QStringLiteral("Valor Contábil"))
             .Brancos(10)
             .Texto(QStringLiteral("Base Cálculo"))
             .Brancos(12)
             .Texto(QStringLiteral("Outras"))
             .Brancos(5)
             .Texto(QStringLiteral("Subst. Petr/Energ"))
             .Brancos(5)
             .Texto(QStringLiteral("Subst. Outros"))
             .Linha()},
        {"val_contabil_sinief", "val_basecalc_sinief", "val_outras_sinief", "val_substrib_petrol",
         "val_substrib_outros"},
        {25, 44, 63, 82, 101},
        QStringLiteral("TOTAL "),
        {25, 44, 63, 82, 101},
        false};
    EscreveQuadroPorUF(r, quadro);
}

void ResumoQuadro09(RelatorioResumo& r) {
    // Two header lines, the first spanning the contributor columns; the six detail amounts end 18
    // columns apart, starting at 21.
    static const QuadroPorUF quadro{
        "jov_saida_sinief",
        QStringLiteral("QUADRO 09 - SAÍDAS DE MERCADORIAS E/OU PRESTAÇÕES DE SERVIÇOS"),
        {LinhaResumo()
             .Brancos(13)
             .Texto(QStringLiteral("Valor Contábil"))
             .Brancos(18)
             .Texto(QStringLiteral("Base de Cálculo"))
             .Linha(),
         LinhaResumo(QStringLiteral("UF"))
             .Brancos(6)
             .Texto(QStringLiteral("Não Contrib."))
             .Brancos(12)
             .Texto(QStringLiteral("Contrib."))
             .Brancos(8)
             .Texto(QStringLiteral("Não Contrib."))
             .Brancos(9)
             .Texto(QStringLiteral("Contrib."))
             .Brancos(10)
             .Texto(QStringLiteral("Outros"))
             .Brancos(6)
             .Texto(QStringLiteral("ICMS Sub.Trib"))
             .Linha()},
        {"val_contabil_ncontrb", "val_contabil_contrb", "val_basecalc_ncontrb",
         "val_basecalc_contrb", "val_outras_sinief", "val_subst_tributaria"},
        {21, 39, 57, 75, 93, 111},
        QStringLiteral("TOTAL"),
        {24, 42, 60, 78, 96, 114},
        true};
    EscreveQuadroPorUF(r, quadro);
}

}  // namespace jov::resumo
