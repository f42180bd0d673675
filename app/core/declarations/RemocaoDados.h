#pragma once
// Removing a declaration's data: the rows of its registration's tables and its register record.
// Rows are flagged deleted one by one, each reported to the self-check counters first (except
// where noted); rows of other declarations, and of the same month with the other consolidated
// flag, are never touched. The routines show no message: their callers asked the user before.
// Each routine works inside its caller's save (TransacaoGravacao), which keeps every row before
// it is flagged or changed: a crash or a failure part way leaves the data as they were.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "Velmor.h"
#include "core/gravacao/TransacaoGravacao.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov {

// The tables a whole declaration lies in: the register and its registration's fourteen.
std::vector<TabelaGravada> TabelasDaDeclaracao(const ChaveDeclaracao& chave);

// A declaration made one without movement (Quadro 01): Quadros 08 to 11 and 13.
// It reports nothing to the self-check counters.
void ExcluiMovimentoJOV(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                        TransacaoGravacao& transacao);
// Also Quadros 14 to 20, the CS-JOV schedule and the typed lines; the six purchase values of
// Quadro 21 are emptied and the row kept.
void LimpaMovimento(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                    TransacaoGravacao& transacao);
// Quadro 12, when a change makes it no longer due.
void LimpaEstoque(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                  TransacaoGravacao& transacao);
// The CS-JOV schedule, when the obligation becomes "Sem Obrigação".
void LimpaCSJOV(velmor::Velmor& cursor, const ChaveDeclaracao& chave, TransacaoGravacao& transacao);

// Deleting a whole declaration, in this order: the quadro tables, the typed tables (typed
// declarations only), the imported tables, the register record.
void LimpaTabelasQuadros(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                         TransacaoGravacao& transacao);
void LimpaTabelasDigitacao(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                           TransacaoGravacao& transacao);
void LimpaTabelasImportacao(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                            TransacaoGravacao& transacao);
// Flags the declaration's register record deleted, on a cursor with the register open.
void LimpaJOV(velmor::Velmor& vlmSelecao, const ChaveDeclaracao& chave,
              TransacaoGravacao& transacao);

// Deleting a whole declaration, as one save: the four routines above in their order, the typed
// tables only for a typed declaration. `vlmSelecao` has the register open.
void ExcluiDeclaracao(velmor::Velmor& vlmGeral, velmor::Velmor& vlmSelecao,
                      const ChaveDeclaracao& chave, bool digitacao);

// Replacing a declaration by one just appended under the same key: flags the key's live rows of
// the register and of every table of the registration (typed and imported alike), except those
// at or after the record number `primeiroNovo` gives for the table ("jov" for the register).
void ExcluiJOVAnterior(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                       const std::function<int32_t(const char* tabela)>& primeiroNovo,
                       TransacaoGravacao& transacao);

// Whether the declaration has rows in a table of its registration's folder.
bool TemLinhas(velmor::Velmor& cursor, const ChaveDeclaracao& chave, const char* tabela);

}  // namespace jov
