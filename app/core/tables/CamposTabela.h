#pragma once
// Field access every writer of a declaration's tables shares: find the declaration's record of
// a key or append it, read a field as text, write a field that must fit whole.

#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

#include "Velmor.h"

namespace jov {

// An amount whose text would not fit its table field: the row is refused, nothing is cut.
class ValorForaDoLimite : public std::runtime_error {
  public:
    ValorForaDoLimite();
};

// Throws ValorForaDoLimite when an amount text is wider than an amount field.
void ExigeCaber(const QString& texto);

using Campos = std::vector<std::string>;
using Valores = std::vector<std::string>;

// The current record becomes the declaration's record of the key; false when the table holds
// no record or none matches.
bool Localiza(velmor::Velmor& tabela, const Campos& campos, const Valores& valores);

// As Localiza; a missing record is appended (reported first to the self-check under
// `contador`) with its key fields set. True when it was appended.
bool LocalizaOuAcrescenta(velmor::Velmor& tabela, const Campos& campos, const Valores& valores,
                          const std::string& contador);

QString LeCampo(velmor::Velmor& tabela, const char* campo);
// Writes a text field; a text wider than the field throws ValorForaDoLimite.
void GravaCampo(velmor::Velmor& tabela, const char* campo, const QString& valor);

}  // namespace jov
