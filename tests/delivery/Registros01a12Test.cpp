// Header and records 01 to 12 against lines written out by hand.

#include "EntregaTeste.h"
#include "declfile/ErroEntrega.h"
#include "delivery/RegistrosDeclaracao.h"

namespace jov::test {
namespace {

using entrega::DeclaracaoEntrega;

// Every test but the one with registration 987654321 writes this declaration. Its registration and
// its reference 2012/03 make up the head that H puts in front of each expected line.
const DeclaracaoEntrega kDeclaracao = {kInscricaoA, "201203", "N"};

// The head of records 01 to 31 of the declaration of 03/2012.
std::string H(const std::string& tipo) {
    // Record type, year, month and registration, in that order. For example, H("08") gives "08" +
    // "2012" + "03" + kInscricaoA, which is the head Escreve's lines carry for kDeclaracao.
    return tipo + "2012" + "03" + kInscricaoA;
}

// The fixture logs registration kInscricaoA in with password "abc1234" and login "LOGIN01" before
// each test, because record 01 appends the scrambled password and the login.
class Registros01a12Test : public EntregaTeste {
  protected:
    Registros01a12Test() { LoginInscricao(kInscricaoA, "abc1234", "LOGIN01"); }

    // Writes records 01 to 12 into a fresh SaidaArquivo with a default EstadoDeclaracao and copies
    // the schedule flag that the writing leaves in the state. It returns the whole text, and the
    // tests then pick lines of one type with Linhas.
    std::string Escreve() {
        entrega::SaidaArquivo saida(ConstantesTeste());
        entrega::EstadoDeclaracao estado;
        entrega::EscreveRegistros01a12(saida, kDeclaracao, kCPF, estado);
        anexo = estado.anexo;
        return saida.Texto();
    }
    // Stays false until Escreve copies the flag from the state the writer filled in.
    bool anexo = false;
};

// Record 00 is written from the CPF alone, so it needs no declaration. Pessoa supplies the
// responsible person's name, and without it the 35 name columns stay blank.
TEST_F(Registros01a12Test, HeaderNamesThePersonOrLeavesTheNameBlank) {
    entrega::SaidaArquivo semPessoa(ConstantesTeste());
    entrega::EscreveRegistro00(semPessoa, kCPF);
    // The tail shared by both expected header lines: 10 blank columns and then fixed text.
    const std::string fim = E("", 10) + "XI512W";
    EXPECT_EQ(Linhas(semPessoa.Texto(), "00"),
              std::vector{L("00JOV  D" + kCPF + E("", 35) + "2010" + fim)});

    // The name holds one byte above 127, and the expected line shows it written as a space.
    Pessoa({{"nom_responsavel_jov", "Jos\xE9 da Silva"}});
    entrega::SaidaArquivo comPessoa(ConstantesTeste());
    entrega::EscreveRegistro00(comPessoa, kCPF);
    EXPECT_EQ(Linhas(comPessoa.Texto(), "00"),
              std::vector{L("00JOV  D" + kCPF + E("Jos  da Silva", 35) + "2010" + fim)});
}

// In the company name, the tab and the byte above 127 become spaces, as the expected line shows.
// The password bytes appended after column 94 are expected unchanged, even though they lie above
// 127.
TEST_F(Registros01a12Test, Record01CleansUpToColumn94AndAppendsPasswordAndLogin) {
    Declaracao({{"cod_cs_jov", "R"},
                {"nom_razsocial_contrb", "Com\xE9rcio\tZanti Ltda"},
                {"cod_municipio", "12345"},
                {"cod_atividade", "1234567"}});
    // "abc1234" scrambled with "ABCDEFG": bytes from 128 up, written as they are.
    EXPECT_EQ(Linhas(Escreve(), "01"),
              std::vector{L(H("01") + "NNSN" + E("", 8) + E("Com rcio Zanti Ltda", 50) + "12345" +
                            "1234567" + "00" + "N" + " " + "\xA2\xA4\xA6uwy{" + "LOGIN01")});
    // With these declaration fields the writer turns on the schedule flag, which Registros13a31
    // reads later.
    EXPECT_TRUE(anexo);
}

// A second registration whose declaration sets all three status flags and a closing date. The
// login comes from LoginContador, and the expected line ends with the accountant's login
// "CONTADOR" in place of a registration login.
TEST_F(Registros01a12Test, Record01FlagsAndTheAccountantsLogin) {
    Declaracao({{"sts_retific_jov", "S"},
                {"sts_baixa_jov", "S"},
                {"sts_mudanca_cond_jov", "S"},
                {"dtc_enc_balanco_jov", "31032012"},
                {"nom_razsocial_contrb", "ABC"}},
               "987654321");
    // The registration must be registered before its own login and tables can be looked up.
    Inscricao("987654321");
    LoginContador("zzzzzzz", "CONTADOR");
    entrega::SaidaArquivo saida(ConstantesTeste());
    // The state starts with the flag on, so the later EXPECT_FALSE shows that the writer turned it
    // off for this declaration and did not just leave a default.
    entrega::EstadoDeclaracao estado{true, ""};
    entrega::EscreveRegistros01a12(saida, {"987654321", "201203", "N"}, kCPF, estado);
    // "zzzzzzz" + "ABCDEFG": 187 to 193.
    EXPECT_EQ(Linhas(saida.Texto(), "01"),
              std::vector{L(std::string("01") + "2012" + "03" + "987654321" +
                            "SSNS"
                            "31032012" +
                            E("ABC", 50) + E("", 5) + E("", 7) + "00N " +
                            "\xBB\xBC\xBD\xBE\xBF\xC0\xC1" + "CONTADOR")});
    EXPECT_FALSE(estado.anexo);
}

// Two ways to fail. First, a registration that has a login but no declaration row. Second, a
// registration that has a declaration but no password; the second must throw ErroEntrega with the
// message about the missing password.
TEST_F(Registros01a12Test, Record01WithoutAPasswordOrDeclarationStops) {
    EXPECT_THROW(Escreve(), entrega::ErroEntrega);  // no declaration in the register
    // 555555555 gets a declaration row but no login, so the missing password is the only gap.
    Inscricao("555555555");
    Declaracao({}, "555555555");
    entrega::SaidaArquivo saida(ConstantesTeste());
    entrega::EstadoDeclaracao estado;
    try {
        entrega::EscreveRegistros01a12(saida, {"555555555", "201203", "N"}, kCPF, estado);
        // Reached only if the writer did not throw.
        ADD_FAILURE();
    } catch (const entrega::ErroEntrega& e) {
        EXPECT_TRUE(e.texto().startsWith("Não existe senha cadastrada")) << e.what();
    }
}

// With a declaration and no rows, records 08 to 11 still write one total line each, ZZ, E999 or
// S999, with every column zero. Record 12 has no total and writes nothing.
TEST_F(Registros01a12Test, EmptyTablesGiveZeroTotalLinesAndNoStock) {
    Declaracao({});
    const std::string texto = Escreve();
    EXPECT_EQ(Linhas(texto, "08"), std::vector{L(H("08") + "ZZ" + V("000") + V("000") + V("000") +
                                                 V("000") + V("000"))});
    EXPECT_EQ(Linhas(texto, "09"), std::vector{L(H("09") + "ZZ" + V("000") + V("000") + V("000") +
                                                 V("000") + V("000") + V("000"))});
    EXPECT_EQ(Linhas(texto, "10"),
              std::vector{L(H("10") + "E999" + V("000") + V("000") + V("000") + V("000"))});
    EXPECT_EQ(Linhas(texto, "11"),
              std::vector{L(H("11") + "S999" + V("000") + V("000") + V("000") + V("000"))});
    EXPECT_TRUE(Linhas(texto, "12").empty());
}

// Rows of record 08 are skipped when they have no value given, when they are flagged deleted (the
// last argument true), or when they belong to another reference month (201202). Values come out in
// cents: "1000,5" gives 100050, and "1,999" rounds to 200. Each total column adds the cents as
// written. Contábil is 100050 from SP alone, base is 200 from RS, and the last column is 200 from
// MG's 2.
TEST_F(Registros01a12Test, Record08GivenSetsAndTotalsOfTheWrittenCents) {
    Declaracao({});
    Linha("jov_entrada_sinief", {{"sig_unid_federacao", "SP"}, {"val_contabil_sinief", "1000,5"}});
    Linha("jov_entrada_sinief", {{"sig_unid_federacao", "RJ"}});  // nothing given: no line
    Linha("jov_entrada_sinief", {{"sig_unid_federacao", "MG"}, {"val_substrib_outros", "2"}});
    Linha("jov_entrada_sinief", {{"sig_unid_federacao", "SP"}, {"val_contabil_sinief", "9"}},
          true);  // deleted
    Linha("jov_entrada_sinief", {{"sig_unid_federacao", "BA"},
                                 {"val_contabil_sinief", "9"},
                                 {"dtr_referencia_jov", "201202"}});
    // "1,999" is written as 200, and the total adds those 200.
    Linha("jov_entrada_sinief", {{"sig_unid_federacao", "RS"}, {"val_basecalc_sinief", "1,999"}});
    const std::string texto = Escreve();
    EXPECT_EQ(Linhas(texto, "08"),
              (std::vector{
                  L(H("08") + "SP" + V("100050") + kZero + kZero + kZero + kZero),
                  L(H("08") + "MG" + kZero + kZero + kZero + kZero + V("200")),
                  L(H("08") + "RS" + kZero + V("200") + kZero + kZero + kZero),
                  L(H("08") + "ZZ" + V("100050") + V("200") + V("000") + V("000") + V("200")),
              }));
}

// Each of the six given fields lands in its own column in this order: 1 becomes 100 cents, and so
// on up to 6, which becomes 600. The ZZ total repeats the only row.
TEST_F(Registros01a12Test, Record09KeepsItsColumnsInOrder) {
    Declaracao({});
    Linha("jov_saida_sinief", {{"sig_unid_federacao", "RJ"},
                               {"val_contabil_ncontrb", "1"},
                               {"val_contabil_contrb", "2"},
                               {"val_basecalc_ncontrb", "3"},
                               {"val_basecalc_contrb", "4"},
                               {"val_outras_sinief", "5"},
                               {"val_subst_tributaria", "6"}});
    EXPECT_EQ(
        Linhas(Escreve(), "09"),
        (std::vector{
            L(H("09") + "RJ" + V("100") + V("200") + V("300") + V("400") + V("500") + V("600")),
            L(H("09") + "ZZ" + V("100") + V("200") + V("300") + V("400") + V("500") + V("600")),
        }));
}

TEST_F(Registros01a12Test, Records10And11LookUpEachOriginAndLine) {
    Declaracao({});
    Linha("jov_entrada_saida", {{"cod_entrada_saida", "E"},
                                {"cod_detalhe_linha", "1"},
                                {"cod_tipo_detalhe_linha", "1"},
                                {"val_contabil", "1,999"}});
    Linha("jov_entrada_saida", {{"cod_entrada_saida", "E"},
                                {"cod_detalhe_linha", "0"},
                                {"cod_tipo_detalhe_linha", "3"},
                                {"val_contabil", "7,5"}});
    // Abroad has six lines: line 7 is never written; nor is a stored total line.
    Linha("jov_entrada_saida", {{"cod_entrada_saida", "E"},
                                {"cod_detalhe_linha", "2"},
                                {"cod_tipo_detalhe_linha", "7"},
                                {"val_contabil", "9"}});
    Linha("jov_entrada_saida", {{"cod_entrada_saida", "E"},
                                {"cod_detalhe_linha", "9"},
                                {"cod_tipo_detalhe_linha", "10"},
                                {"val_contabil", "9"}});
    Linha("jov_entrada_saida", {{"cod_entrada_saida", "S"},
                                {"cod_detalhe_linha", "2"},
                                {"cod_tipo_detalhe_linha", "4"},
                                {"val_outras", "0"}});
    const std::string texto = Escreve();
    // E003 comes before E101 although the origin 1 row was added first, so lines follow the lookup
    // and not the order in which rows were added.
    EXPECT_EQ(Linhas(texto, "10"),
              (std::vector{
                  L(H("10") + "E003" + V("750") + kZero + kZero + kZero),
                  L(H("10") + "E101" + V("200") + kZero + kZero + kZero),
                  L(H("10") + "E999" + V("950") + V("000") + V("000") + V("000")),
              }));
    EXPECT_EQ(Linhas(texto, "11"),
              (std::vector{
                  L(H("11") + "S204" + kZero + kZero + kZero + V("000")),
                  L(H("11") + "S999" + V("000") + V("000") + V("000") + V("000")),
              }));
}

// Lines follow the stock-type lookup: I02 is written before F99, although F99 was added first. The
// I/1 row gives only val_total, so it writes no line. The I/2 row's 3,5 appears as 350 both in its
// own column and in the total.
TEST_F(Registros01a12Test, Record12InLookupOrderAndValTotalAloneIsNotGiven) {
    Declaracao({});
    Linha("jov_estoque",
          {{"sts_natureza", "F"}, {"cod_tipo_estoque", "99"}, {"val_tributada_estoq", "10"}});
    Linha("jov_estoque", {{"sts_natureza", "I"}, {"cod_tipo_estoque", "1"}, {"val_total", "5"}});
    Linha("jov_estoque", {{"sts_natureza", "I"},
                          {"cod_tipo_estoque", "2"},
                          {"val_isenta_estoque", "3,5"},
                          {"val_total", "3,5"}});
    EXPECT_EQ(Linhas(Escreve(), "12"), (std::vector{
                                           L(H("12") + "I02" + kZero + V("350") + kZero + V("350")),
                                           L(H("12") + "F99" + V("1000") + kZero + kZero + kZero),
                                       }));
}

// A negative amount stops the writing with CampoInvalido, which carries the record type, the table
// field and the reason, so the message can point at the row.
TEST_F(Registros01a12Test, ValuesThatCannotBeWrittenStopNamingRecordAndField) {
    Declaracao({});
    Linha("jov_saida_sinief", {{"sig_unid_federacao", "SP"}, {"val_outras_sinief", "-725"}});
    try {
        Escreve();
        ADD_FAILURE();
    } catch (const entrega::CampoInvalido& e) {
        EXPECT_EQ(e.tipo, "09");
        EXPECT_EQ(e.campo, "val_outras_sinief");
        EXPECT_EQ(e.motivo, "valor negativo");
    }
}

}  // namespace
}  // namespace jov::test
