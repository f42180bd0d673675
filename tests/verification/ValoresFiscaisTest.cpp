// Group 4: the Quadro 13 parts for fixed assets and material against their Quadro 10 lines, the
// amount limits and the side codes.

#include "TextosDetalheQuadro13.h"
#include "VerificacaoTeste.h"

namespace jov::test {
namespace {

// Expected group 4 texts, compared exactly; the leading spaces of kA2, kA3, kM2, kM3 and S1 belong
// to the texts.
const QString kL1 = QStringLiteral(
    "O valor de Compras para Ativo Imobilizado ultrapassa o limite máximo (9.999.999.999,99).");
const QString kL3 = QStringLiteral(
    "O valor total para Ativo Imobilizado no quadro 10 ultrapassa o limite máximo "
    "(9.999.999.999,99).");
const QString kA1 = QStringLiteral(
    "O soma das colunas Compras p/ Ativo Imobilizado e Transferências p/ Ativo de Entradas do "
    "Quadro 13 deve ser igual à soma dos valores informados para Base de Cálculo, Isentas não "
    "Tributadas e Outras referentes a Ativo do quadro 10");
const QString kA2 = QStringLiteral(
    " Os valores para operações de Ativo Imobilizado do quadro 10 devem ser informados, uma vez "
    "que foram informados valores para compras e transferências de Ativo no quadro 13 (Valores "
    "Fiscais Dedutíveis)");
const QString kA3 = QStringLiteral(
    " Os dados do quadro 13 (Valores Fiscais Dedutíveis) referentes a compras e transferências de "
    "Ativo devem ser informados, uma vez que foram informados valores para operações de Ativo "
    "Imobilizado no quadro 10");
const QString kL4 = QStringLiteral(
    "O valor de Aquisição de Material ultrapassa o limite máximo (9.999.999.999,99).");
const QString kL5 = QStringLiteral(
    "O valor de Transferência de Material ultrapassa o limite máximo (9.999.999.999,99).");
const QString kL6 = QStringLiteral(
    "O valor total de Material informado no Quadro 10 ultrapassa o limite máximo "
    "(9.999.999.999,99).");
const QString kM1 = QStringLiteral(
    "A soma das colunas Aquisição e Transferência de Materiais na coluna Entradas do Quadro 13 "
    "deve ser igual à soma dos valores informados para Base de Cálculo, Isentas não Tributadas e "
    "Outras referentes a Materiais p/ Uso ou Consumo do quadro 10");
const QString kM2 = QStringLiteral(
    " Os valores para operações de Materiais p/ Uso ou Consumo do quadro 10 devem ser "
    "informados, uma vez que foram informados valores para Aquisições e Transferências de "
    "Materiais no quadro 13 (Valores Fiscais Dedutíveis)");
const QString kM3 = QStringLiteral(
    " Os dados do quadro 13 (Valores Fiscais Dedutíveis) referentes a Aquisições e "
    "Transferências de Materiais devem ser informados, uma vez que foram informados valores "
    "para operações de Materiais p/ Uso ou Consumo no quadro 10");
const QString kL2 = QStringLiteral(
    "O valor de Transferência para Ativo Imobilizado ultrapassa o limite máximo "
    "(9.999.999.999,99).");
const QString kL7 =
    QStringLiteral("O valor de Entradas e Retornos ultrapassa o limite máximo (9.999.999.999,99).");
const QString kL8 = QStringLiteral(
    "O valor de Outras Entradas ou Aquisições de Serviços ultrapassa o limite máximo "
    "(9.999.999.999,99).");
const QString kL9 =
    QStringLiteral("O valor de Remessa Simbólica ultrapassa o limite máximo (9.999.999.999,99).");
const QString kL10 = QStringLiteral(
    "O valor de Outras Saídas e Prestações de Serviços ultrapassa o limite máximo "
    "(9.999.999.999,99).");
// The message for a side code other than E or S, with the code inside the parentheses; an empty
// code gives "()".
QString S1(const char* codigo) {
    return QStringLiteral(
               " O tipo de movimento está inválido (%1) . Os valores aceitáveis são E "
               "(Entradas) ou S (Saidas).")
        .arg(QString::fromUtf8(codigo));
}

const QString kSaidasEstadoT1 = QStringLiteral(
    "SAÍDAS - Não existe informação para as linhas do tipo 65 a 75 e existe para a linha Outras "
    "para Dentro do Estado.");
const QString kSaidasEstadoT5 = QStringLiteral(
    "SAÍDAS - O total Base de Cálculo para Dentro do Estado procedência Outras não corresponde a "
    "soma Base de Cálculo informadas nas linhas do tipos 65 a 75.");

// A Quadro 10 line of entries: origin, line and its base, isentas and outras.
CamposTeste Q10(const char* origem, const char* linha, const char* base, const char* isentas = "",
                const char* outras = "") {
    // The accounting value is always "1", so it is never empty; the "isentas and outras count"
    // case shows that it plays no part in the sums.
    return {{"cod_entrada_saida", "E"},
            {"cod_detalhe_linha", origem},
            {"cod_tipo_detalhe_linha", linha},
            {"val_contabil", "1"},
            {"val_base_calculo", base},
            {"val_isentas_ntribut", isentas},
            {"val_outras", outras}};
}

// Each case gets a period of its own, so the records written for earlier cases do not reach its
// verification.
class ValoresFiscais : public VerificacaoTeste {
  protected:
    // A period of its own for each case, with movement.
    void Periodo() {
        // The period steps back by one per call, e.g. 201203 to 201202, and the registration is
        // written for it.
        chave.referencia = QString::number(chave.referencia.toInt() - 1);
        Registro();
    }
    // New period, Quadro 10 lines into jov_entrada_saida, Quadro 13 rows into jov_val_dedutiveis,
    // then verification; group 4 must run and be approved exactly when its text is empty, and its
    // messages are returned.
    QStringList Grupo4(const std::vector<CamposTeste>& quadro10,
                       const std::vector<CamposTeste>& quadro13) {
        Periodo();
        Linhas("jov_entrada_saida", quadro10);
        Linhas("jov_val_dedutiveis", quadro13);
        const auto r = Verifica();
        EXPECT_TRUE(r.grupos[4].chamado);
        EXPECT_EQ(r.grupos[4].aprovado, r.grupos[4].texto.isEmpty());
        return Mensagens(r.grupos[4].texto);
    }
};

// Marks a Quadro 13 row as entries, over any side code given in `valores`.
CamposTeste Entradas(const CamposTeste& valores) {
    CamposTeste l = valores;
    l["cod_entrada_saida"] = "E";
    return l;
}

TEST_F(ValoresFiscais, FixedAssetsAndMaterialAgainstQuadro10) {
    const struct {
        const char* caso;
        std::vector<CamposTeste> quadro10;
        std::vector<CamposTeste> quadro13;
        QStringList esperadas;
    } casos[] = {
        {"nothing anywhere", {}, {}, {}},
        {"equal sums over two origins",
         {Q10("0", "7", "100"), Q10("2", "4", "", "", "50")},
         {Entradas({{"val_compra_ativo", "120"}, {"val_transf_ativo", "30"}})},
         {}},
        {"a cent short",
         {Q10("0", "7", "100"), Q10("2", "4", "", "", "50")},
         {Entradas({{"val_compra_ativo", "120"}, {"val_transf_ativo", "29,99"}})},
         {kA1}},
        {"rounded alike",
         {Q10("1", "7", "150,004")},
         {Entradas({{"val_compra_ativo", "150"}})},
         {}},
        {"rounded apart",
         {Q10("1", "7", "150,006")},
         {Entradas({{"val_compra_ativo", "150"}})},
         {kA1}},
        {"no Quadro 10 line", {}, {Entradas({{"val_compra_ativo", "10"}})}, {kA2}},
        {"parts empty", {Q10("0", "7", "", "100")}, {Entradas({{"val_compra_ativo", ""}})}, {kA3}},
        {"isentas and outras count, the accounting value does not",
         {Q10("0", "7", "", "10", "5")},
         {Entradas({{"val_transf_ativo", "15"}})},
         {}},
        {"the first record of an origin",
         {Q10("0", "7", "100"), Q10("0", "7", "50")},
         {Entradas({{"val_compra_ativo", "100"}})},
         {}},
        {"another line or side is not fixed assets",
         {Q10("0", "8", "100"),
          Q10("2", "7", "5"),
          {{"cod_entrada_saida", "S"},
           {"cod_detalhe_linha", "0"},
           {"cod_tipo_detalhe_linha", "7"},
           {"val_base_calculo", "3"}}},
         {Entradas({{"val_aquisicao_mat", "100"}})},
         // Exits line 7 is their Outras line, here without its detail.
         {kSaidasEstadoT1, kSaidasEstadoT5}},
        {"the limit itself passes",
         {Q10("0", "7", "9999999999,99")},
         {Entradas({{"val_compra_ativo", "9999999999,99"}})},
         {}},
        {"above the limit, still added",
         {Q10("0", "7", "10000000000"), Q10("2", "4", "1")},
         {Entradas({{"val_compra_ativo", "10000000000"}, {"val_transf_ativo", "1"}})},
         {kL1, kL3}},
        {"transfer above the limit",
         {},
         {Entradas({{"val_transf_ativo", "10000000000"}})},
         {kL2, kA2}},
        {"material",
         {Q10("0", "8", "4"), Q10("1", "8", "", "4"), Q10("2", "5", "", "", "2")},
         {Entradas({{"val_aquisicao_mat", "5"}, {"val_transf_material", "5"}})},
         {}},
        {"material differs", {Q10("0", "8", "4")}, {Entradas({{"val_aquisicao_mat", "5"}})}, {kM1}},
        {"material without its lines", {}, {Entradas({{"val_transf_material", "5"}})}, {kM2}},
        {"material lines without parts", {Q10("2", "5", "5")}, {}, {kM3}},
        {"material limits",
         {Q10("0", "8", "10000000000")},
         {Entradas({{"val_aquisicao_mat", "10000000000"}, {"val_transf_material", "0"}})},
         {kL4, kL6}},
        {"material transfer limit",
         {Q10("0", "8", "10000000000,01")},
         {Entradas({{"val_transf_material", "10000000000,01"}})},
         {kL5, kL6}},
        {"both kinds, fixed assets first",
         {Q10("0", "7", "1"), Q10("0", "8", "1")},
         {},
         {kA3, kM3}},
    };
    // The case name is printed with any mismatch, to tell the cases apart.
    for (const auto& c : casos) EXPECT_EQ(Grupo4(c.quadro10, c.quadro13), c.esperadas) << c.caso;
}

// An empty Quadro 13 table is treated like a row whose parts are empty, so only kA3 follows.
TEST_F(ValoresFiscais, NoQuadro13RecordAtAll) {
    // The registration's table holds nothing: the parts count as not given.
    EXPECT_EQ(Grupo4({Q10("0", "7", "100")}, {}), QStringList{kA3});
}

// Totals above the limit are named entries first, then exits; the four detail mismatches follow
// because no item lies behind any total.
TEST_F(ValoresFiscais, TotalsOfTheOutrasOperationsWithinTheLimit) {
    const CamposTeste acima = {{"val_remessa_simbl", "10000000000"},
                               {"val_outras_operacoes", "10000000000"}};
    CamposTeste saidas = acima;
    saidas["cod_entrada_saida"] = "S";
    // Each total above the limit, and then (no item behind it) against its detail.
    EXPECT_EQ(Grupo4({}, {Entradas(acima), saidas}),
              (QStringList{kL7, kL8, kL9, kL10, kR1Entradas, kR2Entradas, kR1Saidas, kR2Saidas}));
    // 9999999999,994 stays within the limit, since the limit message is absent, but the total
    // still has no detail behind it.
    CamposTeste limite = {{"cod_entrada_saida", "S"}, {"val_remessa_simbl", "9999999999,994"}};
    EXPECT_EQ(Grupo4({}, {limite}), QStringList{kR1Saidas});
}

// Each bad code is named in row order; lowercase "e" is rejected, so the comparison is
// case-sensitive, and the valid S row adds nothing.
TEST_F(ValoresFiscais, SideCodesOtherThanEOrS) {
    EXPECT_EQ(Grupo4({}, {{{"cod_entrada_saida", "X"}},
                          {{"cod_entrada_saida", ""}},
                          {{"cod_entrada_saida", "e"}},
                          {{"cod_entrada_saida", "S"}}}),
              (QStringList{S1("X"), S1(""), S1("e")}));
}

// With no movement, group 4 is not run and counts as approved, even with a Quadro 13 part stored.
TEST_F(ValoresFiscais, OnlyForADeclarationWithMovement) {
    chave.referencia = QStringLiteral("201206");
    Registro({{"sts_movimento_jov", "N"}});
    Linhas("jov_val_dedutiveis", {Entradas({{"val_compra_ativo", "10"}})});
    const auto r = Verifica();
    EXPECT_FALSE(r.grupos[4].chamado);
    EXPECT_TRUE(r.grupos[4].aprovado);
}

// A stored value that cannot be read as a number is reported with the value, its field and its
// table.
TEST_F(ValoresFiscais, AStoredPartThatIsNotANumberIsNamed) {
    const QStringList m = Grupo4({}, {Entradas({{"val_compra_ativo", "abc"}})});
    EXPECT_EQ(m, QStringList{
                     QStringLiteral("Valor não numérico (abc) no campo val_compra_ativo da tabela "
                                    "jov_val_dedutiveis.")});
}

}  // namespace
}  // namespace jov::test
