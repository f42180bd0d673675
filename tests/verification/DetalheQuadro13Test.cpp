// Group 4, the detail of the "Outras" lines: items per side and origin against the line that
// groups 1 and 2 of the same run collected, and the items of the remessa simbólica and outras
// operações totals against those totals.

#include <QFile>

#include "TextosDetalheQuadro13.h"
#include "VerificacaoTeste.h"

namespace jov::test {
namespace {

const QString kEntradasEstadoT1 = QStringLiteral(
    "ENTRADAS - Não existe informação para as linhas do tipo 40 a 49 e existe para a linha "
    "Outras Dentro do Estado.");
const QString kEntradasEstadoT5 = QStringLiteral(
    "ENTRADAS - O total Base de Cálculo para Dentro do Estado procedência Outras não corresponde "
    "a soma Base de Cálculo informadas nas linhas do tipos 40 a 49.");
const QString kEntradasEstadoT3 = QStringLiteral(
    "ENTRADAS - O total Base de Cálculo ou Não Tributadas para Dentro do Estado procedência "
    "Outras ultrapassa o limite máximo (9.999.999.999,99).");
const QString kEntradasEstadoT4 = QStringLiteral(
    "ENTRADAS - A soma Base de Cálculo ou Não Tributadas informadas nas linhas do tipos 40 a 49 "
    "ultrapassa o limite máximo (9.999.999.999,99).");
const QString kEntradasOutrasUFT2 = QStringLiteral(
    "ENTRADAS - Não existe informação para a linha Outras Outras Unidades da Federação e existe "
    "para as linhas do tipo 50 a 59.");
const QString kEntradasOutrasUFT8 = QStringLiteral(
    "ENTRADAS - O total Isentas ou Não Tributadas para Outras Unidades da Federação procedência "
    "Outras não corresponde a soma Isentas ou Não Tributadas informadas nas linhas do tipos 50 a "
    "59.");
const QString kEntradasExteriorT11 = QStringLiteral(
    "ENTRADAS - O total Outras para Exterior procedência Outras não corresponde a soma Outras "
    "informadas nas linhas do tipos 60 a 64.");
const QString kSaidasEstadoT2 = QStringLiteral(
    "SAÍDAS - Não existe informação para a linha Outras para Dentro do Estado e existe paras as "
    "linhas do tipo 65 a 75.");
const QString kSaidasOutrasUFT1 = QStringLiteral(
    "SAÍDAS - Não existe informação para as linhas do tipo 76 a 86 e existe para a linha Outras "
    "para Outras Unidades da Federação.");
const QString kSaidasOutrasUFT2 = QStringLiteral(
    "SAÍDAS - Não existe informação para a linha Outras para Outras Unidades da Federação e existe "
    "paras as linhas do tipo 76 a 86.");
const QString kSaidasOutrasUFT5 = QStringLiteral(
    "SAÍDAS - O total Base de Cálculo para Outras Unidades da Federação procedência Outras não "
    "corresponde a soma Base de Cálculo informadas nas linhas do tipos 76 a 86.");
const QString kSaidasOutrasUFT11 = QStringLiteral(
    "SAÍDAS - O total Outras para Outras Unidades da Federação procedência Outras não corresponde "
    "a soma Outras informadas nas linhas do tipos 76 a 86.");
const QString kSaidasExteriorT2 = QStringLiteral(
    "SAÍDAS - Não existe informação para a linha Outras Exterior e existe paras as linhas do tipo "
    "87 a 92.");
const QString kSaidasExteriorT6 = QStringLiteral(
    "SAÍDAS - O total Isentas para Exterior da Federação procedência Outras ultrapassa o limite "
    "máximo (9.999.999.999,99).");
const QString kSaidasExteriorT7 = QStringLiteral(
    "SAÍDAS - A soma Isentas informadas nas linhas do tipos 87 a 92 ultrapassa o limite máximo "
    "(9.999.999.999,99).");
const QString kSaidasExteriorT9 = QStringLiteral(
    "SAÍDAS - O total Outras para Exterior da Federação procedência Outras ultrapassa o limite "
    "máximo (9.999.999.999,99).");
const QString kSaidasExteriorT10 = QStringLiteral(
    "SAÍDAS - A soma Outras informadas nas linhas do tipos 87 a 92 ultrapassa o limite máximo "
    "(9.999.999.999,99).");

// An "Outras" line of Quadro 10 or 11 (entries line 9, abroad 6; exits 7, abroad 4).
CamposTeste Outras(const char* lado, const char* origem, const char* base, const char* isentas = "",
                   const char* outras = "") {
    // Only the first character of each argument is tested. Origin "2" picks the abroad line, and
    // any other origin shares the home/other-state line, told apart by cod_detalhe_linha. For
    // example, ("S", "2") gives line "4" and ("E", "1") gives line "9". val_contabil is always
    // "1".
    const bool exterior = origem[0] == '2';
    const char* linha = lado[0] == 'E' ? (exterior ? "6" : "9") : (exterior ? "4" : "7");
    return {{"cod_entrada_saida", lado},
            {"cod_detalhe_linha", origem},
            {"cod_tipo_detalhe_linha", linha},
            {"val_contabil", "1"},
            {"val_base_calculo", base},
            {"val_isentas_ntribut", isentas},
            {"val_outras", outras}};
}
// An item of a typed declaration's detail; `local` is "0", "2" or a UF code.
CamposTeste Item(const char* lado, const char* local, const char* item, const char* base,
                 const char* isentas = "", const char* outras = "") {
    // An item has no cod_detalhe_linha; its origin goes in cod_localidade. As the cases show, "0"
    // is the home state, "2" is abroad, and a UF code such as "SP" or "MG" counts as other states.
    return {{"cod_entrada_saida", lado},      {"cod_localidade", local},
            {"cod_tipo_detalhe_linha", item}, {"val_base_calculo", base},
            {"val_isentas_ntribut", isentas}, {"val_outras", outras}};
}
// Totais builds one side's Quadro 13 row with the remessa simbólica and outras operações totals.
// An empty string leaves that total ungiven.
CamposTeste Totais(const char* lado, const char* remessa, const char* outras = "") {
    return {{"cod_entrada_saida", lado},
            {"val_remessa_simbl", remessa},
            {"val_outras_operacoes", outras}};
}

class DetalheQuadro13 : public VerificacaoTeste {
  protected:
    // Like the period helper of the credit tests, this steps the reference down by one, and it
    // also sets sts_modo ("D" unless given).
    void Periodo(const char* modo = "D") {
        chave.referencia = QString::number(chave.referencia.toInt() - 1);
        Registro({{"sts_modo", modo}});
    }
    // The register record is written before the rows of the three tables. Every call moves to a
    // new period, so repeated calls within one test use separate keys. Items go only to the typed
    // detail table, which is the one read in mode "D".
    QStringList Grupo4(const std::vector<CamposTeste>& linhas,
                       const std::vector<CamposTeste>& itens,
                       const std::vector<CamposTeste>& totais) {
        Periodo();
        Linhas("jov_entrada_saida", linhas);
        Linhas("jov_detalhe_val_dedutiveis_dig", itens);
        Linhas("jov_val_dedutiveis", totais);
        return Mensagens(4);
    }
};

TEST_F(DetalheQuadro13, ItemsAgainstTheirOutrasLine) {
    // Worked cases: items 4 + 6 and 0 + 1 match a line of 10 and 1. Items 2,5 + 5 match outras
    // 7,5. 80,004 rounds to 80,00 like the line's 80, while 80,006 rounds to 80,01 and gives the
    // T5 text. An isentas of 0,001 rounds to zero, so that line needs no items.
    const struct {
        const char* caso;
        std::vector<CamposTeste> linhas, itens, totais;
        // Messages are expected in the order group 4 gives them. Entries come before exits, and
        // within a side the order is home state, other states, abroad. An over-limit line is
        // reported before the over-limit sum of its items.
        QStringList esperadas;
    } casos[] = {
        {"nothing", {}, {}, {}, {}},
        {"a line and no item",
         {Outras("E", "0", "100")},
         {},
         {},
         {kEntradasEstadoT1, kEntradasEstadoT5}},
        {"a line of zeros and no item", {Outras("E", "0", "0", "0,001")}, {}, {}, {}},
        {"an item without amounts and no line",
         {},
         {Item("S", "SP", "4", "")},
         {},
         {kSaidasOutrasUFT2}},
        {"a UF code is other states",
         {Outras("E", "1", "10")},
         {Item("E", "SP", "1", "10")},
         {Totais("E", "", "10")},
         {}},
        {"every item of a locality counts in its columns",
         {Outras("S", "1", "", "", "7,5")},
         {Item("S", "RJ", "1", "", "", "2,5"), Item("S", "MG", "11", "", "", "5")},
         {Totais("S", "", "2,5")},
         {}},
        {"columns compared one by one",
         {Outras("E", "1", "5", "5")},
         {Item("E", "SP", "1", "5", "4,99")},
         {Totais("E", "", "9,99")},
         {kEntradasOutrasUFT8}},
        {"abroad",
         {Outras("E", "2", "", "", "3")},
         {Item("E", "2", "5", "", "", "4")},
         {},
         {kEntradasExteriorT11}},
        {"an item in two records counts as their sum",
         {Outras("E", "0", "10", "1")},
         {Item("E", "0", "2", "4"), Item("E", "0", "2", "6", "1")},
         {Totais("E", "11")},
         {}},
        {"rounded alike", {Outras("E", "0", "80")}, {Item("E", "0", "10", "80,004")}, {}, {}},
        {"rounded apart",
         {Outras("E", "0", "80")},
         {Item("E", "0", "10", "80,006")},
         {},
         {kEntradasEstadoT5}},
        {"origins in order, entries first",
         {Outras("S", "1", "1")},
         {Item("S", "0", "11", ""), Item("S", "2", "6", ""), Item("E", "SP", "10", "")},
         {},
         {kEntradasOutrasUFT2, kSaidasEstadoT2, kSaidasOutrasUFT1, kSaidasOutrasUFT5,
          kSaidasExteriorT2}},
        {"limits of line and items",
         {Outras("E", "0", "10000000000"), Outras("S", "2", "", "10000000000", "10000000000")},
         {Item("E", "0", "10", "10000000000"),
          Item("S", "2", "6", "", "10000000000", "10000000000")},
         {},
         {kEntradasEstadoT3, kEntradasEstadoT4, kSaidasExteriorT6, kSaidasExteriorT7,
          kSaidasExteriorT9, kSaidasExteriorT10}},
        {"an empty other-states detail and an exits line with outras only",
         {Outras("S", "1", "", "", "4")},
         {},
         {},
         {kSaidasOutrasUFT1, kSaidasOutrasUFT11}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Grupo4(c.linhas, c.itens, c.totais), c.esperadas) << c.caso;
}

TEST_F(DetalheQuadro13, ItemsMakeUpTheQuadro13Totals) {
    // Entries remessa 17,00: home state item 2 (10 + 5) and other states item 6 (2).
    const std::vector<CamposTeste> linhas = {Outras("E", "0", "10", "5"),
                                             Outras("E", "1", "", "", "2")};
    const std::vector<CamposTeste> itens = {Item("E", "0", "2", "10", "5"),
                                            Item("E", "MG", "6", "", "", "2")};
    const struct {
        const char* remessa;
        QStringList esperadas;
    } casos[] = {{"17", {}}, {"17,004", {}}, {"17,01", {kR1Entradas}}, {"", {kR1Entradas}}};
    for (const auto& c : casos)
        EXPECT_EQ(Grupo4(linhas, itens, {Totais("E", c.remessa)}), c.esperadas) << c.remessa;
}

TEST_F(DetalheQuadro13, WhichTotalEachItemFeeds) {
    const struct {
        const char* caso;
        CamposTeste linha, item;
        CamposTeste totais;
    } casos[] = {
        // Non-deductible items: their columns only.
        {"entries item 10", Outras("E", "0", "3"), Item("E", "0", "10", "3"), {}},
        {"entries abroad item 5", Outras("E", "2", "3"), Item("E", "2", "5", "3"), {}},
        {"exits item 11", Outras("S", "1", "3"), Item("S", "SP", "11", "3"), {}},
        {"exits abroad item 6", Outras("S", "2", "3"), Item("S", "2", "6", "3"), {}},
        // A code the catalogue does not write that way feeds neither total.
        {"item 02", Outras("E", "0", "3"), Item("E", "0", "02", "3"), {}},
        {"item 12", Outras("S", "0", "3"), Item("S", "0", "12", "3"), {}},
        // Remessa items.
        {"exits abroad item 3", Outras("S", "2", "3"), Item("S", "2", "3", "3"), Totais("S", "3")},
        {"exits item 3", Outras("S", "0", "3"), Item("S", "0", "3", "3"), Totais("S", "3")},
        {"exits item 7", Outras("S", "1", "3"), Item("S", "RJ", "7", "3"), Totais("S", "3")},
        {"entries abroad item 2", Outras("E", "2", "3"), Item("E", "2", "2", "3"),
         Totais("E", "3")},
        // Outras operações items.
        {"entries abroad item 4", Outras("E", "2", "3"), Item("E", "2", "4", "3"),
         Totais("E", "", "3")},
        {"exits item 1", Outras("S", "0", "3"), Item("S", "0", "1", "3"), Totais("S", "", "3")},
        {"exits abroad item 5", Outras("S", "2", "3"), Item("S", "2", "5", "3"),
         Totais("S", "", "3")},
    };
    for (const auto& c : casos) {
        std::vector<CamposTeste> totais;
        // An empty CamposTeste means no Quadro 13 row is written at all, not a row with empty
        // totals.
        if (!c.totais.empty()) totais.push_back(c.totais);
        EXPECT_EQ(Grupo4({c.linha}, {c.item}, totais), QStringList()) << c.caso;
    }
    // And a total the items do not feed is missed.
    EXPECT_EQ(Grupo4({Outras("S", "0", "3")}, {Item("S", "0", "3", "3")}, {Totais("S", "", "3")}),
              (QStringList{kR1Saidas, kR2Saidas}));
    // Exits item 3 feeds remessa, so giving its 3 only as outras operações yields both exit
    // messages. Entries item 1 put in remessa likewise yields both entry messages.
    EXPECT_EQ(Grupo4({Outras("E", "0", "3")}, {Item("E", "0", "1", "3")}, {Totais("E", "3")}),
              (QStringList{kR1Entradas, kR2Entradas}));
}

TEST_F(DetalheQuadro13, TheDetailTableOfTheRegistersMode) {
    // An imported declaration's items are in the imported table, by origin code.
    for (const char* modo : {"I", "D"}) {
        Periodo(modo);
        Linhas("jov_entrada_saida", {Outras("E", "1", "4")});
        // This row goes to the imported detail table, keyed by cod_detalhe_linha "1" rather than
        // cod_localidade. In mode "I" its base of 4 matches the other-states line of 4 and nothing
        // is reported. In mode "D" the table is not read, so the line has no items.
        Linhas("jov_detalhe_val_dedutiveis", {{{"cod_entrada_saida", "E"},
                                               {"cod_detalhe_linha", "1"},
                                               {"cod_tipo_detalhe_linha", "10"},
                                               {"val_base_calculo", "4"}}});
        const QStringList m = Mensagens(4);
        // In mode "D" only the first message is compared, so other findings about the same line do
        // not affect this check.
        if (modo[0] == 'I')
            EXPECT_EQ(m, QStringList()) << modo;
        else
            EXPECT_EQ(m.value(0),
                      QStringLiteral("ENTRADAS - Não existe informação para as linhas do tipo 50 "
                                     "a 59 e existe para a linha Outras de Outras Unidades da "
                                     "Federação."))
                << modo;
    }
}

TEST_F(DetalheQuadro13, ARunThatStoppedLeavesNoOutrasLineForTheNext) {
    // A run that fails after groups 1 and 2 collected a home-state line of 100 ...
    Periodo();
    Linhas("jov_entrada_saida", {Outras("E", "0", "100")});
    const QString estoque = chave.caminho("jov_estoque");
    // ASSERT stops the test if the stock table cannot be moved away, because the expected throw
    // would then not come from the missing table.
    ASSERT_TRUE(QFile::rename(estoque, estoque + ".fora"));
    EXPECT_ANY_THROW(Verifica());
    // The table is put back before the next Grupo4 call, which runs the whole verification again
    // and needs it.
    ASSERT_TRUE(QFile::rename(estoque + ".fora", estoque));
    // ... and another declaration whose detail matches its own line of 7 exactly.
    EXPECT_EQ(Grupo4({Outras("E", "0", "7")}, {Item("E", "0", "10", "7")}, {}), QStringList());
    // Run after run, each sees its own lines only.
    EXPECT_EQ(Grupo4({}, {}, {}), QStringList());
}

}  // namespace
}  // namespace jov::test
