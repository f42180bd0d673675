#pragma once
// The balance rules of record 15, consolidated declaration or not, as one ordered table.

#include <vector>

#include "core/Amount.h"

namespace jov::analisador {

// The totals and balances of a record 15; a value that does not count is 0 and not given.
struct Saldos {
    Amount totalDebito, totalCredito, saldoDevedor, saldoCredor;
    bool totalCreditoDado = false, saldoDevedorDado = false, saldoCredorDado = false;
};

struct RegraSaldo {
    bool consolidada;  // the rule applies to consolidated declarations, else to the others
    bool (*falha)(const Saldos&);
    const char* mensagem;  // after "   Registro Tipo 15 - "
};

const std::vector<RegraSaldo>& RegrasSaldo();

}  // namespace jov::analisador
