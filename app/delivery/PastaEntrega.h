#pragma once
// The delivery folder of a generation run: beside the chosen destination, "D" and the time the
// run started. A folder of that name already there (a run in the same second) is never reused:
// the next second's name is taken, so one run's archive never replaces another's.

#include <QDateTime>
#include <QString>

namespace jov::entrega {

// The folder's name: the destination, a separator unless it already ends in one, "D" and
// "yyyy-mm-dd_hh-mm-ss".
QString NomePastaEntrega(const QString& destino, const QDateTime& instante);

// Creates the folder of the first free second from `instante` on and returns its path. Throws
// ErroEntrega when the destination cannot hold it.
QString CriaPastaEntrega(const QString& destino, const QDateTime& instante);

}  // namespace jov::entrega
