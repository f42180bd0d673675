/*
 * Defines the accumulated tax-credit window (Quadros 19 and 20) purely as data. Descricao fills
 * one DescricaoQuadro, and the JanelaQuadro base receives it at construction. The description
 * gives the window's name, caption and size, the table jov_credito_fiscal_diversos, the
 * InsereOuAltera saving style, six frame captions, nineteen fields and a column list. Each field
 * carries its box name, its label, a number and its column.
 */
#include "JOV_CreditoFiscalAcum.h"

namespace jov {

namespace {

// The six captions form two groups of three: the first opens Quadro 19 and the fourth opens Quadro
// 20. Each field's number falls between 0 and 5, one per caption: the export fields use 0 to 2 and
// the _div fields use 3 to 5. The column list names the same nineteen columns as the fields but
// puts the _div ones first, so its order is not the box order. The final string names the first
// field's box.
DescricaoQuadro Descricao() {
    return {
        "JOV_CreditoFiscalAcum",
        "Crédito Fiscal Acumulado (Quadros 19 e 20)",
        QSize(681, 456),
        "jov_credito_fiscal_diversos",
        EstiloGravacao::InsereOuAltera,
        {{"Crédito Fiscal Acumulado na Exportação de Mercadorias", 0, -1, false, "(Quadro 19)"},
         {"Crédito Gerado no Mês", 0, 0},
         {"Crédito Utilizado no Mês", 0, 0},
         {"Crédito Fiscal Acumulado - Diferim., Isenção e Outros", 1, -1, false, "(Quadro 20)"},
         {"Crédito Gerado no Mês", 1, 3},
         {"Crédito Utilizado no Mês", 1, 3}},
        {
            {"txtcred_saldo_exp_ant", "Saldo Anterior:", 0, "val_saldo_exp_ant"},
            {"txtcred_exp_direta", "Exportações Diretas:", 1, "val_cred_exp_direta"},
            {"txtcred_exp_indireta", "Exportações Indiretas:", 1, "val_cred_exp_indireta"},
            {"txtcred_pgto_icms", "Para Pagamento do ICMS Normal:", 2, "val_cred_pgto_icms"},
            {"txtcred_transferencia", "Transf. p/ Outros Estabelecimentos:", 2,
             "val_transferencia"},
            {"txtcred_importacao", "Na Importação de Mercadorias do Ext.", 2,
             "val_cred_importacao"},
            {"txtcred_denuncia_exp", "Decorrente de Denúncia Espontânea:", 2,
             "val_cred_denuncia_exp"},
            {"txtcred_autuacao_fiscal", "Decorrente de Autuação Fiscal:", 2,
             "val_cred_autuacao_fiscal"},
            {"txtcred_terceiros", "Transferido para Terceiros:", 2, "val_cred_terceiros"},
            {"txtsaldo_ant_div", "Saldo Anterior:", 3, "val_saldo_ant_div"},
            {"txtcred_diferimento_div", "Decorrente de Diferimento:", 4,
             "val_cred_diferimento_div"},
            {"txtcred_isencao_div", "Decorrente de Isenção:", 4, "val_cred_isencao_div"},
            {"txtcred_reducao_base_div", "Decorrente Redução Base Cálculo:", 4,
             "val_cred_reducao_base_div"},
            {"txtcred_outros_motivos_div", "Outros Motivos:", 4, "val_cred_outros_motivos_div"},
            {"txtcred_pagto_icms_div", "Para Pagamento do ICMS Normal:", 5,
             "val_cred_pagto_icms_div"},
            {"txtcred_importacao_div", "Na Importação de Mercadorias do Ext.", 5,
             "val_cred_importacao_div"},
            {"txtcred_denuncia_esp_div", "Decorrente de Denúncia Espontânea:", 5,
             "val_cred_denuncia_esp_div"},
            {"txtcred_autuacao_fiscal_div", "Decorrente de Autuação Fiscal:", 5,
             "val_cred_autuacao_fiscal_div"},
            {"txtcred_transferido_div", "Transferido (Art.108, INC III RICMS):", 5,
             "val_cred_transferido_div"},
        },
        {"val_saldo_ant_div", "val_cred_diferimento_div", "val_cred_isencao_div",
         "val_cred_reducao_base_div", "val_cred_outros_motivos_div", "val_cred_pagto_icms_div",
         "val_cred_importacao_div", "val_cred_denuncia_esp_div", "val_cred_autuacao_fiscal_div",
         "val_cred_transferido_div", "val_saldo_exp_ant", "val_cred_exp_direta",
         "val_cred_exp_indireta", "val_cred_pgto_icms", "val_transferencia", "val_cred_terceiros",
         "val_cred_importacao", "val_cred_denuncia_exp", "val_cred_autuacao_fiscal"},
        "txtcred_saldo_exp_ant",
    };
}

}  // namespace

// The constructor only passes a freshly built description to the base.
JOV_CreditoFiscalAcum::JOV_CreditoFiscalAcum(QWidget* parent) : JanelaQuadro(Descricao(), parent) {}

}  // namespace jov
