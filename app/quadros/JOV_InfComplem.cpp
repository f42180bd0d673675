/*
 * Runs the Quadro 21 window on JanelaQuadro, described by a table of boxes bound to columns of
 * jov_informacoes_comp and saved by key. Two hooks add behaviour. On the first load the six credit
 * boxes are enabled only when the register marks the working declaration as having movement. A
 * save of a screen with every box empty is refused.
 */
#include "JOV_InfComplem.h"

#include <QLineEdit>

#include "core/declarations/RegistroJOV.h"
#include "core/platform/MessageService.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {

namespace {

// The six credit boxes that AposCarregar enables or disables together.
constexpr const char* kCreditos[] = {"txtCredAtivoSul", "txtCredAtivoNorte", "txtCredAtivoEstado",
                                     "txtCredUsoSul",   "txtCredUsoNorte",   "txtCredUsoEstado"};

DescricaoQuadro Descricao() {
    using T = TipoCaixa;
    // A quantity box whose typed value over 999999 is refused with the message set below.
    CaixaQuadro empregados{"txtNumEmpreg", "Nº Empregados no Último dia do Mês:", 2,
                           "qtd_empreg_contrb", T::Quantidade};
    empregados.digitados = 7;
    empregados.limite = 999999;
    empregados.mensagemLimite = "Valor ultrapassa limite máximo (999.999)";
    // Typed into, but never stored, as its type keeps it empty.
    CaixaQuadro cofins{"txtValConf", "Valor Devido de COFINS:", 2, "val_confins_recolhid",
                       T::SempreVazia};
    cofins.digitados = 14;
    CaixaQuadro kwh{"txtKwhCons", "Kwh Consumidos no Período:", 2, "qtd_energia_consum",
                    T::Quantidade};
    kwh.digitados = 9;
    kwh.limite = 9999999;
    kwh.mensagemLimite = "Valor ultrapassa limite máximo (9.999.999)";
    return {
        "JOV_InfComplem",
        "Informações Complementares (Quadro 21)",
        QSize(563, 316),
        "jov_informacoes_comp",
        EstiloGravacao::PorChave,
        {{"ICMS Creditado na Compra e/ou Transferência para o Ativo", 0, -1, true},
         {"ICMS Creditado na Compra e/ou Transf. de Material para Uso ou Consumo", 0, -1, true},
         {"", 0}},
        {
            {"txtCredAtivoSul", "Procedente do Sul / Sudeste (Alíquota 7%)", 0,
             "val_compra_ativo_7"},
            {"txtCredAtivoNorte", "Procedente do Norte / NE / C. Oeste (Alíquota 12%)", 0,
             "val_compra_ativo_12"},
            {"txtCredAtivoEstado", "Procedente do Estado ou exterior (Alíquota 17%)", 0,
             "val_compra_ativo_17"},
            {"txtCredUsoSul", "Procedente do Sul / Sudeste (Alíquota 7%)", 1, "val_compra_uso_7"},
            {"txtCredUsoNorte", "Procedente do Norte / NE / C. Oeste (Alíquota 12%)", 1,
             "val_compra_uso_12"},
            {"txtCredUsoEstado", "Procedente do Estado ou exterior (Alíquota 17%)", 1,
             "val_compra_uso_17"},
            empregados,
            cofins,
            kwh,
        },
        {"val_compra_ativo_7", "val_compra_ativo_12", "val_compra_ativo_17", "val_compra_uso_7",
         "val_compra_uso_12", "val_compra_uso_17", "qtd_empreg_contrb", "val_confins_recolhid",
         "qtd_energia_consum"},
        "txtCredAtivoSul",
    };
}

}  // namespace

JOV_InfComplem::JOV_InfComplem(QWidget* parent) : JanelaQuadro(Descricao(), parent) {}

// Opens its own register handle, looks up the working declaration by inscription, reference and
// consolidation, and reads whether sts_movimento_jov is "S"; the handle is stopped before
// returning, and a failed lookup counts as no movement.
bool JOV_InfComplem::TemMovimento() {
    const DeclaracaoAtual& atual = Atual();
    velmor::Velmor vlmTemp;
    vlmTemp.StartDb(CaminhoMotor(registro::Caminho()));
    const bool com = registro::Procura(vlmTemp, atual.InscricaoAtual, atual.ReferenciaAtual,
                                       atual.ConsolidadaAtual) &&
                     registro::Le(vlmTemp).sts_movimento_jov == QLatin1String("S");
    vlmTemp.StopDb();
    return com;
}

void JOV_InfComplem::AposCarregar(bool) {
    // The movement is read once, when the window loads.
    if (!primeiraCarga_) return;
    // Cleared first, so a later reload keeps the enabling it already set.
    primeiraCarga_ = false;
    const bool movimento = TemMovimento();
    for (const char* nome : kCreditos) Caixa(QString::fromLatin1(nome))->setEnabled(movimento);
}

// Returning false stops the save.
bool JOV_InfComplem::AntesDeGravar() {
    if (!TodasVazias()) return true;
    MessageService::Aviso(kTelaVazia);
    QLineEdit* sul = Caixa(QStringLiteral("txtCredAtivoSul"));
    // Focus goes to the first credit box when it is enabled, otherwise to the employees box.
    DevolveFoco(sul->isEnabled() ? sul : Caixa(QStringLiteral("txtNumEmpreg")));
    return false;
}

}  // namespace jov
