#pragma once
// The working declaration's tables as the entries and exits windows reach them: the key every
// record of the declaration carries, the path of a table in the registration's folder, and the
// find-or-append and field access the writers share.

#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

#include "Velmor.h"
#include "core/Amount.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov {

// An amount whose text would not fit its table field: the row is refused, nothing is cut.
class ValorForaDoLimite : public std::runtime_error {
  public:
    ValorForaDoLimite();
};

// Throws ValorForaDoLimite when an amount text is wider than an amount field.
void ExigeCaber(const QString& texto);

// Total minus the old amounts, rounded to the cent after each step, then plus the new ones,
// rounded likewise: how every running total of the windows follows a stored line.
Amount Substitui(Amount total, const std::vector<Amount>& antigos,
                 const std::vector<Amount>& novos);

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
