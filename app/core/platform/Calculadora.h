#pragma once
// Starting the system calculator: the first calculator program found, looked for in the
// folder of the operating system's programs and then along the search path.

#include <QString>
#include <QStringList>

namespace jov {

// The calculator programs looked for, in order.
const QStringList& ProgramasCalculadora();

// The folders to look in: the folder of the operating system's programs, then the search path.
QStringList PastasCalculadora();

// The first calculator program found in the folders; empty when none is.
QString EncontraCalculadora(const QStringList& pastas);

// Starts the calculator found in the folders, as a program of its own that this one does not
// wait for (no shell). False when none is found or it cannot be started.
bool IniciaCalculadora(const QStringList& pastas);

}  // namespace jov
