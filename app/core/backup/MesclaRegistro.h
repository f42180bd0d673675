#pragma once
// Merging the declarations of a set's register into the live register.

#include <QString>
#include <QStringList>

#include "Velmor.h"

namespace BasBackup {

// The declarations of the chosen registrations that registroDoConjunto holds live, merged into
// a copy of the register written at destino: a declaration the register already holds (same
// registration, period and kind) gets its other fields overwritten and keeps its sts_gerou_jov;
// any other is appended. The live register is only read; a register that is missing or cannot be
// read gives way to a new one. False, with nothing written, when the set holds no declaration of
// those registrations. The cursor has no table open.
bool MesclaRegistro(velmor::Velmor& cursor, const QString& registroDoConjunto,
                    const QStringList& inscricoes, const QString& destino);

}  // namespace BasBackup
