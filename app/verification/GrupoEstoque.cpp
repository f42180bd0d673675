// Group 3: Quadro 12 (stock). Whether the quadro is due, both stocks given where it is, the
// line and total-line sums of an imported declaration, the amount limit, and the nature and
// line type of imported records.

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "GruposPendencias.h"
#include "core/declarations/AtivacaoDeclaracao.h"
#include "declaration/TotaisEstoque.h"

namespace jov::pendencias {
namespace {

// The stock table's name, read through the declaration and also passed with each amount so that a
// stored value that is not a number is reported against this table.
constexpr const char* kTabela = "jov_estoque";

// Checks one declaration's stock: built once, then asked about the initial stock ("I"), the final
// stock ("F") and, for some modes, the raw records. It indexes the first row of each nature and
// line type so that each step looks its rows up by pair.
class Estoque {
  public:
    Estoque(DeclaracaoVerificada& declaracao, TextoGrupo& texto)
        : t_(declaracao.Tabela(kTabela)),
          texto_(texto),
          iNatureza_(t_.Indice("sts_natureza")),
          iTipo_(t_.Indice("cod_tipo_estoque")),
          importada_(declaracao.Modo() == QLatin1String("I")) {
        // The year is the reference's first four characters: "199812" gives 1998. A reference that
        // does not start with a number gives 0, which turns off the line-99 checks and the
        // record-type checks below.
        const QString& referencia = declaracao.Chave().referencia;
        bool numero = false;
        ano_ = referencia.left(4).toInt(&numero);
        if (!numero) ano_ = 0;
        // With no register, devido_ stays false: any part value then gives M1 and ends the group.
        if (const auto& r = declaracao.Registro())
            devido_ = Quadro12Devido(referencia, r->sts_baixa_jov == QLatin1String("S"),
                                     r->sts_mudanca_cond_jov == QLatin1String("S"));
        // std::map::emplace keeps the first row of a repeated (nature, type) pair, so later
        // duplicates are never checked by Primeira; only VerificaRegistros reports them, through
        // M9.
        for (const LinhaLida& l : t_.linhas)
            primeiras_.emplace(std::make_pair(l[size_t(iNatureza_)], l[size_t(iTipo_)]), &l);
    }

    // Steps over one stock; false when the check ends there.
    bool VerificaNatureza(const QString& natureza) {
        const bool inicial = natureza == QLatin1String("I");
        bool dado = false;
        std::vector<quadros::PartesEstoque> linhas;
        // Line types are looked up as "1" to "7" exactly, so a row typed "01" is not found here.
        for (int n = 1; n <= 7; ++n) {
            const LinhaLida* l = Primeira(natureza, QString::number(n));
            if (!l) continue;
            const bool partes = Dado(Valor(*l, "val_tributada_estoq")) ||
                                Dado(Valor(*l, "val_isenta_estoque")) ||
                                Dado(Valor(*l, "val_outras_estoque"));
            // A part given while the quadro is not due ends the whole group at once: the final
            // stock is not checked either.
            if (partes) {
                if (!devido_) {
                    texto_.Anota("M1");
                    return false;
                }
                dado = true;
            }
            const QString& textoTotal = Valor(*l, "val_total");
            const bool totalDado = Dado(textoTotal);
            const Amount total = Montante(*l, "val_total");
            // Only imported declarations have their parts summed against the stored total. The
            // collected parts feed the line-99 comparison, in line order, with absent lines
            // skipped.
            if (importada_) {
                const quadros::PartesEstoque p{Montante(*l, "val_tributada_estoq"),
                                               Montante(*l, "val_isenta_estoque"),
                                               Montante(*l, "val_outras_estoque")};
                linhas.push_back(p);
                const Amount soma = quadros::TotalLinhaEstoque(p);
                // With a total given, the sum must agree with it. With no total, any positive sum
                // is reported: parts of 10,00, 0 and 0 and a blank total give M3 with an empty
                // first value. A blank total over a negative sum is not reported.
                if (totalDado ? !Concordam(total, soma) : soma > Amount()) {
                    // The initial stock's lines show a given total's sum formatted.
                    const QString mostrada = inicial && totalDado ? soma.display() : soma.text();
                    texto_.Anota("M3", {totalDado ? total.display() : QString(), mostrada});
                }
            }
            // The limit is judged only for a total that was given, and the message names the line
            // number.
            if (totalDado && AcimaDoLimite(total))
                texto_.Anota(inicial ? "M5I" : "M5F", {QString::number(n), total.display()});
        }
        // Due but with no line holding parts: M2, and the check ends for both stocks.
        if (devido_ && !dado) {
            texto_.Anota("M2");
            return false;
        }
        if (devido_ && ano_ >= 1998) LinhaTotal(natureza, linhas);
        return true;
    }

