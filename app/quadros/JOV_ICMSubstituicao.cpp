/*
 * Describes the window for Quadros 15 to 18 as data for JanelaQuadro: four frames, six boxes, each
 * box with its name, caption, a frame position and the column it is bound to, the table, the save
 * style and the box that first gets focus. Three boxes take their tooltips from deployment
 * settings by key and two carry fixed tooltip text. The column list follows the boxes' order.
 */
#include "JOV_ICMSubstituicao.h"

namespace jov {

namespace {

// Built afresh for each window; JanelaQuadro receives it in the constructor.
DescricaoQuadro Descricao() {
    // The tooltips that name the authority's revenue codes are settings of the deployment.
    CaixaQuadro antecipacao{"txtSubst_Antecip", "Por Antecipação / Propriamente Dita:", 0,
                            "val_subst_antecip"};
    antecipacao.chaveDica = "dica_subst_antecip";
    CaixaQuadro retencao{"txtSubst_Retencao", "Por Retenção:", 0, "val_subst_retencao"};
    retencao.chaveDica = "dica_subst_retencao";
    CaixaQuadro industrializacao{"txtImport_Industr", "Para Industrialização / Comercialização:", 1,
                                 "val_import_industr"};
    industrializacao.dica =
        "ICMS Devido na Importação para Industrialização e/ou "
        "Comercialização no Período de Referência";
    CaixaQuadro imobilizado{"txtImport_Imobiliz", "Para Imobilizado / Uso ou Consumo:", 1,
                            "val_import_imobiliz"};
    imobilizado.dica =
        "ICMS Devido na Importação de Ativo Imobilizado e/ou Material de Uso ou "
        "Consumo no Período de Referência";
    CaixaQuadro diferimento{"txtDiferimento", "Diferimento / Recolhimento:", 2, "val_diferimento"};
    diferimento.chaveDica = "dica_diferimento";
    // Quadro 18 is no longer filled: shown empty and stored empty.
    const CaixaQuadro recolhido{"txtImposto_Recolhid", "Imposto Recolhido (Conta Corrente):", 3,
                                "val_imposto_recolhid", TipoCaixa::SempreVazia};
    // The focus box named last is the first box of Quadro 15.
    return {
        "JOV_ICMSubstituicao",
        "ICMS Subst. e Importação / Diferimento / Imp. Recolhido (Qds. 15 a 18)",
        QSize(689, 226),
        "jov_icms",
        EstiloGravacao::InsereOuAltera,
        {{"ICMS Substituição Tributária(Qd.15)", 0},
         {"ICMS Importação (Qd. 16)", 1},
         {"Quadro 17", 0},
         {"Quadro 18", 1}},
        {antecipacao, retencao, industrializacao, imobilizado, diferimento, recolhido},
        {"val_subst_antecip", "val_subst_retencao", "val_import_industr", "val_import_imobiliz",
         "val_diferimento", "val_imposto_recolhid"},
        "txtSubst_Antecip",
    };
}

}  // namespace

JOV_ICMSubstituicao::JOV_ICMSubstituicao(QWidget* parent) : JanelaQuadro(Descricao(), parent) {}

}  // namespace jov
