#pragma once
// The start-up step that sets the tables right after a crash in the middle of a restore's swap of
// tables, before the self-check or anything else reads them.

#include <QString>

namespace jov {

// What the user is told, by what became of the swap.
inline const QString kRestauracaoConcluida = QStringLiteral(
    "A última restauração foi interrompida antes de terminar e foi concluída agora: as tabelas "
    "restauradas estão no lugar das anteriores.");
inline const QString kRestauracaoDesfeita = QStringLiteral(
    "A última restauração foi interrompida antes de terminar e foi desfeita: as tabelas estão "
    "como estavam antes dela. Restaure novamente a cópia de segurança.");
// %1: the name the record was set aside under.
inline const QString kRestauracaoPostaDeLado = QStringLiteral(
    "ERRO: A última restauração foi interrompida e não pôde ser concluída nem desfeita; o seu "
    "registro foi guardado como %1. Restaure novamente a cópia de segurança.");

// Finishes the swap the record names, or puts the old tables back, and says which it did. When
// neither can be done for a failure of the disk it says so and throws
// BasSelfCheck::EncerraPrograma: the program must not go on with tables that may be missing;
// the record stays for the next start.
void ResolveRestauracaoInterrompida();

}  // namespace jov
