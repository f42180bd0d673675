/*
 * Holds the fixed schemas of the generic tables and of a registration's tables as function-local
 * statics built on first use. Cria turns a schema into an engine table by declaring each field on
 * the cursor between StartCreate and CreateDb. CriaFaltantes lists the target folder once, creates
 * only the schemas whose .vlm file is absent, flushing each, and syncs the folder only if it made
 * something. CriaPeloNome picks one schema by name and creates it unflushed at an explicit path.
 * The registration routines first require the number to be exactly nine digits before it becomes a
 * folder name.
 */
#include "Esquemas.h"

#include <QDir>

#include "CaminhoMotor.h"
#include "core/platform/AppFolder.h"
#include "core/platform/SincronizaPasta.h"

namespace BasVelmor {
namespace {

// Every field made through V gets this width. CriaFaltantes never recreates an existing file, so
// tables already on disk would keep the old width after a change here.
constexpr int16_t kValor = 13;  // the width of every amount

// Shorthand for an amount field: V("val_total") gives {"val_total", 13}. The name is kept as a
// string_view, so it must outlive the schema; every call here passes a string literal.
Campo V(std::string_view nome) {
    return {nome, kValor};
}

// The declaration key that begins every record of a registration's tables.
Esquema DaInscricao(std::string_view tabela, std::vector<Campo> campos) {
    // Inserting at the front puts the key first in every record. For example, jov_icms becomes
    // dtr_referencia_jov(6), sts_consolidada_jov(1), then its six amounts of 13 each. The
    // registration number is not a field here, because the folder's name carries it.
    campos.insert(campos.begin(), {{"dtr_referencia_jov", 6}, {"sts_consolidada_jov", 1}});
    return {tabela, std::move(campos)};
}

// Fields are declared in schema order, so the table's field order is exactly the order of
// e.campos. descarga is passed through to CreateDb unchanged.
void Cria(velmor::Velmor& cursor, const Esquema& e, const std::string& caminho,
          velmor::NewFile descarga) {
    cursor.StartCreate();
    for (const Campo& c : e.campos) cursor.AddField(std::string(c.nome), int16_t{0}, c.largura);
    cursor.CreateDb(caminho, descarga);
}

// The folder is listed once: resolving each missing table by name would list it again for
// every table of every new registration an import makes.
void CriaFaltantes(velmor::Velmor& cursor, const std::vector<Esquema>& esquemas,
                   const QString& pasta) {
    // The folder is resolved once, so the listing and every path created below refer to the same
    // resolved folder.
    const QString folder = jov::AppFolder::Resolve(pasta);
    // Hidden and system files are listed too, so a table file carrying those attributes still
    // counts as present and is not created again.
    const QStringList existentes =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    bool criou = false;
    for (const Esquema& e : esquemas) {
        // The file name comes from the schema name, e.g. jov_icms gives jov_icms.vlm. The
        // comparison ignores case, so an existing JOV_ICMS.VLM also counts as present.
        const QString nome = QString::fromLatin1(e.tabela) + QStringLiteral(".vlm");
        if (existentes.contains(nome, Qt::CaseInsensitive)) continue;
        // Each table is on the disk before it is named; one flush of the folder then puts all
        // their names there before anything opens them. A power cut leaves each whole or absent,
        // and an absent one is made again at the next start.
        Cria(cursor, e, jov::CaminhoMotor(folder + QLatin1Char('/') + nome),
             velmor::NewFile::Flushed);
        criou = true;
    }
    // The folder is flushed only when at least one table was made; a folder that already holds
    // every table is left untouched.
    if (criou) jov::SincronizaPasta(folder);
}

// This is a linear search by exact, case-sensitive name, over the one list it is given. A generic
// table's name passed with TabelasInscricao therefore finds nothing and throws.
void CriaPeloNome(velmor::Velmor& cursor, const std::vector<Esquema>& esquemas,
                  std::string_view tabela, const QString& path) {
    for (const Esquema& e : esquemas)
        if (e.tabela == tabela)
            return Cria(cursor, e, jov::CaminhoMotor(path), velmor::NewFile::Unflushed);
    // Reached only when no schema matched, so nothing has been created on the cursor.
    throw velmor::VelmorError(velmor::err::FileNotFound,
                              "No table is named " + std::string(tabela) + ".");
}

}  // namespace

// Unlike TabelasInscricao, these schemas do not pass through DaInscricao, so their records carry
// no declaration key prefix. Each field has its own listed width rather than kValor.
const std::vector<Esquema>& TabelasGenericas() {
    static const std::vector<Esquema> tabelas = {
        {"jov",
         {{"num_inscricao_estad", 9},
          {"dtr_referencia_jov", 6},
          {"sts_consolidada_jov", 1},
          {"sts_baixa_jov", 1},
          {"sts_mudanca_cond_jov", 1},
          {"sts_retific_jov", 1},
          {"cod_cs_jov", 1},
          {"sts_movimento_jov", 1},
          {"dtc_enc_balanco_jov", 8},
          {"sts_modo", 1},
          {"cod_atividade", 7},
          {"nom_razsocial_contrb", 50},
          {"cod_municipio", 5},
          {"num_cpf_resp_jov", 11},
          {"sts_gerou_jov", 1}}},
        {"responsavel_declaracao",
         {{"num_cpf_resp_jov", 11},
          {"cod_municipio", 5},
          {"nom_responsavel_jov", 35},
          {"num_crc_contab_jov", 7},
          {"cod_situacao_contador", 1},
          {"cod_classificacao_contador", 1},
          {"sig_uf_crc_contador", 2},
          {"cod_tipo_logradouro", 3},
          {"des_logradouro_resp", 37},
          {"des_num_lograd_resp", 9},
          {"des_bairro_resp", 16},
          {"num_cep_resp", 8},
          {"num_ddd_resp", 4},
          {"num_telefone_resp", 8},
          {"num_ramal_resp", 5},
          {"sig_unid_federacao", 2},
          {"des_login", 12},
          {"des_senha", 7}}},
        {"jov_cpf_senha", {{"num_cpf_resp_jov", 11}, {"num_senha", 7}}},
        {"jov_inscricao_senha", {{"num_inscricao_estad", 9}, {"num_senha", 7}}},
        {"jov_login_habilitado",
         {{"num_inscricao_estad", 12},
          {"nom_razsocial_contrb", 50},
          {"des_login", 12},
          {"des_senha", 7}}},
        {"jov_login_contador",
         {{"num_crc_contab_jov", 7},
          {"num_cpf_resp_jov", 11},
          {"nom_responsavel_jov", 35},
          {"cod_situacao_contador", 1},
          {"cod_classificacao_contador", 1},
          {"sig_uf_crc_contador", 2},
          {"des_login", 12},
          {"des_senha", 7}}},
    };
    return tabelas;
}

// Each schema passes through DaInscricao, so its first two fields are the declaration key. Amounts
// come from V at width 13, and codes carry explicit widths. The list order is the creation order
// CriaFaltantes follows.
const std::vector<Esquema>& TabelasInscricao() {
    static const std::vector<Esquema> tabelas = {
        DaInscricao("jov_icms",
                    {V("val_subst_antecip"), V("val_subst_retencao"), V("val_import_industr"),
                     V("val_import_imobiliz"), V("val_diferimento"), V("val_imposto_recolhid")}),
        DaInscricao("jov_informacoes_comp",
                    {V("val_imposto_recolher"), V("qtd_energia_consum"), V("qtd_empreg_contrb"),
                     V("val_confins_recolhid"), V("val_compra_ativo_7"), V("val_compra_ativo_12"),
                     V("val_compra_ativo_17"), V("val_compra_uso_7"), V("val_compra_uso_12"),
                     V("val_compra_uso_17")}),
        DaInscricao("jov_val_dedutiveis", {{"cod_entrada_saida", 1},
                                           V("val_compra_ativo"),
                                           V("val_aquisicao_mat"),
                                           V("val_transf_ativo"),
                                           V("val_transf_material"),
                                           V("val_remessa_simbl"),
                                           V("val_outras_operacoes"),
                                           V("val_total")}),
        DaInscricao(
            "jov_credito_fiscal_diversos",
            {V("val_saldo_ant_div"), V("val_cred_diferimento_div"), V("val_cred_isencao_div"),
             V("val_cred_reducao_base_div"), V("val_cred_outros_motivos_div"),
             V("val_cred_pagto_icms_div"), V("val_cred_importacao_div"),
             V("val_cred_denuncia_esp_div"), V("val_cred_autuacao_fiscal_div"),
             V("val_cred_transferido_div"), V("val_saldo_exp_ant"), V("val_cred_exp_direta"),
             V("val_cred_exp_indireta"), V("val_cred_pgto_icms"), V("val_transferencia"),
             V("val_cred_terceiros"), V("val_cred_importacao"), V("val_cred_denuncia_exp"),
             V("val_cred_autuacao_fiscal")}),
        DaInscricao("jov_estoque", {{"cod_tipo_estoque", 2},
                                    {"sts_natureza", 1},
                                    V("val_tributada_estoq"),
                                    V("val_isenta_estoque"),
                                    V("val_outras_estoque"),
                                    V("val_total")}),
        DaInscricao("jov_entrada_dig", {{"cod_localidade", 2},
                                        {"cod_tipo_detalhe_linha", 2},
                                        V("val_contabil"),
                                        V("val_base_calculo"),
                                        V("val_outras"),
                                        V("val_isentas_ntribut"),
                                        V("val_remessa_simbl"),
                                        V("val_outras_operacoes"),
                                        V("val_compra_ativo"),
                                        V("val_transf_ativo"),
                                        V("val_aquisicao_mat"),
                                        V("val_transf_material"),
                                        V("val_substrib_petrol"),
                                        V("val_substrib_outros")}),
        DaInscricao("jov_saida_dig", {{"cod_localidade", 2},
                                      {"cod_tipo_detalhe_linha", 2},
                                      V("val_contabil_contrb"),
                                      V("val_contabil_ncontrb"),
                                      V("val_basecalc_contrb"),
                                      V("val_basecalc_ncontrb"),
                                      V("val_outras"),
                                      V("val_isentas_ntribut"),
                                      V("val_remessa_simbl"),
                                      V("val_outras_operacoes"),
                                      V("val_subst_tributaria")}),
        DaInscricao("jov_entrada_saida", {{"cod_detalhe_linha", 1},
                                          {"cod_tipo_detalhe_linha", 2},
                                          {"cod_entrada_saida", 1},
                                          V("val_contabil"),
                                          V("val_base_calculo"),
                                          V("val_outras"),
                                          V("val_isentas_ntribut")}),
        DaInscricao("jov_entrada_sinief", {{"sig_unid_federacao", 2},
                                           V("val_contabil_sinief"),
                                           V("val_basecalc_sinief"),
                                           V("val_outras_sinief"),
                                           V("val_substrib_petrol"),
                                           V("val_substrib_outros")}),
        DaInscricao("jov_saida_sinief", {{"sig_unid_federacao", 2},
                                         V("val_contabil_ncontrb"),
                                         V("val_contabil_contrb"),
                                         V("val_basecalc_ncontrb"),
                                         V("val_basecalc_contrb"),
                                         V("val_outras_sinief"),
                                         V("val_subst_tributaria")}),
        DaInscricao("jov_anexo", {{"cod_entrada_saida", 1},
                                  {"num_inscricao_estad", 9},
                                  V("val_outras_anexo"),
                                  V("val_isenta_anexo"),
                                  V("val_basecalc_anexo"),
                                  {"cod_municipio", 5}}),
        DaInscricao("jov_apuracao",
                    {V("val_saida_tributada"), V("val_outros_debitos"), V("val_estorno_credito"),
                     V("val_entrada_tributada"), V("val_outros_creditos"), V("val_estorno_debito"),
                     V("val_saldo_cred_anter"), V("val_deducoes"), V("val_imposto_recolher"),
                     V("val_difer_aliquota"), V("val_saldo_cred_seguinte"), V("val_total_deb"),
                     V("val_total_cred"), V("val_saldo_dev")}),
        DaInscricao("jov_detalhe_val_dedutiveis", {{"cod_entrada_saida", 1},
                                                   {"cod_detalhe_linha", 2},
                                                   {"cod_tipo_detalhe_linha", 2},
                                                   V("val_base_calculo"),
                                                   V("val_outras"),
                                                   V("val_isentas_ntribut")}),
        DaInscricao("jov_detalhe_val_dedutiveis_dig", {{"cod_entrada_saida", 1},
                                                       {"cod_localidade", 2},
                                                       {"cod_tipo_detalhe_linha", 2},
                                                       V("val_base_calculo"),
                                                       V("val_outras"),
                                                       V("val_isentas_ntribut")}),
    };
    return tabelas;
}

// There is no number to validate here, because the folder is the fixed text tabelas_genericas.
void CriaTabelasGenericas(velmor::Velmor& cursor) {
    CriaFaltantes(cursor, TabelasGenericas(), QStringLiteral("tabelas_genericas"));
}

// This and CriaTabelaInscricao differ only in which schema list they search. The path is used as
// given, passed through CaminhoMotor before it reaches the engine.
void CriaTabelaGenerica(velmor::Velmor& cursor, std::string_view tabela, const QString& path) {
    CriaPeloNome(cursor, TabelasGenericas(), tabela, path);
}
void CriaTabelaInscricao(velmor::Velmor& cursor, std::string_view tabela, const QString& path) {
    CriaPeloNome(cursor, TabelasInscricao(), tabela, path);
}

// The schema comes from the caller and need not be in either list. As with the by-name routines,
// the new table is created unflushed.
void CriaTabela(velmor::Velmor& cursor, const Esquema& esquema, const QString& path) {
    Cria(cursor, esquema, jov::CaminhoMotor(path), velmor::NewFile::Unflushed);
}

void CriaTabelasInscricao(velmor::Velmor& cursor, const QString& inscricao) {
    PastaInscricao(inscricao);  // refuses a number that cannot name a folder
    // PastaInscricao above throws before anything is created. The trimmed number is then the
    // folder name, so " 123456789 " and "123456789" use the same folder.
    CriaFaltantes(cursor, TabelasInscricao(), inscricao.trimmed());
}

// The text is trimmed first, then must be exactly nine characters, each an ASCII digit. For
// example, " 123456789" passes, "12345678" fails on length, and "12345678-" fails on its last
// character.
bool InscricaoServeDePasta(const QString& inscricao) {
    const QString numero = inscricao.trimmed();
    if (numero.size() != 9) return false;
    // The comparison is on character codes, so digits of other scripts, which QChar::isDigit would
    // accept, are rejected.
    for (const QChar c : numero)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Validation comes before Resolve, so a path is never built from a rejected number; only the
// trimmed number is resolved.
QString PastaInscricao(const QString& inscricao) {
    if (!InscricaoServeDePasta(inscricao))
        throw velmor::VelmorError(velmor::err::BadFileName,
                                  "Registration number is not 9 digits: no folder is named by it.");
    return jov::AppFolder::Resolve(inscricao.trimmed());
}

// This builds on PastaInscricao, so a bad number throws BadFileName before any folder is made. A
// failing MakeDataFolder throws PathFileAccess, naming the path as CaminhoMotor renders it.
QString CriaPastaInscricao(const QString& inscricao) {
    const QString pasta = PastaInscricao(inscricao);
    if (!jov::AppFolder::MakeDataFolder(pasta))
        throw velmor::VelmorError(velmor::err::PathFileAccess,
                                  "Cannot create the folder " + jov::CaminhoMotor(pasta) + ".");
    return pasta;
}

}  // namespace BasVelmor
