// Quadro 22's rules without the window: the CPF's two forms, the required fields in their order
// with their messages, the name rule, and the person's record and link.

#include <functional>

#include "core/tables/CaminhoMotor.h"
#include "declaration/RegistroResponsavel.h"
#include "declaration/RegrasResponsavel.h"
#include "quadros/QuadroTeste.h"

namespace jov::test {
namespace {

using namespace responsavel;

DadosResponsavel Completo() {
    DadosResponsavel d;
    d.cpf = QStringLiteral("111.444.777-35");
    d.nome = QStringLiteral("Ana Souza");
    d.crc = QStringLiteral("12345");
    d.ufCrc = QStringLiteral("SP");
    d.situacao = QStringLiteral("F");
    d.classificacao = QStringLiteral("2 Escritório Individual");
    d.ddd = QStringLiteral("11");
    d.telefone = QStringLiteral("32345678");
    d.tipoLogradouro = QStringLiteral("R");
    d.endereco = QStringLiteral("Rua A");
    d.numero = QStringLiteral("10");
    d.bairro = QStringLiteral("Centro");
    d.ufEndereco = QStringLiteral("ZT");
    d.municipio = QStringLiteral("Zantópolis");
    d.cep = QStringLiteral("12345678");
    return d;
}

TEST(RegrasResponsavel, CpfForms) {
    EXPECT_EQ(CPF_Formatado("11144477735"), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(CPF_Desformatado("111.444.777-35"), QStringLiteral("11144477735"));
}

TEST(RegrasResponsavel, RequiredFieldsFailInOrderWithTheirMessages) {
    struct Caso {
        const char* nome;
        std::function<void(DadosResponsavel&)> muda;
        const char* mensagem;
        const char* controle;
        bool simples;  // no icon, the program's title
    };
    const auto crc = [](const char* v) { return [v](DadosResponsavel& d) { d.crc = v; }; };
    const Caso casos[] = {
        {"cpf", [](auto& d) { d.cpf.clear(); }, "Favor informar o número do CPF do responsável.",
         "cmbCPF", false},
        {"nome", [](auto& d) { d.nome = "  "; }, "Favor informar o nome do responsável.", "txtNome",
         false},
        {"tipo", [](auto& d) { d.tipoLogradouro.clear(); }, "Favor preencher o tipo do endereço.",
         "cmbEndereco", false},
        {"endereco", [](auto& d) { d.endereco.clear(); }, "Favor preencher o endereço.",
         "txtEndereco", false},
        {"numero", [](auto& d) { d.numero = " "; }, "Favor preencher o número (endereço).",
         "txtNumero", false},
        {"bairro", [](auto& d) { d.bairro.clear(); }, "Favor preencher o bairro.", "txtBairro",
         false},
        {"cep vazio", [](auto& d) { d.cep.clear(); }, "Favor preencher o CEP.", "txtCEP", false},
        {"cep 7", [](auto& d) { d.cep = "1234567"; }, "CEP Inválido.", "txtCEP", false},
        {"cep zeros", [](auto& d) { d.cep = "00000000"; }, "CEP Inválido.", "txtCEP", false},
        {"cep capital", [](auto& d) { d.cep = "69000000"; }, "CEP Inválido.", "txtCEP", false},
        {"ddd", [](auto& d) { d.ddd.clear(); }, "Favor preencher o DDD.", "txtDDD", false},
        {"telefone", [](auto& d) { d.telefone.clear(); }, "Favor preencher o telefone",
         "txtTelefone", false},
        {"uf", [](auto& d) { d.ufEndereco.clear(); }, "Favor preencher a UF", "cmbUFEnd", false},
        {"municipio", [](auto& d) { d.municipio.clear(); }, "Favor preencher o município",
         "cmbMunicipio", false},
        {"crc vazio", crc(""), "O código do CRC do contador deve conter apenas dados numéricos.",
         "txtCRC", true},
        {"crc letras", crc("12a"),
         "O código do CRC do contador deve conter apenas dados numéricos.", "txtCRC", true},
        {"uf crc", [](auto& d) { d.ufCrc.clear(); },
         "A sigla da UF correspondente ao CRC do contador deve ser informada, uma vez que o CRC "
         "foi informado.",
         "cmbUF", true},
        {"tipo crc", [](auto& d) { d.situacao.clear(); },
         "O tipo correspondente ao CRC do contador deve ser informado, uma vez que o CRC foi "
         "informado.",
         "cmbSit", true},
        {"classe crc", [](auto& d) { d.classificacao.clear(); },
         "A Classificação correspondente ao CRC do contador deve ser informada, uma vez que o CRC "
         "foi informado.",
         "cmbClass", true},
    };
    // The capital's generic CEP is a setting.
    ScopedSettings settings{{{QStringLiteral("cep_generico_capital"), QStringLiteral("69000000")}}};
    const QString kCepGenerico = CEPGenericoCapital();
    EXPECT_FALSE(CamposObrigatorios(Completo(), kCepGenerico).has_value());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosResponsavel d = Completo();
        c.muda(d);
        const auto falha = CamposObrigatorios(d, kCepGenerico);
        ASSERT_TRUE(falha.has_value());
        EXPECT_EQ(falha->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_STREQ(falha->controle, c.controle);
        EXPECT_EQ(falha->icone, c.simples ? MsgIcon::None : MsgIcon::Warning);
        EXPECT_EQ(falha->titulo, c.simples ? QStringLiteral("JOV_2012") : QStringLiteral("JOV"));
    }
    // The first failure wins.
    DadosResponsavel d = Completo();
    d.bairro.clear();
    d.nome.clear();
    EXPECT_STREQ(CamposObrigatorios(d, kCepGenerico)->controle, "txtNome");
    // CRC 0: the person is not an accountant and needs no CRC UF, type or classification.
    d = Completo();
    d.crc = "00";
    d.ufCrc.clear();
    d.situacao.clear();
    d.classificacao.clear();
    EXPECT_FALSE(CamposObrigatorios(d, kCepGenerico).has_value());
}

TEST(RegrasResponsavel, NameNeedsTwoParts) {
    EXPECT_EQ(RegraNome("Ana")->mensagem, QStringLiteral("O nome deve conter no mínimo 2 partes."));
    EXPECT_EQ(RegraNome("Ana ")->mensagem, QStringLiteral("O nome deve conter no mínimo 2 partes"));
    EXPECT_STREQ(RegraNome("Ana")->controle, "txtNome");
    EXPECT_FALSE(RegraNome("Ana Souza").has_value());
}

TEST(RegrasResponsavel, CrcAndCepMustBeNumbersBeforeAnyWrite) {
    DadosResponsavel d = Completo();
    d.cep = "1234567x";
    EXPECT_EQ(NumerosGravacao(d)->mensagem,
              QStringLiteral("CEP está inválido. Deve ser composto apenas por números."));
    d.crc = "1a";
    EXPECT_STREQ(NumerosGravacao(d)->controle, "txtCRC");
    EXPECT_FALSE(NumerosGravacao(Completo()).has_value());
    // Judged as the check of the declaration judges them: one separator at most, no grouping.
    d = Completo();
    d.crc = "1.234.567";
    EXPECT_STREQ(NumerosGravacao(d)->controle, "txtCRC");
    d.crc = " 12 ";
    EXPECT_FALSE(NumerosGravacao(d).has_value());
}

class RegistroResponsavelTeste : public DeclaracaoTeste {
  protected:
    RegistroResponsavelTeste() {
        RegistraDeclaracao("S");
        BasGeral::ScopedListas::Define({{"ZT", "Zanti"}, {"SP", QStringLiteral("São Paulo")}},
                                       {{QStringLiteral("Zantópolis"), "120", "ZT"},
                                        {"Outra", "121", "ZT"},
                                        {QStringLiteral("Zantópolis"), "77", "SP"}});
        vlmResp.StartDb(CaminhoMotor(responsavel::Caminho()));
    }
    ~RegistroResponsavelTeste() override { vlmResp.StopDb(); }
    velmor::Velmor vlmResp;
};

TEST_F(RegistroResponsavelTeste, SavedPersonReadsBackAndIsLinkedAndUnlinked) {
    EXPECT_EQ(BuscaNumCPFJOV(), QString());
    DadosResponsavel d = Completo();
    Grava(vlmResp, d);
    GravaCPFJOV(QStringLiteral("11144477735"));
    EXPECT_EQ(CPFsRegistrados(vlmResp), QStringList{"11144477735"});
    ASSERT_TRUE(Procura(vlmResp, "11144477735"));
    const DadosResponsavel lido = Le(vlmResp);
    EXPECT_EQ(lido.cpf, d.cpf);
    // Type and classification keep their first character; the municipality is that of its UF.
    EXPECT_EQ(lido.classificacao, QStringLiteral("2"));
    EXPECT_EQ(lido.municipio, QStringLiteral("Zantópolis"));
    EXPECT_EQ(lido.cep, d.cep);
    EXPECT_EQ(BuscaNumCPFJOV(), QStringLiteral("11144477735"));

    // A rewrite keeps one record; an unknown municipality leaves the stored code.
    d.telefone = "99990000";
    d.municipio = "Nenhuma";
    Grava(vlmResp, d);
    EXPECT_EQ(CPFsRegistrados(vlmResp).size(), 1);
    ASSERT_TRUE(Procura(vlmResp, "11144477735"));
    EXPECT_EQ(Le(vlmResp).telefone, QStringLiteral("99990000"));
    EXPECT_EQ(Le(vlmResp).municipio, QStringLiteral("Zantópolis"));

    GravaCPFJOV(QString());
    EXPECT_EQ(BuscaNumCPFJOV(), QString());
    EXPECT_EQ(CPFsRegistrados(vlmResp), QStringList{"11144477735"});
}

TEST_F(RegistroResponsavelTeste, ADeclarationMissingFromTheRegisterIsNotLinked) {
    Atual().ReferenciaAtual = QStringLiteral("201204");
    GravaCPFJOV(QStringLiteral("11144477735"));
    EXPECT_EQ(BuscaNumCPFJOV(), QString());
    Atual().ReferenciaAtual = QStringLiteral("201203");
    EXPECT_EQ(BuscaNumCPFJOV(), QString());
}

}  // namespace
}  // namespace jov::test
