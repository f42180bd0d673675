/*
 * Builds the Quadro 13 item tables from per-side, per-locality label lists and answers every
 * lookup through them. Each Grupo lists its items in order as a kind and a label; Monta numbers
 * them from 1 and gives them consecutive record types starting at the group's first record type.
 * Itens builds all six vectors once, on its first call, and TipoListado, Classifica and
 * ItensDaJanela all read through it, so the label lists are the single source of item numbers,
 * kinds and record types. The remaining functions map a side to its stored code or its Lado, and a
 * declaration mode to its detail table.
 */
#include "CatalogoQuadro13.h"

#include "core/tables/DeclaracaoAtual.h"

namespace jov::quadro13 {

namespace {

// One item before numbering; its number is not stored but comes from its position in the group's
// list.
struct Rotulo {
    TipoItem tipo;
    QString texto;
};

// Items of one side and locality: the record type of item 1, then kind and label of each item.
struct Grupo {
    // Record type of item 1; item n gets primeiroRegistro + n - 1, so the ranges in the comments
    // above each table hold only while the labels stay in item order with no gaps.
    int primeiroRegistro;
    // Position in this vector is the item number, so inserting or reordering a label renumbers
    // every later item and shifts its record type.
    std::vector<Rotulo> rotulos;
};

// One-letter aliases that keep each table row's kind short beside its long label.
constexpr TipoItem R = TipoItem::Remessa;
constexpr TipoItem O = TipoItem::OutrasOperacoes;
constexpr TipoItem N = TipoItem::NaoDedutivel;

// Numbers the labels in order from 1 and pairs each with its record type. Example:
// kEntradasExterior starts at 60 with five labels, giving items 1 to 5 with record types 60 to 64.
// An empty label list gives an empty vector.
std::vector<ItemQuadro13> Monta(const Grupo& grupo) {
    std::vector<ItemQuadro13> itens;
    int numero = 0;
    for (const Rotulo& r : grupo.rotulos) {
        ++numero;
        // The minus one makes item 1 carry primeiroRegistro itself rather than the next record
        // type.
        itens.push_back({numero, r.tipo, grupo.primeiroRegistro + numero - 1, r.texto});
    }
    return itens;
}

// The labels keep the wording, punctuation and blanks of the forms the taxpayer knows,
// oddities included ("6,949", "6907").
// Exits|home state: record types 65 to 75.
const Grupo kSaidasEstado = {
    65,
    {
        {O, QStringLiteral("Venda/Transferência/Devolução de ativo imobilizado e/ou material de "
                           "uso e consumo. CFOP 5.412, 5.413, 5.551 a 5.553, 5.556 e 5.557")},
        {O, QStringLiteral("Operações com não-incidência do ICMS - Art. 6º ao 9º do RICMS/Zt/97, "
                           "CFOP 5.908,5.909 e 5.949  ")},
        {R, QStringLiteral("Remessa/Retorno de mercadorias ou bens destinados a industrialização, "
                           "conserto ou operações similares. CFOP 5.901 a 5.903, 5.915 e 5.916. "
                           "Não informar a parcela relativa ao valor adicionado. ")},
        {O, QStringLiteral(
                "Remessa/Retorno de mercadorias remetidas para demonstração, CFOP 5.912 e 5.913")},
        {O, QStringLiteral(
                "Remessa/Retorno de mercadorias remetidas para exposição ou feira, CFOP 5.914")},
        {O, QStringLiteral("Outras operações com suspensão do ICMS. CFOP 5.949. Não informar a "
                           "parcela relativa ao valor adicionado.")},
        {R, QStringLiteral("Remessa/Retorno de mercadorias ou bens para vendas fora do "
                           "estabelecimento, inclusive de mercadorias sujeitas à substituição "
                           "tributária, CFOP 5.414,5.415 e 5.904")},
        {O,
         QStringLiteral("Remessas/Retorno de Armazém Geral, Depósito Fechado, CFOP 5.905 a 5.907")},
        {O, QStringLiteral("Remessa/Retorno de materiais de acondicionamento ou embalagens, tais "
                           "como: vasilhame ou sacaria, CFOP 5.920 e 5.921")},
        {O, QStringLiteral("Outras operações dedutíveis, tais como: amostra grátis, brindes, "
                           "doação, simples faturamento, etc, CFOP 5.554, 5.555, 5.910, 5.911, "
                           "5.917 a 5.919, 5.922 a 5.926, 5.929, 5.932 e 5.949")},
        {N, QStringLiteral("Operações não-dedutíveis, CFOP 5.451, 5.927, 5.928, 5.931 e 5.949")},
    }};
// Exits|other states: record types 76 to 86.
const Grupo kSaidasOutrasUF = {
    76,
    {
        {O, QStringLiteral("Venda/Transferência/Devolução de ativo imobilizado e/ou material de "
                           "uso e consumo. CFOP 6.412, 6.413, 6.551 a 6.553,6.556 e 6.557")},
        {O, QStringLiteral("Operações com não-incidência do ICMS - Art. 6º ao 9º do RICMS/Zt/97, "
                           "CFOP 6.908, 6.909 e 6.949 ")},
        {R, QStringLiteral("Remessa/Retorno de mercadorias ou bens destinados a industrialização, "
                           "conserto ou operações similares. CFOP 6.901 a 6.903, 6.915 e 6.916. "
                           "Não informar a parcela relativa ao valor adicionado. ")},
        {O, QStringLiteral(
                "Remessa/Retorno de mercadorias remetidas para demonstração, CFOP 6.912 e 6.913")},
        {O, QStringLiteral(
                "Remessa/Retorno de mercadorias remetidas para exposição ou feira, CFOP 6.914")},
        {O, QStringLiteral("Outras operações com suspensão do ICMS. CFOP 6.949. Não informar a "
                           "parcela relativa ao valor adicionado.")},
        {R, QStringLiteral("Remessa/Retorno de mercadorias ou bens para vendas fora do "
                           "estabelecimento, inclusive de mercadorias sujeitas à substituição "
                           "tributária, CFOP 6.414,6.415 e 6.904")},
        {O, QStringLiteral("Remessa/Retorno de armazém geral/Depósito fechado. CFOP 6.905 a 6907")},
        {O, QStringLiteral("Remessa/Retorno de materiais de acondicionamento ou embalagens, tais "
                           "como: vasilhame ou sacaria, CFOP 6.920 e 6.921")},
        {O, QStringLiteral("Outras operações dedutíveis, tais como: amostra grátis, brindes, "
                           "doação, simples faturamento etc, CFOP 6.554,6.555,6.910,6.911,6.917 a "
                           "6.919,6.922 a 6.925,6.929,6.932 e 6.949")},
        {N, QStringLiteral("Operações não-dedutíveis, CFOP 6.931 e 6,949")},
    }};
// Exits|abroad: record types 87 to 92.
const Grupo kSaidasExterior = {
    87,
    {
        {O, QStringLiteral("Venda/Devolução de ativo imobilizado e/ou material de uso e consumo. "
                           "CFOP 7.551,7.553 e 7.556")},
        {O,
         QStringLiteral(
             "Operações com não-incidência do ICMS - Art. 6º ao 9º do RICMS/Zt/97, CFOP 7.949, ")},
        {R, QStringLiteral("Remessa/Retorno de mercadorias ou bens destinados a industrialização, "
                           "conserto ou operações similares. CFOP 7.949. Não informar a parcela "
                           "relativa ao valor adicionado. ")},
        {O, QStringLiteral("Outras operações com suspensão do ICMS. CFOP 7.949. Não informar a "
                           "parcela relativa ao valor adicionado.")},
        {O, QStringLiteral("Outras operações dedutíveis, tais como: amostra grátis, doação, etc, "
                           "CFOP 7.930 e 7.949")},
        {N, QStringLiteral("Operações não-dedutíveis, CFOP 7.949")},
    }};
// Entries|home state: record types 40 to 49.
const Grupo kEntradasEstado = {
    40,
    {
        {O, QStringLiteral("Operações com não-incidência do ICMS - Art. 6º ao 9º do RICMS/Zt/97, "
                           "CFOP 1.908, 1.909, e 1.949 ")},
        {R, QStringLiteral("Remessa/Retorno de mercadorias ou bens destinados a industrialização, "
                           "conserto ou operações similares. Não informar a parcela relativa ao "
                           "valor adicionado, CFOP 1.901 a 1.903, 1.915 a 1.916")},
        {O, QStringLiteral(
                "Remessa/Retorno de mercadorias remetidas para demonstração, CFOP 1.912,1.913")},
        {O, QStringLiteral(
                "Remessa/Retorno de mercadorias remetidas para exposição ou feira, CFOP 1.914")},
        {O, QStringLiteral("Outras operações com suspensão do ICMS. Não informar a parcela "
                           "relativa ao valor adicionado, CFOP 1.949")},
        {R, QStringLiteral("Remessa/Retorno de mercadorias ou bens para vendas fora do "
                           "estabelecimento, inclusive de mercadorias sujeitas à substituição "
                           "tributária, CFOP 1.414, 1.415 e 1.904")},
        {O,
         QStringLiteral("Remessa/Retorno de armazém geral/Depósito fechado, CFOP 1.905 a 1.907")},
        {O, QStringLiteral("Remessa/Retorno de materiais de acondicionamento ou embalagens, tais "
                           "como: vasilhames ou sacaria, CFOP 1.920 e 1.921")},
        {O, QStringLiteral("Outras operações dedutíveis, tais como: amostra grátis, brindes, "
                           "doação, simples faturamento, etc, CFOP 1.553 a 1.555,1.910,1.911,1.917 "
                           "a 1.919,1.922 a 1.926 e 1.949")},
        {N, QStringLiteral("Operações não-dedutíveis, CFOP 1.451,1.452 e 1.949")},
    }};
// Entries|other states: record types 50 to 59.
const Grupo kEntradasOutrasUF = {
    50,
    {
        {O, QStringLiteral("Operações com não-incidência do ICMS - Art. 6º ao 9º do RICMS/Zt/97, "
                           "CFOP 2.908,2.909 e 2.949 ")},
        {R, QStringLiteral("Remessa/Retorno de mercadorias ou bens destinados a industrialização, "
                           "conserto ou operações similares. Não informar a parcela relativa ao "
                           "valor adicionado, CFOP 2.901 a 2.903, 2.915 e 2.916")},
        {O, QStringLiteral(
                "Remessa/Retorno de mercadorias remetidas para demonstração, CFOP 2.912 e 2.913")},
        {O, QStringLiteral(
                "Remessa/Retorno de mercadorias remetidas para exposição ou feira, CFOP 2.914")},
        {O, QStringLiteral("Outras operações com suspensão do ICMS. Não informar a parcela "
                           "relativa ao valor adicionado, CFOP 2.949")},
        {R, QStringLiteral("Remessa/Retorno de mercadorias ou bens para vendas fora do "
                           "estabelecimento, inclusive de mercadorias sujeitas à substituição "
                           "tributária, CFOP 2.414,2.415 e 2.904")},
        {O,
         QStringLiteral("Remessa/Retorno de armazém geral/Depósito fechado, CFOP 2.905 a 2.907")},
        {O, QStringLiteral("Remessa/Retorno de materiais de acondicionamento ou embalagens, tais "
                           "como: vasilhames ou sacaria, CFOP 2.920 e 2.921")},
        {O,
         QStringLiteral(
             "Outras operações dedutíveis, tais como: amostra grátis, brindes, doação,simples "
             "faturamento, etc, CFOP 2.553 a 2.555,2.910,2.911,2.917 a 2.919,2.922 a 2.925,2.949")},
        {N, QStringLiteral("Operações não-dedutíveis, CFOP 2.949")},
    }};
// Entries|abroad: record types 60 to 64.
const Grupo kEntradasExterior = {
    60,
    {
        {O,
         QStringLiteral(
             "Operações com não-incidência do ICMS - Art. 6º ao 9º do RICMS/Zt/97, CFOP 3.949, ")},
        {R, QStringLiteral("Remessa/Retorno de mercadorias ou bens destinados a industrialização, "
                           "conserto ou operações similares. Não informar a parcela relativa ao "
                           "valor adicionado, CFOP 3.949")},
        {O, QStringLiteral("Outras operações com suspensão do ICMS. Não informar a parcela "
                           "relativa ao valor adicionado, CFOP 3.949")},
        {O, QStringLiteral("Outras operações dedutíveis, tais como: amostra grátis, doação, "
                           "simples faturamento etc, CFOP 3.553,3.930 e 3.949")},
        {N, QStringLiteral("Operações não-dedutíveis, CFOP 3.949")},
    }};
}  // namespace

// Hands out references to vectors that live until the program ends, so callers may keep them.
const std::vector<ItemQuadro13>& Itens(TipoLado lado, TipoLocal local) {
    // A function-local static, built once on the first call; C++ guarantees that initialization
    // happens only once even under concurrent first calls. Row 0 holds entries and row 1 holds
    // exits. The columns must follow the order of TipoLocal's enumerators (Estado, OutrasUF,
    // Exterior), because the enum value indexes them directly.
    static const std::vector<ItemQuadro13> itens[2][3] = {
        {Monta(kEntradasEstado), Monta(kEntradasOutrasUF), Monta(kEntradasExterior)},
        {Monta(kSaidasEstado), Monta(kSaidasOutrasUF), Monta(kSaidasExterior)}};
    // The comparison yields 0 or 1, so any side other than Saidas picks the entries row. `local`
    // must be one of TipoLocal's three enumerators to index a column.
    return itens[lado == TipoLado::Saidas][static_cast<int>(local)];
}

// Counts the home-state list: 11 labels for exits and 10 for entries. The other-states lists have
// the same counts. The abroad lists are shorter (6 for exits, 5 for entries), so a window sized by
// this count has boxes for every abroad item as well.
int ItensDaJanela(TipoLado lado) {
    return int(Itens(lado, TipoLocal::Estado).size());
}

// Only Estado and Exterior are mapped by name; every other Localidade::Tipo falls to OutrasUF.
TipoLocal TipoLocalDe(const Localidade& local) {
    switch (local.tipo) {
        // Checked before the default, so a home-state locality is never counted among the other
        // states.
        case Localidade::Tipo::Estado:
            return TipoLocal::Estado;
        case Localidade::Tipo::Exterior:
            return TipoLocal::Exterior;
        default:
            return TipoLocal::OutrasUF;
    }
}

// The home-state and other-states lists also have the same kind at each number (entries:
// O,R,O,O,O,R,O,O,O,N; exits: O,O,R,O,O,O,R,O,O,O,N), so the home-state list answers for both. The
// code must equal QString::number(numero) exactly: "2" matches item 2, while "02" or " 2" match
// nothing. Example: exits abroad with "3" gives Remessa, while "7" gives none because that list
// has only six items.
std::optional<TipoItem> TipoListado(TipoLado lado, bool exterior, const QString& codigoItem) {
    // Home state and other states share their numbering; only abroad differs.
    for (const ItemQuadro13& item : Itens(lado, exterior ? TipoLocal::Exterior : TipoLocal::Estado))
        if (codigoItem == QString::number(item.numero)) return item.tipo;
    // Reached after scanning every item of the list without a match, including for an empty code.
    return std::nullopt;
}

// An unlisted code is counted as other operations rather than rejected. Example: exits abroad with
// "7" is not listed and so gives OutrasOperacoes; exits abroad with "6" gives NaoDedutivel.
TipoItem Classifica(TipoLado lado, bool exterior, const QString& codigoItem) {
    return TipoListado(lado, exterior, codigoItem).value_or(TipoItem::OutrasOperacoes);
}

// Any side other than Entradas yields "S".
QString CodigoLado(TipoLado lado) {
    return lado == TipoLado::Entradas ? QStringLiteral("E") : QStringLiteral("S");
}

// Like CodigoLado, any side other than Entradas selects the exits side.
const Lado& LadoDe(TipoLado lado) {
    return lado == TipoLado::Entradas ? LadoEntradas() : LadoSaidas();
}

// The mode must equal one of the two mode constants exactly. Typed declarations read
// jov_detalhe_val_dedutiveis_dig, with cod_localidade as the locality field. Imported ones read
// jov_detalhe_val_dedutiveis, with cod_detalhe_linha as the locality field.
std::optional<TabelaDetalhe> TabelaDetalheDoModo(const QString& modo) {
    if (modo == kModoDigitacao)
        return TabelaDetalhe{"jov_detalhe_val_dedutiveis_dig", "cod_localidade"};
    if (modo == kModoImportacao)
        return TabelaDetalhe{"jov_detalhe_val_dedutiveis", "cod_detalhe_linha"};
    // Any other mode, the empty string included, gives none, so callers must handle an unknown
    // mode before they query a detail table.
    return std::nullopt;
}

}  // namespace jov::quadro13
