// Quadro 22's rules without the window: the CPF's two forms, the required fields in their order
// with their messages, the name rule, and the person's record and link.

#include <functional>
#include <map>

#include "core/tables/CaminhoMotor.h"
#include "declaration/RegistroResponsavel.h"
#include "declaration/RegrasResponsavel.h"
#include "quadros/QuadroTeste.h"
#include "support/EscritaFalha.h"
#include "support/GravacaoInterrompida.h"

namespace jov::test {
namespace {

using namespace responsavel;

// Checks the responsible person's rules without the window: the CPF's masked and unmasked forms,
// the required-field check that reports one failure with its message, control, icon and title, the
// two-part name rule, and the numeric check run before any write. A fixture registers a
// declaration, defines UF and municipality lists and opens a cursor on the person table. Saved
// persons are found by unmasked CPF, read back, and linked to or unlinked from the current
// declaration through GravaCPFJOV and BuscaNumCPFJOV. A further fixture snapshots the person and
// register tables' bytes and cuts the confirm's save short at its writes, expecting the tables
// untouched or as confirmed. Completo builds a person that passes every check, and each case
// starts from it and breaks one field.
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

// The mask puts dots after the third and sixth digits and a dash before the last two; unmasking
// drops them again.
TEST(RegrasResponsavel, CpfForms) {
    EXPECT_EQ(CPF_Formatado("11144477735"), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(CPF_Desformatado("111.444.777-35"), QStringLiteral("11144477735"));
}

TEST(RegrasResponsavel, RequiredFieldsFailInOrderWithTheirMessages) {
    // One case: a change that breaks a single field of a complete person, and the failure expected
    // for it.
    struct Caso {
        const char* nome;
        std::function<void(DadosResponsavel&)> muda;
        const char* mensagem;
        const char* controle;
        bool simples;  // no icon, the program's title
    };
    // Builds a case's change that sets the CRC to the given text; v points at a string literal, so
    // it lives as long as the cases.
    const auto crc = [](const char* v) { return [v](DadosResponsavel& d) { d.crc = v; }; };
    // Each case breaks one field only, so the failure reported must be that field's. Blank text
    // counts as empty (two spaces for nome, one for numero). The CEP fails when empty, seven
    // digits long, all zeros, or equal to the capital's generic CEP. An empty CRC gets the same
    // message as one with letters.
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
    // Read from the scoped setting just made, so the cep capital case's 69000000 is refused for
    // matching it.
    const QString kCepGenerico = CEPGenericoCapital();
    // The unbroken person must pass, or a case's failure could come from some other field.
    EXPECT_FALSE(CamposObrigatorios(Completo(), kCepGenerico).has_value());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosResponsavel d = Completo();
        c.muda(d);
        const auto falha = CamposObrigatorios(d, kCepGenerico);
        // ASSERT ends the test here rather than dereference an empty optional.
        ASSERT_TRUE(falha.has_value());
        EXPECT_EQ(falha->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_STREQ(falha->controle, c.controle);
        // The CRC cases are the simple ones: no icon and the JOV_2012 title; the others get a
        // warning icon and the JOV title.
        EXPECT_EQ(falha->icone, c.simples ? MsgIcon::None : MsgIcon::Warning);
        EXPECT_EQ(falha->titulo, c.simples ? QStringLiteral("JOV_2012") : QStringLiteral("JOV"));
    }
    // The first failure wins.
    DadosResponsavel d = Completo();
    d.bairro.clear();
    // Both bairro and nome are now empty; txtNome is the answer, so nome is checked before bairro.
    d.nome.clear();
    EXPECT_STREQ(CamposObrigatorios(d, kCepGenerico)->controle, "txtNome");
    // CRC 0: the person is not an accountant and needs no CRC UF, type or classification.
    d = Completo();
    // A CRC of 00 counts as zero, so its UF, type and classification may stay empty.
    d.crc = "00";
    d.ufCrc.clear();
    d.situacao.clear();
    d.classificacao.clear();
    EXPECT_FALSE(CamposObrigatorios(d, kCepGenerico).has_value());
}

TEST(RegrasResponsavel, NameNeedsTwoParts) {
    // Plain Ana gets the message with a final period; Ana followed by a blank gets it without.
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
    // The CEP is still bad, yet txtCRC is named, so the CRC is checked before the CEP.
    d.crc = "1a";
    EXPECT_STREQ(NumerosGravacao(d)->controle, "txtCRC");
    EXPECT_FALSE(NumerosGravacao(Completo()).has_value());
    // Judged as the check of the declaration judges them: one separator at most, no grouping.
    d = Completo();
    // Grouped digits are refused, while blanks around the digits are accepted.
    d.crc = "1.234.567";
    EXPECT_STREQ(NumerosGravacao(d)->controle, "txtCRC");
    d.crc = " 12 ";
    EXPECT_FALSE(NumerosGravacao(d).has_value());
}

class RegistroResponsavelTeste : public DeclaracaoTeste {
  protected:
    RegistroResponsavelTeste() {
        RegistraDeclaracao("S");
        // Zantópolis is listed under ZT with code 120 and under SP with code 77, so its code
        // depends on the UF it is read with.
        BasGeral::ScopedListas::Define({{"ZT", "Zanti"}, {"SP", QStringLiteral("São Paulo")}},
                                       {{QStringLiteral("Zantópolis"), "120", "ZT"},
                                        {"Outra", "121", "ZT"},
                                        {QStringLiteral("Zantópolis"), "77", "SP"}});
        vlmResp.StartDb(CaminhoMotor(responsavel::Caminho()));
    }
    // Closes the cursor the constructor opened.
    ~RegistroResponsavelTeste() override { vlmResp.StopDb(); }
    velmor::Velmor vlmResp;
};

TEST_F(RegistroResponsavelTeste, SavedPersonReadsBackAndIsLinkedAndUnlinked) {
    // Nothing is linked before the first save.
    EXPECT_EQ(BuscaNumCPFJOV(), QString());
    DadosResponsavel d = Completo();
    Grava(vlmResp, d);
    // The link is made with the unmasked CPF, while the stored person keeps the masked form given.
    GravaCPFJOV(QStringLiteral("11144477735"));
    EXPECT_EQ(CPFsRegistrados(vlmResp), QStringList{"11144477735"});
    // Procura positions the cursor on the CPF's record; Le then reads the record there.
    ASSERT_TRUE(Procura(vlmResp, "11144477735"));
    const DadosResponsavel lido = Le(vlmResp);
    EXPECT_EQ(lido.cpf, d.cpf);
    // Type and classification keep their first character; the municipality is that of its UF.
    EXPECT_EQ(lido.classificacao, QStringLiteral("2"));
    // Read back through ZT's code 120, not SP's 77.
    EXPECT_EQ(lido.municipio, QStringLiteral("Zantópolis"));
    EXPECT_EQ(lido.cep, d.cep);
    EXPECT_EQ(BuscaNumCPFJOV(), QStringLiteral("11144477735"));

    // A rewrite keeps one record; an unknown municipality leaves the stored code.
    d.telefone = "99990000";
    // Nenhuma matches no listed municipality, so the stored code stays and still reads as
    // Zantópolis.
    d.municipio = "Nenhuma";
    Grava(vlmResp, d);
    // The rewrite replaces the record rather than adding a second.
    EXPECT_EQ(CPFsRegistrados(vlmResp).size(), 1);
    ASSERT_TRUE(Procura(vlmResp, "11144477735"));
    EXPECT_EQ(Le(vlmResp).telefone, QStringLiteral("99990000"));
    EXPECT_EQ(Le(vlmResp).municipio, QStringLiteral("Zantópolis"));

    // An empty CPF removes the link; the person stays registered.
    GravaCPFJOV(QString());
    EXPECT_EQ(BuscaNumCPFJOV(), QString());
    EXPECT_EQ(CPFsRegistrados(vlmResp), QStringList{"11144477735"});
}

TEST_F(RegistroResponsavelTeste, ADeclarationMissingFromTheRegisterIsNotLinked) {
    // With the current reference set to 201204, linking leaves no link to read there, nor after
    // going back to 201203.
    Atual().ReferenciaAtual = QStringLiteral("201204");
    GravaCPFJOV(QStringLiteral("11144477735"));
    EXPECT_EQ(BuscaNumCPFJOV(), QString());
    Atual().ReferenciaAtual = QStringLiteral("201203");
    EXPECT_EQ(BuscaNumCPFJOV(), QString());
}

// The confirm's save cut short: killed before each of its writes in turn and undone at the next
// start, or failing at each write in turn and undone at once. The person and the declaration's
// link to it are as they were or as confirmed, never a person half rewritten or a link to a
// person the save did not leave.
class ResponsavelInterrompido : public RegistroResponsavelTeste {
  protected:
    // prepara sets up what a case stores before the save; escritas is the least count the sweep
    // must report.
    struct Caso {
        const char* nome;
        std::function<void(velmor::Velmor&)> prepara;
        int escritas;  // at least
    };
    // A new person with no prior state, at least 15; and a person already stored with another
    // telephone and bairro while the link points to another CPF, at least 14.
    static std::vector<Caso> Casos() {
        return {
            {"a new person appended and linked", {}, 15},
            {"a registered person rewritten, the link moved to it",
             [](velmor::Velmor& vlmResp) {
                 DadosResponsavel d = Completo();
                 d.telefone = "11110000";
                 d.bairro = "Norte";
                 Grava(vlmResp, d);
                 GravaCPFJOV(QStringLiteral("52998224725"));
             },
             14},
        };
    }
    ResponsavelInterrompido() {
        // Snapshots both tables once, after the base fixture has set them up.
        for (const QString& t : {responsavel::Caminho(), registro::Caminho()})
            inicio_[t] = LeBytes(t);
    }
    // The fixture's tables, then what the case stores before its save; the cursor is closed
    // while the files are put back.
    void Prepara(const Caso& c) {
        vlmResp.StopDb();
        // Putting the snapshot back gives each case the same starting tables whatever the previous
        // case left.
        for (const auto& [tabela, bytes] : inicio_) GravaBytes(tabela, bytes);
        vlmResp.StartDb(CaminhoMotor(responsavel::Caminho()));
        // The new-person case has no preparation.
        if (c.prepara) c.prepara(vlmResp);
    }
    // Current bytes of the same tables the snapshot holds.
    std::map<QString, std::string> Bytes() const {
        std::map<QString, std::string> bytes;
        for (const auto& [tabela, antes] : inicio_) bytes[tabela] = LeBytes(tabela);
        return bytes;
    }
    // The live persons as read back, and the declaration's link.
    static QStringList Estado(velmor::Velmor& vlmResp) {
        // One line per registered person with the compared fields joined by a bar, then a line
        // with the link.
        QStringList estado;
        for (const QString& cpf : CPFsRegistrados(vlmResp)) {
            // EXPECT rather than ASSERT, so a CPF that is not found is reported and reading
            // carries on.
            EXPECT_TRUE(Procura(vlmResp, cpf));
            const DadosResponsavel d = Le(vlmResp);
            estado
                << QStringList({d.cpf, d.nome, d.telefone, d.bairro, d.municipio, d.cep}).join('|');
        }
        return estado << "link: " + BuscaNumCPFJOV();
    }
    static QStringList EstadoGravado() {
        // Reads through a fresh cursor opened on the table path, then closes it.
        velmor::Velmor cursor;
        cursor.StartDb(CaminhoMotor(responsavel::Caminho()));
        QStringList estado = Estado(cursor);
        cursor.StopDb();
        return estado;
    }
    // What GravaEVincula of Completo must leave: that one person and the link to its unmasked CPF.
    static QStringList Confirmado() {
        return {"111.444.777-35|Ana Souza|32345678|Centro|Zantópolis|12345678",
                "link: 11144477735"};
    }

    // Table path to the bytes it held after the fixture's setup.
    std::map<QString, std::string> inicio_;
};

TEST_F(ResponsavelInterrompido, AKillAnywhereLeavesThePersonAndTheLinkAsTheyWereOrAsConfirmed) {
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Prepara(c);
        const auto antes = Bytes();
        // The save runs with its own cursor. A run that completed must leave the confirmed state;
        // any other run must leave the tables byte for byte as before it.
        const int mortes = VarreGravacao(
            [] {
                velmor::Velmor cursor;
                cursor.StartDb(CaminhoMotor(responsavel::Caminho()));
                GravaEVincula(cursor, Completo());
            },
            [&](bool concluida) {
                if (concluida)
                    EXPECT_EQ(EstadoGravado(), Confirmado());
                else
                    EXPECT_EQ(Bytes(), antes);
            });
        // The sweep's returned count must reach the case's minimum.
        EXPECT_GE(mortes, c.escritas);
    }
}

TEST_F(ResponsavelInterrompido, AFailingWriteLeavesThePersonAndTheLinkAsTheyWere) {
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Prepara(c);
        // Compared by what reads back through vlmResp, not by bytes.
        const QStringList antes = Estado(vlmResp);
        // Both cases start from a state other than the confirmed one, so a save that did nothing
        // could not pass as completed.
        ASSERT_NE(antes, Confirmado());
        const int falhas = VarreFalhas(
            [&] { GravaEVincula(vlmResp, Completo()); },
            [&](bool concluida) { EXPECT_EQ(Estado(vlmResp), concluida ? Confirmado() : antes); });
        EXPECT_GE(falhas, c.escritas);
    }
}

}  // namespace
}  // namespace jov::test
