#pragma once
// Merging the declarations of a set's register into the live register.

#include <QString>
#include <QStringList>

#include "Velmor.h"

namespace BasBackup {

// The declarations of the chosen registrations that registroDoConjunto holds live, merged into
// the register: a declaration the register already holds (same registration, period and kind)
// gets its other fields overwritten and keeps its sts_gerou_jov; any other is appended. The
// merge is made on a copy in pastaTrabalho that then replaces the register whole, so a failure
// leaves the register as it was. The cursor has no table open.
void MesclaRegistro(velmor::Velmor& cursor, const QString& registroDoConjunto,
                    const QStringList& inscricoes, const QString& pastaTrabalho);

}  // namespace BasBackup
