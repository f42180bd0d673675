/*
 * Writes records 13 to 31 of one declaration in record order, each headed by the declaration's
 * reference and inscription. Most records come from the declaration's first row in a
 * per-inscription table, found by reference and consolidation flag. A record is skipped when none
 * of the amounts that count is given. EstadoDeclaracao links the steps: Registro17 stores
 * val_compra_uso_17 for record 18, and estado.anexo, set by record 01, decides whether records 30
 * and 31 are written. The progress bar advances between the steps.
 */
#include "Montantes.h"
#include "RegistrosDeclaracao.h"
#include "core/progresso/JOV_Progresso.h"

namespace jov::entrega {
namespace {

// Same key as the per-inscription tables of records 01 to 12: reference and consolidation flag, in
// that order.
const std::vector<std::string> kChave = {"dtr_referencia_jov", "sts_consolidada_jov"};

LinhaRegistro Linha(std::string_view tipo, const DeclaracaoEntrega& d) {
    LinhaRegistro linha(tipo);
    linha.Cabeca(d.referencia, d.inscricao);
    return linha;
}

// The declaration's first row of a table made current; false when it has none.
bool DaDeclaracao(TabelaEntrega& t, const DeclaracaoEntrega& d) {
    // Primeiro both tests for the row and makes it current, so callers read fields straight after
    // a true result.
    return t.Primeiro(kChave, {d.referencia, d.consolidada});
}

// A record of amounts only, from the current row, written when one of the first n is given.
void SoValores(SaidaArquivo& saida, const DeclaracaoEntrega& d, std::string_view tipo,
               const TabelaEntrega& t, const std::vector<std::string_view>& campos) {
    Montantes montantes(tipo);
    montantes.Le(t, campos);
    if (!montantes.AlgumDado()) return;
    LinhaRegistro linha = Linha(tipo, d);
    montantes.Poe(linha);
    saida.Escreve(linha);
}

void Registro13(SaidaArquivo& saida, const DeclaracaoEntrega& d) {
    TabelaEntrega t = TabelaEntrega::DaInscricao(d.inscricao, "jov_val_dedutiveis");
    JOV_Progresso::AvancaBarra();
    for (bool achou = DaDeclaracao(t, d); achou;
         achou = t.Proximo(kChave, {d.referencia, d.consolidada})) {
        Montantes montantes("13");
        montantes.Le(
            t, {"val_compra_ativo", "val_aquisicao_mat", "val_transf_ativo", "val_transf_material",
                "val_remessa_simbl", "val_outras_operacoes", "val_total"});
        if (!montantes.AlgumDado(6)) continue;  // val_total alone does not count
        LinhaRegistro linha = Linha("13", d);
        linha.Texto("cod_entrada_saida", t.Le("cod_entrada_saida"));
        montantes.Poe(linha);
        saida.Escreve(linha);
    }
}

void Registros14e15(SaidaArquivo& saida, const DeclaracaoEntrega& d) {
    JOV_Progresso::AvancaBarra();
    TabelaEntrega t = TabelaEntrega::DaInscricao(d.inscricao, "jov_apuracao");
    // Without an apuração row, neither 14 nor 15 is written. The second progress step is still
    // taken, so the bar advances twice either way.
    if (!DaDeclaracao(t, d)) {
        JOV_Progresso::AvancaBarra();
        return;
    }
    // Records 14 and 15 come from the same row. Each is written only when one of its own seven
    // amounts is given.
    SoValores(saida, d, "14", t,
              {"val_saida_tributada", "val_outros_debitos", "val_estorno_credito",
               "val_entrada_tributada", "val_outros_creditos", "val_estorno_debito",
               "val_saldo_cred_anter"});
    JOV_Progresso::AvancaBarra();
    SoValores(saida, d, "15", t,
              {"val_deducoes", "val_imposto_recolher", "val_total_deb", "val_total_cred",
               "val_saldo_dev", "val_saldo_cred_seguinte", "val_difer_aliquota"});
}

void Registro16(SaidaArquivo& saida, const DeclaracaoEntrega& d) {
    JOV_Progresso::AvancaBarra();
    TabelaEntrega t = TabelaEntrega::DaInscricao(d.inscricao, "jov_icms");
    if (!DaDeclaracao(t, d)) return;
    Montantes montantes("16");
    montantes.Le(t, {"val_subst_antecip", "val_subst_retencao", "val_import_industr",
                     "val_import_imobiliz", "val_diferimento"});
    // The tax paid counts for the given set only; its field is always "0".
    if (!montantes.AlgumDado() && t.Le("val_imposto_recolhid").empty()) return;
    // Appended from empty text, so the amount is absent and Poe writes "0". The row's stored value
    // only decided above whether the record exists.
    montantes.Acrescenta("val_imposto_recolhid", "");
    LinhaRegistro linha = Linha("16", d);
    montantes.Poe(linha);
    saida.Escreve(linha);
}

void Registro17(SaidaArquivo& saida, const DeclaracaoEntrega& d, EstadoDeclaracao& estado) {
    JOV_Progresso::AvancaBarra();
    // Cleared first so that a declaration without an informações row carries no earlier
    // declaration's amount into record 18.
    estado.usoConsumo17.clear();
    TabelaEntrega t = TabelaEntrega::DaInscricao(d.inscricao, "jov_informacoes_comp");
    if (!DaDeclaracao(t, d)) return;
    estado.usoConsumo17 = t.Le("val_compra_uso_17");
    const std::string empregados = t.Le("qtd_empreg_contrb");
    const std::string energia = t.Le("qtd_energia_consum");
    Montantes montantes("17");
    montantes.Le(t, {"val_compra_ativo_7", "val_compra_ativo_12", "val_compra_ativo_17",
                     "val_compra_uso_7", "val_compra_uso_12"});
    // The record exists when a count, the stored val_confins_recolhid or any of the five amounts
    // is given. Empty counts are then written as "0".
    if (empregados.empty() && energia.empty() && t.Le("val_confins_recolhid").empty() &&
        !montantes.AlgumDado())
        return;
    LinhaRegistro linha = Linha("17", d);
    linha.Texto("qtd_empreg_contrb", empregados.empty() ? "0" : empregados)
        .Texto("qtd_energia_consum", energia.empty() ? "0" : energia)
        .Texto("val_confins_recolhid", "0");
    montantes.Poe(linha);
    saida.Escreve(linha);
}

void Registros18a20(SaidaArquivo& saida, const DeclaracaoEntrega& d,
                    const EstadoDeclaracao& estado) {
    static const std::vector<std::string_view> kCredito18 = {
        "val_saldo_exp_ant",  "val_cred_exp_direta", "val_cred_exp_indireta",
        "val_cred_pgto_icms", "val_transferencia",   "val_cred_terceiros"};
    TabelaEntrega t = TabelaEntrega::DaInscricao(d.inscricao, "jov_credito_fiscal_diversos");
    const bool achou = DaDeclaracao(t, d);
    Montantes montantes("18");
    // The amount carried from record 17 is the first field of record 18, so on its own it makes
    // AlgumDado true and the record written.
    montantes.Acrescenta("val_compra_uso_17", estado.usoConsumo17);
    if (achou) {
        montantes.Le(t, kCredito18);
    } else {
        // No credit row: only the carried amount, with six "0" fields.
        for (const std::string_view campo : kCredito18) montantes.Acrescenta(campo, "");
    }
    if (montantes.AlgumDado()) {
        LinhaRegistro linha = Linha("18", d);
        montantes.Poe(linha);
        saida.Escreve(linha);
    }
    JOV_Progresso::AvancaBarra();
    // Records 19 and 20 need the credit row. The progress step above is taken whether or not it
    // exists.
    if (!achou) return;
    SoValores(saida, d, "19", t,
              {"val_cred_importacao", "val_cred_denuncia_exp", "val_cred_autuacao_fiscal",
               "val_saldo_ant_div", "val_cred_diferimento_div", "val_cred_isencao_div",
               "val_cred_reducao_base_div"});
    SoValores(
        saida, d, "20", t,
        {"val_cred_outros_motivos_div", "val_cred_pagto_icms_div", "val_cred_importacao_div",
         "val_cred_denuncia_esp_div", "val_cred_autuacao_fiscal_div", "val_cred_transferido_div"});
}

void Registros21e22(SaidaArquivo& saida, const DeclaracaoEntrega& d, const std::string& cpf) {
    JOV_Progresso::AvancaBarra();
    TabelaEntrega t = TabelaEntrega::Generica("responsavel_declaracao");
    // Records 21 and 22 need the responsible person's row; without it both are skipped.
    if (!t.Primeiro({"num_cpf_resp_jov"}, {cpf})) return;
    LinhaRegistro r21 = Linha("21", d);
    for (const char* campo : {"num_crc_contab_jov", "sig_uf_crc_contador", "nom_responsavel_jov",
                              "cod_tipo_logradouro", "des_logradouro_resp", "sig_unid_federacao"})
        r21.Texto(campo, t.Le(campo));
    LinhaRegistro r22 = Linha("22", d);
    for (const char* campo : {"des_bairro_resp", "des_num_lograd_resp", "num_ddd_resp",
                              "num_telefone_resp", "num_cep_resp", "cod_municipio"})
        r22.Texto(campo, t.Le(campo));
    // The extension keeps its first 4 characters.
    r22.Texto("num_ramal_resp", t.Le("num_ramal_resp").substr(0, 4));
    // Both lines are filled before either is written, and 21 always precedes 22.
    saida.Escreve(r21);
    saida.Escreve(r22);
}

// Records 30 and 31: a side's municipality rows in table order, then its total.
void Anexo(SaidaArquivo& saida, const DeclaracaoEntrega& d, TabelaEntrega& t, std::string_view tipo,
           const char* lado) {
    static const std::vector<std::string_view> kCampos = {"val_basecalc_anexo", "val_isenta_anexo",
                                                          "val_outras_anexo"};
    const std::vector<std::string> chave = {"dtr_referencia_jov", "sts_consolidada_jov",
                                            "cod_entrada_saida"};
    const std::vector<std::string> valores = {d.referencia, d.consolidada, lado};
    Totais totais(kCampos.size());
    for (bool achou = t.Primeiro(chave, valores); achou; achou = t.Proximo(chave, valores)) {
        Montantes montantes(tipo);
        montantes.Le(t, kCampos);
        if (!montantes.AlgumDado()) continue;
        LinhaRegistro linha = Linha(tipo, d);
        linha.Texto("cod_entrada_saida", lado).Texto("cod_municipio", t.Le("cod_municipio"));
        montantes.Poe(linha);
        totais.Acrescenta(montantes);
        saida.Escreve(linha);
    }
    LinhaRegistro total = Linha(tipo, d);
    // The side's total uses municipality "99994". It is written even when no municipality row was,
    // its fields then 0.
    total.Texto("cod_entrada_saida", lado).Texto("cod_municipio", "99994");
    totais.Poe(total, kCampos);
    saida.Escreve(total);
}

}  // namespace

void EscreveRegistros13a31(SaidaArquivo& saida, const DeclaracaoEntrega& d, const std::string& cpf,
                           EstadoDeclaracao& estado) {
    Registro13(saida, d);
    Registros14e15(saida, d);
    Registro16(saida, d);
    Registro17(saida, d, estado);
    Registros18a20(saida, d, estado);
    Registros21e22(saida, d, cpf);
    // This last progress step is taken whether or not the annex follows.
    JOV_Progresso::AvancaBarra();
    if (!estado.anexo) return;
    // One table serves both sides: Anexo restarts each side with Primeiro on its own key, which
    // includes the side.
    TabelaEntrega t = TabelaEntrega::DaInscricao(d.inscricao, "jov_anexo");
    Anexo(saida, d, t, "30", "E");
    Anexo(saida, d, t, "31", "S");
}

}  // namespace jov::entrega
