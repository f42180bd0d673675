#pragma once
// The program runner of the module BasGeral.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace BasGeral {

// Runs a program with its arguments (no shell, so nothing in an argument is interpreted),
// in the caller's environment and current folder, without a window, and waits for its end
// without a time limit. Returns its exit code; -1 when it cannot be started or crashes.
// Its output is discarded: callers judge success by the files it should have written.
int32_t ExecutaEAguarda(const QString& programa, const QStringList& argumentos);

}  // namespace BasGeral
