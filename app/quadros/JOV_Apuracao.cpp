/*
 * Quadro 14 window built on JanelaQuadro from a DescricaoQuadro, with the arithmetic left to
 * apuracao::Calcula. Recalcula reads the ten typed boxes and passes them to Calcula with the
 * consolidated flag and, during a load, the stored deductions; it then writes the computed figures
 * back into the boxes. The hooks AposCarregar, AposChecar and AposGravar call it after a load,
 * after each box check and after a save. deducaoAvisada_ holds the deductions text last warned
 * about, so leaving the box again with the same entry does not warn twice.
 */
#include "JOV_Apuracao.h"

#include <QLineEdit>

#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {

namespace {

// Four frames: debit in column 0, credit in column 1, and the uncaptioned frame and Conta Corrente
// both in column 2. Subtotal has no field and is never stored; ordemGravacao lists the other
// fourteen fields, typed ones first and computed ones last.
DescricaoQuadro Descricao() {
    using T = TipoCaixa;
    return {
        "JOV_Apuracao",
        "Apuração do Imposto (Quadro 14)",
        QSize(696, 317),
        "jov_apuracao",
        EstiloGravacao::PorChave,
        {{"Débito de Imposto", 0}, {"Crédito de Imposto", 1}, {"", 2}, {"Conta Corrente", 2}},
        {
            {"txtSaidas", "Saídas Tributadas:", 0, "val_saida_tributada"},
            {"txtOutDeb", "Outros Débitos:", 0, "val_outros_debitos"},
            {"txtEstCred", "Estorno Crédito:", 0, "val_estorno_credito"},
            {"txtDifAli", "Dif. Aliquota:", 0, "val_difer_aliquota"},
            {"txtTotDeb", "Total:", 0, "val_total_deb", T::Calculada},
            {"txtEntradas", "Entradas Tributadas:", 1, "val_entrada_tributada"},
            {"txtOutCred", "Outros Créditos", 1, "val_outros_creditos"},
            {"txtEstDeb", "Estorno Débito:", 1, "val_estorno_debito"},
            {"txtSubtotal", "Subtotal:", 1, nullptr, T::Calculada},
            {"txtSaldoAnt", "Saldo Credor Per. Anterior:", 1, "val_saldo_cred_anter"},
            {"txtTotCred", "Total:", 1, "val_total_cred", T::Calculada},
            {"txtsldCredorSeguinte", "Saldo Credor Per. Seguinte:", 2, "val_saldo_cred_seguinte"},
            {"txtSaldoDevedor", "Saldo Devedor:", 3, "val_saldo_dev", T::Calculada},
            {"txtDeducoes", "Deduções:", 3, "val_deducoes"},
            {"txtImpRecolher", "Imposto a Recolher:", 3, "val_imposto_recolher", T::Calculada},
        },
        {"val_saida_tributada", "val_outros_debitos", "val_estorno_credito", "val_difer_aliquota",
         "val_entrada_tributada", "val_outros_creditos", "val_estorno_debito",
         "val_saldo_cred_anter", "val_deducoes", "val_saldo_cred_seguinte", "val_total_deb",
         "val_total_cred", "val_saldo_dev", "val_imposto_recolher"},
        "txtSaidas",
    };
}

// Only an exact "S" counts as consolidated; any other value is treated as monthly.
bool Consolidada() {
    return Atual().ConsolidadaAtual == QLatin1String("S");
}

}  // namespace

JOV_Apuracao::JOV_Apuracao(QWidget* parent) : JanelaQuadro(Descricao(), parent) {
    // The tax to pay follows the deductions as they are typed.
    // A new entry is warned about again.
    connect(Caixa(QStringLiteral("txtDeducoes")), &QLineEdit::textEdited, this, [this] {
        deducaoAvisada_.clear();
        // Only the tax to pay is rewritten, so the deductions box the user is typing in is not
        // overwritten mid-entry.
        Protegido([this] { Recalcula(std::nullopt, true); });
    });
}

