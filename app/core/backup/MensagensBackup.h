#pragma once
// The numbered messages of the backup and the restore ("BR" codes) and the boxes that show them.

#include <QString>

namespace BasBackup {

inline const QString kTituloBackup = QStringLiteral("JOV - BACKUP");
inline const QString kTituloRestore = QStringLiteral("JOV - RESTORE");

QString BR01(int numero);
QString BR02();
QString BR03();
QString BR04(const QString& arquivo);
QString BR05();
QString BR06Arquivo(const QString& arquivo);
QString BR06(int numero);
QString BR09();
QString BR10(const QString& inscricao);
QString ErroExtracao(const QString& texto);

// The critical box of a failure that ends the run.
void MostraFalha(const QString& texto, const QString& titulo);
// A warning box (BR10, the extraction failure).
void MostraAviso(const QString& texto, const QString& titulo);

}  // namespace BasBackup
