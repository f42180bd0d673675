#pragma once
// The two error logs of the pending-items window, as pure functions of a verification's result,
// and the writing of a log into the documents folder, whole or not at all.

#include <QByteArray>
#include <QString>

#include "VerificaPendencias.h"

namespace jov::pendencias {

inline const QString kLogErros = QStringLiteral("LogErros");
inline const QString kLogTotalErros = QStringLiteral("LogTotalErros");

// The log of one group: its heading twice (the viewer's caption, then the first line shown),
// an empty line, the group's text wrapped at 120 columns. Windows-1252, CR LF.
QByteArray LogErros(const ResultadoVerificacao& resultado, int grupo);
// The log of every group with a text: a first line, then per group "=>" and its heading, its
// text wrapped at 120 columns, and an empty line.
QByteArray LogTotalErros(const ResultadoVerificacao& resultado);

// Writes `nome`.txt in the documents folder through a temporary file renamed when complete.
// A failure throws FalhaArquivo (the file's name and why) and leaves the previous log as it was.
void GravaLog(const QString& nome, const QByteArray& conteudo);

}  // namespace jov::pendencias
