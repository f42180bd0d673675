// Group 0: the consolidated flag, Quadro 01 of an imported declaration, the delivery password.

#include "VerificacaoTeste.h"

namespace jov::test {
namespace {

// Whole group texts are compared against this password message, so it must match byte for byte. It
// is always the last part of group 0's text when it appears.
const QString kSemSenha = QStringLiteral(
    "Não existe senha cadastrada para a Inscrição/Contador. Para cadastrá-la escolha a opção "
    "Cadastro de Senhas no menu Ferramentas.");
// Month-rule message of a consolidated declaration. When the month and year rules both fail, the
// case "200011" with flag "S" expects this one before kAno.
const QString kMes = QStringLiteral(
    "Só é permitido criar uma JOV Consolidada para declarações cujo periodo de referência seja "
    "referente ao mês 12.");
const QString kAno = QStringLiteral(
    "Só é permitido criar uma JOV Consolidada para declarações cujo periodo de referência seja "
    "referente ao ano 1997 ou 1998.");

using InformacoesJOV = VerificacaoTeste;

// No sts_modo "I" is set here, so the empty company name, activity "999" and empty balance date
// draw no message. In FieldRulesOfAnImportedDeclaration the same kind of values do fail, because
// that test sets the mode to "I".
TEST_F(InformacoesJOV, ATypedDeclarationWithAPasswordPasses) {
    Registro({{"nom_razsocial_contrb", ""}, {"cod_atividade", "999"}, {"dtc_enc_balanco_jov", ""}});
    SenhaInscricao();
    const auto r = Verifica();
    EXPECT_TRUE(r.grupos[0].chamado);
    EXPECT_TRUE(r.grupos[0].aprovado);
    // A passing group leaves its text empty rather than holding a separator.
    EXPECT_EQ(r.grupos[0].texto, QString());
}

// The period is year and month in one string. "199711" fails only the month rule, "200012" only
// the year rule, and "200011" fails both. Flag "N" skips both rules even for a bad period. A flag
// other than exactly "S" or "N" gives only the flag message, even with a good period such as
// "199712".
TEST_F(InformacoesJOV, ConsolidatedOnlyForDecember1997And1998) {
    const struct {
        const char* referencia;
        const char* consolidada;
        QStringList esperadas;
    } casos[] = {
        {"200011", "N", {}},
        {"199712", "S", {}},
        {"199812", "S", {}},
        {"199711", "S", {kMes}},
        {"200012", "S", {kAno}},
        {"200011", "S", {kMes, kAno}},
        {"199712",
         "X",
         {QStringLiteral("O valor informado para o campo de consolidada deve ser necessariamente S "
                         "(JOV Consolidada) ou N (JOV não Consolidada).")}},
        // Exact text: a lower-case flag is not "S".
        {"200011",
         "s",
         {QStringLiteral("O valor informado para o campo de consolidada deve ser necessariamente S "
                         "(JOV Consolidada) ou N (JOV não Consolidada).")}},
    };
    // The password is registered once for the registration, so no case's list ends with kSemSenha
    // while referencia and consolidada change per case.
    SenhaInscricao();
    for (const auto& c : casos) {
        chave.referencia = QString::fromLatin1(c.referencia);
        chave.consolidada = QString::fromLatin1(c.consolidada);
        // The record is written under the key just set, before Mensagens(0) runs the check on it.
        Registro();
        // The streamed period and flag name the failing case in the test output.
        EXPECT_EQ(Mensagens(0), c.esperadas) << c.referencia << c.consolidada;
    }
}

// No record is written and no password is set. The expected text is still only kMes: with no
// record the group stops after the consolidated rules, before the field and password checks.
TEST_F(InformacoesJOV, AnEmptyRegisterEndsTheGroupAfterTheConsolidatedRules) {
    chave.referencia = QStringLiteral("199711");
    chave.consolidada = QStringLiteral("S");
    const auto r = Verifica();
    EXPECT_EQ(Mensagens(r.grupos[0].texto), QStringList{kMes});
}

// The cases depend on the day the fixture treats as today lying between the "16062026" and
// "15062026" dates. A date that is not real, holds non-digits or has seven characters gets only
// the invalid-date message.
TEST_F(InformacoesJOV, FieldRulesOfAnImportedDeclaration) {
    const struct {
        CamposTeste campos;
        QStringList esperadas;
    } casos[] = {
        {{}, {}},
        {{{"sts_baixa_jov", "S"}, {"sts_mudanca_cond_jov", "S"}},
         {QStringLiteral("Uma declaração não pode ser simultaneamente de Mudança de Condição e de "
                         "Baixa")}},
        {{{"sts_baixa_jov", "X"}},
         {QStringLiteral("O conteudo informado para o campo de Motivo de Baixa deve ser "
                         "necessariamente S ou N.")}},
        {{{"sts_retific_jov", "s"}, {"sts_mudanca_cond_jov", ""}},
         {QStringLiteral("O conteudo informado para o campo de Retificada deve ser necessariamente "
                         "S ou N."),
          QStringLiteral("O conteudo informado para o campo de Mudança de Condição deve ser "
                         "necessariamente S ou N.")}},
        {{{"nom_razsocial_contrb", "   "}, {"cod_atividade", ""}, {"cod_municipio", "0108"}},
         {QStringLiteral("É necessário informar a Razão Social da empresa"),
          QStringLiteral("O código da Atividade Econômica está inválido"),
          QStringLiteral("O código do município está inválido")}},
        {{{"cod_atividade", "1011201"}, {"cod_municipio", "205"}}, {}},
        {{{"dtc_enc_balanco_jov", ""}},
         {QStringLiteral("A data de encerramento do balanço deve ser informada.")}},
        {{{"dtc_enc_balanco_jov", "31121995"}},
         {QStringLiteral("O ano informado para a data de encerramento do balanço não deve ser "
                         "inferior a 1996.")}},
        {{{"dtc_enc_balanco_jov", "16062026"}},
         {QStringLiteral("A data de encerramento do balanço não deve ser superior à data atual.")}},
        {{{"dtc_enc_balanco_jov", "15062026"}}, {}},
        // Not a real date: the year and today's rules are not judged.
        {{{"dtc_enc_balanco_jov", "31021995"}},
         {QStringLiteral("A data de encerramento do balanço está inválida.")}},
        {{{"dtc_enc_balanco_jov", "3112AB99"}},
         {QStringLiteral("A data de encerramento do balanço está inválida.")}},
        {{{"dtc_enc_balanco_jov", "3112201"}},
         {QStringLiteral("A data de encerramento do balanço está inválida.")}},
    };
    SenhaInscricao();
    int n = 0;
    for (const auto& c : casos) {
        // One declaration a case: a new period each.
        chave.referencia = QStringLiteral("2012%1").arg(++n, 2, 10, QLatin1Char('0'));
        // The case is const, so the fields are copied before the mode is added.
        CamposTeste campos = c.campos;
        // Mode "I" marks an imported declaration, and only imported declarations get these field
        // rules.
        campos["sts_modo"] = "I";
        Registro(campos);
        // n in the failure output identifies the case.
        EXPECT_EQ(Mensagens(0), c.esperadas) << n;
    }
}

// With no registration password and no accountant entry, group 0 fails with kSemSenha as its whole
// text.
TEST_F(InformacoesJOV, PasswordOfTheRegistrationOrOfTheAccountantOfTheRegister) {
    Registro();
    auto r = Verifica();
    EXPECT_FALSE(r.grupos[0].aprovado);
    // The password message ends the text with no blank line after it.
    EXPECT_EQ(r.grupos[0].texto, kSemSenha);

    // A registration record with an empty password: the accountant's register is consulted.
    SenhaInscricao("");
    // The accountant login row carries a non-empty password. This row is what makes the second
    // check pass.
    Acrescenta(AppFolder::Resolve(QStringLiteral("tabelas_genericas\\jov_login_contador.vlm")),
               {{{"num_cpf_resp_jov", "12345678909"}, {"des_senha", "cont123"}}});
    r = Verifica();
    EXPECT_TRUE(r.grupos[0].aprovado) << r.grupos[0].texto.toStdString();
}

// The record at 201204 carries a bad flag. The check runs on 201205, which has no record, so only
// the password message appears; after the registration password is added, the group passes.
TEST_F(InformacoesJOV, ADeclarationMissingFromTheRegisterIsCheckedByItsRegistration) {
    chave.referencia = QStringLiteral("201204");
    Registro({{"sts_modo", "I"}, {"sts_baixa_jov", "X"}});  // another period's record
    chave.referencia = QStringLiteral("201205");
    EXPECT_EQ(Verifica().grupos[0].texto, kSemSenha);
    SenhaInscricao();
    EXPECT_TRUE(Verifica().grupos[0].aprovado);
}

// Expected order: kMes, kAno, then the balance-date message, then the password. Parts are joined
// by a CRLF blank line, with none after the last.
TEST_F(InformacoesJOV, MessagesComeInOrderBeforeThePassword) {
    chave.referencia = QStringLiteral("200011");
    chave.consolidada = QStringLiteral("S");
    Registro({{"sts_modo", "I"}, {"dtc_enc_balanco_jov", ""}});
    EXPECT_EQ(Verifica().grupos[0].texto,
              kMes + "\r\n\r\n" + kAno + "\r\n\r\n" +
                  QStringLiteral("A data de encerramento do balanço deve ser informada.") +
                  "\r\n\r\n" + kSemSenha);
}

}  // namespace
}  // namespace jov::test
