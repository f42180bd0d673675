/*
 * Finds and starts a calculator program. PastasAplicacoes and DesktopAtual feed
 * CalculadorasRegistradas, which reads each ".desktop" entry through LeEntrada into an
 * EntradaAplicacao and keeps the programs of visible calculator applications. EncontraCalculadora
 * tries those programs first, then falls back to ProgramasCalculadora searched in the folders from
 * PastasCalculadora. IniciaCalculadora starts the first one found, detached.
 */
#include "Calculadora.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include "DirUtil.h"
#include "WindowsVersion.h"

namespace jov {

namespace {

// What an application entry says of itself, as far as the calculator needs it.
struct EntradaAplicacao {
    QString programa;
    bool calculadora = false;
    bool soNesteDesktop = false;  // OnlyShowIn names the current desktop
    // Starts true. It is cleared by Hidden or NoDisplay set to "true", by an OnlyShowIn that names
    // none of the current desktops, or by a NotShowIn that names one.
    bool mostrada = true;
};

QStringList Lista(const QString& valor) {
    return valor.split(u';', Qt::SkipEmptyParts);
}

// True when any name of a appears in b, ignoring case. An empty a gives false.
bool Cruza(const QStringList& a, const QStringList& b) {
    for (const QString& x : a)
        if (b.contains(x, Qt::CaseInsensitive)) return true;
    return false;
}

// The program of an Exec line: its first word, quotes taken off (the arguments and the field
// codes are not used: the calculator starts without any).
QString ProgramaDoExec(const QString& exec) {
    const QString linha = exec.trimmed();
    // A quoted program runs up to its closing quote, so "\"/opt/my calc\" -x" gives "/opt/my
    // calc".
    if (linha.startsWith(u'"')) return linha.mid(1, linha.indexOf(u'"', 1) - 1);
    // Unquoted, the program is the text before the first blank: "gnome-calculator %U" gives
    // "gnome-calculator".
    return linha.section(u' ', 0, 0);
}

EntradaAplicacao LeEntrada(const QString& caminho, const QStringList& desktops) {
    EntradaAplicacao e;
    QFile arquivo(caminho);
    // An unreadable file gives the default entry, whose calculadora is false, so the caller skips
    // it.
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) return e;
    QTextStream leitura(&arquivo);
    bool noGrupo = false;
    QString tipo, exec, tryExec;
    while (!leitura.atEnd()) {
        const QString linha = leitura.readLine().trimmed();
        if (linha.startsWith(u'[')) {
            // Only keys inside the [Desktop Entry] group count; keys in any other group (an
            // action's group, say) are ignored.
            noGrupo = linha == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        if (!noGrupo || linha.startsWith(u'#') || igual < 0) continue;
        const QString chave = linha.left(igual).trimmed();
        const QString valor = linha.mid(igual + 1).trimmed();
        if (chave == QLatin1String("Type"))
            tipo = valor;
        else if (chave == QLatin1String("Exec"))
            exec = valor;
        else if (chave == QLatin1String("TryExec"))
            tryExec = valor;
        else if (chave == QLatin1String("Categories"))
            e.calculadora = Lista(valor).contains(QLatin1String("Calculator"));
        else if ((chave == QLatin1String("Hidden") || chave == QLatin1String("NoDisplay")) &&
                 valor == QLatin1String("true"))
            e.mostrada = false;
        else if (chave == QLatin1String("OnlyShowIn")) {
            // With no current desktop names, an entry that has an OnlyShowIn key is always hidden.
            e.soNesteDesktop = Cruza(Lista(valor), desktops);
            if (!e.soNesteDesktop) e.mostrada = false;
        } else if (chave == QLatin1String("NotShowIn") && Cruza(Lista(valor), desktops))
            e.mostrada = false;
    }
    // Checked after the whole file is read, so the Type key may come anywhere in the group.
    if (tipo != QLatin1String("Application")) e.calculadora = false;
    // TryExec wins over Exec when both are present.
    e.programa = !tryExec.isEmpty() ? tryExec : ProgramaDoExec(exec);
    return e;
}

}  // namespace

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

QStringList PastasAplicacoes() {
    // The freedesktop.org base folders, with their defaults when the variables are not set.
    QString usuario = qEnvironmentVariable("XDG_DATA_HOME");
    if (usuario.isEmpty()) usuario = QDir::homePath() + QStringLiteral("/.local/share");
    QStringList sistema =
        qEnvironmentVariable("XDG_DATA_DIRS").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    if (sistema.isEmpty())
        sistema = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    QStringList pastas;
    // The user's folder comes first, so its entries shadow the system's entries of the same name.
    for (const QString& base : QStringList{usuario} + sistema)
        if (!pastas.contains(base + QStringLiteral("/applications")))
            pastas << base + QStringLiteral("/applications");
    return pastas;
}

QStringList DesktopAtual() {
    // "ubuntu:GNOME" gives two names, and a match with either one counts.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
}

QStringList CalculadorasRegistradas(const QStringList& aplicacoes, const QStringList& desktops) {
    QStringList proprias, outras, vistas;
    for (const QString& pasta : aplicacoes) {
        const QDir dir(pasta);
        // Sorting by name keeps the order within one folder the same from run to run.
        for (const QString& nome : dir.entryList({QStringLiteral("*.desktop")},
                                                 QDir::Files | QDir::Readable, QDir::Name)) {
            // The first folder that holds an entry of a name decides it, as the desktop does.
            if (vistas.contains(nome)) continue;
            vistas << nome;
            const EntradaAplicacao e = LeEntrada(dir.filePath(nome), desktops);
            // The name is marked as seen before these checks, so a hidden entry in an earlier
            // folder still masks a visible one of the same name later.
            if (!e.calculadora || !e.mostrada || e.programa.isEmpty()) continue;
            QStringList& lista = e.soNesteDesktop ? proprias : outras;
            // A program listed by several entries keeps the list and place of the first entry
            // found.
            if (!proprias.contains(e.programa) && !outras.contains(e.programa)) lista << e.programa;
        }
    }
    return proprias + outras;
}

QString EncontraCalculadora(const QStringList& pastas, const QStringList& registradas) {
    for (const QString& programa : registradas) {
        // A full path is tested directly. A bare name is looked up only in the given folders and
        // is skipped when there are none.
        if (QDir::isAbsolutePath(programa)) {
            const QFileInfo arquivo(programa);
            if (arquivo.isFile() && arquivo.isExecutable()) return programa;
        } else if (!pastas.isEmpty()) {
            const QString caminho = QStandardPaths::findExecutable(programa, pastas);
            if (!caminho.isEmpty()) return caminho;
        }
    }
    // With no folders, none of the fixed names can be found.
    if (pastas.isEmpty()) return {};
    for (const QString& programa : ProgramasCalculadora()) {
        const QString caminho = QStandardPaths::findExecutable(programa, pastas);
        if (!caminho.isEmpty()) return caminho;
    }
    return {};
}

bool IniciaCalculadora(const QStringList& pastas, const QStringList& registradas) {
    const QString programa = EncontraCalculadora(pastas, registradas);
    // No arguments are passed, and no shell is involved.
    return !programa.isEmpty() && QProcess::startDetached(programa, {});
}

}  // namespace jov
