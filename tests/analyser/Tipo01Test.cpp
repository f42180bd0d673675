// The checks of record 01.

#include "AnalisadorTeste.h"

namespace jov::test {
namespace {

// Entradas01 builds a file of exactly one declaration: record 00, the given record 01 and a
// trailer for one declaration. It returns that file's log entries.
class Tipo01 : public AnalisadorTeste {
  protected:
    // The entries of a file whose only declaration has this record 01 (a record 01 of another
    // period also draws no prefix entry against itself).
    std::vector<QString> Entradas01(const std::string& registro01) {
        return AnalisaRegistros({Tipo00(), registro01, Trailer(1)});
    }
};

TEST_F(Tipo01, FieldRules) {
    const QString p = QStringLiteral("Linha: 2   Registro Tipo 01 - ");
    auto e = [&](const char* texto) { return p + QString::fromUtf8(texto); };
    // The qualified name is needed because inside the test body the fixture class Tipo01 hides the
    // helper function of the same name.
    const std::string ok = jov::test::Tipo01();
    struct Caso {
        std::string linha;
        std::vector<QString> entradas;
    };
    const std::vector<Caso> casos = {
        {ok, {}},
        {Poe(ok, 94, "X"), {e("para o status de Consolidação o valor deve ser ou S, ou N.")}},
        {Poe(ok, 94, " "), {e("para o status de Consolidação o valor deve ser ou S, ou N.")}},
        {ok.substr(0, 93), {e("para o status de Consolidação o valor deve ser ou S, ou N.")}},
        // Consolidated in lower case with 11/2011: month and years.
        {Poe(Poe(ok, 94, "s"), 3, "201111"),
         {e("para a Consolidação o mês de referência deve ser 12."),
          e("a Consolidação só é permitida para os anos de 1997 e 1998.")}},
        {Poe(ok, 18, " "), {e("para o status de Retificação o valor deve ser ou S, ou N.")}},
        {Poe(ok, 19, "X"), {e("para o status de Motivo de Baixa o valor deve ser ou S, ou N.")}},
        {Poe(ok, 20, " "),
         {e("para o status de Inscrição Única ou Regime Especial o valor deve ser ou S, ou N.")}},
        {Poe(ok, 21, "?"),
         {e("para o status de Mudança de Condição o valor deve ser ou S, ou N.")}},
        {Poe(ok, 19, "sNs"),
         {e("a JOV não pode ter como motivo de preenchimento Baixa e Mudança de Condição "
            "simultaneamente.")}},
        {Poe(ok, 30, std::string(50, ' ')), {e("a Razão Social deve ser informada.")}},
        {Poe(ok, 80, "99999"), {e("Município inválido.")}},
        {Poe(ok, 80, "     "), {e("Município inválido.")}},
        {Poe(ok, 80, "30500"), {}},
        {Poe(ok, 85, "       "), {e("o Código da Atividade deve ser informado.")}},
        {Poe(ok, 85, "0111301"), {}},  // looked up as 111301
        {Poe(ok, 85, "9999999"),
         {e("Atividade Economica não existe na tabela de Atividades Economicas.")}},
        {Poe(ok, 85, "12A4567"),
         {e("Atividade Economica não existe na tabela de Atividades Economicas.")}},
        {Poe(ok, 22, "        "), {e("a Data de Balanço deve ser informada.")}},
        // Month 13: refused, and not compared with today.
        {Poe(ok, 22, "01132011"), {e("Data de Balanço inválida.")}},
        {Poe(ok, 22, "3112199X"), {e("Data de Balanço inválida.")}},
        {Poe(ok, 22, "31121995"), {e("o ano da Data de Balanço não pode ser inferior a 1996.")}},
        {Poe(ok, 22, "16042012"), {e("a Data de Balanço não pode ser superior à data atual.")}},
        {Poe(ok, 22, "15042012"), {}},
    };
    // resultado starts true. For a case with entries, a false value afterwards proves the analysis
    // cleared it, and for a clean case it must stay true.
    for (const Caso& c : casos) {
        bool resultado = true;
        EXPECT_EQ(AnalisaRegistros({Tipo00(), c.linha, Trailer(1)}, &resultado), c.entradas)
            << c.linha;
        EXPECT_EQ(resultado, c.entradas.empty()) << c.linha;
    }
}

// The record 01 belongs to an inscription with no stored password, so the missing-password entry
// appears. An accountant whose stored password is seven blanks does not cover it either.
TEST_F(Tipo01, PasswordOfTheRegistrationOrOfTheAccountant) {
    const QString semSenha = QStringLiteral(
        "Linha: 2   Registro Tipo 01 - Não existe senha cadastrada para a Inscrição/CPF. Para "
        "cadastrá-la escolha a opção Cadastro de Senhas no menu Ferramentas.");
    const std::string outra = jov::test::Tipo01("222222222");
    EXPECT_EQ(Entradas01(outra), std::vector<QString>{semSenha});
    LoginContador(kCPFAnalise, "       ", "contador");
    EXPECT_EQ(Entradas01(outra), std::vector<QString>{semSenha});  // blank password
}

// A non-blank accountant password is enough for an inscription that has no password of its own.
// The same file then yields no entries.
TEST_F(Tipo01, AccountantPasswordServesARegistrationWithout) {
    LoginContador(kCPFAnalise, "QWE4567", "contador");
    EXPECT_TRUE(Entradas01(jov::test::Tipo01("222222222")).empty());
}

// One stored password is five characters long and the other contains a hyphen. Each is treated as
// no password, giving exactly one missing-password entry.
TEST_F(Tipo01, StoredPasswordThatCannotBeScrambledCountsAsNone) {
    LoginInscricao("333333333", "ABC12", "curta");
    LoginInscricao("444444444", "ABC-123", "sinal");
    for (const char* inscricao : {"333333333", "444444444"}) {
        const std::vector<QString> entradas = Entradas01(jov::test::Tipo01(inscricao));
        ASSERT_EQ(entradas.size(), 1u) << inscricao;
        EXPECT_TRUE(entradas[0].contains(QStringLiteral("Não existe senha cadastrada")))
            << inscricao;
    }
}

}  // namespace
}  // namespace jov::test
