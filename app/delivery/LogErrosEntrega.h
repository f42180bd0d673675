#pragma once
// The error log of a generation run, LogErros.txt in the delivery folder: its header, then per
// declaration that failed its heading and, per failing group, the group's title and its text
// wrapped at 120 columns. A pure function of the run's failed verifications, in the order
// checked; Windows-1252, CR LF.

#include <QByteArray>
#include <QString>
#include <vector>

#include "verification/VerificaPendencias.h"

namespace jov::entrega {

inline const QString kLogErrosEntrega = QStringLiteral("LogErros");

QByteArray LogErrosEntrega(const std::vector<pendencias::ResultadoVerificacao>& reprovadas);

// Writes LogErros.txt in the folder through a temporary file renamed when complete. Throws
// ErroEntrega when it cannot.
void GravaLogErrosEntrega(const QString& pasta, const QByteArray& conteudo);

}  // namespace jov::entrega
