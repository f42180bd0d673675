#pragma once
// What makes the entries checks (group 1) and the exits checks (group 2) differ: tables,
// columns, line numbers and the group whose texts they write. The two groups are one piece of
// code; everything that is not the same logic is a value of this description.

#include <QString>
#include <array>
#include <string_view>
#include <vector>

#include "OutrasQuadro13.h"

namespace jov::pendencias {

// A column of the UF quadro (08/09) with the message of its own limit.
struct ColunaUF {
    const char* campo;
    std::string_view limite;
};

// A column of the other-states lines (Quadro 10/11) against the matching UF columns' sum.
struct ColunaComparada {
    const char* campoLinhas;
    std::string_view limiteLinhas;
    std::vector<ColunaUF> colunasUF;
    std::string_view diferenca;    // both sums not zero
    std::string_view ufVazio;      // the lines have a value, the UF quadro none
    std::string_view linhasVazio;  // the lines have none
};

// The line numbers a code rule accepts: "1" to `ate`, and "01" to "0" + `ateComZero`.
struct FaixaLinhas {
    int ate;
    int ateComZero;
};

struct LadoPendencias {
    int grupo;
    LadoQuadro13 lado;
    QString codigo;        // cod_entrada_saida
    const char* tabelaUF;  // jov_entrada_sinief / jov_saida_sinief

    // Lines the accounting/fiscal scan visits: home state, abroad.
    int linhasEstado;
    int linhasExterior;
    // Other-state lines added up against the UF quadro.
    int linhasOutrasUF;

    // The UF quadro's accounting and fiscal columns, for the accounting/fiscal scan.
    std::vector<const char*> contabilUF;
    std::vector<const char*> fiscalUF;
    // ICMS under substitution, and the columns of which one must hold a value beside it.
    std::vector<const char*> substituicaoUF;
    std::vector<const char*> outrosValoresUF;

    std::array<ColunaComparada, 3> colunas;  // contábil, base, outras

    // The "Outras" line of the home state and other states, and of abroad.
    int linhaOutrasEstado;
    int linhaOutrasExterior;
    // The total line of an origin, left out of the side's total.
    int totalEstado;
    int totalExterior;

    FaixaLinhas aceitasEstado;
    FaixaLinhas aceitasExterior;
};

const LadoPendencias& LadoEntradasPendencias();
const LadoPendencias& LadoSaidasPendencias();

}  // namespace jov::pendencias
