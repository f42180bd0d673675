/*
 * Starts one program directly through QProcess, with all three standard streams on the null
 * device, then blocks until it ends.
 */
#include "ExecutaEAguarda.h"

#include <QProcess>

namespace BasGeral {

int32_t ExecutaEAguarda(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.setProgram(programa);
    processo.setArguments(argumentos);
    processo.setStandardInputFile(QProcess::nullDevice());
    processo.setStandardOutputFile(QProcess::nullDevice());
    processo.setStandardErrorFile(QProcess::nullDevice());
    processo.start();
    // A wait of -1 has no time limit; failing to start, failing to finish or a crash each yield
    // -1.
    if (!processo.waitForStarted(-1)) return -1;
    if (!processo.waitForFinished(-1)) return -1;
    if (processo.exitStatus() != QProcess::NormalExit) return -1;
    return processo.exitCode();
}

}  // namespace BasGeral
