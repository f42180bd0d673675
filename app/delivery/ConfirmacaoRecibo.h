#pragma once
// A confirmation of the receipt window without the window: the chosen answer file, then the
// delivery archive of its folder, then recibo.txt in the documents folder.

#include <QString>

namespace jov::entrega {

inline const QString kReciboErroDesconhecido =
    QStringLiteral("Recibo Internet - Erro desconhecido. Contacte a Reruzeza ra Vedovediziv.");

// True when every check passed and recibo.txt was written. A failed check has shown its own
// message; anything unforeseen shows kReciboErroDesconhecido (error icon). Nothing but
// recibo.txt is ever written.
bool ConfirmaRecibo(const QString& arquivoRec);

}  // namespace jov::entrega
