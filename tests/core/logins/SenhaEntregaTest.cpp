// The delivery password and login of a declaration: the registration's login first, the
// accountant's by CPF second.

#include <gtest/gtest.h>

#include "LoginTeste.h"
#include "core/logins/SenhaEntrega.h"
#include "core/tables/Esquemas.h"

namespace jov::test {
namespace {

class SenhaEntregaTest : public ::testing::Test {
  protected:
    SenhaEntregaTest() {
        QDir().mkpath(home.File("tabelas_genericas"));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
    }
    void Habilitado(const std::string& inscricao, const std::string& senha,
                    const std::string& login) {
        Acrescenta(
            home.File("tabelas_genericas/jov_login_habilitado.vlm"),
            {{{{"num_inscricao_estad", inscricao}, {"des_senha", senha}, {"des_login", login}}}});
    }
    void Contador(const std::string& cpf, const std::string& senha, const std::string& login) {
        Acrescenta(home.File("tabelas_genericas/jov_login_contador.vlm"),
                   {{{{"num_cpf_resp_jov", cpf}, {"des_senha", senha}, {"des_login", login}}}});
    }
    TempAppHome home;
};

// Each case is looked up on its own and inside a delivery run, which reads each register once
// for all its lookups: the two must agree.
TEST_F(SenhaEntregaTest, RegistrationFirstThenTheAccountantByCPF) {
    Habilitado("111111111", "abc1234", "1111111100");
    Habilitado("222222222", "   ", "2222222200");
    Habilitado("444444444", "velha", "FLAGGED");
    Habilitado("444444444", "nova", "LIVE");
    Habilitado("  555555555 ", "espaco", "BLANKS");
    Habilitado("ABC", "letras", "UPPER");
    Habilitado("111111111", "segunda", "SECOND");
    Contador("12345678909", "cont123", "LOGINCONT");
    Contador("98765432100", "", "SEMSENHA");
    {
        login::RegistroLogin registro(login::kLoginHabilitado);
        ASSERT_TRUE(registro.Exclui("num_inscricao_estad", {"444444444"}));
    }

    const struct {
        std::string inscricao, cpf, senha, login;
    } casos[] = {
        {"111111111", "12345678909", "abc1234", "1111111100"},  // registration wins, first record
        {"222222222", "12345678909", "cont123", "LOGINCONT"},   // blank password: accountant
        {"333333333", "12345678909", "cont123", "LOGINCONT"},   // no registration record
        {"222222222", "98765432100", "", "SEMSENHA"},           // accountant's login anyway
        {"222222222", "00000000000", "", "2222222200"},         // no accountant record
        {"333333333", "", "", ""},                              // nothing at all
        {"444444444", "", "nova", "LIVE"},                      // the flagged record is passed
        {"555555555", "", "espaco", "BLANKS"},                  // stored between blanks
        {"abc", "", "letras", "UPPER"},                         // letter case is not looked at
        {" 111111111", "", "abc1234", "1111111100"},            // nor blanks around the value
    };
    const auto confere = [&](const char* modo) {
        for (const auto& c : casos) {
            const login::SenhaEntrega s = login::BuscaSenhaEntrega(c.inscricao, c.cpf);
            EXPECT_EQ(s.senha, c.senha) << modo << " " << c.inscricao << " " << c.cpf;
            EXPECT_EQ(s.login, c.login) << modo << " " << c.inscricao << " " << c.cpf;
            EXPECT_EQ(s.TemSenha(), !c.senha.empty());
        }
    };
    confere("alone");
    const login::LoginsDaExecucao execucao;
    confere("in a run");
}

TEST_F(SenhaEntregaTest, AFlaggedLoginCountsAsNone) {
    Habilitado("111111111", "abc1234", "1111111100");
    login::RegistroLogin registro(login::kLoginHabilitado);
    ASSERT_TRUE(registro.Exclui("num_inscricao_estad", {"111111111"}));
    registro.Fecha();
    EXPECT_FALSE(login::BuscaSenhaEntrega("111111111", "").TemSenha());
    const login::LoginsDaExecucao execucao;
    EXPECT_FALSE(login::BuscaSenhaEntrega("111111111", "").TemSenha());
}

TEST_F(SenhaEntregaTest, AMissingRegisterFailsInARunAsAlone) {
    QFile::remove(home.File("tabelas_genericas/jov_login_habilitado.vlm"));
    EXPECT_THROW(login::BuscaSenhaEntrega("111111111", ""), velmor::VelmorError);
    const login::LoginsDaExecucao execucao;
    EXPECT_THROW(login::BuscaSenhaEntrega("111111111", ""), velmor::VelmorError);
}

}  // namespace
}  // namespace jov::test
