#pragma once
// Whether a folder can be written, and why not: the backup's first step, also used when the
// set's folder is made.

#include <QString>

namespace BasBackup {

enum class Gravacao {
    Ok,
    Protegido,  // write-protected medium or access denied
    SemDisco,   // drive not ready or no medium
    Invalido,   // anything else (a folder that does not exist among them)
};

// The kind of a failure of the file system, by its error number.
Gravacao ClassificaFalha(int numeroErro);

// Creates a scratch file in the folder, closes and deletes it.
Gravacao TesteGravacao(const QString& pasta);

// Makes the set's folder (private to the user) when it does not exist yet.
Gravacao CriaPastaConjunto(const QString& pasta);

// BR02, BR03 or BR09.
QString MensagemGravacao(Gravacao falha);

}  // namespace BasBackup
