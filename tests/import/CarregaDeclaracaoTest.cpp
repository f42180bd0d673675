// The record loader: every field of every record type of one declaration, read from small files
// of both layouts written column by column, and the lines that refuse a declaration.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "LinhasTeste.h"
#include "core/platform/Texto.h"
#include "declfile/LeiautesRegistro.h"
#include "import/CarregaDeclaracao.h"
#include "import/LeituraDeclaracoes.h"

namespace jov::test {
namespace {

using importacao::CamposLidos;
using importacao::DeclaracaoLida;
using importacao::kImportacaoAnterior;
using importacao::kImportacaoAtual;
using importacao::LadoImportacao;
using importacao::LeituraDeclaracoes;
using importacao::RecusaDeclaracao;
using Esperado = std::map<std::string, std::string>;

// An amount field of 12 columns holding the given digits.
std::string V12(const std::string& digitos) {
    // Right-aligns digits in 12 columns, e.g. "100" becomes nine blanks then "100"; callers pass
    // at most 12 digits, and "999999999999" fills the field with no padding.
    return std::string(12 - digitos.size(), ' ') + digitos;
}

// A std::map sorts the fields by name, so comparisons ignore the order the loader produced them
// in, and the whole-map equality used below fails on any missing or extra field.
Esperado Mapa(const CamposLidos& campos) {
    return Esperado(campos.begin(), campos.end());
}

class CarregaDeclaracaoTest : public ::testing::Test {
  protected:
    // Every declaration of a file, read in order; a refused one as its line and reason.
    struct Lida {
        // Set only when Carrega returns; a refusal leaves it empty and fills linha and motivo,
        // which stay 0 and empty for an accepted declaration.
        std::optional<DeclaracaoLida> declaracao;
        int64_t linha = 0;
        QString motivo;
    };
    // Writes the lines joined by fim into one file in the temporary folder, then loads each
    // declaration in turn; cpf is passed to Carrega and ends up as num_cpf_resp_jov of record 01.
    std::vector<Lida> Le(const std::vector<std::string>& linhas,
                         const LadoImportacao& lado = kImportacaoAtual,
                         const std::string& cpf = "12345678909", const char* fim = "\r\n") {
        LeituraDeclaracoes leitura(GravaArquivo(pasta_.filePath("ajov.txt"), Texto(linhas, fim)),
                                   lado);
        std::vector<Lida> lidas;
        while (leitura.ProximaDeclaracao()) {
            Lida l;
            try {
                // A refusal is caught per declaration, so the loop goes on to the next one; the
                // refused-line test relies on the declaration after a bad one still loading.
                l.declaracao = leitura.Carrega(cpf);
            } catch (const RecusaDeclaracao& e) {
                l.linha = e.linha();
                l.motivo = e.motivo();
            }
            lidas.push_back(std::move(l));
        }
        return lidas;
    }
    // Expects exactly one declaration and expects it to be accepted; on failure it returns an
    // empty DeclaracaoLida, so the following expectations fail rather than reading past an empty
    // vector.
    DeclaracaoLida Uma(const std::vector<std::string>& linhas,
                       const LadoImportacao& lado = kImportacaoAtual) {
        auto lidas = Le(linhas, lado);
        EXPECT_EQ(lidas.size(), 1u);
        if (lidas.empty()) return {};
        EXPECT_TRUE(lidas[0].declaracao) << lidas[0].motivo.toStdString();
        // value_or keeps the empty default when the declaration was refused.
        return lidas[0].declaracao.value_or(DeclaracaoLida{});
    }
    // The records of one table in the order the loader appended them, each as a sorted map.
    static std::vector<Esperado> DaTabela(const DeclaracaoLida& d, const std::string& tabela) {
        std::vector<Esperado> v;
        for (const auto& r : d.registros)
            if (r.tabela == tabela) v.push_back(Mapa(r.campos));
        return v;
    }

