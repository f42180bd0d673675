/*
 * Builds the record layout table once and serves fields from it. Monta lays out every record type,
 * ComCabeca and Valores add the shared head and runs of 12-column amounts, and the result becomes
 * a static map keyed by type that Leiaute reads for the life of the program.
 * LeiauteRegistro::Campo finds a field within one layout, and CampoAnterior shifts such a field to
 * where the previous layout version placed it. Nothing is built until the first call to Leiaute.
 */
#include "LeiautesRegistro.h"

#include <map>
#include <stdexcept>
#include <string>

namespace jov::entrega {
namespace {

using E = Especie;

// An amount field is always 12 columns wide and right-aligned by kind; only its name and first
// column vary.
CampoLeiaute V(std::string_view nome, int coluna) {
    return {nome, coluna, 12, E::Valor};
}

// Type, year, month and registration: the head of records 01 to 92.
std::vector<CampoLeiaute> ComCabeca(std::vector<CampoLeiaute> proprios) {
    // The head takes columns 1-17: type 1-2, year 3-6, month 7-8 and registration 9-17. The
    // record's own fields therefore start at column 18.
    std::vector<CampoLeiaute> campos = {{"tipo", 1, 2, E::Direita},
                                        {"ano", 3, 4, E::Direita},
                                        {"mes", 7, 2, E::Direita},
                                        {"num_inscricao_estad", 9, 9, E::Esquerda}};
    // The head comes first, so the vector stays in column order as long as the fields passed in
    // start at 18 or later and are themselves in order.
    campos.insert(campos.end(), proprios.begin(), proprios.end());
    return campos;
}

// Amount fields of 12 columns one after the other from a first column.
std::vector<CampoLeiaute> Valores(std::vector<CampoLeiaute> antes, int coluna,
                                  std::initializer_list<std::string_view> nomes) {
    // The columns run back to back from the given start. For record 08, the amounts start at 20
    // and take 20, 32, 44, 56 and 68, so the last one ends at column 79.
    for (const std::string_view nome : nomes) {
        antes.push_back(V(nome, coluna));
        coluna += 12;
    }
    return ComCabeca(std::move(antes));
}

// Called only from the static initializer in Leiaute, so the table is built once. The map's
// std::less<> lets find take a string_view without building a std::string.
std::map<std::string, LeiauteRegistro, std::less<>> Monta() {
    // Records 00 and 99 have no head. Their fields are listed in full, and most of them are Fixo
    // literals that LinhaRegistro writes when the line is built.
    std::vector<LeiauteRegistro> lista = {
        {"00",
         {{"tipo", 1, 2, E::Fixo, "00"},
          {"documento", 3, 5, E::Fixo, "JOV  "},
          {"meio", 8, 1, E::Fixo, "D"},
          {"num_cpf_resp_jov", 9, 11, E::Esquerda},
          {"nom_responsavel_jov", 20, 35, E::Esquerda},
          {"ano_leiaute", 55, 4, E::Fixo, "2010"},
          {"marca_x", 69, 1, E::Fixo, "X"},
          {"marca_i", 70, 1, E::Fixo, "I"},
          {"versao", 71, 4, E::Fixo, kVersaoLeiaute}}},
        {"01", ComCabeca({{"sts_retific_jov", 18, 1, E::Esquerda},
                          {"sts_baixa_jov", 19, 1, E::Esquerda},
                          {"cod_cs_jov", 20, 1, E::Esquerda},
                          {"sts_mudanca_cond_jov", 21, 1, E::Esquerda},
                          {"dtc_enc_balanco_jov", 22, 8, E::Esquerda},
                          {"nom_razsocial_contrb", 30, 50, E::Esquerda},
                          {"cod_municipio", 80, 5, E::Esquerda},
                          {"cod_atividade", 85, 7, E::Esquerda},
                          {"zeros", 92, 2, E::Fixo, "00"},
                          {"sts_consolidada_jov", 94, 1, E::Esquerda},
                          {"des_senha", 96, 7, E::Esquerda, {}, false},
                          {"des_login", 103, 12, E::Esquerda, {}, false}})},
        {"08", Valores({{"sig_unid_federacao", 18, 2, E::Esquerda}}, 20,
                       {"val_contabil_sinief", "val_basecalc_sinief", "val_outras_sinief",
                        "val_substrib_petrol", "val_substrib_outros"})},
        {"09", Valores({{"sig_unid_federacao", 18, 2, E::Esquerda}}, 20,
                       {"val_contabil_ncontrb", "val_contabil_contrb", "val_basecalc_ncontrb",
                        "val_basecalc_contrb", "val_outras_sinief", "val_subst_tributaria"})},
        {"12",
         Valores({{"sts_natureza", 18, 1, E::Esquerda}, {"cod_tipo_estoque", 19, 2, E::Direita}},
                 21,
                 {"val_tributada_estoq", "val_isenta_estoque", "val_outras_estoque", "val_total"})},
        {"13", Valores({{"cod_entrada_saida", 18, 1, E::Esquerda}}, 19,
                       {"val_compra_ativo", "val_aquisicao_mat", "val_transf_ativo",
                        "val_transf_material", "val_remessa_simbl", "val_outras_operacoes",
                        "val_total"})},
        {"14", Valores({}, 18,
                       {"val_saida_tributada", "val_outros_debitos", "val_estorno_credito",
                        "val_entrada_tributada", "val_outros_creditos", "val_estorno_debito",
                        "val_saldo_cred_anter"})},
        {"15", Valores({}, 18,
                       {"val_deducoes", "val_imposto_recolher", "val_total_deb", "val_total_cred",
                        "val_saldo_dev", "val_saldo_cred_seguinte", "val_difer_aliquota"})},
        {"16", Valores({}, 18,
                       {"val_subst_antecip", "val_subst_retencao", "val_import_industr",
                        "val_import_imobiliz", "val_diferimento", "val_imposto_recolhid"})},
        {"17", Valores({{"qtd_empreg_contrb", 18, 6, E::Direita},
                        {"qtd_energia_consum", 24, 7, E::Direita},
                        {"val_confins_recolhid", 31, 11, E::Direita}},
                       42,
                       {"val_compra_ativo_7", "val_compra_ativo_12", "val_compra_ativo_17",
                        "val_compra_uso_7", "val_compra_uso_12"})},
        {"18", Valores({}, 18,
                       {"val_compra_uso_17", "val_saldo_exp_ant", "val_cred_exp_direta",
                        "val_cred_exp_indireta", "val_cred_pgto_icms", "val_transferencia",
                        "val_cred_terceiros"})},
        {"19", Valores({}, 18,
                       {"val_cred_importacao", "val_cred_denuncia_exp", "val_cred_autuacao_fiscal",
                        "val_saldo_ant_div", "val_cred_diferimento_div", "val_cred_isencao_div",
                        "val_cred_reducao_base_div"})},
        {"20", Valores({}, 18,
                       {"val_cred_outros_motivos_div", "val_cred_pagto_icms_div",
                        "val_cred_importacao_div", "val_cred_denuncia_esp_div",
                        "val_cred_autuacao_fiscal_div", "val_cred_transferido_div"})},
        {"21", ComCabeca({{"num_crc_contab_jov", 18, 7, E::Direita},
                          {"sig_uf_crc_contador", 25, 2, E::Esquerda},
                          {"nom_responsavel_jov", 27, 35, E::Esquerda},
                          {"cod_tipo_logradouro", 62, 3, E::Direita},
                          {"des_logradouro_resp", 65, 30, E::Esquerda},
                          {"sig_unid_federacao", 95, 2, E::Esquerda}})},
        {"22", ComCabeca({{"des_bairro_resp", 18, 16, E::Esquerda},
                          {"des_num_lograd_resp", 34, 9, E::Direita},
                          {"num_ddd_resp", 43, 4, E::Esquerda},
                          {"num_telefone_resp", 47, 8, E::Esquerda},
                          {"num_ramal_resp", 55, 4, E::Esquerda},
                          {"num_cep_resp", 59, 8, E::Direita},
                          {"cod_municipio", 67, 5, E::Direita},
                          {"nom_municipio", 72, 30, E::Esquerda}})},
        {"99",
         {{"tipo", 1, 2, E::Fixo, "99"},
          {"quantidade", 3, 5, E::Direita},
          {"hora", 16, 8, E::Esquerda},
          {"data", 24, 10, E::Esquerda},
          {"controle", 34, 15, E::Esquerda},
          {"digitos", 49, 2, E::Esquerda},
          {"mes", 51, 2, E::Esquerda},
          {"ano", 53, 2, E::Esquerda},
          {"num_cpf_resp_jov", 55, 11, E::Esquerda}}},
    };
    // Records 10 and 11 share one layout and differ only in type. The amounts start at 22 and end
    // at column 69.
    for (const char* tipo : {"10", "11"})
        lista.push_back({tipo, Valores({{"cod_entrada_saida", 18, 1, E::Esquerda},
                                        {"cod_detalhe_linha", 19, 1, E::Esquerda},
                                        {"cod_tipo_detalhe_linha", 20, 2, E::Direita}},
                                       22,
                                       {"val_contabil", "val_base_calculo", "val_isentas_ntribut",
                                        "val_outras"})});
    // Records 30 and 31 share one layout: municipality at 19-23, then three amounts from 24, 36
    // and 48.
    for (const char* tipo : {"30", "31"})
        lista.push_back(
            {tipo, Valores({{"cod_entrada_saida", 18, 1, E::Esquerda},
                            {"cod_municipio", 19, 5, E::Direita}},
                           24, {"val_basecalc_anexo", "val_isenta_anexo", "val_outras_anexo"})});
    // The layouts hold the type as a string_view, so the strings for types "40" to "92" must
    // outlive the static map. Keeping them in a static vector does that.
    static std::vector<std::string> detalhes;
    for (int t = 40; t <= 92; ++t) detalhes.push_back(std::to_string(t));
    for (const std::string& tipo : detalhes)
        lista.push_back(
            {tipo, Valores({}, 18, {"val_base_calculo", "val_isentas_ntribut", "val_outras"})});

    std::map<std::string, LeiauteRegistro, std::less<>> mapa;
    // Each layout is moved into the map under a std::string copy of its type. emplace keeps the
    // first entry should a type repeat.
    for (LeiauteRegistro& l : lista) mapa.emplace(std::string(l.tipo), std::move(l));
    return mapa;
}

}  // namespace

// A linear search that returns the first field with that name. Layouts hold at most about a dozen
// fields.
const CampoLeiaute& LeiauteRegistro::Campo(std::string_view nome) const {
    for (const CampoLeiaute& c : campos)
        if (c.nome == nome) return c;
    throw std::out_of_range("layout field " + std::string(nome));
}

const LeiauteRegistro& Leiaute(std::string_view tipo) {
    // A function-local static, built on the first call. C++ makes that initialization happen once
    // even when several threads call at the same time.
    static const auto leiautes = Monta();
    const auto it = leiautes.find(tipo);
    if (it == leiautes.end()) throw std::out_of_range("record type " + std::string(tipo));
    return it->second;
}

// The field is returned by value, so the adjustment below never touches the shared table.
CampoLeiaute CampoAnterior(std::string_view tipo, std::string_view nome) {
    CampoLeiaute campo = Leiaute(tipo).Campo(nome);
    // Records 00 and 99, and the fields within columns 1-8 (type, year, month), keep their place.
    if (tipo == "00" || tipo == "99" || campo.coluna <= 8) return campo;
    // The registration starts at column 9 in both versions but is one digit narrower in the
    // previous one. Every later field moves one column left: record 08's first amount at 20
    // becomes 19.
    if (campo.nome == "num_inscricao_estad")
        campo.largura = 8;
    else
        --campo.coluna;
    return campo;
}

}  // namespace jov::entrega
