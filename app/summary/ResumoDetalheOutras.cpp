// The detail of the "Outras" lines of Quadros 10 and 11: three tables per side (home state,
// other UFs, abroad) with every item of the group, its three amounts and a total.

#include <array>
#include <vector>

#include "core/tables/DeclaracaoAtual.h"
#include "summary/SecoesResumo.h"

namespace jov::resumo {
namespace {

// An item's label: two lines, or one when the first is empty.
struct Item {
    // Written on a line of its own above the amounts, and only when it is not empty.
    QString primeira;
    // The label of the line that carries the item's three amounts.
    QString segunda;
};

struct GrupoDetalhe {
    QString titulo;
    std::vector<Item> itens;
};

struct LadoDetalhe {
    QString lado;                        // cod_entrada_saida
    std::array<GrupoDetalhe, 3> grupos;  // home state, other UFs, abroad
    // True gives rules between the groups and no blank line before the heading; false gives the
    // exits' layout.
    bool entradas;
};

using Celulas = std::array<Amount, 3>;  // base de cálculo, isentas, outras
constexpr std::array<const char*, 3> kCampos = {"val_base_calculo", "val_isentas_ntribut",
                                                "val_outras"};
// The three amounts end at columns 57, 77 and 97.
constexpr std::array<int, 3> kFins = {57, 77, 97};

// The group of a record by its locality: "0" home state, "2" abroad, any other value other UFs.
int Grupo(const QString& localidade) {
    // A blank or unexpected locality, such as "" or "5", falls into group 1 with the other UFs.
    if (localidade == QLatin1String("0")) return 0;
    if (localidade == QLatin1String("2")) return 2;
    return 1;
}

// The item number, 0 when it is not a number.
int NumeroItem(const QString& texto) {
    bool ok = false;
    // "  3 " gives 3, while "x" gives 0, which Reune then leaves out as no item.
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

std::array<std::vector<Celulas>, 3> Reune(RelatorioResumo& r, const LadoDetalhe& d) {
    std::array<std::vector<Celulas>, 3> celulas;
    // Each group gets one cell row per item of its list, so a record's item number n lands in row
    // n-1.
    for (size_t g = 0; g < 3; ++g) celulas[g].resize(d.grupos[g].itens.size());
    // Imported and typed declarations keep their detail in different tables, and they name the
    // group field differently.
    const bool importada = r.Modo() == kModoImportacao;
    const char* nome = importada ? "jov_detalhe_val_dedutiveis" : "jov_detalhe_val_dedutiveis_dig";
    const char* campoGrupo = importada ? "cod_detalhe_linha" : "cod_localidade";
    TabelaResumo tabela(r.Caminho(nome), QString::fromLatin1(nome));
    // An empty table leaves every cell as it was built, and the tables print them as they are.
    if (!tabela.TemRegistros()) return celulas;
    const Campos campos = CamposChave({"cod_entrada_saida"});
    const Valores valores = r.ChaveCom({d.lado});
    for (bool achou = tabela.Procura(campos, valores); achou;
         achou = tabela.ProcuraProxima(campos, valores)) {
        std::vector<Celulas>& grupo = celulas[Grupo(tabela.Texto(campoGrupo))];
        // The number is a 1-based position in the group's own list. For example, the exits abroad
        // have 6 items, so a record with item 7 there is dropped.
        const int item = NumeroItem(tabela.Texto("cod_tipo_detalhe_linha"));
        // An item the group does not have cannot be shown anywhere: the record is left out.
        if (item < 1 || item > static_cast<int>(grupo.size())) continue;
        // A missing amount adds nothing; amounts for one item from several records accumulate in
        // its cell.
        for (size_t c = 0; c < kCampos.size(); ++c)
            if (const std::optional<Amount> valor = tabela.Valor(kCampos[c]))
                grupo[item - 1][c] += *valor;
    }
    return celulas;
}

// `cel` must have one row per item of the group, as Reune builds it.
void EscreveGrupo(RelatorioResumo& r, const GrupoDetalhe& grupo, const std::vector<Celulas>& cel) {
    r.Linha(LinhaResumo()
                .Preenche(grupo.titulo, 42)
                .Texto(QStringLiteral("Base de Cálculo"))
                .Brancos(4)
                .Texto(QStringLiteral("Isentas/Não Trib"))
                .Brancos(14)
                .Texto(QStringLiteral("Outras")));
    r.Linha(ReguaTabela());
    Celulas total{};
    for (size_t i = 0; i < grupo.itens.size(); ++i) {
        const Item& item = grupo.itens[i];
        // kNaoDedutiveis has no first line, so it takes one line only.
        if (!item.primeira.isEmpty()) r.Linha(item.primeira);
        r.Linha(LinhaDeSomas(item.segunda, cel[i], kFins));
        // The group total is summed from the cells, not read from a record.
        for (size_t c = 0; c < total.size(); ++c) total[c] += cel[i][c];
    }
    r.Linha(ReguaTabela());
    r.Linha(LinhaDeSomas(QStringLiteral("TOTAL"), total, kFins));
    r.FimSecao();
}

void EscreveDetalhe(RelatorioResumo& r, const LadoDetalhe& d) {
    const auto celulas = Reune(r, d);
    // The exits get a blank line before their opening rule.
    if (!d.entradas) r.Branca();
    r.Linha(ReguaTabela());
    r.Linha(LinhaResumo().Brancos(45).Texto(QStringLiteral("Detalhamento das linhas OUTRAS")));
    r.Linha(ReguaTabela());
    // The groups are written in the order home state, other UFs, abroad, the same indices that
    // Grupo gives.
    for (size_t g = 0; g < 3; ++g) {
        // The exits' second and third tables follow the blank line without a rule.
        if (g > 0 && d.entradas) r.Linha(ReguaTabela());
        EscreveGrupo(r, d.grupos[g], celulas[g]);
    }
}

const Item kNaoIncidencia{QStringLiteral("Operações com não-incidência do "),
                          QStringLiteral("ICMS Art. 6º ao 9º do RICMS/Zt/97 ...")};
const Item kDemonstracao{QStringLiteral("Remessa/retorno mercadorias "),
                         QStringLiteral("remetidas para demonstração ...")};
const Item kExposicao{QStringLiteral("Remessa/retorno mercadorias remetidas "),
                      QStringLiteral("para simples exposição ao público ...")};
const Item kSuspensao{QStringLiteral("Outras operações com "),
                      QStringLiteral("suspensão do ICMS ...")};
const Item kVendasFora{QStringLiteral("Remessa/retorno mercadorias ou "),
                       QStringLiteral("bens para vendas fora do estabelecimento ...")};
const Item kArmazem{QStringLiteral("Remessa/retorno de armazém "),
                    QStringLiteral("geral/depósito fechado ...")};
const Item kEmbalagens{QStringLiteral("Remessa/retorno de materiais "),
                       QStringLiteral("de acondicionamento ou embalagens ...")};
const Item kDedutiveis{QStringLiteral("Outras operações dedutíveis, "),
                       QStringLiteral("tais como: amostra grátis, brindes ...")};
const Item kNaoDedutiveis{QString(), QStringLiteral("Operações não dedutíveis ...")};
const Item kIndustrializacao{QStringLiteral("Remessa/retorno mercadorias ou "),
                             QStringLiteral("bens destinados a industrialização ...")};
const Item kUsoConsumo{QStringLiteral("Venda/transf/devolução de ativo imob. e/ou "),
                       QStringLiteral("mat. de uso e consumo ...")};

}  // namespace

void ResumoDetalheEntradas(RelatorioResumo& r) {
    // The order fixes the item numbers: kNaoIncidencia is 1 and kIndustrializacao is 2. In the
    // abroad list, number 3 is kSuspensao.
    const std::vector<Item> itens = {kNaoIncidencia, kIndustrializacao, kDemonstracao, kExposicao,
                                     kSuspensao,     kVendasFora,       kArmazem,      kEmbalagens,
                                     kDedutiveis,    kNaoDedutiveis};
    const LadoDetalhe entradas{QStringLiteral("E"),
                               {GrupoDetalhe{QStringLiteral("Entradas do Estado"), itens},
                                GrupoDetalhe{QStringLiteral("Entradas de Outras UF"), itens},
                                GrupoDetalhe{QStringLiteral("Entradas do Exterior"),
                                             {kNaoIncidencia, kIndustrializacao, kSuspensao,
                                              kDedutiveis, kNaoDedutiveis}}},
                               true};
    EscreveDetalhe(r, entradas);
}

void ResumoDetalheSaidas(RelatorioResumo& r) {
    // The same text as kIndustrializacao, broken at a different word. It is used by the exits'
    // home-state and other-UF groups, while the abroad group keeps kIndustrializacao.
    const Item industrializacao{QStringLiteral("Remessa/retorno mercadorias "),
                                QStringLiteral("ou bens destinados a industrialização ...")};
    // On this side kUsoConsumo is item 1, so one record number names different items for entries
    // and exits.
    const std::vector<Item> itens = {kUsoConsumo, kNaoIncidencia, industrializacao, kDemonstracao,
                                     kExposicao,  kSuspensao,     kVendasFora,      kArmazem,
                                     kEmbalagens, kDedutiveis,    kNaoDedutiveis};
    // The abroad table writes "e /ou".
    const Item usoConsumoExterior{QStringLiteral("Venda/transf/devolução de ativo imob. e /ou "),
                                  QStringLiteral("mat. de uso e consumo ...")};
    const LadoDetalhe saidas{QStringLiteral("S"),
                             {GrupoDetalhe{QStringLiteral("Saídas para o Estado"), itens},
                              GrupoDetalhe{QStringLiteral("Saídas para Outras UF"), itens},
                              GrupoDetalhe{QStringLiteral("Saídas para o Exterior"),
                                           {usoConsumoExterior, kNaoIncidencia, kIndustrializacao,
                                            kSuspensao, kDedutiveis, kNaoDedutiveis}}},
                             false};
    EscreveDetalhe(r, saidas);
}

}  // namespace jov::resumo
