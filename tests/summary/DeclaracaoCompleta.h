/*
 * Fills one declaration with a record in every section the summary reads, and stores beside it
 * records that the summary must skip. It writes the register row, the generic tables of
 * activities, street types and people responsible, and then each section's table of the
 * registration. Skipped records are either flagged as deleted or keyed to another reference,
 * `outra`. Only fixture helpers are called, so a `FixtureResumo` test must have run `SetUp` first.
 */
#pragma once
// A typed declaration with every section of the summary filled, beside records of another
// declaration and flagged records that the summary must not show.

#include "FixtureResumo.h"

namespace jov::test {

// The call order matters only where a record must sit before another in its file, as the SP record
// before the ZT one in Quadro 08.
inline void PreencheDeclaracaoCompleta() {
    // This is another reference than `kReferencia` ("201201"), so records passed with it land in
    // the same tables under another declaration's key.
    const std::string outra = "201112";
    // `Registra` puts the registration, the reference and `sts_consolidada_jov` "N" ahead of these
    // fields and stores the row in the generic `jov` table. `cod_atividade` and `num_cpf_resp_jov`
    // here match the second row of their tables below, not the first.
    FixtureResumo::Registra({{"sts_baixa_jov", "N"},
                             {"sts_mudanca_cond_jov", "N"},
                             {"sts_retific_jov", "S"},
                             {"cod_cs_jov", "R"},
                             {"sts_movimento_jov", "S"},
                             {"dtc_enc_balanco_jov", "31122011"},
                             {"sts_modo", "D"},
                             {"cod_atividade", "4711302"},
                             {"nom_razsocial_contrb", "Comércio de Teste Ltda"},
                             {"cod_municipio", "00123"},
                             {"num_cpf_resp_jov", "12345678909"}});
    // Two activities whose codes differ only in the last digit, so the register's "4711302" must
    // select the second row and not the first.
    FixtureResumo::Generica("atividade_economica",
                            {{{"cod_atividade", "4711301"}, {"des_atividade", "Hipermercados"}},
                             {{"cod_atividade", "4711302"},
                              {"des_atividade", "Comércio varejista de mercadorias em geral"}}});
    // Type "1" is the street type named by the responsible person's `cod_tipo_logradouro` below;
    // type "2" is in no record.
    FixtureResumo::Generica("tipo_logradouro",
                            {{{"cod_tipo_logradouro", "1"}, {"des_tipo_logradouro", "RUA"}},
                             {{"cod_tipo_logradouro", "2"}, {"des_tipo_logradouro", "AVENIDA"}}});
    // The first person has another CPF and only a name. The second carries every address and
    // contact field and matches the register's `num_cpf_resp_jov`.
    FixtureResumo::Generica("responsavel_declaracao", {{{"num_cpf_resp_jov", "11111111111"},
                                                        {"nom_responsavel_jov", "Outro"}},
                                                       {{"num_cpf_resp_jov", "12345678909"},
                                                        {"nom_responsavel_jov", "Maria Contadora"},
                                                        {"num_crc_contab_jov", "1234567"},
                                                        {"sig_uf_crc_contador", "ZT"},
                                                        {"cod_tipo_logradouro", "1"},
                                                        {"des_logradouro_resp", "das Flores"},
                                                        {"des_num_lograd_resp", "100"},
                                                        {"des_bairro_resp", "Centro"},
                                                        {"cod_municipio", "00456"},
                                                        {"sig_unid_federacao", "ZT"},
                                                        {"num_cep_resp", "12345678"},
                                                        {"num_ddd_resp", "0123"},
                                                        {"num_telefone_resp", "33334444"},
                                                        {"num_ramal_resp", "12"}}});

    using F = FixtureResumo;
    // Quadro 08: SP stored before ZT, a flagged ZT and another declaration's SP.
    F::Declaracao("jov_entrada_sinief",
                  {{{"sig_unid_federacao", "ZT"}, {"val_contabil_sinief", "1"}}}, kReferencia,
                  true);
    // Both records go in one call so that SP is stored before ZT. The ZT record also holds a zero
    // `val_outras_sinief` and two substitution amounts, "10" and "5,1".
    F::Declaracao("jov_entrada_sinief", {{{"sig_unid_federacao", "SP"},
                                          {"val_contabil_sinief", "100"},
                                          {"val_basecalc_sinief", "50"},
                                          {"val_substrib_outros", "4,9"}},
                                         {{"sig_unid_federacao", "ZT"},
                                          {"val_contabil_sinief", "1234,5"},
                                          {"val_outras_sinief", "0"},
                                          {"val_substrib_petrol", "10"},
                                          {"val_substrib_outros", "5,1"}}});
    // The same UF as the SP record above but keyed to `outra`, so its contábil amount of 7 belongs
    // to another declaration.
    F::Declaracao("jov_entrada_sinief",
                  {{{"sig_unid_federacao", "SP"}, {"val_contabil_sinief", "7"}}}, outra);
    // Quadro 09.
    F::Declaracao("jov_saida_sinief", {{{"sig_unid_federacao", "AC"},
                                        {"val_contabil_ncontrb", "1"},
                                        {"val_basecalc_ncontrb", "1"}},
                                       {{"sig_unid_federacao", "ZT"},
                                        {"val_contabil_ncontrb", "2000"},
                                        {"val_contabil_contrb", "3000,25"},
                                        {"val_basecalc_contrb", "3000,25"},
                                        {"val_outras_sinief", "0"},
                                        {"val_subst_tributaria", "12,34"}}});
    // Quadros 10 and 11: lines in every block; line 3 of the home state with its four amounts
    // empty; a stored total line 99 and another declaration's line never shown.
    const auto linha = [](const char* lado, const char* origem, const char* numero, QString c,
                          QString b, QString i, QString o) {
        return CamposTeste{{"cod_entrada_saida", lado},
                           {"cod_detalhe_linha", origem},
                           {"cod_tipo_detalhe_linha", numero},
                           {"val_contabil", c},
                           {"val_base_calculo", b},
                           {"val_isentas_ntribut", i},
                           {"val_outras", o}};
    };
    F::Declaracao(
        "jov_entrada_saida",
        {linha("E", "0", "9", "50", "", "", "50"),
         linha("E", "0", "1", "1000", "800", "100", "100"), linha("E", "0", "3", "", "", "", ""),
         linha("E", "0", "99", "9", "9", "9", "9"), linha("E", "1", "2", "200", "200", "0", "0"),
         linha("E", "2", "1", "300", "0", "0", "300"),
         linha("S", "0", "1", "5000", "4000", "500", "500"),
         linha("S", "0", "6", "100", "100", "", ""), linha("S", "1", "7", "10", "", "", "10"),
         linha("S", "2", "1", "700", "", "700", ""), linha("S", "2", "4", "1", "", "", "1")});
    F::Declaracao("jov_entrada_saida", {linha("E", "0", "2", "1", "1", "1", "1")}, outra);
    // Detail of the "Outras" lines: two UFs on one item of the entries.
    const auto detalhe = [](const char* lado, const char* local, const char* item, QString b,
                            QString i, QString o) {
        // `cod_localidade` holds either a UF ("SP", "RJ") or a number ("0", "2"), so one table
        // mixes both kinds of location.
        return CamposTeste{{"cod_entrada_saida", lado},      {"cod_localidade", local},
                           {"cod_tipo_detalhe_linha", item}, {"val_base_calculo", b},
                           {"val_isentas_ntribut", i},       {"val_outras", o}};
    };
    // SP and RJ share item 6 of the entries, with 20 and 30 in `val_outras`. The exit's 1000000 is
    // the largest amount in this table.
    F::Declaracao("jov_detalhe_val_dedutiveis_dig",
                  {detalhe("E", "SP", "6", "", "", "20"), detalhe("E", "0", "1", "10", "5", ""),
                   detalhe("E", "RJ", "6", "", "", "30"), detalhe("E", "2", "5", "", "", "7"),
                   detalhe("S", "0", "7", "", "", "1000000")});
    // Quadro 12: both natures, and a stored total record that is not shown.
    const auto estoque = [](const char* natureza, const char* tipo, QString t, QString i, QString o,
                            QString total) {
        // Each call builds one stock record. `val_total` is passed as its own string and is not
        // computed from the three amounts.
        return CamposTeste{{"sts_natureza", natureza}, {"cod_tipo_estoque", tipo},
                           {"val_tributada_estoq", t}, {"val_isenta_estoque", i},
                           {"val_outras_estoque", o},  {"val_total", total}};
    };
    F::Declaracao(
        "jov_estoque",
        {estoque("F", "7", "10", "10", "10", "30"), estoque("I", "5", "50", "", "", "50"),
         estoque("I", "1", "1000", "200", "0", "1200"), estoque("I", "99", "1", "1", "1", "3"),
         estoque("F", "1", "900", "100", "", "1000")});
    // Quadro 13: the entries' stored total differs from the sum of their parts.
    F::Declaracao("jov_val_dedutiveis", {{{"cod_entrada_saida", "E"},
                                          {"val_compra_ativo", "100"},
                                          {"val_aquisicao_mat", "50"},
                                          {"val_total", "200"}},
                                         {{"cod_entrada_saida", "S"},
                                          {"val_compra_ativo", "0"},
                                          {"val_aquisicao_mat", "0"},
                                          {"val_transf_ativo", "0"},
                                          {"val_transf_material", "0"},
                                          {"val_remessa_simbl", "10"},
                                          {"val_outras_operacoes", "5"},
                                          {"val_total", "15"}}});
    // The amounts are consistent: debits 1000+0=1000, credits 800+34,56+100=934,56, and
    // 1000−934,56 gives the 65,44 in both `val_saldo_dev` and `val_imposto_recolher`.
    F::Declaracao("jov_apuracao", {{{"val_saida_tributada", "1000"},
                                    {"val_difer_aliquota", "0"},
                                    {"val_total_deb", "1000"},
                                    {"val_entrada_tributada", "800"},
                                    {"val_outros_creditos", "34,56"},
                                    {"val_saldo_cred_anter", "100"},
                                    {"val_total_cred", "934,56"},
                                    {"val_saldo_dev", "65,44"},
                                    {"val_imposto_recolher", "65,44"}}});
    // `val_imposto_recolhid` repeats the 65,44 to be paid from `jov_apuracao`.
    F::Declaracao("jov_icms", {{{"val_subst_antecip", "10"},
                                {"val_import_industr", "20"},
                                {"val_imposto_recolhid", "65,44"}}});
    // One record with five credit amounts, none of which is zero.
    F::Declaracao("jov_credito_fiscal_diversos", {{{"val_saldo_exp_ant", "100"},
                                                   {"val_cred_exp_direta", "50"},
                                                   {"val_cred_pgto_icms", "30"},
                                                   {"val_cred_diferimento_div", "5"},
                                                   {"val_cred_transferido_div", "2"}}});
    // A zero quantity stands beside "9999999999,99", the widest amount in the fixture.
    F::Declaracao("jov_informacoes_comp", {{{"val_compra_ativo_7", "1"},
                                            {"val_compra_uso_12", "2"},
                                            {"qtd_empreg_contrb", "1500"},
                                            {"qtd_energia_consum", "0"},
                                            {"val_confins_recolhid", "9999999999,99"},
                                            {"val_imposto_recolher", "1"}}});
    // CS-JOV: three municipalities of the entries (one code in no row of the list), one exit.
    const auto anexo = [](const char* lado, const char* municipio, QString b, QString i,
                          QString o) {
        // Every annex record carries the registration `123456789`, the same as `kInscricao`. Only
        // the side, the municipality and the three amounts vary.
        return CamposTeste{{"cod_entrada_saida", lado},  {"num_inscricao_estad", "123456789"},
                           {"cod_municipio", municipio}, {"val_basecalc_anexo", b},
                           {"val_isenta_anexo", i},      {"val_outras_anexo", o}};
    };
    // The "00123" code has leading zeros while the others do not. "456" appears in the fixture's
    // list under both ZT and SP. "999" is in no row of that list.
    F::Declaracao("jov_anexo",
                  {anexo("E", "00123", "100", "", "1"), anexo("S", "456", "50", "", ""),
                   anexo("E", "789", "2", "3", ""), anexo("E", "999", "0", "", "")});
}

}  // namespace jov::test
