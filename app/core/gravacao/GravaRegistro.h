#pragma once
// The save of one record's fields as the user typed them (a quadro's confirm, a grid's row, a
// login), whole or absent after a crash or a failed write. The engine writes each field in one
// write, so a lone field needs nothing more; several fields written one after another would leave
// the record half new after a crash between them (a Quadro 14 whose fields no longer agree), so
// the record is kept by the journal first and the save confirmed once every field is written.

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "TransacaoGravacao.h"
#include "Velmor.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov {

// Fields and the texts they receive, in the order of writing.
using CamposGravados = std::vector<std::pair<const char*, QString>>;

// Begins a save of `tabela` (named for the journal by `gravada`); `posiciona` makes the record
// the table's current one, appending it when it is new, or answers false when there is none; the
// record is kept as it was; `grava` writes its fields; the save is confirmed. Answers what
// `posiciona` answered. Throws what failed; the record is then as it was and no record is left
// appended.
bool GravaRegistro(velmor::Velmor& tabela, const TabelaGravada& gravada,
                   const std::function<bool()>& posiciona, const std::function<void()>& grava);

// The declaration's record of the key (`campos`, `valores`) in the registration's table
// `nomeTabela`, appended with its key when missing, gets the texts given.
void GravaRegistroDaChave(velmor::Velmor& tabela, const ChaveDeclaracao& chave,
                          const char* nomeTabela, const Campos& campos, const Valores& valores,
                          const CamposGravados& gravados);

}  // namespace jov
