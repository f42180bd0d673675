// Records 13 to 22, 30 and 31 against lines written out by hand.

#include <QFile>

#include "EntregaTeste.h"
#include "declfile/ErroEntrega.h"
#include "delivery/RegistrosDeclaracao.h"

namespace jov::test {
namespace {

// The same head as in the test of records 01 to 12: type, 2012, 03 and kInscricaoA.
std::string H(const std::string& tipo) {
    return tipo + "2012" + "03" + kInscricaoA;
}

// The state is a member so that tests can read usoConsumo17 after Escreve. It is the value records
// 17 and 18 share.
class Registros13a31Test : public EntregaTeste {
  protected:
    // Only the schedule flag is set before each write. Anything else the writer put in estado
    // stays there for the next call in the same test.
    std::string Escreve(bool anexo = false) {
        entrega::SaidaArquivo saida(ConstantesTeste());
        estado.anexo = anexo;
        entrega::EscreveRegistros13a31(saida, {kInscricaoA, "201203", "N"}, kCPF, estado);
        return saida.Texto();
    }
    entrega::EstadoDeclaracao estado;
};

// With no rows in any table, not even the always-present schedule totals appear, because the flag
// is off. The use amount stays an empty string.
TEST_F(Registros13a31Test, EmptyTablesWriteNothingAndNoSchedule) {
    EXPECT_EQ(Escreve(), "");
    EXPECT_EQ(estado.usoConsumo17, "");
}

// An E row gives record 13, with 1 becoming 100 in its first column and in its total. The S row
// gives only val_total and writes nothing. val_estorno_debito fills the sixth column of 14. The
// jov_icms row writes record 16 with all columns zero, so val_imposto_recolhid is not one of its
// columns. qtd_empreg_contrb 12 fills the first six columns of 17.
TEST_F(Registros13a31Test, Records13To17FollowTheirGivenSets) {
    Linha("jov_val_dedutiveis",
          {{"cod_entrada_saida", "E"}, {"val_compra_ativo", "1"}, {"val_total", "1"}});
    Linha("jov_val_dedutiveis", {{"cod_entrada_saida", "S"}, {"val_total", "5"}});
    Linha("jov_apuracao", {{"val_estorno_debito", "3"}});
    Linha("jov_icms", {{"val_imposto_recolhid", "4"}});
    Linha("jov_informacoes_comp", {{"qtd_empreg_contrb", "12"}});
    const std::string texto = Escreve();
    EXPECT_EQ(Linhas(texto, "13"), std::vector{L(H("13") + "E" + V("100") + kZero + kZero + kZero +
                                                 kZero + kZero + V("100"))});
    EXPECT_EQ(Linhas(texto, "14"),
              std::vector{L(H("14") + kZero + kZero + kZero + kZero + kZero + V("300") + kZero)});
    EXPECT_TRUE(Linhas(texto, "15").empty());
    EXPECT_EQ(Linhas(texto, "16"),
              std::vector{L(H("16") + kZero + kZero + kZero + kZero + kZero + kZero)});
    EXPECT_EQ(Linhas(texto, "17"), std::vector{L(H("17") + D("12", 6) + D("0", 7) + D("0", 11) +
                                                 kZero + kZero + kZero + kZero + kZero)});
    EXPECT_TRUE(Linhas(texto, "18").empty());
}

// jov_apuracao feeds record 14 and record 15 with different fields. val_deducoes and
// val_difer_aliquota leave 14 empty and fill 15's first column (100) and seventh column (700). In
// 16 and 20 each field likewise lands in its own column. Neither 18 nor 19 is written, since the
// credit row has none of their fields.
TEST_F(Registros13a31Test, Records15To20KeepTheirColumnsInOrder) {
    Linha("jov_apuracao", {{"val_deducoes", "1"}, {"val_difer_aliquota", "7"}});
    Linha("jov_icms",
          {{"val_subst_antecip", "1"}, {"val_diferimento", "5"}, {"val_imposto_recolhid", "9"}});
    Linha("jov_credito_fiscal_diversos",
          {{"val_cred_outros_motivos_div", "1"}, {"val_cred_transferido_div", "6"}});
    const std::string texto = Escreve();
    EXPECT_TRUE(Linhas(texto, "14").empty());
    EXPECT_EQ(Linhas(texto, "15"), std::vector{L(H("15") + V("100") + kZero + kZero + kZero +
                                                 kZero + kZero + V("700"))});
    EXPECT_EQ(Linhas(texto, "16"),
              std::vector{L(H("16") + V("100") + kZero + kZero + kZero + V("500") + kZero)});
    EXPECT_TRUE(Linhas(texto, "18").empty());
    EXPECT_TRUE(Linhas(texto, "19").empty());
    EXPECT_EQ(Linhas(texto, "20"),
              std::vector{L(H("20") + V("100") + kZero + kZero + kZero + kZero + V("600"))});
}

// With only val_compra_uso_17 given, record 17 is not written and the amount "2" is kept in the
// state. It then opens record 18 as 200, followed by six zero columns. The credit row of 201202
// belongs to another month and is ignored.
TEST_F(Registros13a31Test, Record18CarriesTheUseAmountWithOrWithoutACreditRow) {
    // Only val_compra_uso_17: no record 17, its amount in record 18 with six "0".
    Linha("jov_informacoes_comp", {{"val_compra_uso_17", "2"}});
    Linha("jov_credito_fiscal_diversos",
          {{"dtr_referencia_jov", "201202"}, {"val_saldo_exp_ant", "9"}});
    std::string texto = Escreve();
    EXPECT_TRUE(Linhas(texto, "17").empty());
    EXPECT_EQ(estado.usoConsumo17, "2");
    EXPECT_EQ(Linhas(texto, "18"),
              std::vector{L(H("18") + V("200") + kZero + kZero + kZero + kZero + kZero + kZero)});
    EXPECT_TRUE(Linhas(texto, "19").empty());

    // With the declaration's credit row: its fields, and records 19 and 20 by their own sets.
    Linha("jov_credito_fiscal_diversos",
          {{"val_saldo_exp_ant", "5"}, {"val_cred_importacao", "6"}});
    // A credit row of the declaration's month now adds val_saldo_exp_ant 5 as 500 in the second
    // column of 18. val_cred_importacao 6 goes to the first column of 19, and record 20 stays
    // empty.
    texto = Escreve();
    EXPECT_EQ(Linhas(texto, "18"), std::vector{L(H("18") + V("200") + V("500") + kZero + kZero +
                                                 kZero + kZero + kZero)});
    EXPECT_EQ(Linhas(texto, "19"),
              std::vector{L(H("19") + V("600") + kZero + kZero + kZero + kZero + kZero + kZero)});
    EXPECT_TRUE(Linhas(texto, "20").empty());
}

// The energy quantity 1500 fills the seven columns of record 17. With no use amount and a credit
// row only from another month, record 18 is not written.
TEST_F(Registros13a31Test, NoCreditRowAndNoUseAmountGiveNoRecord18) {
    Linha("jov_informacoes_comp", {{"qtd_energia_consum", "1500"}});
    Linha("jov_credito_fiscal_diversos",
          {{"dtr_referencia_jov", "201202"}, {"val_saldo_exp_ant", "9"}});
    const std::string texto = Escreve();
    EXPECT_EQ(Linhas(texto, "17"), std::vector{L(H("17") + D("0", 6) + D("1500", 7) + D("0", 11) +
                                                 kZero + kZero + kZero + kZero + kZero)});
    EXPECT_TRUE(Linhas(texto, "18").empty());
}

// The expected lines show the layout. The name fills exactly 35 columns. The street type "R" is
// right-aligned in 3 columns. The DDD "011" takes 4 columns. The extension "12345" is cut to its
// first four columns "1234". The municipality "123" is right-aligned in 5 columns.
TEST_F(Registros13a31Test, Records21And22OfThePersonFound) {
    Pessoa({{"nom_responsavel_jov", "MARIA DA SILVA SAURO PEREIRA GOMESX"},  // 35 characters
            {"sig_uf_crc_contador", "SP"},
            {"cod_tipo_logradouro", "R"},
            {"des_logradouro_resp", "RUA DAS FLORES"},
            {"sig_unid_federacao", "ZT"},
            {"des_bairro_resp", "CENTRO"},
            {"des_num_lograd_resp", "123"},
            {"num_ddd_resp", "011"},
            {"num_telefone_resp", "12345678"},
            {"num_ramal_resp", "12345"},
            {"num_cep_resp", "12345678"},
            {"cod_municipio", "123"}});
    const std::string texto = Escreve();
    EXPECT_EQ(Linhas(texto, "21"),
              std::vector{L(H("21") + E("", 7) + "SP" + "MARIA DA SILVA SAURO PEREIRA GOMESX" +
                            "  R" + E("RUA DAS FLORES", 30) + "ZT")});
    EXPECT_EQ(Linhas(texto, "22"), std::vector{L(H("22") + E("CENTRO", 16) + D("123", 9) + "011 " +
                                                 "12345678" + "1234" + "12345678" + "  123")});
}

// Schedule lines appear only when the flag is on. Each row puts its municipality right-aligned in
// 5 columns, and the row with no values writes nothing. The E total 99994 adds 150 + 200 = 350
// base and 100 exempt. The S total 99994 is written with zeros even though there is no S row.
TEST_F(Registros13a31Test, ScheduleRowsAndTotalsOnlyWithTheFlag) {
    Linha("jov_anexo",
          {{"cod_entrada_saida", "E"}, {"cod_municipio", "1"}, {"val_basecalc_anexo", "1,5"}});
    Linha("jov_anexo",
          {{"cod_entrada_saida", "E"}, {"cod_municipio", "22"}, {"val_basecalc_anexo", "2"}});
    Linha("jov_anexo",
          {{"cod_entrada_saida", "E"}, {"cod_municipio", "333"}, {"val_isenta_anexo", "1"}});
    Linha("jov_anexo", {{"cod_entrada_saida", "E"}, {"cod_municipio", "444"}});  // nothing given
    EXPECT_TRUE(Linhas(Escreve(false), "30").empty());
    const std::string texto = Escreve(true);
    EXPECT_EQ(Linhas(texto, "30"), (std::vector{
                                       L(H("30") + "E" + "    1" + V("150") + kZero + kZero),
                                       L(H("30") + "E" + "   22" + V("200") + kZero + kZero),
                                       L(H("30") + "E" + "  333" + kZero + V("100") + kZero),
                                       L(H("30") + "E" + "99994" + V("350") + V("100") + V("000")),
                                   }));
    EXPECT_EQ(Linhas(texto, "31"),
              std::vector{L(H("31") + "S" + "99994" + V("000") + V("000") + V("000"))});
}

// With the flag on and an empty table, both totals are still written with every column zero.
TEST_F(Registros13a31Test, AnEmptyScheduleStillHasBothTotals) {
    const std::string texto = Escreve(true);
    EXPECT_EQ(Linhas(texto, "30"),
              std::vector{L(H("30") + "E" + "99994" + V("000") + V("000") + V("000"))});
    EXPECT_EQ(Linhas(texto, "31"),
              std::vector{L(H("31") + "S" + "99994" + V("000") + V("000") + V("000"))});
}

// Each case puts rows into one table, expects CampoInvalido with its record type and field, and
// then empties the table for the next case.
TEST_F(Registros13a31Test, WhatCannotBeWrittenStopsNamingRecordAndField) {
    const struct {
        const char* tabela;
        std::vector<std::pair<std::string, std::string>> campos;
        std::string tipo, campo;
    } casos[] = {
        // A schedule total of 13 digits.
        {"jov_anexo",
         {{"cod_entrada_saida", "S"},
          {"cod_municipio", "1"},
          {"val_outras_anexo", "9999999999,99"}},
         "31",
         "val_outras_anexo"},
        {"jov_icms", {{"val_diferimento", "1.2.3,4,5"}}, "16", "val_diferimento"},
    };
    for (const auto& c : casos) {
        Linha(c.tabela, c.campos);
        // One row of 9999999999,99 is 999999999999 cents, which is 12 digits. Two such rows make a
        // total of 1999999999998, which is 13 digits, so the row is added twice and only the
        // record 31 total fails.
        if (c.tipo == "31") Linha(c.tabela, c.campos);
        try {
            Escreve(true);
            ADD_FAILURE() << c.tipo;
        } catch (const entrega::CampoInvalido& e) {
            EXPECT_EQ(e.tipo, c.tipo);
            EXPECT_EQ(e.campo, c.campo);
        }
        // Removes the case's table file and creates the registration's tables again, so the rows
        // of this case are gone before the next one.
        QFile::remove(DaInscricao(c.tabela));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasInscricao(cursor, QString::fromStdString(kInscricaoA));
    }
    // A street longer than its 30 columns, as a restored table may hold.
    Pessoa({{"des_logradouro_resp", std::string(31, 'R')}});
    // A street of 31 characters is one more than record 21's 30 columns, so the failure names the
    // field and the reason.
    try {
        Escreve();
        ADD_FAILURE();
    } catch (const entrega::CampoInvalido& e) {
        EXPECT_EQ(e.tipo, "21");
        EXPECT_EQ(e.campo, "des_logradouro_resp");
        EXPECT_EQ(e.motivo, "texto maior que 30 colunas");
    }
}

// Without the jov_icms file the writing stops with ErroEntrega. The text holds the registration
// and the file name joined by a backslash.
TEST_F(Registros13a31Test, AMissingTableIsReported) {
    QFile::remove(DaInscricao("jov_icms"));
    try {
        Escreve();
        ADD_FAILURE();
    } catch (const entrega::ErroEntrega& e) {
        EXPECT_EQ(e.texto(), "Tabela não encontrada: 123456789\\jov_icms.vlm");
    }
}

}  // namespace
}  // namespace jov::test
