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

// The three sums (base, isentas, outras) of an "Outras" line of records 10/11 or of a group of
// detail lines, and whether such a line was read.
struct SomasOutras {
    bool existe = false;
    std::array<Amount, 3> valores{};
};

// What the blocks of one record type (10 or 11) leave for the end of the declaration.
struct TotaisOrigem {
    bool existeValor = false;     // a line other than an origin-9 line had a value that counts
    bool existeOutrasUF = false;  // a line of origin 1 was read
    Amount contabilOutrasUF, baseOutrasUF, outrasOutrasUF;
    Amount base;                          // Base de Cálculo of every line but origin-9 lines
    std::array<SomasOutras, 3> outras;    // the "Outras" line of origin 0, 1 and 2
    Amount ativoImobilizado, usoConsumo;  // record 10 only
};

// Cleared when a declaration ends.
struct EstadoDeclaracao {
    std::string inscricaoJOV;   // columns 9-17 of the record 01, as read
    std::string referenciaJOV;  // "mm/yyyy" from the record 01, as read
    std::string statusBaixa;
    std::string statusMudancaCondicao;
    bool existe17 = false, existe18 = false, existe21 = false, existe22 = false;
    TotaisUF tipo08, tipo09;
    TotaisOrigem tipo10, tipo11;
    bool existe12 = false, existe13 = false, existe14 = false;
    Amount ativoImobilizado13, usoConsumo13;
    Amount remessaSimbolica13E, outrasOperacoes13E, remessaSimbolica13S, outrasOperacoes13S;
    Amount creditosUtilizadosExportacao, creditosDisponiveisExportacao;
    Amount creditosUtilizadosDiversos, creditosDisponiveisDiversos;
    bool existe30 = false, existe31 = false;
    // The detail lines 40-92 by group (40-49, 50-59, 60-64, 65-75, 76-86, 87-92).
    std::array<SomasOutras, 6> detalhes;
    Amount somaRemessaEntradas, somaOutrasEntradas, somaRemessaSaidas, somaOutrasSaidas;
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
    // Columns 95-96 of the last record 21 that gave them; kept across declarations.
    std::string ufEnderecoResponsavel;
    // The registrations of every declaration met so far, for the duplicate test.
    std::set<std::string> inscricoes;
    bool trailerLido = false;
    bool depoisDoTrailer = false;  // a line after the trailer was already reported
    EstadoDeclaracao declaracao;
};

}  // namespace jov::analisador
