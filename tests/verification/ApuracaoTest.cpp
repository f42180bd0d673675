// Group 5: Quadro 14 (tax calculation) against its own figures and the bases of Quadros 08-11.

#include "VerificacaoTeste.h"

namespace jov::test {
namespace {

// Expected when the tax to pay differs from the debit balance less the deductions. An empty tax to
// pay against 500 less 100 raises it.
const QString kA1 = QStringLiteral(
    "O Valor de Imposto a Recolher não corresponde ao Valor do Saldo Devedor menos Valor de "
    "Deduções.");
// Raised whenever the deductions exceed the debit balance, even when the tax to pay agrees with
// the subtraction (100 less 150 given as -50). When both fail, it follows kA1.
const QString kDeducao =
    QStringLiteral("O valor da Dedução não pode ser superior ao valor do débito");
// Expected once when the debit balance and the credit balance for the next period are both above
// zero. A credit balance of 0,00 beside a debit balance does not raise it.
const QString kA4 = QStringLiteral(
    "Não é permitida informação de Saldo credor e saldo devedor ao mesmo tempo, para uma mesma "
    "JOV.");
// kA5 to kA8 are the fixed texts the consolidated cases expect; the monthly cases expect A2 and A3
// instead.
const QString kA5 = QStringLiteral(
    "O Saldo Credor para Período Seguinte não pode ser superior ao Total de Créditos.");
const QString kA6 = QStringLiteral("O Saldo Credor para Período Seguinte não pode ser negativo.");
const QString kA7 =
    QStringLiteral("O Saldo Devedor informado não corresponde ao saldo devedor real.");
const QString kA8 = QStringLiteral("O Saldo Devedor não pode ser negativo.");
// The limit is checked at two decimals: a credit total of 9999999999,994 passes, while a debit
// total of 10000000000 gives kA10.
const QString kA9 =
    QStringLiteral("O Total de Créditos ultrapassa o limite máximo (9.999.999.999,99).");
const QString kA10 =
    QStringLiteral("O Total de Débitos ultrapassa o limite máximo (9.999.999.999,99).");
// Compared exactly, so the trailing space after the closing parenthesis is part of the expected
// text. It is expected when any of Quadros 08 to 11 carries a base and Quadro 14 is not filled.
const QString kA14 = QStringLiteral(
    "Os dados do quadro 14 (Apuração do Imposto) devem ser informados uma vez que foi informado "
    "valor para a coluna Base de Cálculo no(s) quadro(s) 08, 09, 10 e/ou 11 (para entradas ou "
    "saidas) ");

// The informed value goes in as stored, and the real one with thousands dots and two decimals. For
// example, 1000 credits less 400 debits gives A2("0", "600,00"), and 100 less 400 gives "-300,00".
QString A2(const QString& informado, const QString& real) {
    return QStringLiteral("O Saldo Credor para Periodo Seguinte (") + informado +
           QStringLiteral(" não corresponde ao valor real (") + real +
           QStringLiteral("), Total de Créditos menos o Total de Débitos.");
}
// Same shape for the debit balance, where the real value is debits less credits: 1400,5 less 100
// gives A3("1300", "1.300,50").
QString A3(const QString& informado, const QString& real) {
    return QStringLiteral("O Saldo Devedor (") + informado +
           QStringLiteral(" não corresponde ao valor real (") + real +
           QStringLiteral("), Total de Débitos menos o Total de Créditos.");
}

// Each test writes one declaration's register and Quadro 14 row under the fixture's key, then
// reads back only group 5.
class Apuracao : public VerificacaoTeste {
  protected:
    // The messages of group 5 for a declaration with the given Quadro 14 record (none when
    // `quadro` is empty), consolidated or not, typed or imported.
    QStringList Texto(const CamposTeste& quadro, const char* consolidada = "N",
                      const char* modo = "D") {
        chave.consolidada = QString::fromLatin1(consolidada);
        // The mode "D" or "I" goes into the register. Only "I" makes the imported totals be
        // compared with their lines, as ImportedTotalsAgainstTheirLines shows.
        Registro({{"sts_modo", modo}});
        // An empty record writes no Quadro 14 row at all, which is the case kA14 is about; it is
        // not a row of empty fields.
        if (!quadro.empty()) Linhas("jov_apuracao", {quadro});
        return Mensagens(5);
    }
};

TEST_F(Apuracao, DueWhenSomeQuadroCarriesABase) {
    // No record and no base: nothing pending.
    EXPECT_EQ(Texto({}), QStringList());
    // With neither a record nor a base, group 5 is approved as well as silent.
    EXPECT_TRUE(Verifica().grupos[5].aprovado);
}

// A zero typed in a SINIEF base column ("0,00") counts as a base. A zero base in Quadro 10 or 11
// does not, and neither does a blank value.
TEST_F(Apuracao, BaseFoundInAnyOfQuadros08To11) {
    const struct {
        const char* tabela;
        CamposTeste linha;
        bool base;
    } casos[] = {
        {"jov_saida_sinief", {{"sig_unid_federacao", "SP"}, {"val_basecalc_ncontrb", "5"}}, true},
        {"jov_saida_sinief", {{"sig_unid_federacao", "SP"}, {"val_basecalc_contrb", "0,00"}}, true},
        {"jov_entrada_sinief", {{"sig_unid_federacao", "SP"}, {"val_basecalc_sinief", "1"}}, true},
        {"jov_entrada_saida",
         {{"cod_entrada_saida", "E"},
          {"cod_detalhe_linha", "0"},
          {"cod_tipo_detalhe_linha", "1"},
          {"val_base_calculo", "10"}},
         true},
        {"jov_entrada_saida",
         {{"cod_entrada_saida", "S"},
          {"cod_detalhe_linha", "0"},
          {"cod_tipo_detalhe_linha", "1"},
          {"val_base_calculo", "0"}},
         false},
        {"jov_entrada_sinief", {{"sig_unid_federacao", "SP"}, {"val_basecalc_sinief", " "}}, false},
    };
    for (const auto& c : casos) {
        // A period of its own for each case; the rows are its only base, no Quadro 14 record.
        Registro();
        Linhas(c.tabela, {c.linha});
        EXPECT_EQ(Mensagens(5), c.base ? QStringList{kA14} : QStringList()) << c.tabela;
        // The reference is stepped back as a number, so 201202 becomes 201201 and the next case is
        // written to a period of its own.
        chave.referencia = QString::number(chave.referencia.toInt() - 1);
    }
}

TEST_F(Apuracao, ZerosFillTheQuadroButNotTheBase) {
    Linhas("jov_entrada_sinief", {{{"sig_unid_federacao", "SP"}, {"val_basecalc_sinief", "7"}}});
    // Only the computed fields given: not filled.
    EXPECT_EQ(Texto({{"val_total_deb", "0"}, {"val_imposto_recolher", "0"}}), QStringList{kA14});
    // A new key for 201202, not consolidated, so the second half does not see the first half's
    // Quadro 14 record. The base row is written again for it.
    chave = {kInscricaoVerificada, QStringLiteral("201202"), QStringLiteral("N")};
    Linhas("jov_entrada_sinief", {{{"sig_unid_federacao", "SP"}, {"val_basecalc_sinief", "7"}}});
    // One typed value "0": filled.
    EXPECT_EQ(Texto({{"val_saldo_cred_anter", "0"}}), QStringList());
}

// Compared at two decimals: a tax to pay of 400,004 agrees with 500 less 100, while 400,01 does
// not. An empty deduction leaves the full 500 to pay.
TEST_F(Apuracao, TaxToPayIsTheDebitBalanceLessTheDeductions) {
    const struct {
        const char* devedor;
        const char* deducoes;
        const char* imposto;
        QStringList esperadas;
    } casos[] = {
        {"500", "100", "400", {}},
        {"500", "100", "", {kA1}},
        {"", "", "", {}},
        {"500", "", "500", {}},
        {"500", "100", "400,004", {}},
        {"500", "100", "400,01", {kA1}},
        // Deductions above the debit balance: agreed, still refused, after A1's place.
        {"100", "150", "-50", {kDeducao}},
        {"100", "150", "", {kA1, kDeducao}},
        {"100", "100", "0", {}},
    };
    for (const auto& c : casos) {
        // The credit total keeps the balance rules quiet: the debit balance is the real one.
        CamposTeste q = {{"val_saldo_dev", c.devedor},
                         {"val_deducoes", c.deducoes},
                         {"val_imposto_recolher", c.imposto},
                         {"val_total_deb", c.devedor}};
        EXPECT_EQ(Texto(q), c.esperadas) << c.devedor << " " << c.deducoes << " " << c.imposto;
        chave.referencia = QString::number(chave.referencia.toInt() - 1);
    }
}

// In monthly declarations, a typed credit balance is checked against credits less debits even when
// that result is negative, and a negative typed credit balance passes. A credit balance that is
// absent or zero raises neither A2 nor, beside a debit balance, kA4.
TEST_F(Apuracao, MonthlyBalancesAgainstTheTotals) {
    const struct {
        CamposTeste quadro;
        QStringList esperadas;
    } casos[] = {
        {{{"val_total_cred", "1000"}, {"val_total_deb", "400"}, {"val_saldo_cred_seguinte", "600"}},
         {}},
        {{{"val_total_cred", "1000"}, {"val_total_deb", "400"}, {"val_saldo_cred_seguinte", "0"}},
         {A2("0", "600,00")}},
        {{{"val_total_cred", "1000"}, {"val_total_deb", "400"}, {"val_saldo_cred_seguinte", "500"}},
         {A2("500", "600,00")}},
        // A negative credit balance passes.
        {{{"val_total_cred", "1000"}, {"val_total_deb", "400"}, {"val_saldo_cred_seguinte", "-3"}},
         {}},
        {{{"val_total_cred", "100"},
          {"val_total_deb", "1400,5"},
          {"val_saldo_dev", "1300"},
          {"val_imposto_recolher", "1300"}},
         {A3("1300", "1.300,50")}},
        // The credit balance against a real value below zero shows it with its sign.
        {{{"val_total_cred", "100"}, {"val_total_deb", "400"}, {"val_saldo_cred_seguinte", "10"}},
         {A2("10", "-300,00")}},
        // Both balances above zero: one A4 besides what the balances find.
        {{{"val_total_cred", "100"},
          {"val_total_deb", "400"},
          {"val_saldo_dev", "300"},
          {"val_imposto_recolher", "300"},
          {"val_saldo_cred_seguinte", "10"}},
         {A2("10", "-300,00"), kA4}},
        {{{"val_total_cred", "100"},
          {"val_total_deb", "400"},
          {"val_saldo_dev", "300"},
          {"val_imposto_recolher", "300"},
          {"val_saldo_cred_seguinte", "0,00"}},
         {}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Texto(c.quadro), c.esperadas);
        chave.referencia = QString::number(chave.referencia.toInt() - 1);
    }
}

// In consolidated declarations, the real debit balance is debits less credits plus the credit
// balance carried. So 100 less 300 plus 200 is 0 and needs no debit balance. Without the carried
// balance, 100 less 300 is -200, which both disagrees with the empty balance (kA7) and is negative
// (kA8).
TEST_F(Apuracao, ConsolidatedBalancesAgainstTheTotals) {
    const struct {
        CamposTeste quadro;
        QStringList esperadas;
    } casos[] = {
        // Compared at two decimals: 100,10 less 0,20 is 99,90.
        {{{"val_total_deb", "100,10"},
          {"val_total_cred", "0,20"},
          {"val_saldo_dev", "99,90"},
          {"val_imposto_recolher", "99,90"}},
         {}},
        {{{"val_total_deb", "100,10"},
          {"val_total_cred", "0,20"},
          {"val_saldo_dev", "99,91"},
          {"val_imposto_recolher", "99,91"}},
         {kA7}},
        // The credit balance carried adds to the real debit balance.
        {{{"val_total_deb", "100"}, {"val_total_cred", "300"}, {"val_saldo_cred_seguinte", "200"}},
         {}},
        {{{"val_total_deb", "100"},
          {"val_total_cred", "300"},
          {"val_saldo_cred_seguinte", "400"},
          {"val_saldo_dev", "200"},
          {"val_imposto_recolher", "200"}},
         {kA5}},
        {{{"val_total_deb", "100"}, {"val_total_cred", "50"}, {"val_saldo_cred_seguinte", "-50"}},
         {kA6}},
        {{{"val_total_deb", "100"}, {"val_total_cred", "300"}}, {kA7, kA8}},
    };
    // These cases start from 199712 and step back one reference at a time from there.
    chave.referencia = QStringLiteral("199712");
    for (const auto& c : casos) {
        EXPECT_EQ(Texto(c.quadro, "S"), c.esperadas);
        chave.referencia = QString::number(chave.referencia.toInt() - 1);
    }
}

TEST_F(Apuracao, TotalsWithinTheLimit) {
    EXPECT_EQ(Texto({{"val_total_cred", "9999999999,994"},
                     {"val_total_deb", "10000000000"},
                     {"val_saldo_dev", "0,01"},
                     {"val_imposto_recolher", "0,01"}}),
              (QStringList{kA10}));
}

TEST_F(Apuracao, ImportedTotalsAgainstTheirLines) {
    const QString a11 = QStringLiteral(
        "O valor informado para o Total de Débitos (%1) não está igual à soma dos campos (%2) .");
    const QString a12 = QStringLiteral(
        "O valor informado para o Total de Débitos () não está igual à soma dos campos "
        "referentes a débito (%1) .");
    const QString a13 = QStringLiteral(
        "O valor informado para o Total de Créditos(%1) não está igual à soma dos campos "
        "referentes a crédito (%2) .");
    // The debit lines sum to 100,5 + 20 + 0,25 = 120,75, with the empty one adding nothing. The
    // credit lines sum to 50 + 10,10 + 1 + 9,9 = 71. These are the totals the first case gives.
    const CamposTeste linhas = {
        {"val_saida_tributada", "100,5"}, {"val_outros_debitos", "20"},
        {"val_estorno_credito", ""},      {"val_difer_aliquota", "0,25"},
        {"val_entrada_tributada", "50"},  {"val_outros_creditos", "10,10"},
        {"val_estorno_debito", "1"},      {"val_saldo_cred_anter", "9,9"},
    };
    // Adds the eight line fields to the totals passed in, so each case differs only in its totals.
    auto com = [&](CamposTeste totais) {
        for (const auto& [k, v] : linhas) totais.emplace(k, v);
        return totais;
    };
    EXPECT_EQ(Texto(com({{"val_total_deb", "120,75"},
                         {"val_total_cred", "71"},
                         {"val_saldo_dev", "49,75"},
                         {"val_imposto_recolher", "49,75"}}),
                    "N", "I"),
              QStringList());
    chave.referencia = QStringLiteral("201202");
    // A debit total of 120,70 against lines summing to 120,75 gives a11. An empty credit total
    // against 71 gives a13 with an empty informed value.
    EXPECT_EQ(Texto(com({{"val_total_deb", "120,70"},
                         {"val_total_cred", ""},
                         {"val_saldo_dev", "120,7"},
                         {"val_imposto_recolher", "120,7"}}),
                    "N", "I"),
              (QStringList{a11.arg("120,70", "120,75"), a13.arg("", "71")}));
    // An empty debit total: A12 even with every debit line empty.
    chave.referencia = QStringLiteral("201201");
    // With no debit line and no debit total, the sum is shown as 0.
    EXPECT_EQ(Texto({{"val_total_cred", "0"}, {"val_saldo_cred_anter", "0"}}, "N", "I"),
              (QStringList{a12.arg("0")}));
    // A typed declaration's totals are the window's: not compared.
    chave.referencia = QStringLiteral("201112");
    // Totals of 1 against the same lines pass when the mode is typed.
    EXPECT_EQ(Texto(com({{"val_total_deb", "1"},
                         {"val_total_cred", "1"},
                         {"val_saldo_dev", "0"},
                         {"val_imposto_recolher", "0"}}),
                    "N", "D"),
              QStringList());
}

// The base row makes Quadro 14 due, but the record exists, so kA14 is absent. 50 less 80 disagrees
// with the empty tax to pay (kA1), and 80 exceeds the debit (kDeducao). Equal totals make both
// real balances 0,00. 99999999999 is past the limit on both sides, and the empty lines make both
// imported comparisons fail.
TEST_F(Apuracao, MessagesInTheStepsOrder) {
    // A monthly imported declaration failing nearly every step at once.
    Linhas("jov_entrada_sinief", {{{"sig_unid_federacao", "SP"}, {"val_basecalc_sinief", "7"}}});
    const QStringList m = Texto({{"val_saldo_dev", "50"},
                                 {"val_deducoes", "80"},
                                 {"val_saldo_cred_seguinte", "5"},
                                 {"val_total_deb", "99999999999"},
                                 {"val_total_cred", "99999999999"}},
                                "N", "I");
    // ASSERT stops the test before the indexed reads if the count differs, printing the messages
    // joined by a bar.
    ASSERT_EQ(m.size(), 9) << m.join("|").toStdString();
    EXPECT_EQ(m[0], kA1);
    EXPECT_EQ(m[1], kDeducao);
    EXPECT_EQ(m[2], A2("5", "0,00"));
    EXPECT_EQ(m[3], A3("50", "0,00"));
    EXPECT_EQ(m[4], kA4);
    EXPECT_EQ(m[5], kA9);
    EXPECT_EQ(m[6], kA10);
    // Only the openings of the last two are checked; their figures are not pinned here.
    EXPECT_TRUE(m[7].startsWith(QStringLiteral("O valor informado para o Total de Débitos (")));
    EXPECT_TRUE(m[8].startsWith(QStringLiteral("O valor informado para o Total de Créditos(")));
}

// The value that is not a number appears as stored, in parentheses, in the group's first message.
TEST_F(Apuracao, AStoredAmountThatIsNotANumberFailsTheGroup) {
    const QStringList m = Texto({{"val_total_deb", "abc"}, {"val_total_cred", "10"}});
    ASSERT_FALSE(m.isEmpty());
    EXPECT_TRUE(m.first().contains(QStringLiteral("(abc)"))) << m.first().toStdString();
}

}  // namespace
}  // namespace jov::test
