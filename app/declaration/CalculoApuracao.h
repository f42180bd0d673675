#pragma once
// Quadro 14, the tax calculation, without a window: the totals of debits and credits, the
// balance, the deductions and the tax to pay. The window shows these figures and the checks of
// the declaration test them, so both call these functions.

#include <QString>
#include <QStringView>
#include <optional>

#include "core/Amount.h"

namespace jov::apuracao {

// The amount a box or field counts in Quadro 14's sums: a blank text, or one that is not a
// number (a damaged record), counts zero.
Amount Valor(QStringView texto);

Amount TotalDebitos(Amount saidas, Amount outrosDebitos, Amount estornoCredito,
                    Amount diferencaAliquota);
Amount SubtotalCreditos(Amount entradas, Amount outrosCreditos, Amount estornoDebito);
Amount TotalCreditos(Amount subtotal, Amount saldoCredorAnterior);
// The period's result, debits less credits: a debit balance when positive, a credit one when
// negative.
Amount DebitosMenosCreditos(Amount totalDebitos, Amount totalCreditos);
// The debit balance less the deductions, whatever their signs.
Amount SaldoMenosDeducoes(Amount saldoDevedor, Amount deducoes);

// The balance of the period. A consolidated declaration adds the next period's credit
// balance the user typed (none counts zero); a monthly one computes that credit balance.
struct Saldo {
    Amount devedor;                        // the debit balance, zero when none
    std::optional<Amount> credorSeguinte;  // monthly only: the credit carried to the next period
};
Saldo CalculaSaldo(bool consolidada, Amount totalDebitos, Amount totalCreditos,
                   Amount saldoCredorSeguinte);

// The tax to pay: the debit balance less the deductions while there is a debit balance,
// else zero. Deductions above the balance give a negative tax to pay.
Amount ImpostoRecolher(Amount saldoDevedor, Amount deducoes);

// The window's typed boxes, as their texts.
struct DigitadoApuracao {
    QString saidas, outrosDebitos, estornoCredito, diferencaAliquota;
    QString entradas, outrosCreditos, estornoDebito, saldoCredorAnterior;
    QString saldoCredorSeguinte;  // typed in a consolidated declaration only
    QString deducoes;
};

// The computed boxes as the window shows them ("#,##0.00").
struct ResultadoApuracao {
    QString totalDebitos, subtotalCreditos, totalCreditos;
    QString saldoDevedor;
    QString saldoCredorSeguinte;  // consolidated: the typed text, unchanged
    QString deducoes;             // kept while there is a debit balance, else "0,00"
    QString impostoRecolher;
    bool deducoesHabilitadas = false;
    // The deductions are above the debit balance: the user is warned (nothing is blocked).
    bool deducaoAcimaDoDebito = false;
};

// The whole calculation of the window. While a record is loaded, `deducaoGravada` holds the
// stored deductions (as stored), which the box shows again whenever there is a debit balance.
ResultadoApuracao Calcula(const DigitadoApuracao& digitado, bool consolidada,
                          const std::optional<QString>& deducaoGravada = std::nullopt);

}  // namespace jov::apuracao
