/*
 * Tests the login rules: which passwords are accepted, the logins derived from a registration
 * number or from the accountant's data, CPF formatting, the nine-digit registration key, and what
 * the shared password check reports first. Each case compares a function's result with a literal.
 */
#include <gtest/gtest.h>

#include "LoginTeste.h"
#include "core/logins/ChecagemLogin.h"
#include "core/logins/RegrasLogin.h"

using namespace jov::login;

// A password passes only with exactly seven characters, all ASCII letters or digits, and at least
// one of each. Six or eight characters, a blank, a hyphen, a ç or a full-width letter fail.
TEST(SenhaDoLogin, SeteLetrasEDigitosAsciiComAoMenosUmDeCada) {
    const struct {
        const char16_t* senha;
        bool aceita;
    } casos[] = {
        {u"abcdef9", true},  {u"9ABCDEF", true},   {u"a1b2c3d", true},  {u"1234567", false},
        {u"abcdefg", false}, {u"abc-123", false},  {u"abc 123", false}, {u"abçd123", false},
        {u"ab1234", false},  {u"abc12345", false}, {u"", false},        {u"ＡBC1234", false},
    };
    // The password is streamed into the message so a failing case names itself.
    for (const auto& c : casos)
        EXPECT_EQ(SenhaAlfanumerica(QString::fromUtf16(c.senha)), c.aceita)
            << QString::fromUtf16(c.senha).toStdString();
}

TEST(LoginDerivado, InscricaoSemZerosAEsquerdaSeguidaDe00) {
    // Leading zeros are dropped and "00" is appended: "012345663" gives "1234566300".
    EXPECT_EQ(LoginInscricao(u"012345663"_qs), u"1234566300"_qs);
    EXPECT_EQ(LoginInscricao(u"123456748"_qs), u"12345674800"_qs);
    // With no digits the number becomes "0" before "00" is appended, giving "000". Letters are
    // dropped, as "12a" giving "1200" shows.
    EXPECT_EQ(LoginInscricao(u""_qs), u"000"_qs);
    EXPECT_EQ(LoginInscricao(u"12a"_qs), u"1200"_qs);
    EXPECT_EQ(LoginInscricao(u"abc"_qs), u"000"_qs);
}

// The login joins the trimmed CRC, UF and type, the first character of the trimmed classification,
// and "00": " 12345 " + "SP" + "OX" + "3" + "00" gives "12345SPOX300".
TEST(LoginDerivado, ContadorJuntaCrcUfTipoEPrimeiroCaractereDaClassificacao) {
    EXPECT_EQ(LoginContador(u"1234567"_qs, u"SP"_qs, u"O"_qs, u"2 Escritório Individual"_qs),
              u"1234567SPO200"_qs);
    EXPECT_EQ(LoginContador(u" 12345 "_qs, u"SP"_qs, u" OX "_qs, u" 3 Escritório"_qs),
              u"12345SPOX300"_qs);
    // With every part empty only the "00" suffix is left.
    EXPECT_EQ(LoginContador({}, {}, {}, {}), u"00"_qs);
}

TEST(CpfDoContador, FormatadoEDesformatado) {
    EXPECT_EQ(CPF_Formatado(u"12345678909"_qs), u"123.456.789-09"_qs);
    EXPECT_EQ(CPF_Desformatado(u"123.456.789-09"_qs), u"12345678909"_qs);
    EXPECT_EQ(DigitosCPF(u"123.456.789-09"_qs), u"12345678909"_qs);
    EXPECT_EQ(DigitosCPF(u"12345678909"_qs), u"12345678909"_qs);
    // The result is a null string unless exactly eleven digits are left once the dots and dash are
    // removed. Ten digits, or a letter among them, give null.
    EXPECT_EQ(DigitosCPF(u"1234567890"_qs), QString());
    EXPECT_EQ(DigitosCPF(u"123.456.78a-09"_qs), QString());
}

TEST(InscricaoComoChave, NoveDigitosComZerosAEsquerda) {
    // The value is trimmed and padded with zeros to nine digits. Ten digits, letters or an empty
    // value give an empty result.
    EXPECT_EQ(InscricaoNoveDigitos(u"12345663"_qs), u"012345663"_qs);
    EXPECT_EQ(InscricaoNoveDigitos(u" 012345663 "_qs), u"012345663"_qs);
    EXPECT_FALSE(InscricaoNoveDigitos(u"1234567890"_qs));
    EXPECT_FALSE(InscricaoNoveDigitos(u"12a"_qs));
    EXPECT_FALSE(InscricaoNoveDigitos(u""_qs));
}

// The login box is computed by the windows and never empty there; the shared check still
// refuses an empty one before looking at the passwords.
TEST(ChecagemDasSenhas, LoginVazioVemAntesDasSenhas) {
    const auto r = ChecaSenhas({}, {}, {});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, u"É necessário informar o Login."_qs);
    // This failure asks neither to move the focus nor to clear the password boxes.
    EXPECT_FALSE(r->foco);
    EXPECT_FALSE(r->limpaSenhas);
}
