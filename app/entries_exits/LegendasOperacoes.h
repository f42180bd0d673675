#pragma once
// The captions of the entries and exits grids' columns, and the full name of a typed amount
// column as the messages give it.

#include <QString>
#include <QStringList>

#include "declaration/LadoOperacoes.h"

namespace jov {

QStringList legendasOperacao(const Lado& lado);
// A typed amount column named so that no two are alike: the exits grid has its pairs under
// a common heading.
QString legendaCompletaDe(const Lado& lado, int coluna);
QStringList legendasUF(const Lado& lado);

}  // namespace jov
