/*
 * Platform folder helpers: both system-folder queries return the same fixed /usr/bin, and a path
 * passes through unchanged only when it exists, otherwise it becomes empty.
 */
#include "DirUtil.h"

#include <QFileInfo>

#include "JOV_Sel_Pasta.h"
#include "core/janelas/JanelasDoSistema.h"
#include "core/tables/DeclaracaoAtual.h"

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

QString TiraNulo(const QString& texto) {
    const qsizetype nul = texto.indexOf(QChar(0));
    return nul < 0 ? texto : texto.left(nul);
}

QString CaminhoCurto(const QString& caminho) {
    return !caminho.isEmpty() && QFileInfo::exists(caminho) ? caminho : QString();
}

// exec blocks until the picker closes; the picker's finished handler has already stored the folder
// shown in PastaSelecionada, which is read here.
QString SelecionaPasta(const QString& Titulo, const QString& Pasta) {
    jov::JOV_Sel_Pasta picker(jov::JanelaDona());
    picker.Inicia(Titulo, Pasta);
    picker.exec();
    return jov::Compartilhado().PastaSelecionada;
}

}  // namespace DirUtil
