#pragma once
// The checks of the entries and exits grids that need no window: the cell check when a cell is
// left and the row check before a line is stored.

#include <QString>
#include <optional>
#include <vector>

#include "declaration/LadoOperacoes.h"

namespace jov {

// The message refusing a typed value, none when the cell is accepted: a blank is accepted, a
// text that is not a number gets the window's `mensagemInvalido`, a number over
// 9.999.999.999,99 (or one whose stored text would not fit its field) the limit message.
std::optional<QString> RecusaCelula(const QString& texto, const QString& mensagemInvalido);

// Valor Contábil against Base de Cálculo + Isentas + Outras of a line (its amount columns in
// the grid's order), each rounded to the cent; a blank amount counts zero.
bool LinhaConfere(const Lado& lado, const std::vector<QString>& valores);

inline const QString kPerguntaLinha = QStringLiteral(
    "Valor Contábil não corresponde a Base de Cálculo + Outras + Isentas ou Não Tributadas. "
    "Confirma?");

// Every amount of a Total line empty or zero (TotalVazio).
bool TotalVazio(const std::vector<QString>& linhaTotal);

}  // namespace jov
