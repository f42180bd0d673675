#include "Calculadora.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "DirUtil.h"
#include "WindowsVersion.h"

namespace jov {

const QStringList& ProgramasCalculadora() {
    static const QStringList programas = {
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
        QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
        QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
    return programas;
}

QStringList PastasCalculadora() {
    QStringList pastas = {WindowsVersion::PlataformaWindows() == WindowsVersion::kPlataformaWin9x
                              ? DirUtil::DiretorioWindows()
                              : DirUtil::DiretorioSistema()};
    for (const QString& pasta :
         qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        if (!pastas.contains(pasta)) pastas << pasta;
    return pastas;
}

QString EncontraCalculadora(const QStringList& pastas) {
    if (pastas.isEmpty()) return {};
    for (const QString& programa : ProgramasCalculadora()) {
        const QString caminho = QStandardPaths::findExecutable(programa, pastas);
        if (!caminho.isEmpty()) return caminho;
    }
    return {};
}

bool IniciaCalculadora(const QStringList& pastas) {
    const QString programa = EncontraCalculadora(pastas);
    return !programa.isEmpty() && QProcess::startDetached(programa, {});
}

}  // namespace jov
