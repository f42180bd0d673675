// Group 9: Quadro 22, the person responsible for the declaration, and the one "reads as a
// number" rule its CRC and CEP share with the Quadro 22 window.

#include "VerificacaoTeste.h"
#include "core/LeComoNumero.h"
#include "core/Validadores.h"
#include "core/platform/Settings.h"

namespace jov::test {
namespace {

const QString kR1 = QStringLiteral("Número do CPF do responsável pela JOV deve ser informado.");
const QString kR2 = QStringLiteral("Número do CPF do responsável pela JOV está inválido");
const QString kR3 = QStringLiteral(
    "Não existe informações sobre o responsável da JOV. Favor preencher as informações do "
    "Quadro 22.");
const QString kR4 = QStringLiteral("O nome do responsável pela declaração deve ser cadastrado.");
const QString kR5 = QStringLiteral("O nome do responsável deve conter 2 partes.");
const QString kR6 = QStringLiteral(
    "O número do CRC do contador está inválido. Deve ser composto apenas por números.");
const QString kR7 =
    QStringLiteral("A sigla da UF correspondente ao CRC do contador deve ser informada.");
const QString kR8 =
    QStringLiteral("A sigla da UF correspondente ao CRC do contador está inválida.");
const QString kR9 = QStringLiteral("O endereço do responsável deve ser informado.");
const QString kR10 = QStringLiteral("O CEP deve ser informado.");
const QString kR11 = QStringLiteral("O CEP está inválido.");
const QString kR12 = QStringLiteral("O CEP está inválido. Deve ser composto apenas por números.");
const QString kR13 =
    QStringLiteral("O CEP está inválido. Não deve conter . (ponto) ou , (vírgula) só números.");
const QString kR14 = QStringLiteral("O município deve ser informado.");
const QString kR15 = QStringLiteral("O código do município informado está inválido.");

constexpr const char* kCpfValido = "12345678909";

// A valid CPF of its own for each n: the base's two check digits found by the validator.
std::string CpfValido(int n) {
    const std::string base = std::to_string(100000000 + n);
    for (int d = 0; d < 100; ++d) {
        const std::string cpf = base + (d < 10 ? "0" : "") + std::to_string(d);
        if (BasGeral::ValidaCPF(QString::fromStdString(cpf))) return cpf;
    }
    return {};
}

class Responsavel : public VerificacaoTeste {
  protected:
    // A person every rule accepts, with `campos` in place of the defaults.
    void Pessoa(const CamposTeste& campos = {}, const char* cpf = kCpfValido) {
        CamposTeste p = {{"num_cpf_resp_jov", cpf},
                         {"nom_responsavel_jov", "Maria Souza"},
                         {"num_crc_contab_jov", "12345"},
                         {"sig_uf_crc_contador", "ZT"},
                         {"des_logradouro_resp", "Rua das Flores"},
                         {"num_cep_resp", "79010100"},
                         {"cod_municipio", "108"}};
        for (const auto& [k, v] : campos) p[k] = v;
        Acrescenta(
            AppFolder::Resolve(QStringLiteral("tabelas_genericas\\responsavel_declaracao.vlm")),
            {p});
    }
};

TEST_F(Responsavel, APersonEveryRuleAcceptsPasses) {
    Registro();
    Pessoa();
    const auto r = Verifica();
    EXPECT_TRUE(r.grupos[9].chamado);
    EXPECT_TRUE(r.grupos[9].aprovado);
    EXPECT_EQ(r.grupos[9].texto, QString());
}

TEST_F(Responsavel, TheCpfOfTheRegister) {
    // No CPF: R1 alone, even with a person that would fail everything.
    Registro({{"num_cpf_resp_jov", " "}});
    Pessoa({{"nom_responsavel_jov", ""}}, "");
    EXPECT_EQ(Mensagens(9), QStringList{kR1});
    // A CPF without a person: R3 and nothing else; an invalid one is named first.
    chave.referencia = QStringLiteral("201202");
    Registro({{"num_cpf_resp_jov", "11111111112"}});
    EXPECT_EQ(Mensagens(9), (QStringList{kR2, kR3}));
    chave.referencia = QStringLiteral("201201");
    Registro({{"num_cpf_resp_jov", "98765432100"}});
    EXPECT_EQ(Mensagens(9), QStringList{kR3});
    // An invalid CPF that finds a person: R2, then that person's findings.
    chave.referencia = QStringLiteral("201112");
    Registro({{"num_cpf_resp_jov", "11111111112"}});
    Pessoa({{"nom_responsavel_jov", "Maria"}}, "11111111112");
    EXPECT_EQ(Mensagens(9), (QStringList{kR2, kR5}));
}

TEST_F(Responsavel, DeletedPersonIsNoPerson) {
    Registro();
    Pessoa();
    velmor::Velmor t;
    t.StartDb(CaminhoMotor(
        AppFolder::Resolve(QStringLiteral("tabelas_genericas\\responsavel_declaracao.vlm"))));
    t.MoveFirst();
    t.Delete();
    t.StopDb();
    EXPECT_EQ(Mensagens(9), QStringList{kR3});
}

TEST_F(Responsavel, ThePersonsRecord) {
    const QString generico = Settings::CepGenericoCapital();
    ASSERT_EQ(generico.size(), 8);
    const struct {
        CamposTeste pessoa;
        QStringList esperadas;
    } casos[] = {
        {{{"nom_responsavel_jov", " "}}, {kR4}},
        {{{"nom_responsavel_jov", "Maria"}}, {kR5}},
        {{{"nom_responsavel_jov", "Maria  Souza"}}, {}},
        // The CRC: "0" needs no UF, a number needs a known one.
        {{{"num_crc_contab_jov", "0"}, {"sig_uf_crc_contador", ""}}, {}},
        {{{"num_crc_contab_jov", ""}, {"sig_uf_crc_contador", ""}}, {}},
        {{{"num_crc_contab_jov", "123"}, {"sig_uf_crc_contador", ""}}, {kR7}},
        {{{"num_crc_contab_jov", "123"}, {"sig_uf_crc_contador", "XX"}}, {kR8}},
        {{{"num_crc_contab_jov", "12A"}, {"sig_uf_crc_contador", "XX"}}, {kR6}},
        // The CEP: the first rule that applies.
        {{{"num_cep_resp", "7901010"}}, {kR11}},
        {{{"num_cep_resp", "00000000"}}, {kR11}},
        {{{"num_cep_resp", generico.toStdString()}}, {kR11}},
        {{{"num_cep_resp", "7901A100"}}, {kR12}},
        {{{"num_cep_resp", "1234,567"}}, {kR13}},
        {{{"num_cep_resp", "1234.567"}}, {kR13}},
        {{{"num_cep_resp", "12,34.56"}}, {kR12}},
        // The municipality must be one of the list's.
        {{{"cod_municipio", "999"}}, {kR15}},
        // Empty street, CEP and municipality: in that order.
        {{{"des_logradouro_resp", ""}, {"num_cep_resp", ""}, {"cod_municipio", ""}},
         {kR9, kR10, kR14}},
    };
    int periodo = 201203;
    for (const auto& c : casos) {
        // A CPF of its own for each person: the person table is shared by every declaration.
        chave.referencia = QString::number(periodo--);
        const std::string cpf = CpfValido(periodo);
        Registro({{"num_cpf_resp_jov", cpf}});
        Pessoa(c.pessoa, cpf.c_str());
        EXPECT_EQ(Mensagens(9), c.esperadas) << chave.referencia.toStdString();
    }
}

TEST(LeComoNumero, SignDigitsAndOneSeparator) {
    const struct {
        const char* texto;
        bool numero;
    } casos[] = {
        {"0", true},        {"12345678", true}, {"-12", true},  {"+7", true},
        {"1234,567", true}, {"1234.567", true}, {",5", true},   {"5.", true},
        {"", false},        {"-", false},       {",", false},   {"1,2,3", false},
        {"1.2,3", false},   {"12A", false},     {"1 2", false}, {"--1", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(BasGeral::LeComoNumero(QString::fromLatin1(c.texto)), c.numero) << c.texto;
}

}  // namespace
}  // namespace jov::test
