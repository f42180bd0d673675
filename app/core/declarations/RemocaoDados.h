#pragma once
// Removing a declaration's data: the rows of its registration's tables and its register record.
// Rows are flagged deleted one by one, each reported to the self-check counters first (except
// where noted); rows of other declarations, and of the same month with the other consolidated
// flag, are never touched. The routines show no message: their callers asked the user before.

#include <QString>
#include <cstdint>
#include <functional>

#include "Velmor.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov {

// A declaration made one without movement (Quadro 01): Quadros 08 to 11 and 13.
// It reports nothing to the self-check counters.
void ExcluiMovimentoJOV(velmor::Velmor& cursor, const ChaveDeclaracao& chave);
// Also Quadros 14 to 20, the CS-JOV schedule and the typed lines; the six purchase values of
// Quadro 21 are emptied and the row kept.
void LimpaMovimento(velmor::Velmor& cursor, const ChaveDeclaracao& chave);
// Quadro 12, when a change makes it no longer due.
void LimpaEstoque(velmor::Velmor& cursor, const ChaveDeclaracao& chave);
// The CS-JOV schedule, when the obligation becomes "Sem Obrigação".
void LimpaCSJOV(velmor::Velmor& cursor, const ChaveDeclaracao& chave);

// Deleting a whole declaration, in this order: the quadro tables, the typed tables (typed
// declarations only), the imported tables, the register record.
void LimpaTabelasQuadros(velmor::Velmor& cursor, const ChaveDeclaracao& chave);
void LimpaTabelasDigitacao(velmor::Velmor& cursor, const ChaveDeclaracao& chave);
void LimpaTabelasImportacao(velmor::Velmor& cursor, const ChaveDeclaracao& chave);
// Flags the declaration's register record deleted, on a cursor with the register open.
void LimpaJOV(velmor::Velmor& vlmSelecao, const ChaveDeclaracao& chave);

// Replacing a declaration by one just appended under the same key: flags the key's live rows of
// the register and of every table of the registration (typed and imported alike), except those
// at or after the record number `primeiroNovo` gives for the table ("jov" for the register).
void ExcluiJOVAnterior(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                       const std::function<int32_t(const char* tabela)>& primeiroNovo);

// Whether the declaration has rows in a table of its registration's folder.
bool TemLinhas(velmor::Velmor& cursor, const ChaveDeclaracao& chave, const char* tabela);

}  // namespace jov
