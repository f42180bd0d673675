#pragma once
// The state of one analysis: what the run keeps from line to line and from declaration to
// declaration, and what one declaration gathers for the checks at its end.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/Amount.h"

namespace jov::analisador {

// A line of a UF block other than its total line: the UF and the value fields as read.
struct LinhaUF {
    std::string uf;
    std::vector<std::string> valores;
};

// What the blocks of one record type (08 or 09) leave for the end of the declaration.
struct TotaisUF {
    bool existe = false;            // a line other than the total line was read
    bool existeTotal = false;       // the total line was read
    std::array<Amount, 6> somas{};  // by field, in column order
    std::vector<LinhaUF> linhas;
    std::set<std::string> ufs;  // the UFs of the lines read, for the duplicate test
};

// Cleared when a declaration ends.
struct EstadoDeclaracao {
    std::string inscricaoJOV;   // columns 9-17 of the record 01, as read
    std::string referenciaJOV;  // "mm/yyyy" from the record 01, as read
    std::string statusBaixa;
    std::string statusMudancaCondicao;
    bool existe17 = false, existe18 = false, existe21 = false, existe22 = false;
    TotaisUF tipo08, tipo09;
};

// Kept for the whole run.
struct EstadoAnalise {
    int64_t numeroLinha = 0;
    bool resultado = true;  // no counted fault so far
    int64_t quantidadeJOV = 0;
    std::string cpfResponsavel;
    std::string statusCSJOV;
    std::string statusAtivTransporte;
    std::string statusConsolidada;
    // The registrations of every declaration met so far, for the duplicate test.
    std::set<std::string> inscricoes;
    bool trailerLido = false;
    bool depoisDoTrailer = false;  // a line after the trailer was already reported
    EstadoDeclaracao declaracao;
};

}  // namespace jov::analisador
