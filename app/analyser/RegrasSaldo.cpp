/*
 * Builds, on first call, the ordered table of record-15 balance rules that AnalisaTipo14 walks.
 * Each entry pairs a consolidated-or-not flag with a test that returns true when the balances
 * break the rule, plus the message to log. The four consolidated rules check the credit balance
 * against total credits, the debit balance against Total Débito − Total Crédito + Saldo Credor,
 * and both signs. The five others check each balance against its plain formula, their sign, and
 * that both are not nonzero together.
 */
#include "RegrasSaldo.h"

namespace jov::analisador {
namespace {

// Default Amount, the zero that every rule compares against.
const Amount kZero;

// A balance that must equal a formula: given above zero and different, given as zero while the
// formula is above zero, or not given while it is.
bool FogeDaFormula(bool dado, Amount saldo, Amount formula) {
    // Example: a given balance of 50 against a formula of 30 fails; a given 0 against a formula of
    // 30 fails on the next line; with a formula of −10 a missing or zero balance passes.
    if (dado && saldo > kZero) return saldo != formula;
    return formula > kZero && (!dado || saldo == kZero);
}

Amount X(const Saldos& s) {
    // Example: debit 100, credit 80 and credit balance 20 give 40.
    return s.totalDebito - s.totalCredito + s.saldoCredor;
}

const char* kDevedorConsolidado =
    "O Saldo Devedor não corresponde a fórmula Total de Débito - Total de Crédito + Saldo "
    "Credor.";
const char* kDevedorNegativo = "O Saldo Devedor informado está negativo.";

}  // namespace

const std::vector<RegraSaldo>& RegrasSaldo() {
    // A function-local static is built once, with thread-safe initialisation, and the returned
    // reference lives for the whole program; the order of entries is the order in which messages
    // are logged.
    static const std::vector<RegraSaldo> regras = {
        {true,
         [](const Saldos& s) {
             // Without a total credit, any credit balance above zero fails.
             return s.saldoCredorDado &&
                    (s.totalCreditoDado ? s.saldoCredor > s.totalCredito : s.saldoCredor > kZero);
         },
         "O Saldo Credor para o período seguinte é superior ao Total de Créditos informado."},
        {true, [](const Saldos& s) { return X(s) < kZero; },
         "O Total de Débito - Total de Crédito + Saldo Credor está negativo."},
        {true, [](const Saldos& s) { return s.saldoDevedorDado && s.saldoDevedor < kZero; },
         kDevedorNegativo},
        {true,
         [](const Saldos& s) { return s.saldoDevedorDado ? s.saldoDevedor != X(s) : X(s) > kZero; },
         kDevedorConsolidado},
        {false,
         [](const Saldos& s) {
             // A zero on either side passes, so one balance may be given as zero beside the other.
             return s.saldoDevedorDado && s.saldoCredorDado && s.saldoDevedor != kZero &&
                    s.saldoCredor != kZero;
         },
         "O Saldo Credor e o Saldo Devedor não podem ser informados simultaneamente."},
        {false,
         [](const Saldos& s) {
             return FogeDaFormula(s.saldoCredorDado, s.saldoCredor, s.totalCredito - s.totalDebito);
         },
         "O Saldo Credor não corresponde a fórmula Total de Crédito - Total de Débito."},
        {false, [](const Saldos& s) { return s.saldoCredorDado && s.saldoCredor < kZero; },
         "O Saldo Credor informado está negativo."},
        {false,
         [](const Saldos& s) {
             return FogeDaFormula(s.saldoDevedorDado, s.saldoDevedor,
                                  s.totalDebito - s.totalCredito);
         },
         "O Saldo Devedor não corresponde a fórmula Total de Débito - Total de Crédito."},
        {false, [](const Saldos& s) { return s.saldoDevedorDado && s.saldoDevedor < kZero; },
         kDevedorNegativo},
    };
    return regras;
}

}  // namespace jov::analisador