    // Every call of Le writes the same file name here, so each call replaces the text of the
    // previous one.
    QTemporaryDir pasta_;
};

std::string L(const std::string& tipo, const std::string& inscricao = kInscA) {
    return Cabeca(tipo, "2012", "03", inscricao);
}
Linha LL(const std::string& tipo, const std::string& inscricao = kInscA) {
    return Cabeca(tipo, "2012", "03", inscricao);
}

TEST_F(CarregaDeclaracaoTest, Record01FillsTheRegisterRecord) {
    const std::string r01 = LL("01")
                                .em(18, "S")
                                .em(19, "N")
                                .em(20, "S")
                                .em(21, "N")
                                .em(22, "31122011")
                                .em(30, "  EMPRESA TESTE LTDA")
                                .em(80, "01234")
                                .em(85, "  47113")
                                .em(92, "00")
                                .em(94, "S")
                                .em(96, "ABCDEFG")
                                .em(103, "LOGIN");
    const DeclaracaoLida d = Uma({Cabecalho(), r01, Trailer()});
    EXPECT_EQ(d.inscricao, "012345663");
    EXPECT_EQ(d.referencia, "201203");
    EXPECT_EQ(d.consolidada, "S");
    EXPECT_EQ(d.linha01, 2);
    // Column 30's leading blanks are trimmed, "01234" is stored as the number "1234", and the cpf
    // comes from Le rather than the line; the texts at columns 92, 96 and 103 are absent from the
    // map, which is compared whole, so they are not stored.
    EXPECT_EQ(Mapa(d.registro), (Esperado{{"num_inscricao_estad", "012345663"},
                                          {"dtr_referencia_jov", "201203"},
                                          {"sts_consolidada_jov", "S"},
                                          {"sts_baixa_jov", "N"},
                                          {"sts_mudanca_cond_jov", "N"},
                                          {"sts_retific_jov", "S"},
                                          {"cod_cs_jov", "I"},
                                          {"sts_movimento_jov", "S"},
                                          {"dtc_enc_balanco_jov", "31122011"},
                                          {"sts_modo", "I"},
                                          {"nom_razsocial_contrb", "EMPRESA TESTE LTDA"},
                                          {"cod_municipio", "1234"},
                                          {"cod_atividade", "47113"},
                                          {"num_cpf_resp_jov", "12345678909"}}));
    // Record 01 fills d.registro only and adds nothing to the table records.
    EXPECT_TRUE(d.registros.empty());

    // Column 20 other than "S": no supplementary schedule to import.
    const DeclaracaoLida n = Uma({Cabecalho(), LL("01").em(20, "N").em(94, "N"), Trailer()});
    // With columns 20 and 94 both "N", cod_cs_jov reads "N" instead of the "I" above.
    EXPECT_EQ(*importacao::Valor(n.registro, "cod_cs_jov"), "N");
}

TEST_F(CarregaDeclaracaoTest, Records08To12KeepEveryLineButTheFilesTotals) {
    // Amounts are cents: V12("12345") is stored as "123,45", V12("100") as "1", V12("7") as
    // "0,07", with trailing zeros of the fraction dropped and a blank field as "0".
    const DeclaracaoLida d = Uma({
        Cabecalho(),
        Registro01(kInscA),
        LL("08")
            .em(18, "SP")
            .em(20, V12("12345"))
            .em(32, V12("100"))
            .em(44, "")
            .em(56, V12("7"))
            .em(68, V12("999999999999")),
        LL("08").em(18, "ZZ").em(20, V12("12345")),
        LL("09")
            .em(18, "RJ")
            .em(20, V12("1"))
            .em(32, V12("20"))
            .em(44, V12("300"))
            .em(56, V12("4000"))
            .em(68, V12("50000"))
            .em(80, V12("600000")),
        LL("09").em(18, "ZZ"),
        LL("10")
            .em(18, "E")
            .em(19, "1")
            .em(20, "09")
            .em(22, V12("110"))
            .em(34, V12("220"))
            .em(46, V12("330"))
            .em(58, V12("440")),
        LL("10").em(18, "E").em(19, "9").em(20, "01").em(22, V12("1")),
        LL("11").em(18, "S").em(19, "0").em(20, "99").em(22, V12("1")),
        LL("11").em(18, "S").em(19, "2").em(20, "04").em(58, V12("5")),
        LL("12")
            .em(18, "I")
            .em(19, "01")
            .em(21, V12("1000"))
            .em(33, V12("2000"))
            .em(45, V12("3000"))
            .em(57, V12("6000")),
        LL("12").em(18, "F").em(19, "99").em(57, V12("6000")),
        Trailer(),
    });
    // Each of the "ZZ" lines of records 08 and 09 is dropped, leaving one record per table.
    EXPECT_EQ(DaTabela(d, "jov_entrada_sinief"),
              (std::vector<Esperado>{{{"sig_unid_federacao", "SP"},
                                      {"val_contabil_sinief", "123,45"},
                                      {"val_basecalc_sinief", "1"},
                                      {"val_outras_sinief", "0"},
                                      {"val_substrib_petrol", "0,07"},
                                      {"val_substrib_outros", "9999999999,99"}}}));
    EXPECT_EQ(DaTabela(d, "jov_saida_sinief"),
              (std::vector<Esperado>{{{"sig_unid_federacao", "RJ"},
                                      {"val_contabil_ncontrb", "0,01"},
                                      {"val_contabil_contrb", "0,2"},
                                      {"val_basecalc_ncontrb", "3"},
                                      {"val_basecalc_contrb", "40"},
                                      {"val_outras_sinief", "500"},
                                      {"val_subst_tributaria", "6000"}}}));
    // The two lines kept are "E" origin 1 item 09 and "S" origin 2 item 04; the record 10 line
    // with origin 9 and the record 11 line with item 99 give no record, and their codes are stored
    // without leading zeros.
    EXPECT_EQ(DaTabela(d, "jov_entrada_saida"),
              (std::vector<Esperado>{{{"cod_entrada_saida", "E"},
                                      {"cod_detalhe_linha", "1"},
                                      {"cod_tipo_detalhe_linha", "9"},
                                      {"val_contabil", "1,1"},
                                      {"val_base_calculo", "2,2"},
                                      {"val_isentas_ntribut", "3,3"},
                                      {"val_outras", "4,4"}},
                                     {{"cod_entrada_saida", "S"},
                                      {"cod_detalhe_linha", "2"},
                                      {"cod_tipo_detalhe_linha", "4"},
                                      {"val_contabil", "0"},
                                      {"val_base_calculo", "0"},
                                      {"val_isentas_ntribut", "0"},
                                      {"val_outras", "0,05"}}}));
    // Record 12 keeps both lines, including the one with type 99; "01" is stored as "1" and
    // V12("1000") as "10".
    EXPECT_EQ(DaTabela(d, "jov_estoque"), (std::vector<Esperado>{{{"cod_tipo_estoque", "1"},
                                                                  {"sts_natureza", "I"},
                                                                  {"val_tributada_estoq", "10"},
                                                                  {"val_isenta_estoque", "20"},
                                                                  {"val_outras_estoque", "30"},
                                                                  {"val_total", "60"}},
                                                                 {{"cod_tipo_estoque", "99"},
                                                                  {"sts_natureza", "F"},
                                                                  {"val_tributada_estoq", "0"},
                                                                  {"val_isenta_estoque", "0"},
                                                                  {"val_outras_estoque", "0"},
                                                                  {"val_total", "60"}}}));
}

// Seven amounts of 12 columns from a first column, holding 1, 2, ... 7 cents times a factor.
Linha Sete(Linha l, int coluna, int fator) {
    // Field i starts at coluna + 12*i and holds (i+1)*fator cents, e.g. fator 150 gives 150, 300,
    // ... 1050.
    for (int i = 0; i < 7; ++i) l.em(coluna + 12 * i, V12(std::to_string((i + 1) * fator)));
    return l;
}
// The stored texts of those amounts for the given field names.
Esperado Campos7(std::initializer_list<const char*> nomes, int fator) {
    // Builds the same texts the loader is expected to store, so the tests can name fields and
    // reuse the factor without writing each amount out.
    Esperado e;
    int i = 1;
    for (const char* n : nomes) {
        // c is in cents: the integer part, then a comma and the tenths only when cents remain,
        // then the hundredths only when nonzero; c=150 gives "1,5", c=300 gives "3", c=5 gives
        // "0,05".
        const int c = i++ * fator;
        e[n] = std::to_string(c / 100) + (c % 100 ? "," + std::to_string(c % 100 / 10) +
                                                        (c % 10 ? std::to_string(c % 10) : "")
                                                  : "");
    }
    return e;
}

TEST_F(CarregaDeclaracaoTest, Records13To20AppendAndCompleteTheirTables) {
    const DeclaracaoLida d = Uma({
        Cabecalho(),
        Registro01(kInscA),
        Sete(LL("13").em(18, "E"), 19, 100),
        Sete(LL("14"), 18, 1000),
        Sete(LL("15"), 18, 10000),
        Sete(LL("16"), 18, 150),  // columns 78-89 hold a value that is not read
        LL("17")
            .em(18, "    12")
            .em(24, "0004500")
            .em(31, "99999999999")
            .em(42, V12("1"))
            .em(54, V12("2"))
            .em(66, V12("3"))
            .em(78, V12("4"))
            .em(90, V12("5")),
        Sete(LL("18"), 18, 200),
        Sete(LL("19"), 18, 300),
        Sete(LL("20"), 18, 400),
        Trailer(),
    });
    // Record 13 starts at column 19 after its one-column side code, so the seven amounts at fator
    // 100 read as "1" to "7".
    Esperado e13 =
        Campos7({"val_compra_ativo", "val_aquisicao_mat", "val_transf_ativo", "val_transf_material",
                 "val_remessa_simbl", "val_outras_operacoes", "val_total"},
                100);
    e13["cod_entrada_saida"] = "E";
    EXPECT_EQ(DaTabela(d, "jov_val_dedutiveis"), std::vector<Esperado>{e13});
    EXPECT_EQ(e13["val_total"], "7") << "the helper itself";

    // Record 14 appends a jov_apuracao record and record 15 completes that same record, so one map
    // holds both groups of seven.
    Esperado apuracao = Campos7({"val_saida_tributada", "val_outros_debitos", "val_estorno_credito",
                                 "val_entrada_tributada", "val_outros_creditos",
                                 "val_estorno_debito", "val_saldo_cred_anter"},
                                1000);
    // The two groups share no field name, so merge moves every key and the expected record has
    // fourteen fields.
    apuracao.merge(
        Campos7({"val_deducoes", "val_imposto_recolher", "val_total_deb", "val_total_cred",
                 "val_saldo_dev", "val_saldo_cred_seguinte", "val_difer_aliquota"},
                10000));
    EXPECT_EQ(DaTabela(d, "jov_apuracao"), std::vector<Esperado>{apuracao});

    // Only the first five amounts of record 16 are stored: 150, 300, 450, 600 and 750 cents.
    EXPECT_EQ(DaTabela(d, "jov_icms"), (std::vector<Esperado>{{{"val_subst_antecip", "1,5"},
                                                               {"val_subst_retencao", "3"},
                                                               {"val_import_industr", "4,5"},
                                                               {"val_import_imobiliz", "6"},
                                                               {"val_diferimento", "7,5"}}}));
    // "    12" and "0004500" are stored as "12" and "4500"; val_compra_uso_17 holds record 18's
    // first amount, "2", rather than record 17's own "0,05".
    EXPECT_EQ(DaTabela(d, "jov_informacoes_comp"),
              (std::vector<Esperado>{{{"qtd_empreg_contrb", "12"},
                                      {"qtd_energia_consum", "4500"},
                                      {"val_confins_recolhid", "0"},
                                      {"val_compra_ativo_7", "0,01"},
                                      {"val_compra_ativo_12", "0,02"},
                                      {"val_compra_ativo_17", "0,03"},
                                      {"val_compra_uso_7", "0,04"},
                                      {"val_compra_uso_12", "0,05"},
                                      {"val_compra_uso_17", "2"}}}));
    // The first amount of record 18 goes to jov_informacoes_comp, not here, so "ignorado" takes
    // its place in the sequence to keep the factors aligned and is then erased.
    Esperado credito =
        Campos7({"ignorado", "val_saldo_exp_ant", "val_cred_exp_direta", "val_cred_exp_indireta",
                 "val_cred_pgto_icms", "val_transferencia", "val_cred_terceiros"},
                200);
    credito.erase("ignorado");
    credito.merge(
        Campos7({"val_cred_importacao", "val_cred_denuncia_exp", "val_cred_autuacao_fiscal",
                 "val_saldo_ant_div", "val_cred_diferimento_div", "val_cred_isencao_div",
                 "val_cred_reducao_base_div"},
                300));
    credito.merge(Campos7(
        {"val_cred_outros_motivos_div", "val_cred_pagto_icms_div", "val_cred_importacao_div",
         "val_cred_denuncia_esp_div", "val_cred_autuacao_fiscal_div", "val_cred_transferido_div"},
        400));
    // Records 18, 19 and 20 make one credit record: 18 appends it, and 19 and 20 complete it.
    EXPECT_EQ(DaTabela(d, "jov_credito_fiscal_diversos"), std::vector<Esperado>{credito});
}

TEST_F(CarregaDeclaracaoTest, CompletingRecordsWithoutTheirFirstAppendTheirOwn) {
    const DeclaracaoLida d = Uma({
        Cabecalho(),
        Registro01(kInscA),
        LL("15").em(18, V12("100")),
        LL("19").em(18, V12("200")),
        LL("20").em(18, V12("300")),
        LL("18").em(18, V12("400")).em(30, V12("500")),
        LL("18").em(30, V12("600")),
        Trailer(),
    });
    // Record 15 with no record 14 before it appends its own record instead of completing one.
    const auto apuracao = DaTabela(d, "jov_apuracao");
    ASSERT_EQ(apuracao.size(), 1u);
    EXPECT_EQ(apuracao[0].size(), 7u) << "only record 15's fields";
    EXPECT_EQ(apuracao[0].at("val_deducoes"), "1");
    EXPECT_EQ(apuracao[0].count("val_saida_tributada"), 0u);

    const auto credito = DaTabela(d, "jov_credito_fiscal_diversos");
    ASSERT_EQ(credito.size(), 3u) << "19 appends, 20 completes, each 18 appends";
    EXPECT_EQ(credito[0].size(), 13u);
    EXPECT_EQ(credito[0].at("val_cred_importacao"), "2");
    EXPECT_EQ(credito[0].at("val_cred_outros_motivos_div"), "3");
    EXPECT_EQ(credito[1].at("val_saldo_exp_ant"), "5");
    EXPECT_EQ(credito[2].at("val_saldo_exp_ant"), "6");

    const auto info = DaTabela(d, "jov_informacoes_comp");
    ASSERT_EQ(info.size(), 1u) << "the second record 18 completes the same record";
    // The second record 18 has a blank column 18, so it overwrites the "4" of the first with "0"
    // in the same record.
    EXPECT_EQ(info[0], (Esperado{{"val_compra_uso_17", "0"}}));
}

TEST_F(CarregaDeclaracaoTest, Records21And22And30And31) {
    const DeclaracaoLida d = Uma({
        Cabecalho(),
        Registro01(kInscA),
        LL("21")
            .em(18, "  12345")
            .em(25, "SP")
            .em(27, "NOME NAO LIDO")
            .em(62, " 12")
            .em(65, "RUA DAS FLORES")
            .em(95, "SP"),
        LL("22")
            .em(18, "CENTRO")
            .em(34, "      123")
            .em(43, "0011")
            .em(47, "33334444")
            .em(55, "0099")
            .em(59, "01310100")
            .em(67, "03550")
            .em(72, "OUTRO NOME"),
        LL("21").em(18, "  99999"),  // after the first record 22: not read
        LL("30")
            .em(18, "E")
            .em(19, "03550")
            .em(24, V12("100"))
            .em(36, V12("200"))
            .em(48, V12("300")),
        LL("31").em(18, "S").em(19, "  X  ").em(24, V12("1")),
        LL("31").em(18, "S").em(19, "99994").em(24, V12("1")),
        Trailer(),
    });
    // Leading blanks are trimmed ("  12345", " 12"), and columns 27 and 72, which hold a name, are
    // not stored.
    ASSERT_TRUE(d.responsavel21);
    EXPECT_EQ(Mapa(*d.responsavel21), (Esperado{{"cod_tipo_logradouro", "12"},
                                                {"num_crc_contab_jov", "12345"},
                                                {"sig_uf_crc_contador", "SP"},
                                                {"des_logradouro_resp", "RUA DAS FLORES"},
                                                {"sig_unid_federacao", "SP"}}));
    ASSERT_TRUE(d.responsavel22);
    // "0011" and "0099" keep their leading zeros as text, while the municipality "03550" is stored
    // as the number "3550".
    EXPECT_EQ(Mapa(*d.responsavel22), (Esperado{{"des_bairro_resp", "CENTRO"},
                                                {"des_num_lograd_resp", "123"},
                                                {"num_ddd_resp", "0011"},
                                                {"num_telefone_resp", "33334444"},
                                                {"num_ramal_resp", "0099"},
                                                {"num_cep_resp", "01310100"},
                                                {"cod_municipio", "3550"}}));
    // Both anexo lines take the declaration's inscription; "  X  " as municipality is stored as
    // "0", and the line with "99994" gives no record.
    EXPECT_EQ(DaTabela(d, "jov_anexo"),
              (std::vector<Esperado>{{{"num_inscricao_estad", "012345663"},
                                      {"cod_entrada_saida", "E"},
                                      {"cod_municipio", "3550"},
                                      {"val_basecalc_anexo", "1"},
                                      {"val_isenta_anexo", "2"},
                                      {"val_outras_anexo", "3"}},
                                     {{"num_inscricao_estad", "012345663"},
                                      {"cod_entrada_saida", "S"},
                                      {"cod_municipio", "0"},
                                      {"val_basecalc_anexo", "0,01"},
                                      {"val_isenta_anexo", "0"},
                                      {"val_outras_anexo", "0"}}}));
}

TEST_F(CarregaDeclaracaoTest, DetailLinesMapTheirTypeToSideOriginAndItem) {
    // The table pairs each type with its side, origin and item: 40 and 49 are origin 0 items 1 and
    // 10 on "E", 50 starts origin 1 and 64 is origin 2 item 5; 65 to 92 are the "S" side.
    struct Caso {
        std::string tipo, lado, origem, item;
    } casos[] = {{"40", "E", "0", "1"}, {"49", "E", "0", "10"}, {"50", "E", "1", "1"},
                 {"64", "E", "2", "5"}, {"65", "S", "0", "1"},  {"75", "S", "0", "11"},
                 {"76", "S", "1", "1"}, {"86", "S", "1", "11"}, {"87", "S", "2", "1"},
                 {"92", "S", "2", "6"}};
    std::vector<std::string> linhas = {Cabecalho(), Registro01(kInscA)};
    for (const Caso& c : casos)
        linhas.push_back(LL(c.tipo).em(18, V12("12345")).em(42, V12("100")));
    linhas.push_back(Trailer());
    const auto detalhes = DaTabela(Uma(linhas), "jov_detalhe_val_dedutiveis");
    ASSERT_EQ(detalhes.size(), std::size(casos));
    for (size_t i = 0; i < detalhes.size(); ++i)
        EXPECT_EQ(detalhes[i], (Esperado{{"cod_entrada_saida", casos[i].lado},
                                         {"cod_detalhe_linha", casos[i].origem},
                                         {"cod_tipo_detalhe_linha", casos[i].item},
                                         {"val_base_calculo", "123,45"},
                                         {"val_isentas_ntribut", ""},
                                         {"val_outras", "1"}}))
            << casos[i].tipo;
}

TEST_F(CarregaDeclaracaoTest, ALineThatDoesNotReadRefusesItsDeclarationOnly) {
    struct Caso {
        std::string linha;
        QString motivo;
    } casos[] = {
        {LL("08").em(18, "SP").em(20, V12("-1250")),
         "Registro Tipo 08 - valor inválido nas colunas 20 a 31."},
        {LL("08").em(18, "SP").em(32, V12("12,50")),
         "Registro Tipo 08 - valor inválido nas colunas 32 a 43."},
        {LL("08").em(18, "SP").em(20, "12345       "),
         "Registro Tipo 08 - valor inválido nas colunas 20 a 31."},
        {LL("40").em(30, V12("-1")), "Registro Tipo 40 - valor inválido nas colunas 30 a 41."},
        {LL("17").em(18, "   1.2"), "Registro Tipo 17 - quantidade inválida nas colunas 18 a 23."},
        // The files' total lines still need numbers where their kind is read.
        {LL("10").em(18, "E").em(19, "X").em(20, "99"),
         "Registro Tipo 10 - código inválido nas colunas 19 a 19."},
        {LL("12").em(18, "I").em(19, "9X"),
         "Registro Tipo 12 - código inválido nas colunas 19 a 20."},
        {"X1" + L("08").substr(2), "Registro Tipo X1 - tipo de registro inválido."},
        // A type is its two digits: a blank or a byte outside ASCII (cleaned to a blank) in
        // front of one is no type of the layouts.
        {" 9" + L("08").substr(2), "Registro Tipo  9 - tipo de registro inválido."},
        {"\xC9"
         "8" +
             L("08").substr(2),
         "Registro Tipo  8 - tipo de registro inválido."},
        {Cabeca("08", "2012", "04", kInscA).em(18, "SP"),
         "Registro Tipo 08 - inscrição ou período diferente do registro tipo 01."},
        {LL("08", kInscB).em(18, "SP"),
         "Registro Tipo 08 - inscrição ou período diferente do registro tipo 01."},
    };
    for (const Caso& c : casos) {
        const auto lidas = Le({Cabecalho(), Registro01(kInscA), LL("16"), c.linha, LL("16"),
                               Registro01(kInscB), LL("16", kInscB), Trailer()});
        ASSERT_EQ(lidas.size(), 2u) << c.linha;
        EXPECT_FALSE(lidas[0].declaracao) << c.linha;
        // The refusal names the offending line, not the line of record 01 or of the declaration's
        // end.
        EXPECT_EQ(lidas[0].linha, 4) << c.linha;
        EXPECT_EQ(lidas[0].motivo, c.motivo) << c.linha;
        ASSERT_TRUE(lidas[1].declaracao) << "the next declaration stands alone";
        // kInscB's record 16 gives its one jov_icms record, so reading resumed at the next record
        // 01.
        EXPECT_EQ(DaTabela(*lidas[1].declaracao, "jov_icms").size(), 1u);
    }
}

TEST_F(CarregaDeclaracaoTest, TwoDetailLinesOfOneItemGiveTwoRecords) {
    // Type 41 is item 2 of the "E" side's origin 0, and type 42 is item 3.
    const DeclaracaoLida d = Uma({Cabecalho(), Registro01(kInscA), LL("41").em(18, V12("1")),
                                  LL("42"), LL("41").em(18, V12("2")).em(42, V12("3")), Trailer()});
    const Esperado item2 = {
        {"cod_entrada_saida", "E"}, {"cod_detalhe_linha", "0"}, {"cod_tipo_detalhe_linha", "2"}};
    auto com = [&](Esperado e, const std::string& base, const std::string& outras) {
        e["val_base_calculo"] = base;
        e["val_isentas_ntribut"] = "";
        e["val_outras"] = outras;
        return e;
    };
    // Records keep file order, and the two type 41 lines stay separate rather than being summed;
    // the blank type 42 line still gives a record, with every amount "".
    EXPECT_EQ(DaTabela(d, "jov_detalhe_val_dedutiveis"),
              (std::vector<Esperado>{com(item2, "0,01", ""),
                                     com({{"cod_entrada_saida", "E"},
                                          {"cod_detalhe_linha", "0"},
                                          {"cod_tipo_detalhe_linha", "3"}},
                                         "", ""),
                                     com(item2, "0,02", "0,03")}));
}

// A line of the type with its first `dados` fields after the head given and the others blank,
// written without its trailing blanks: "1" in each field (record 01's flags "S"), where its
// alignment puts it.
std::string Aparada(const LadoImportacao& lado, const std::string& tipo, size_t dados) {
    Linha l = lado.anterior ? Cabeca(tipo, "2012", "03", kInsc8) : LL(tipo);
    const auto& campos = entrega::Leiaute(tipo).campos;
    for (size_t i = 4; i < campos.size() && i < 4 + dados; ++i) {
        const entrega::CampoLeiaute c = lado.Campo(tipo, campos[i].nome);
        if (c.especie == entrega::Especie::Fixo)
            l.em(c.coluna, std::string(c.fixo));
        else if (c.especie == entrega::Especie::Esquerda)
            l.em(c.coluna, c.largura == 1 && tipo == "01" ? "S" : "1");
        else
            l.em(c.coluna + c.largura - 1, "1");
    }
    std::string texto = l;
    // Only trailing blanks are removed, so the line ends right after the last field given.
    texto.erase(texto.find_last_not_of(' ') + 1);
    return texto;
}

TEST_F(CarregaDeclaracaoTest, AShortLineReadsItsMissingColumnsAsBlank) {
    // Runs both layouts; the header text chosen for each is the one the other tests pair with that
    // layout.
    for (const LadoImportacao* lado : {&kImportacaoAtual, &kImportacaoAnterior}) {
        const std::string cabecalho = Cabecalho(lado->anterior ? "504W" : "512W");
        // Every declaration of the text as it stands, none of its lines blank-filled: what each
        // stores, or the line and reason it was refused for.
        auto le = [&](const std::vector<std::string>& linhas) {
            std::string texto;
            for (const std::string& l : linhas) texto += l + "\r\n";
            LeituraDeclaracoes leitura(GravaArquivo(pasta_.filePath("ajov.txt"), texto), *lado);
            std::vector<std::pair<std::string, Esperado>> v;
            while (leitura.ProximaDeclaracao()) try {
                    const DeclaracaoLida d = leitura.Carrega("");
                    v.emplace_back("01", Mapa(d.registro));
                    for (const auto& r : d.registros) v.emplace_back(r.tabela, Mapa(r.campos));
                    for (const auto* p : {&d.responsavel21, &d.responsavel22})
                        v.emplace_back("responsavel", *p ? Mapa(**p) : Esperado{});
                } catch (const RecusaDeclaracao& e) {
                    // A refusal is keyed by its line number and keeps its reason as CP1252 text,
                    // so refusals and loads fit in one comparable vector.
                    v.emplace_back(std::to_string(e.linha()), Esperado{{"", ToCp1252(e.motivo())}});
                }
            return v;
        };
        // Record 01 with every field given, so the other types are read inside an accepted
        // declaration.
        const std::string registro01 = Aparada(*lado, "01", 99);
        for (const char* tipo : {"01", "08", "09", "10", "11", "12", "13", "14", "15", "16", "17",
                                 "18", "19", "20", "21", "22", "30", "31", "40", "64", "92"}) {
            // The head's four fields are not counted, so dados runs from no field given to all of
            // them.
            const size_t campos = entrega::Leiaute(tipo).campos.size() - 4;
            for (size_t dados = 0; dados <= campos; ++dados) {
                const std::string curta = Aparada(*lado, tipo, dados);
                const std::string rotulo = std::string(tipo) +
                                           (lado->anterior ? " anterior " : " ") +
                                           std::to_string(curta.size()) + " colunas";
                auto texto = [&](const std::string& linha) {
                    return std::string(tipo) == "01"
                               ? std::vector<std::string>{cabecalho, linha, Trailer()}
                               : std::vector<std::string>{cabecalho, registro01, linha, Trailer()};
                };
                const auto preenchida =
                    le(texto(curta + std::string(kLarguraRegistro - curta.size(), ' ')));
                // With every field given, the blank-filled line must load whole: its first entry
                // is record 01, not a refusal's line number.
                if (dados == campos) {
                    ASSERT_FALSE(preenchida.empty()) << rotulo;
                    EXPECT_EQ(preenchida[0].first, "01") << rotulo << ": read whole";
                }
                // The line as written, shorter than kLarguraRegistro, must give the same result as
                // the blank-filled one, refusals included.
                EXPECT_EQ(le(texto(curta)), preenchida) << rotulo;
                // A tab after the last field given is a control character: a blank once cleaned.
                EXPECT_EQ(le(texto(curta + "\t")), preenchida) << rotulo << " and a tab";
            }
        }
    }
}

// A bad inscription, month 13, a blank in the year, or a consolidated flag of lower-case "s" each
// refuse the declaration at record 01.
TEST_F(CarregaDeclaracaoTest, AKeyThatNamesNoDeclarationIsRefused) {
    struct Caso {
        std::string registro01;
        QString motivo;
    } casos[] = {
        {Registro01("12A456630"), "Registro Tipo 01 - Inscrição inválida."},
        {Registro01("../../x"), "Registro Tipo 01 - Inscrição inválida."},
        {Registro01(kInscA, "2012", "13"), "Registro Tipo 01 - período de referência inválido."},
        {Registro01(kInscA, "20 2", "03"), "Registro Tipo 01 - período de referência inválido."},
        {Registro01(kInscA, "2012", "03", "X", "s"),
         "Registro Tipo 01 - status de consolidada inválido."},
    };
    for (const Caso& c : casos) {
        const auto lidas = Le({Cabecalho(), c.registro01, Trailer()});
        ASSERT_EQ(lidas.size(), 1u);
        EXPECT_EQ(lidas[0].motivo, c.motivo) << c.registro01;
    }
}

// The same inscription comes back after kInscB under another period, so each record 01 starts a
// new declaration, and the trailer is appended to the text without a line end.
TEST_F(CarregaDeclaracaoTest, EachDeclarationGetsItsOwnLinesUpToATrailerWithoutLineEnd) {
    // Two declarations of one registration, not one after the other, and a trailer without a
    // line end.
    const std::string texto =
        Texto({Cabecalho(), Registro01(kInscA, "2012", "03"), LL("16").em(18, V12("1")),
               Registro01(kInscB), Cabeca("16", "2012", "03", kInscB).em(18, V12("2")),
               Registro01(kInscA, "2012", "04", "A", "S"),
               Cabeca("16", "2012", "04", kInscA).em(18, V12("3"))}) +
        Trailer();
    LeituraDeclaracoes leitura(GravaArquivo(pasta_.filePath("ajov.txt"), texto), kImportacaoAtual);
    std::vector<DeclaracaoLida> lidas;
    while (leitura.ProximaDeclaracao()) lidas.push_back(leitura.Carrega(""));
    ASSERT_EQ(lidas.size(), 3u);
    const std::pair<QString, std::string> esperado[] = {
        {"201203", "0,01"}, {"201203", "0,02"}, {"201204", "0,03"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lidas[i].referencia, esperado[i].first);
        const auto icms = DaTabela(lidas[i], "jov_icms");
        ASSERT_EQ(icms.size(), 1u) << i;
        EXPECT_EQ(icms[0].at("val_subst_antecip"), esperado[i].second) << i;
    }
    EXPECT_EQ(lidas[2].consolidada, "S");
    EXPECT_EQ(*importacao::Valor(lidas[0].registro, "num_cpf_resp_jov"), "");
}

TEST_F(CarregaDeclaracaoTest, ATextEndingWithoutItsTrailerRefusesTheDeclarationItEndsIn) {
    // Whole lines, the last one a record 16 with no line end: the text was cut after it.
    const auto lidas =
        Le({Cabecalho(), Registro01(kInscA), LL("16").em(18, V12("1")), Registro01(kInscB),
            Cabeca("16", "2012", "03", kInscB).em(18, V12("2"))});
    ASSERT_EQ(lidas.size(), 2u);
    EXPECT_TRUE(lidas[0].declaracao) << "ended by the next record 01";
    EXPECT_FALSE(lidas[1].declaracao);
    EXPECT_EQ(lidas[1].linha, 5);
    EXPECT_EQ(lidas[1].motivo, "Arquivo incompleto: a última linha não é o registro tipo 99.");
}

TEST_F(CarregaDeclaracaoTest, SkippedDeclarationsAndLinesOutsideAnyDeclaration) {
    // A record 16 before any record 01 and one after the trailer belong to no declaration.
    LeituraDeclaracoes leitura(
        GravaArquivo(pasta_.filePath("ajov.txt"),
                     Texto({Cabecalho(), LL("16"), Registro01(kInscA), LL("16"), LL("16"),
                            Registro01(kInscB), Cabeca("16", "2012", "03", kInscB), Trailer(),
                            Cabeca("16", "2012", "03", kInscB)})),
        kImportacaoAtual);
    // ProximaDeclaracao can move on without Carrega, skipping declaration A and both of its lines.
    ASSERT_TRUE(leitura.ProximaDeclaracao());  // A, not read
    ASSERT_TRUE(leitura.ProximaDeclaracao());
    const DeclaracaoLida b = leitura.Carrega("");
    EXPECT_EQ(b.inscricao, QString::fromStdString(kInscB));
    EXPECT_EQ(DaTabela(b, "jov_icms").size(), 1u) << "the line after the trailer is no part";
    // After the trailer nothing starts a declaration, so the reading ends.
    EXPECT_FALSE(leitura.ProximaDeclaracao());
}

// In the previous layout, every field from column 17 on starts one column earlier than in the
// current layout, as in the columns used here: 17 for 18, 19 for 20, 84 for 85.
TEST_F(CarregaDeclaracaoTest, ThePreviousLayoutReadsEveryColumnFrom17OneLess) {
    auto P = [](const std::string& tipo) { return Cabeca(tipo, "2009", "05", kInsc8); };
    const DeclaracaoLida d =
        Uma({Cabecalho("504W"),
             P("01")
                 .em(17, "N")
                 .em(19, "S")
                 .em(21, "01012009")
                 .em(29, "EMPRESA VELHA")
                 .em(79, "00100")
                 .em(84, "1234567")
                 .em(93, "N"),
             P("08").em(17, "MG").em(19, V12("100")).em(67, V12("200")),
             P("11").em(17, "S").em(18, "1").em(19, "07").em(57, V12("300")),
             P("30").em(17, "E").em(18, "00100").em(23, V12("400")),
             P("65").em(17, V12("500")).em(29, V12("600")).em(41, V12("700")), Trailer()},
            kImportacaoAnterior);
    EXPECT_EQ(d.inscricao, "010000289");
    EXPECT_EQ(d.referencia, "200905");
    const Esperado r = Mapa(d.registro);
    EXPECT_EQ(r.at("num_inscricao_estad"), "010000289");
    EXPECT_EQ(r.at("sts_retific_jov"), "N");
    EXPECT_EQ(r.at("cod_cs_jov"), "I");
    EXPECT_EQ(r.at("dtc_enc_balanco_jov"), "01012009");
    EXPECT_EQ(r.at("nom_razsocial_contrb"), "EMPRESA VELHA");
    // "00100" is stored as "100", as in the current layout.
    EXPECT_EQ(r.at("cod_municipio"), "100");
    EXPECT_EQ(r.at("cod_atividade"), "0");
    EXPECT_EQ(r.at("sts_consolidada_jov"), "N");
    const auto e08 = DaTabela(d, "jov_entrada_sinief");
    ASSERT_EQ(e08.size(), 1u);
    EXPECT_EQ(e08[0].at("sig_unid_federacao"), "MG");
    EXPECT_EQ(e08[0].at("val_contabil_sinief"), "1");
    EXPECT_EQ(e08[0].at("val_substrib_outros"), "2");
    const auto e11 = DaTabela(d, "jov_entrada_saida");
    ASSERT_EQ(e11.size(), 1u);
    EXPECT_EQ(e11[0].at("cod_detalhe_linha"), "1");
    EXPECT_EQ(e11[0].at("cod_tipo_detalhe_linha"), "7");
    EXPECT_EQ(e11[0].at("val_outras"), "3");
    const auto anexo = DaTabela(d, "jov_anexo");
    ASSERT_EQ(anexo.size(), 1u);
    EXPECT_EQ(anexo[0].at("num_inscricao_estad"), "010000289");
    EXPECT_EQ(anexo[0].at("cod_municipio"), "100");
    EXPECT_EQ(anexo[0].at("val_basecalc_anexo"), "4");
    const auto det = DaTabela(d, "jov_detalhe_val_dedutiveis");
    ASSERT_EQ(det.size(), 1u);
    // Type 65's three amounts at columns 17, 29 and 41 give "5", "6" and "7", where the current
    // layout reads 18, 30 and 42.
    EXPECT_EQ(det[0].at("val_base_calculo"), "5");
    EXPECT_EQ(det[0].at("val_isentas_ntribut"), "6");
    EXPECT_EQ(det[0].at("val_outras"), "7");
}

TEST_F(CarregaDeclaracaoTest, TheHeadersResponsiblePerson) {
    // The header's name is trimmed, and a cpf read without refusal is kept as written.
    const auto ok = importacao::LeResponsavel(Cabecalho("512W", "12345678909", "  FULANO  "));
    EXPECT_EQ(ok.cpf, "12345678909");
    EXPECT_EQ(ok.nome, "FULANO");
    EXPECT_FALSE(ok.cpfRecusado);
    // A cpf differing from the accepted one only in its last digit, an all-blank one and one with
    // a letter are each refused and cleared to "".
    for (const std::string cpf : {"12345678900", "           ", "1234567890X"}) {
        const auto r = importacao::LeResponsavel(Cabecalho("512W", cpf));
        EXPECT_TRUE(r.cpfRecusado) << cpf;
        EXPECT_EQ(r.cpf, "") << cpf;
    }
}

}  // namespace
}  // namespace jov::test
