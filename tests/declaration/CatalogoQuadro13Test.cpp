// The Quadro 13 item catalogue and the classification every user of Quadro 13 shares.

#include <gtest/gtest.h>

#include <map>

#include "declaration/CatalogoQuadro13.h"
#include "entries_exits/DeclaracaoTeste.h"

namespace jov::quadro13 {
namespace {

// Expected state of one catalogue item: its group (side and locality), its number within that
// group, its kind, its record type and its label. The label must match character for character,
// trailing spaces included.
struct Esperado {
    TipoLado lado;
    TipoLocal local;
    // 1-based position within its group; the lookup below reads it at index numero − 1.
    int numero;
    TipoItem tipo;
    // Record type; no two rows of the table share one.
    int registro;
    QString rotulo;
};

// Every item as the forms list it.
const std::vector<Esperado>& Catalogo() {
    // Built once on first call and returned by reference, so every test shares one copy. Rows run
    // exits before entries and, within each side, Estado, OutrasUF, then Exterior, each group
    // numbered from 1. Record types follow that order: 65 to 92 for exits and 40 to 64 for
    // entries, 53 rows in all.
    static const std::vector<Esperado> itens = {
        {TipoLado::Saidas, TipoLocal::Estado, 1, TipoItem::OutrasOperacoes, 65,
         QStringLiteral("Venda/Transferência/Devolução de ativo imobilizado e/ou material de uso e "
                        "consumo. CFOP 5.412, 5.413, 5.551 a 5.553, 5.556 e 5.557")},
        {TipoLado::Saidas, TipoLocal::Estado, 2, TipoItem::OutrasOperacoes, 66,
         QStringLiteral("Operações com não-incidência do ICMS - Art. 6º ao 9º do RICMS/Zt/97, CFOP "
                        "5.908,5.909 e 5.949  ")},
        {TipoLado::Saidas, TipoLocal::Estado, 3, TipoItem::Remessa, 67,
         QStringLiteral("Remessa/Retorno de mercadorias ou bens destinados a industrialização, "
                        "conserto ou operações similares. CFOP 5.901 a 5.903, 5.915 e 5.916. Não "
                        "informar a parcela relativa ao valor adicionado. ")},
        {TipoLado::Saidas, TipoLocal::Estado, 4, TipoItem::OutrasOperacoes, 68,
         QStringLiteral(
             "Remessa/Retorno de mercadorias remetidas para demonstração, CFOP 5.912 e 5.913")},
        {TipoLado::Saidas, TipoLocal::Estado, 5, TipoItem::OutrasOperacoes, 69,
         QStringLiteral(
             "Remessa/Retorno de mercadorias remetidas para exposição ou feira, CFOP 5.914")},
        {TipoLado::Saidas, TipoLocal::Estado, 6, TipoItem::OutrasOperacoes, 70,
         QStringLiteral("Outras operações com suspensão do ICMS. CFOP 5.949. Não informar a "
                        "parcela relativa ao valor adicionado.")},
        {TipoLado::Saidas, TipoLocal::Estado, 7, TipoItem::Remessa, 71,
         QStringLiteral("Remessa/Retorno de mercadorias ou bens para vendas fora do "
                        "estabelecimento, inclusive de mercadorias sujeitas à substituição "
                        "tributária, CFOP 5.414,5.415 e 5.904")},
        {TipoLado::Saidas, TipoLocal::Estado, 8, TipoItem::OutrasOperacoes, 72,
         QStringLiteral("Remessas/Retorno de Armazém Geral, Depósito Fechado, CFOP 5.905 a 5.907")},
        {TipoLado::Saidas, TipoLocal::Estado, 9, TipoItem::OutrasOperacoes, 73,
         QStringLiteral("Remessa/Retorno de materiais de acondicionamento ou embalagens, tais "
                        "como: vasilhame ou sacaria, CFOP 5.920 e 5.921")},
        {TipoLado::Saidas, TipoLocal::Estado, 10, TipoItem::OutrasOperacoes, 74,
         QStringLiteral("Outras operações dedutíveis, tais como: amostra grátis, brindes, doação, "
                        "simples faturamento, etc, CFOP 5.554, 5.555, 5.910, 5.911, 5.917 a 5.919, "
                        "5.922 a 5.926, 5.929, 5.932 e 5.949")},
        {TipoLado::Saidas, TipoLocal::Estado, 11, TipoItem::NaoDedutivel, 75,
         QStringLiteral("Operações não-dedutíveis, CFOP 5.451, 5.927, 5.928, 5.931 e 5.949")},
        {TipoLado::Saidas, TipoLocal::OutrasUF, 1, TipoItem::OutrasOperacoes, 76,
         QStringLiteral("Venda/Transferência/Devolução de ativo imobilizado e/ou material de uso e "
                        "consumo. CFOP 6.412, 6.413, 6.551 a 6.553,6.556 e 6.557")},
        {TipoLado::Saidas, TipoLocal::OutrasUF, 2, TipoItem::OutrasOperacoes, 77,
         QStringLiteral("Operações com não-incidência do ICMS - Art. 6º ao 9º do RICMS/Zt/97, CFOP "
                        "6.908, 6.909 e 6.949 ")},
        {TipoLado::Saidas, TipoLocal::OutrasUF, 3, TipoItem::Remessa, 78,
         QStringLiteral("Remessa/Retorno de mercadorias ou bens destinados a industrialização, "
                        "conserto ou operações similares. CFOP 6.901 a 6.903, 6.915 e 6.916. Não "
                        "informar a parcela relativa ao valor adicionado. ")},
        {TipoLado::Saidas, TipoLocal::OutrasUF, 4, TipoItem::OutrasOperacoes, 79,
         QStringLiteral(
             "Remessa/Retorno de mercadorias remetidas para demonstração, CFOP 6.912 e 6.913")},
        {TipoLado::Saidas, TipoLocal::OutrasUF, 5, TipoItem::OutrasOperacoes, 80,
         QStringLiteral(
             "Remessa/Retorno de mercadorias remetidas para exposição ou feira, CFOP 6.914")},
        {TipoLado::Saidas, TipoLocal::OutrasUF, 6, TipoItem::OutrasOperacoes, 81,
         QStringLiteral("Outras operações com suspensão do ICMS. CFOP 6.949. Não informar a "
                        "parcela relativa ao valor adicionado.")},
        {TipoLado::Saidas, TipoLocal::OutrasUF, 7, TipoItem::Remessa, 82,
         QStringLiteral("Remessa/Retorno de mercadorias ou bens para vendas fora do "
                        "estabelecimento, inclusive de mercadorias sujeitas à substituição "
                        "tributária, CFOP 6.414,6.415 e 6.904")},
        {TipoLado::Saidas, TipoLocal::OutrasUF, 8, TipoItem::OutrasOperacoes, 83,
         QStringLiteral("Remessa/Retorno de armazém geral/Depósito fechado. CFOP 6.905 a 6907")},
        {TipoLado::Saidas, TipoLocal::OutrasUF, 9, TipoItem::OutrasOperacoes, 84,
         QStringLiteral("Remessa/Retorno de materiais de acondicionamento ou embalagens, tais "
                        "como: vasilhame ou sacaria, CFOP 6.920 e 6.921")},
        {TipoLado::Saidas, TipoLocal::OutrasUF, 10, TipoItem::OutrasOperacoes, 85,
         QStringLiteral("Outras operações dedutíveis, tais como: amostra grátis, brindes, doação, "
                        "simples faturamento etc, CFOP 6.554,6.555,6.910,6.911,6.917 a 6.919,6.922 "
                        "a 6.925,6.929,6.932 e 6.949")},
        {TipoLado::Saidas, TipoLocal::OutrasUF, 11, TipoItem::NaoDedutivel, 86,
         QStringLiteral("Operações não-dedutíveis, CFOP 6.931 e 6,949")},
        {TipoLado::Saidas, TipoLocal::Exterior, 1, TipoItem::OutrasOperacoes, 87,
         QStringLiteral("Venda/Devolução de ativo imobilizado e/ou material de uso e consumo. CFOP "
                        "7.551,7.553 e 7.556")},
        {TipoLado::Saidas, TipoLocal::Exterior, 2, TipoItem::OutrasOperacoes, 88,
         QStringLiteral(
             "Operações com não-incidência do ICMS - Art. 6º ao 9º do RICMS/Zt/97, CFOP 7.949, ")},
        {TipoLado::Saidas, TipoLocal::Exterior, 3, TipoItem::Remessa, 89,
         QStringLiteral("Remessa/Retorno de mercadorias ou bens destinados a industrialização, "
                        "conserto ou operações similares. CFOP 7.949. Não informar a parcela "
                        "relativa ao valor adicionado. ")},
        {TipoLado::Saidas, TipoLocal::Exterior, 4, TipoItem::OutrasOperacoes, 90,
         QStringLiteral("Outras operações com suspensão do ICMS. CFOP 7.949. Não informar a "
                        "parcela relativa ao valor adicionado.")},
        {TipoLado::Saidas, TipoLocal::Exterior, 5, TipoItem::OutrasOperacoes, 91,
         QStringLiteral("Outras operações dedutíveis, tais como: amostra grátis, doação, etc, CFOP "
                        "7.930 e 7.949")},
        {TipoLado::Saidas, TipoLocal::Exterior, 6, TipoItem::NaoDedutivel, 92,
         QStringLiteral("Operações não-dedutíveis, CFOP 7.949")},
        {TipoLado::Entradas, TipoLocal::Estado, 1, TipoItem::OutrasOperacoes, 40,
         QStringLiteral("Operações com não-incidência do ICMS - Art. 6º ao 9º do RICMS/Zt/97, CFOP "
                        "1.908, 1.909, e 1.949 ")},
        {TipoLado::Entradas, TipoLocal::Estado, 2, TipoItem::Remessa, 41,
         QStringLiteral("Remessa/Retorno de mercadorias ou bens destinados a industrialização, "
                        "conserto ou operações similares. Não informar a parcela relativa ao valor "
                        "adicionado, CFOP 1.901 a 1.903, 1.915 a 1.916")},
        {TipoLado::Entradas, TipoLocal::Estado, 3, TipoItem::OutrasOperacoes, 42,
         QStringLiteral(
             "Remessa/Retorno de mercadorias remetidas para demonstração, CFOP 1.912,1.913")},
        {TipoLado::Entradas, TipoLocal::Estado, 4, TipoItem::OutrasOperacoes, 43,
         QStringLiteral(
             "Remessa/Retorno de mercadorias remetidas para exposição ou feira, CFOP 1.914")},
        {TipoLado::Entradas, TipoLocal::Estado, 5, TipoItem::OutrasOperacoes, 44,
         QStringLiteral("Outras operações com suspensão do ICMS. Não informar a parcela relativa "
                        "ao valor adicionado, CFOP 1.949")},
        {TipoLado::Entradas, TipoLocal::Estado, 6, TipoItem::Remessa, 45,
         QStringLiteral("Remessa/Retorno de mercadorias ou bens para vendas fora do "
                        "estabelecimento, inclusive de mercadorias sujeitas à substituição "
                        "tributária, CFOP 1.414, 1.415 e 1.904")},
        {TipoLado::Entradas, TipoLocal::Estado, 7, TipoItem::OutrasOperacoes, 46,
         QStringLiteral("Remessa/Retorno de armazém geral/Depósito fechado, CFOP 1.905 a 1.907")},
        {TipoLado::Entradas, TipoLocal::Estado, 8, TipoItem::OutrasOperacoes, 47,
         QStringLiteral("Remessa/Retorno de materiais de acondicionamento ou embalagens, tais "
                        "como: vasilhames ou sacaria, CFOP 1.920 e 1.921")},
        {TipoLado::Entradas, TipoLocal::Estado, 9, TipoItem::OutrasOperacoes, 48,
         QStringLiteral("Outras operações dedutíveis, tais como: amostra grátis, brindes, doação, "
                        "simples faturamento, etc, CFOP 1.553 a 1.555,1.910,1.911,1.917 a "
                        "1.919,1.922 a 1.926 e 1.949")},
        {TipoLado::Entradas, TipoLocal::Estado, 10, TipoItem::NaoDedutivel, 49,
         QStringLiteral("Operações não-dedutíveis, CFOP 1.451,1.452 e 1.949")},
        {TipoLado::Entradas, TipoLocal::OutrasUF, 1, TipoItem::OutrasOperacoes, 50,
         QStringLiteral("Operações com não-incidência do ICMS - Art. 6º ao 9º do RICMS/Zt/97, CFOP "
                        "2.908,2.909 e 2.949 ")},
        {TipoLado::Entradas, TipoLocal::OutrasUF, 2, TipoItem::Remessa, 51,
         QStringLiteral("Remessa/Retorno de mercadorias ou bens destinados a industrialização, "
                        "conserto ou operações similares. Não informar a parcela relativa ao valor "
                        "adicionado, CFOP 2.901 a 2.903, 2.915 e 2.916")},
        {TipoLado::Entradas, TipoLocal::OutrasUF, 3, TipoItem::OutrasOperacoes, 52,
         QStringLiteral(
             "Remessa/Retorno de mercadorias remetidas para demonstração, CFOP 2.912 e 2.913")},
        {TipoLado::Entradas, TipoLocal::OutrasUF, 4, TipoItem::OutrasOperacoes, 53,
         QStringLiteral(
             "Remessa/Retorno de mercadorias remetidas para exposição ou feira, CFOP 2.914")},
        {TipoLado::Entradas, TipoLocal::OutrasUF, 5, TipoItem::OutrasOperacoes, 54,
         QStringLiteral("Outras operações com suspensão do ICMS. Não informar a parcela relativa "
                        "ao valor adicionado, CFOP 2.949")},
        {TipoLado::Entradas, TipoLocal::OutrasUF, 6, TipoItem::Remessa, 55,
         QStringLiteral("Remessa/Retorno de mercadorias ou bens para vendas fora do "
                        "estabelecimento, inclusive de mercadorias sujeitas à substituição "
                        "tributária, CFOP 2.414,2.415 e 2.904")},
        {TipoLado::Entradas, TipoLocal::OutrasUF, 7, TipoItem::OutrasOperacoes, 56,
         QStringLiteral("Remessa/Retorno de armazém geral/Depósito fechado, CFOP 2.905 a 2.907")},
        {TipoLado::Entradas, TipoLocal::OutrasUF, 8, TipoItem::OutrasOperacoes, 57,
         QStringLiteral("Remessa/Retorno de materiais de acondicionamento ou embalagens, tais "
                        "como: vasilhames ou sacaria, CFOP 2.920 e 2.921")},
        {TipoLado::Entradas, TipoLocal::OutrasUF, 9, TipoItem::OutrasOperacoes, 58,
         QStringLiteral(
             "Outras operações dedutíveis, tais como: amostra grátis, brindes, doação,simples "
             "faturamento, etc, CFOP 2.553 a 2.555,2.910,2.911,2.917 a 2.919,2.922 a 2.925,2.949")},
        {TipoLado::Entradas, TipoLocal::OutrasUF, 10, TipoItem::NaoDedutivel, 59,
         QStringLiteral("Operações não-dedutíveis, CFOP 2.949")},
        {TipoLado::Entradas, TipoLocal::Exterior, 1, TipoItem::OutrasOperacoes, 60,
         QStringLiteral(
             "Operações com não-incidência do ICMS - Art. 6º ao 9º do RICMS/Zt/97, CFOP 3.949, ")},
        {TipoLado::Entradas, TipoLocal::Exterior, 2, TipoItem::Remessa, 61,
         QStringLiteral("Remessa/Retorno de mercadorias ou bens destinados a industrialização, "
                        "conserto ou operações similares. Não informar a parcela relativa ao valor "
                        "adicionado, CFOP 3.949")},
        {TipoLado::Entradas, TipoLocal::Exterior, 3, TipoItem::OutrasOperacoes, 62,
         QStringLiteral("Outras operações com suspensão do ICMS. Não informar a parcela relativa "
                        "ao valor adicionado, CFOP 3.949")},
        {TipoLado::Entradas, TipoLocal::Exterior, 4, TipoItem::OutrasOperacoes, 63,
         QStringLiteral("Outras operações dedutíveis, tais como: amostra grátis, doação, simples "
                        "faturamento etc, CFOP 3.553,3.930 e 3.949")},
        {TipoLado::Entradas, TipoLocal::Exterior, 5, TipoItem::NaoDedutivel, 64,
         QStringLiteral("Operações não-dedutíveis, CFOP 3.949")},
    };
    return itens;
}

// Looks up each expected item by its position in Itens, so an item moved, dropped or relabelled
// inside the catalogue fails here.
TEST(CatalogoQuadro13, EveryItemHasItsNumberKindRecordTypeAndLabelVerbatim) {
    std::map<std::pair<TipoLado, TipoLocal>, int> contagem;
    for (const Esperado& e : Catalogo()) {
        // The lookup relies on Itens returning a group's items in number order.
        const auto& itens = Itens(e.lado, e.local);
        // The ASSERT stops the test before indexing past the end of a shorter group. An EXPECT
        // would carry on and read out of range.
        ASSERT_LE(e.numero, int(itens.size()));
        const ItemQuadro13& item = itens[size_t(e.numero - 1)];
        // The record type is unique per row, so it identifies the failing item in the trace.
        SCOPED_TRACE(e.registro);
        EXPECT_EQ(item.numero, e.numero);
        EXPECT_EQ(item.tipo, e.tipo);
        EXPECT_EQ(item.tipoRegistro, e.registro);
        EXPECT_EQ(item.rotulo, e.rotulo);
        // Counts the expected rows per group for the size check below.
        ++contagem[{e.lado, e.local}];
    }
    // Group sizes 11 + 11 + 6 + 10 + 10 + 5 = 53, one per record type in the table above.
    const std::pair<std::pair<TipoLado, TipoLocal>, int> tamanhos[] = {
        {{TipoLado::Saidas, TipoLocal::Estado}, 11},
        {{TipoLado::Saidas, TipoLocal::OutrasUF}, 11},
        {{TipoLado::Saidas, TipoLocal::Exterior}, 6},
        {{TipoLado::Entradas, TipoLocal::Estado}, 10},
        {{TipoLado::Entradas, TipoLocal::OutrasUF}, 10},
        {{TipoLado::Entradas, TipoLocal::Exterior}, 5}};
    // Each group's size is checked against both the catalogue and the expected table. An extra
    // catalogue item, beyond the positions looked up above, therefore fails too, as does a group
    // the table leaves short.
    for (const auto& [grupo, n] : tamanhos) {
        EXPECT_EQ(int(Itens(grupo.first, grupo.second).size()), n);
        EXPECT_EQ(contagem[grupo], n);
    }
    // The window's row count per side equals that side's Estado and OutrasUF group size (11 for
    // exits, 10 for entries), not the smaller Exterior group.
    EXPECT_EQ(ItensDaJanela(TipoLado::Saidas), 11);
    EXPECT_EQ(ItensDaJanela(TipoLado::Entradas), 10);
}

// Pins labels exactly as stored, irregular spacing and punctuation included, so any trimming or
// normalising of labels breaks these checks.
TEST(CatalogoQuadro13, LabelOdditiesAreKept) {
    // Index 10 is exit item 11 for other states; its last code uses a comma where the others use a
    // dot.
    EXPECT_TRUE(Itens(TipoLado::Saidas, TipoLocal::OutrasUF)[10].rotulo.endsWith("6.931 e 6,949"));
    EXPECT_TRUE(
        Itens(TipoLado::Saidas, TipoLocal::OutrasUF)[7].rotulo.endsWith("CFOP 6.905 a 6907"));
    // Index 1 is exit item 2 in the state, whose label ends with two spaces.
    EXPECT_TRUE(Itens(TipoLado::Saidas, TipoLocal::Estado)[1].rotulo.endsWith("5.949  "));
}

// One classification case: side, whether the locality is abroad, the item code as typed text, and
// the expected kind.
struct Classe {
    TipoLado lado;
    bool exterior;
    const char* codigo;
    TipoItem tipo;
};

// Classifica takes only an abroad flag, not the locality, so Estado and OutrasUF share one rule.
// The catalogue bears this out: on each side, both groups give the same kind to each number.
TEST(CatalogoQuadro13, ClassificationBySideLocalityAndItem) {
    // For each side, the cases hit every Remessa and NaoDedutivel number at home and abroad, then
    // swap them between the two to show the numbering differs. For example, exit item 6 is
    // NaoDedutivel abroad but OutrasOperacoes at home, while exit 7 is Remessa only at home.
    const Classe casos[] = {
        {TipoLado::Saidas, false, "3", TipoItem::Remessa},
        {TipoLado::Saidas, false, "7", TipoItem::Remessa},
        {TipoLado::Saidas, true, "7", TipoItem::OutrasOperacoes},
        {TipoLado::Saidas, true, "3", TipoItem::Remessa},
        {TipoLado::Saidas, false, "11", TipoItem::NaoDedutivel},
        {TipoLado::Saidas, false, "6", TipoItem::OutrasOperacoes},
        {TipoLado::Saidas, true, "6", TipoItem::NaoDedutivel},
        {TipoLado::Saidas, true, "11", TipoItem::OutrasOperacoes},
        {TipoLado::Saidas, false, "1", TipoItem::OutrasOperacoes},
        {TipoLado::Entradas, false, "2", TipoItem::Remessa},
        {TipoLado::Entradas, false, "6", TipoItem::Remessa},
        {TipoLado::Entradas, true, "6", TipoItem::OutrasOperacoes},
        {TipoLado::Entradas, true, "2", TipoItem::Remessa},
        {TipoLado::Entradas, false, "10", TipoItem::NaoDedutivel},
        {TipoLado::Entradas, false, "5", TipoItem::OutrasOperacoes},
        {TipoLado::Entradas, true, "5", TipoItem::NaoDedutivel},
        {TipoLado::Entradas, false, "11", TipoItem::OutrasOperacoes},
        // Codes outside the catalogue count as other operations.
        {TipoLado::Saidas, false, "12", TipoItem::OutrasOperacoes},
        {TipoLado::Saidas, false, "03", TipoItem::OutrasOperacoes},
        {TipoLado::Entradas, true, "", TipoItem::OutrasOperacoes},
    };
    // Codes are matched as text, so "03" is not read as 3 and falls back like the out-of-range and
    // empty codes.
    for (const Classe& c : casos) {
        // The trace marks abroad cases, since the same code appears with both flags and different
        // results.
        SCOPED_TRACE(std::string(c.codigo) + (c.exterior ? " exterior" : ""));
        // fromLatin1 is enough because every code here is plain ASCII digits.
        EXPECT_EQ(Classifica(c.lado, c.exterior, QString::fromLatin1(c.codigo)), c.tipo);
    }
}

// The Localidade checks run under the shared declaration test fixture, unlike the plain TESTs
// above.
class LocalQuadro13 : public test::DeclaracaoTeste {};

TEST_F(LocalQuadro13, ComboTextsNameTheKindAndTheModeTheTable) {
    // Wraps Localidade::De, turning the catalogue's TipoLado into the side value it takes via
    // LadoDe. The last argument is the typing flag.
    const auto local = [](TipoLado lado, const QString& texto, bool digitacao) {
        return Localidade::De(LadoDe(lado), texto, digitacao);
    };
    // The combo text alone decides the kind: the state's own entry gives Estado, and the abroad
    // entry gives Exterior.
    EXPECT_EQ(TipoLocalDe(local(TipoLado::Saidas, "para o Estado (Zanti)", true)),
              TipoLocal::Estado);
    EXPECT_EQ(TipoLocalDe(local(TipoLado::Entradas, "do Exterior", true)), TipoLocal::Exterior);
    // With the typing flag on, a state's name gives OutrasUF and fills codLocalidade with its
    // two-letter code, here SP.
    const Localidade sp = local(TipoLado::Entradas, QStringLiteral("São Paulo"), true);
    EXPECT_EQ(TipoLocalDe(sp), TipoLocal::OutrasUF);
    EXPECT_EQ(sp.codLocalidade, "SP");
    // With the flag off, the generic other-states text still gives OutrasUF, but it fills
    // codDetalheLinha, here "1", instead.
    const Localidade outras =
        local(TipoLado::Saidas, QStringLiteral("para Outras Unidades da Federação"), false);
    EXPECT_EQ(TipoLocalDe(outras), TipoLocal::OutrasUF);
    EXPECT_EQ(outras.codDetalheLinha, "1");

    // Each mode selects its own detail table and locality column: typing uses the _dig table keyed
    // by cod_localidade, and import uses the other keyed by cod_detalhe_linha. This matches which
    // Localidade field each mode fills above. EXPECT_STREQ compares the C strings by content, not
    // by pointer.
    EXPECT_STREQ(TabelaDetalheDoModo(kModoDigitacao)->tabela, "jov_detalhe_val_dedutiveis_dig");
    EXPECT_STREQ(TabelaDetalheDoModo(kModoDigitacao)->campoLocal, "cod_localidade");
    EXPECT_STREQ(TabelaDetalheDoModo(kModoImportacao)->tabela, "jov_detalhe_val_dedutiveis");
    EXPECT_STREQ(TabelaDetalheDoModo(kModoImportacao)->campoLocal, "cod_detalhe_linha");
    // A mode text other than the two constants yields no table at all rather than a default one.
    EXPECT_FALSE(TabelaDetalheDoModo(QStringLiteral("Outro")).has_value());
}

}  // namespace
}  // namespace jov::quadro13