apuracao::ResultadoApuracao JOV_Apuracao::Recalcula(const std::optional<QString>& deducaoGravada,
                                                    bool soImposto) {
    const auto texto = [this](const char* nome) {
        return Caixa(QString::fromLatin1(nome))->text();
    };
    const apuracao::DigitadoApuracao digitado{
        texto("txtSaidas"),  texto("txtOutDeb"),   texto("txtEstCred"),
        texto("txtDifAli"),  texto("txtEntradas"), texto("txtOutCred"),
        texto("txtEstDeb"),  texto("txtSaldoAnt"), texto("txtsldCredorSeguinte"),
        texto("txtDeducoes")};
    // deducaoGravada is empty except during a load, when AposCarregar passes the stored value.
    const apuracao::ResultadoApuracao r =
        apuracao::Calcula(digitado, Consolidada(), deducaoGravada);
    const auto define = [this](const char* nome, const QString& valor) {
        Define(Caixa(QString::fromLatin1(nome)), valor);
    };
    define("txtImpRecolher", r.impostoRecolher);
    // With soImposto the other computed boxes, the deductions text and its enabled state are left
    // as they stand.
    if (soImposto) return r;
    define("txtTotDeb", r.totalDebitos);
    define("txtSubtotal", r.subtotalCreditos);
    define("txtTotCred", r.totalCreditos);
    define("txtSaldoDevedor", r.saldoDevedor);
    define("txtsldCredorSeguinte", r.saldoCredorSeguinte);
    define("txtDeducoes", r.deducoes);
    // Whether the deductions can be typed is decided by Calcula on every full recalculation, not
    // only at load.
    Caixa(QStringLiteral("txtDeducoes"))->setEnabled(r.deducoesHabilitadas);
    return r;
}

void JOV_Apuracao::AposCarregar(bool achou) {
    // The stored deductions come from the declaration's own record, which the load just found.
    std::optional<QString> deducaoGravada;
    // Without a record, no stored deductions are passed and Calcula works from the boxes alone.
    if (achou) deducaoGravada = LeCampo(Tabela(), "val_deducoes");
    Recalcula(deducaoGravada);
    // The next period's credit balance can be typed only on a consolidated declaration; this runs
    // at every load.
    Caixa(QStringLiteral("txtsldCredorSeguinte"))->setEnabled(Consolidada());
    // The boxes are disabled for a declaration without movement only at the window's first load.
    if (!primeiraCarga_) return;
    primeiraCarga_ = false;
    // Without movement only the credit balances can be typed.
    if (Atual().MovimentoAtual == QLatin1String("N"))
        for (const char* nome : {"txtSaidas", "txtOutDeb", "txtEstCred", "txtDifAli", "txtEntradas",
                                 "txtOutCred", "txtEstDeb", "txtDeducoes"})
            Caixa(QString::fromLatin1(nome))->setEnabled(false);
}

void JOV_Apuracao::AposChecar(QLineEdit* caixa) {
    // Every checked box triggers a full recalculation; only the deductions box can raise the
    // warning.
    const apuracao::ResultadoApuracao r = Recalcula(std::nullopt);
    QLineEdit* deducoes = Caixa(QStringLiteral("txtDeducoes"));
    if (caixa != deducoes) return;
    // Example: a warning on "500" stores "500"; leaving the box again with "500" does not warn,
    // but typing clears the stored text, so retyping "500" warns again.
    if (!r.deducaoAcimaDoDebito)
        deducaoAvisada_.clear();
    else if (deducoes->text() != deducaoAvisada_)
        AvisaDeducao();
}

void JOV_Apuracao::AposGravar() {
    // After a save the warning is shown whenever the deductions exceed the debit, whatever was
    // warned about before.
    if (Recalcula(std::nullopt, true).deducaoAcimaDoDebito) AvisaDeducao();
}

void JOV_Apuracao::AvisaDeducao() {
    // The text is recorded before the message so AposChecar can compare against it, and the focus
    // goes back to the deductions box.
    deducaoAvisada_ = Caixa(QStringLiteral("txtDeducoes"))->text();
    MessageService::Aviso(kDeducaoAcima);
    DevolveFoco(Caixa(QStringLiteral("txtDeducoes")));
}

}  // namespace jov
