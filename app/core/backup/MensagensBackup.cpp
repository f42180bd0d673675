/*
 * Builds the texts of the numbered "BR" messages and shows them in message boxes through
 * MessageService. The messages that carry a detail append it in brackets through ComNumero, so
 * BR01(7) gives "ERRO BR01: Genérico em BR_Backup. [7]". BR10 and ErroExtracao wrap their detail
 * in their own way, and MostraFalha and MostraAviso differ only in the icon.
 */
#include "MensagensBackup.h"

#include "core/platform/MessageService.h"

namespace BasBackup {
namespace {
QString ComNumero(const QString& texto, const QString& numero) {
    return texto + QStringLiteral(" [") + numero + QLatin1Char(']');
}
// Built once; BR05 hands back this same text on each call.
const QString kSemEspaco = QStringLiteral(
    "ERRO BR05: Não foi possível gravar no disco destino. Provavelmente por falta de espaço. "
    "Limpe este disco ou utilize um outro vazio.");
}  // namespace

QString BR01(int numero) {
    return ComNumero(QStringLiteral("ERRO BR01: Genérico em BR_Backup."), QString::number(numero));
}

QString BR02() {
    return QStringLiteral(
        "ERRO BR02: Não foi possível gravar no disco destino. Verifique se ele está protegido "
        "contra gravação.");
}

QString BR03() {
    return QStringLiteral(
        "ERRO BR03: Não foi possível gravar no disco destino. Verifique se o disco foi inserido "
        "corretamente no drive.");
}

// The file name goes in the brackets, for example "ERRO BR04: ... [JOV.dbf]".
QString BR04(const QString& arquivo) {
    return ComNumero(QStringLiteral("ERRO BR04: Um arquivo não pode ser copiado pois já existe no "
                                    "drive destino. Apague-o ou utilize um novo disco."),
                     arquivo);
}

QString BR05() {
    return kSemEspaco;
}

// Same code as BR06 below, with the file name in the brackets instead of a number.
QString BR06Arquivo(const QString& arquivo) {
    return ComNumero(QStringLiteral("ERRO BR06: Não foi possível realizar a restauração de um "
                                    "arquivo. Este arquivo não existe ou está em uso."),
                     arquivo);
}

QString BR06(int numero) {
    return ComNumero(QStringLiteral("ERRO BR06: Genérico em BR_Restore."), QString::number(numero));
}

QString BR09() {
    return QStringLiteral("ERRO BR09: Disco inválido.");
}

// The registration is trimmed and given ".zip": "  123 " ends the text as "123.zip".
QString BR10(const QString& inscricao) {
    return QStringLiteral(
               "ERRO BR10: Um arquivo selecionado para restauração é inválido e será "
               "ignorado. Nome do arquivo: ") +
           inscricao.trimmed() + QStringLiteral(".zip");
}

// The detail goes on a second line, in parentheses.
QString ErroExtracao(const QString& texto) {
    return QStringLiteral("Erro na extração do arquivo compactado!\n(") + texto + QLatin1Char(')');
}

// A single OK button; the call returns once the box is closed by MessageService.
void MostraFalha(const QString& texto, const QString& titulo) {
    jov::MessageService::Show({titulo, jov::MsgIcon::Critical, texto, jov::MsgButtons::Ok});
}

void MostraAviso(const QString& texto, const QString& titulo) {
    jov::MessageService::Show({titulo, jov::MsgIcon::Warning, texto, jov::MsgButtons::Ok});
}

}  // namespace BasBackup
