// Groups 1 and 2: the entries and exits checks.

#include "VerificacaoTeste.h"

namespace jov::test {
namespace {

// Holds the entries and exits lines of Quadro 10 for both sides.
constexpr const char* kLinhas = "jov_entrada_saida";

// Builds one line row. Omitted values are empty strings, and the tests treat them as not informed.
// The origin is 0 for the state, 1 for other UFs, 2 for abroad and 9 for the total; the line is
// its detail type.
CamposTeste Linha(const char* lado, const char* origem, const char* linha, const char* contabil,
                  const char* base = "", const char* outras = "", const char* isentas = "") {
    return {{"cod_entrada_saida", lado},       {"cod_detalhe_linha", origem},
            {"cod_tipo_detalhe_linha", linha}, {"val_contabil", contabil},
            {"val_base_calculo", base},        {"val_outras", outras},
            {"val_isentas_ntribut", isentas}};
}
// Entries line, side "E".
CamposTeste E(const char* origem, const char* linha, const char* contabil, const char* base = "",
              const char* outras = "", const char* isentas = "") {
    return Linha("E", origem, linha, contabil, base, outras, isentas);
}
// Exits line, side "S".
CamposTeste S(const char* origem, const char* linha, const char* contabil, const char* base = "",
              const char* outras = "", const char* isentas = "") {
    return Linha("S", origem, linha, contabil, base, outras, isentas);
}
// Quadro 08 row, one per UF for entries, stored in jov_entrada_sinief. The last two arguments are
// the two substitution columns.
CamposTeste Q08(const char* uf, const char* contabil, const char* base = "",
                const char* outras = "", const char* petrol = "", const char* st = "") {
    return {{"sig_unid_federacao", uf},      {"val_contabil_sinief", contabil},
            {"val_basecalc_sinief", base},   {"val_outras_sinief", outras},
            {"val_substrib_petrol", petrol}, {"val_substrib_outros", st}};
}
// Quadro 09 row for exits, stored in jov_saida_sinief. It has separate accounting and base columns
// for contributors and non-contributors.
CamposTeste Q09(const char* uf, const char* contrb, const char* ncontrb = "",
                const char* baseContrb = "", const char* baseNcontrb = "", const char* outras = "",
                const char* st = "") {
    return {{"sig_unid_federacao", uf},
            {"val_contabil_contrb", contrb},
            {"val_contabil_ncontrb", ncontrb},
            {"val_basecalc_contrb", baseContrb},
            {"val_basecalc_ncontrb", baseNcontrb},
            {"val_outras_sinief", outras},
            {"val_subst_tributaria", st}};
}

// On the entries side, the first occurrence carries this text with its final period replaced by "
// na linha correspondente.". SubstitutionNeedsAnotherValueOnItsRow expects that form.
const QString kST = QStringLiteral(
    "Só é permitido informar valores para ICMS Substituição Tributária se pelo menos um outro "
    "valor tiver sido informado.");

// Mode "I" is an imported declaration and gets the code rules; mode "D" does not. Setting the
// registration password keeps group 0 from failing on the password.
class Operacoes : public VerificacaoTeste {
  protected:
    void Declaracao(const char* modo) {
        Registro({{"sts_modo", modo}});
        SenhaInscricao();
    }
};

TEST_F(Operacoes, EmptyTablesPass) {
    Declaracao("I");
    const auto r = Verifica();
    EXPECT_TRUE(r.grupos[1].aprovado);
    EXPECT_TRUE(r.grupos[2].aprovado);
}

// Two state entry lines with only an accounting value draw a single message, because each scan
// reports once. The exits side is checked only for its first two messages, since more may follow.
TEST_F(Operacoes, AccountingAndFiscalValuesGoTogetherOneMessagePerScan) {
    Declaracao("D");
    Linhas(kLinhas, {E("0", "1", "10"), E("0", "2", "10"), E("2", "3", "", "5"),
                     S("0", "7", "", "", "", "3"), S("2", "5", "9")});
    Linhas("jov_entrada_sinief", {Q08("SP", "", "4", "")});
    Linhas("jov_saida_sinief", {Q09("RJ", "", "1", "", "", "")});
    EXPECT_EQ(Mensagens(1),
              (QStringList{
                  QStringLiteral("Foi informado Valor Contábil para dentro do estado e não foi "
                                 "informado o Valor Fiscal correspondente."),
                  QStringLiteral("Foi informado Valor Fiscal para o exterior e não foi informado "
                                 "o Valor Contábil correspondente."),
                  QStringLiteral("Foi informado Valor Fiscal para uma ou mais Unidade(s) da "
                                 "Federação e não foi informado o Valor Contábil correspondente."),
                  QStringLiteral("Os dados da coluna Base de Cálculo do quadro 10 referente a "
                                 "Outras Unidades da Federação devem ser preenchidos sempre que "
                                 "forem informados dados para Base de Cálculo no quadro 08 ")}));
    // Exits abroad stop at line 4: line 5 is not scanned.
    EXPECT_EQ(Mensagens(2).mid(0, 2),
              (QStringList{
                  QStringLiteral("Foi informado Valor Fiscal para dentro do estado e não foi "
                                 "informado o Valor Contábil correspondente."),
                  QStringLiteral("Foi informado Valor Contábil para uma ou mais Unidade(s) da "
                                 "Federação e não foi informado o Valor Fiscal correspondente.")}));
}

// The other-UF entry lines, origin 1, are checked against the Quadro 08 UF rows. Each case gets
// its own period so earlier rows do not carry over.
TEST_F(Operacoes, OtherStateLinesAgainstTheUFQuadro) {
    const QString q10vazio = QStringLiteral(
        "Os dados da coluna Valor Contabil do quadro 08 devem ser preenchidos sempre que forem "
        "informados dados para Valor Contabil do quadro 10 referente a Outras Unidades da "
        "Federação");
    const QString q08so = QStringLiteral(
        "Os dados da coluna Valor Contabil do quadro 10 referente a Outras Unidades da Federação "
        "devem ser preenchidos sempre que forem informados dados para Valor Contabil no quadro "
        "08 ");
    const QString diferentes = QStringLiteral(
        "O total da coluna Valor Contábil do quadro 08 deve ser igual ao total da coluna Valor "
        "Contábil do quadro 10 referente a Outras Unidades da Federação");
    const struct {
        std::vector<CamposTeste> linhas, ufs;
        QStringList esperadas;
    } casos[] = {
        {{E("1", "1", "60"), E("1", "2", "40")}, {}, {q10vazio}},
        {{},
         {Q08("SP", "100", "", "100")},
         {q08so, QStringLiteral("Os dados da coluna Outras do quadro 10 referente a Outras "
                                "Unidades da Federação devem ser preenchidos sempre que forem "
                                "informados dados para Outras no quadro 08 ")}},
        {{E("1", "1", "100", "", "100")}, {Q08("SP", "90", "", "100")}, {diferentes}},
        // A difference the rounding removes is none.
        {{E("1", "1", "100,004", "", "1")}, {Q08("SP", "99,996", "", "1")}, {}},
        // "01" is not line 1: it is not added up.
        {{E("1", "01", "100", "", "1")},
         {Q08("SP", "100", "", "1")},
         {q08so, QStringLiteral("Os dados da coluna Outras do quadro 10 referente a Outras "
                                "Unidades da Federação devem ser preenchidos sempre que forem "
                                "informados dados para Outras no quadro 08 ")}},
        // Only the first row of a line counts.
        {{E("1", "1", "100", "", "1"), E("1", "1", "50", "", "1")},
         {Q08("SP", "100", "", "1")},
         {}},
    };
    // n numbers both the period and the case in the failure output.
    int n = 0;
    for (const auto& c : casos) {
        chave.referencia = QStringLiteral("2012%1").arg(++n, 2, 10, QLatin1Char('0'));
        Declaracao("D");
        Linhas(kLinhas, c.linhas);
        Linhas("jov_entrada_sinief", c.ufs);
        EXPECT_EQ(Mensagens(1), c.esperadas) << n;
    }
}

TEST_F(Operacoes, ExitsAddBothAccountingColumnsAndLimitEachOnItsOwn) {
    Declaracao("D");
    Linhas(kLinhas, {S("1", "1", "100", "", "1")});
    Linhas("jov_saida_sinief", {Q09("SP", "60", "40", "", "", "1")});
    EXPECT_TRUE(Verifica().grupos[2].aprovado);

    chave.referencia = QStringLiteral("201204");
    Declaracao("D");
    Linhas(kLinhas, {S("1", "1", "12000000000", "", "1")});
    Linhas("jov_saida_sinief", {Q09("SP", "6000000000", "6000000000", "", "", "1")});
    EXPECT_EQ(Mensagens(2),
              QStringList{QStringLiteral("O valor total da coluna Valor Contábil do quadro 11 "
                                         "ultrapassa o limite máximo (9.999.999.999,99).")});
}

// The SP entry has only a substitution value and gets the per-row message. The RJ entry has only
// zeros beside its substitution, so zeros count as not informed and it gets kST. The MG entry's
// substitution is itself "0,00" and draws nothing. On exits, the SP row passes with its accounting
// value of 10, and the RJ row fails with only a zero beside its 4.
TEST_F(Operacoes, SubstitutionNeedsAnotherValueOnItsRow) {
    Declaracao("D");
    Linhas("jov_entrada_sinief",
           {Q08("SP", "", "", "", "10", ""), Q08("RJ", "0,00", "0,00", "0,00", "", "5"),
            Q08("MG", "", "", "", "0,00", "")});
    Linhas("jov_saida_sinief",
           {Q09("SP", "10", "", "", "", "", "4"), Q09("RJ", "", "0,00", "", "", "", "4")});
    const QStringList entradas = Mensagens(1);
    ASSERT_GE(entradas.size(), 2);
    EXPECT_EQ(entradas[0], kST.left(kST.size() - 1) + QStringLiteral(" na linha correspondente."));
    EXPECT_EQ(entradas[1], kST);
    // Exactly two substitution messages on the entries side, the per-row one and the plain one.
    EXPECT_EQ(entradas.count(kST) + entradas.count(entradas[0]), 2);
    EXPECT_EQ(Mensagens(2).count(kST), 1);
}

// The first period's data stays under the limit, the second period's goes over it, and the third
// is over by less than a cent.
TEST_F(Operacoes, TheSideTotalLeavesTheTotalLinesOut) {
    Declaracao("D");
    // Three lines of 4.000.000.000,00 over two origins and their total lines: counted once
    // the total is 12.000.000.000,00 over the limit; counted with them it would be double.
    Linhas(kLinhas,
           {E("0", "1", "4000000000", "4000000000"), E("0", "2", "3000000000", "3000000000"),
            E("0", "10", "7000000000", "7000000000"), E("9", "99", "9000000000", "9000000000")});
    const QString limite = QStringLiteral(
        "O total do valor Contábil do Quadro 10 ultrapassa o limite máximo (9.999.999.999,99).");
    EXPECT_FALSE(Mensagens(1).contains(limite));
    chave.referencia = QStringLiteral("201204");
    Declaracao("D");
    Linhas(kLinhas,
           {E("0", "1", "6000000000", "6000000000"), E("2", "1", "4000000000", "4000000000"),
            E("2", "7", "10000000000", "10000000000")});
    EXPECT_TRUE(Mensagens(1).contains(limite));
    // Over by a fraction of a cent is over: the side's total is not rounded.
    chave.referencia = QStringLiteral("201205");
    Declaracao("D");
    Linhas(kLinhas, {E("0", "1", "1", "9999999999,99", "", "0,001")});
    EXPECT_TRUE(Mensagens(1).contains(limite));
}

// Only the tail is compared, because value messages can come before the code messages. ZT draws
// two texts that differ only in the case of "estados", SP's repeat is reported once, and "03" is
// not taken as a repeat of "3".
TEST_F(Operacoes, CodesOfAnImportedDeclaration) {
    Declaracao("I");
    Linhas("jov_entrada_sinief", {Q08("ZT", "1", "1"), Q08("SP", "1", "1"), Q08("SP", "1", "1"),
                                  Q08("XX", "1", "1"), Q08("ZZ", "1", "1"), Q08("ZT", "1", "1")});
    Linhas(kLinhas, {E("1", "11", "1", "1"), E("1", "10", "1", "1"), E("1", "11", "1", "1"),
                     E("2", "7", "1", "1"), E("2", "8", "1", "1"), E("9", "98", "1", "1"),
                     E("5", "1", "1", "1"), E("0", "3", "1", "1"), E("0", "3", "1", "1"),
                     E("0", "03", "1", "1")});
    const QStringList m = Mensagens(1);
    const QStringList esperadas = {
        QStringLiteral("A sigla da Unidade da Federação não pode ser ZT, pois o quadro 08 "
                       "refere-se a outros Estados."),
        QStringLiteral("A sigla da Unidade da Federação (SP) está duplicada no quadro 08."),
        QStringLiteral("A sigla da Unidade da Federação está inválida (XX)"),
        QStringLiteral("A sigla da Unidade da Federação não pode ser ZT, pois o quadro 08 "
                       "refere-se a outros estados."),
        QStringLiteral("O Tipo do detalhamento está inválido (11). Os valores aceitáveis são "
                       "entre 01 e 09 inclusive."),
        QStringLiteral("O Tipo do detalhamento está inválido (11). Os valores aceitáveis são "
                       "entre 1 e 9 inclusive."),
        QStringLiteral("O Tipo do detalhamento está inválido (8). Os valores aceitáveis são "
                       "entre 01 e 06 inclusive."),
        QStringLiteral("O Tipo do detalhamento está inválido (98). Só é aceitável o valor 99 "
                       "para a linha de total."),
        QStringLiteral("O Número do detalhamento está inválido (5). Os valores aceitáveis são: "
                       "0(Estado), 1(Outras Unidades da Federação), 2(Exterior) ou 9 (Total)"),
        QStringLiteral("O Tipo do Detalhamento (3) está duplicada no quadro 10 para dentro do "
                       "Estado."),
        QStringLiteral("O Tipo do Detalhamento (11) está duplicada no quadro 10 para Outras "
                       "Unidades da Federação."),
    };
    ASSERT_GE(m.size(), esperadas.size());
    EXPECT_EQ(m.mid(m.size() - esperadas.size()), esperadas);
}

// Both ZT rows are reported as ZT, with no duplicate message. The last expected text ends with a
// space, so the comparison is exact.
TEST_F(Operacoes, ExitCodesOfAnImportedDeclaration) {
    Declaracao("I");
    Linhas("jov_saida_sinief", {Q09("ZT", "1", "", "1"), Q09("ZT", "1", "", "1")});
    Linhas(kLinhas, {S("0", "9", "1", "1"), S("1", "8", "1", "1"), S("1", "9", "1", "1"),
                     S("2", "5", "1", "1"), S("9", "98", "1", "1"), S("7", "1", "1", "1")});
    const QStringList m = Mensagens(2);
    const QString zt = QStringLiteral(
        "A sigla da Unidade da Federação não pode ser ZT, pois o quadro 09 refere-se a outros "
        "estados.");
    const QStringList esperadas = {
        zt,
        zt,
        QStringLiteral("O Tipo do detalhamento está inválido (9). Os valores aceitáveis para "
                       "outras UFs são entre 01 e 07 inclusive."),
        QStringLiteral("O Tipo do detalhamento está inválido (9). Os valores aceitáveis para o "
                       "estado e outras UFs são entre 01 e 07 inclusive."),
        QStringLiteral("O Tipo do detalhamento está inválido (5). Os valores aceitáveis para o "
                       "exterior são entre 01 e 04 inclusive."),
        QStringLiteral("O Tipo do detalhamento está inválido (98). O valor aceitável para a "
                       "linha de total é 99."),
        QStringLiteral("O Número do detalhamento está inválido (7). Os valores aceitáveis são: "
                       "0(Estado), 1(Outras Unidades da Federação), 2(Exterior) ou 9 (Total) "),
    };
    ASSERT_GE(m.size(), esperadas.size());
    EXPECT_EQ(m.mid(m.size() - esperadas.size()), esperadas);
}

// A typed declaration gets no "Tipo do" message even for origin 7 and type 33. Quadro 13 still
// sums the rows. Abroad, the "06" and "6" rows both count, giving base 2 + 2 = 4,00, outras 3,00
// and isentas 1,00. The other-UF row has only isentas "0", yet it marks the UF side as present.
// The two state exit rows of base 8 give 8,00, not 16,00.
TEST_F(Operacoes, ATypedDeclarationGetsNoCodeRulesButFillsQuadro13) {
    Declaracao("D");
    Linhas(kLinhas,
           {E("7", "33", "1", "1"), E("1", "9", "", "", "", "0"), E("2", "06", "5", "2", "3", "1"),
            E("2", "6", "5", "2", "", ""), S("0", "07", "8", "8"), S("0", "9", "8", "8")});
    const auto r = Verifica();
    for (const QString& m : Mensagens(r.grupos[1].texto))
        EXPECT_FALSE(m.contains(QStringLiteral("Tipo do"))) << m.toStdString();
    using pendencias::LadoQuadro13;
    EXPECT_TRUE(r.outras.De(LadoQuadro13::Entradas, 1).tem);
    EXPECT_EQ(r.outras.De(LadoQuadro13::Entradas, 2).base, Amount::fromCents(400));
    EXPECT_EQ(r.outras.De(LadoQuadro13::Entradas, 2).outras, Amount::fromCents(300));
    EXPECT_EQ(r.outras.De(LadoQuadro13::Entradas, 2).isentas, Amount::fromCents(100));
    EXPECT_FALSE(r.outras.De(LadoQuadro13::Entradas, 0).tem);
    EXPECT_EQ(r.outras.De(LadoQuadro13::Saidas, 0).base, Amount::fromCents(800));
}

// "abc" yields one message naming the value, the field and the table. The value counts as zero, so
// against the Quadro 08 accounting value of "0" no total-mismatch message is added.
TEST_F(Operacoes, ANonNumericAmountFailsTheGroupAndCountsZero) {
    Declaracao("D");
    Linhas(kLinhas, {E("1", "1", "abc", "10")});
    Linhas("jov_entrada_sinief", {Q08("SP", "0", "10")});
    EXPECT_EQ(Mensagens(1),
              QStringList{QStringLiteral("Valor não numérico (abc) no campo val_contabil da tabela "
                                         "jov_entrada_saida.")});
}

}  // namespace
}  // namespace jov::test