    // The record checks of an imported declaration.
    void VerificaRegistros() {
        // Only the first row's nature is checked for being "I" or "F". Rows with any other nature
        // are skipped by the per-nature loop below.
        if (!t_.linhas.empty()) {
            const QString& natureza = t_.linhas.front()[size_t(iNatureza_)];
            if (natureza != QLatin1String("I") && natureza != QLatin1String("F"))
                texto_.Anota("M7", {natureza});
        }
        if (ano_ < 1998) return;
        static const std::set<QString> kTipos = {"1", "2", "3", "4", "5", "6", "7", "99"};
        for (const char* natureza : {"I", "F"}) {
            const bool inicial = natureza[0] == 'I';
            std::set<QString> vistos;
            bool primeira = true;
            for (const LinhaLida& l : t_.linhas) {
                if (l[size_t(iNatureza_)] != QLatin1String(natureza)) continue;
                const QString& tipo = l[size_t(iTipo_)];
                // Linha::Primeira marks only a bad type on the nature's first row, since primeira
                // turns false after every row. An unknown type still enters vistos, so a repeated
                // unknown type gets both M8 and M9.
                if (!kTipos.contains(tipo))
                    texto_.Anota(inicial ? "M8I" : "M8F", {tipo},
                                 primeira ? Linha::Primeira : Linha::Seguinte);
                if (!vistos.insert(tipo).second) texto_.Anota(inicial ? "M9I" : "M9F", {tipo});
                primeira = false;
            }
        }
    }

  private:
    void LinhaTotal(const QString& natureza, const std::vector<quadros::PartesEstoque>& linhas) {
        const LinhaLida* l = Primeira(natureza, QStringLiteral("99"));
        if (!l) return;
        const bool inicial = natureza == QLatin1String("I");
        const QString& textoTotal = Valor(*l, "val_total");
        const bool totalDado = Dado(textoTotal);
        const Amount total = Montante(*l, "val_total");
        if (importada_) {
            const Amount soma = quadros::TotaisColunasEstoque(linhas).total;
            if (totalDado ? !Concordam(total, soma) : soma > Amount()) {
                if (!inicial)
                    texto_.Anota("M4F", {textoTotal, soma.text()});
                else if (totalDado)
                    texto_.Anota("M4I", {total.display(), soma.text()});
                else
                    texto_.Anota("M4I", {QString(), soma.text()}, Linha::Seguinte);
            }
        }
        if (totalDado && AcimaDoLimite(total))
            texto_.Anota(inicial ? "M6I" : "M6F", {total.display()});
    }

    // The first row of the pair, or null when the table has none.
    const LinhaLida* Primeira(const QString& natureza, const QString& tipo) const {
        const auto it = primeiras_.find({natureza, tipo});
        return it == primeiras_.end() ? nullptr : it->second;
    }
    const QString& Valor(const LinhaLida& l, const char* campo) const { return t_.Valor(l, campo); }
    // A stored amount read through the group text, which names this table for a value that is not
    // a number.
    Amount Montante(const LinhaLida& l, const char* campo) {
        return texto_.Valor(t_.Valor(l, campo), campo, kTabela);
    }

    const TabelaLida& t_;
    TextoGrupo& texto_;
    int iNatureza_, iTipo_;
    bool importada_;
    bool devido_ = false;
    int ano_ = 0;
    // Points into t_'s rows.
    std::map<std::pair<QString, QString>, const LinhaLida*> primeiras_;
};

}  // namespace

void VerificaEstoque(DeclaracaoVerificada& declaracao, TextoGrupo& texto) {
    Estoque estoque(declaracao, texto);
    // The initial stock comes first; whenever a stock ends the check, nothing after it runs.
    if (!estoque.VerificaNatureza(QStringLiteral("I"))) return;
    if (!estoque.VerificaNatureza(QStringLiteral("F"))) return;
    // Typed declarations hold "D"; every other mode gets the record checks.
    if (declaracao.Modo() != QLatin1String("D")) estoque.VerificaRegistros();
}

}  // namespace jov::pendencias
