/*
 * Answers both system-folder questions with one fixed folder, cuts a text at its first NUL
 * character, and gives a path back only when it names something that exists.
 */
#include "DirUtil.h"

#include <QFileInfo>

namespace DirUtil {
namespace {
const QString kProgramasDoSistema = QStringLiteral("/usr/bin");
}

QString DiretorioWindows() {
    return kProgramasDoSistema;
}

QString DiretorioSistema() {
    return kProgramasDoSistema;
}

// A text without a NUL comes back whole.
QString TiraNulo(const QString& texto) {
    const qsizetype nul = texto.indexOf(QChar(0));
    return nul < 0 ? texto : texto.left(nul);
}

QString CaminhoCurto(const QString& caminho) {
    return !caminho.isEmpty() && QFileInfo::exists(caminho) ? caminho : QString();
}

}  // namespace DirUtil
