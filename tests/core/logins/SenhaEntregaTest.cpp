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

TEST_F(SenhaEntregaTest, RegistrationFirstThenTheAccountantByCPF) {
    Habilitado("111111111", "abc1234", "1111111100");
    Habilitado("222222222", "   ", "2222222200");
    Contador("12345678909", "cont123", "LOGINCONT");
    Contador("98765432100", "", "SEMSENHA");

    const struct {
        std::string inscricao, cpf, senha, login;
    } casos[] = {
        {"111111111", "12345678909", "abc1234", "1111111100"},  // registration wins
        {"222222222", "12345678909", "cont123", "LOGINCONT"},   // blank password: accountant
        {"333333333", "12345678909", "cont123", "LOGINCONT"},   // no registration record
        {"222222222", "98765432100", "", "SEMSENHA"},           // accountant's login anyway
        {"222222222", "00000000000", "", "2222222200"},         // no accountant record
        {"333333333", "", "", ""},                              // nothing at all
    };
    for (const auto& c : casos) {
        const login::SenhaEntrega s = login::BuscaSenhaEntrega(c.inscricao, c.cpf);
        EXPECT_EQ(s.senha, c.senha) << c.inscricao << " " << c.cpf;
        EXPECT_EQ(s.login, c.login) << c.inscricao << " " << c.cpf;
        EXPECT_EQ(s.TemSenha(), !c.senha.empty());
    }
}

TEST_F(SenhaEntregaTest, AFlaggedLoginCountsAsNone) {
    Habilitado("111111111", "abc1234", "1111111100");
    login::RegistroLogin registro(login::kLoginHabilitado);
    ASSERT_TRUE(registro.Exclui("num_inscricao_estad", {"111111111"}));
    registro.Fecha();
    EXPECT_FALSE(login::BuscaSenhaEntrega("111111111", "").TemSenha());
}

}  // namespace
}  // namespace jov::test
