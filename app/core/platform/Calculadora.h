#pragma once
// Starting the system calculator: the calculator the desktop has registered, when one is found,
// else the first program of a short list, looked for in the folder of the operating system's
// programs and then along the search path.

#include <QString>
#include <QStringList>

namespace jov {

// The calculator programs looked for after the registered ones, in order.
const QStringList& ProgramasCalculadora();

// The folders to look in: the folder of the operating system's programs, then the search path.
QStringList PastasCalculadora();

// The folders where the desktop registers its applications (their ".desktop" entries): below the
// user's data folder, then below each of the system's data folders, in that order.
QStringList PastasAplicacoes();

// The names of the desktop the program runs in (XDG_CURRENT_DESKTOP), e.g. "GNOME" or "KDE".
QStringList DesktopAtual();

// The programs of the applications registered in the folders as calculators (category
// "Calculator"), each once: those meant for the current desktop alone come first, then the
// others in folder and name order. Entries that are hidden, not applications, or not shown in
// the current desktop are left out. A program is its TryExec, or the first word of its Exec.
QStringList CalculadorasRegistradas(const QStringList& aplicacoes, const QStringList& desktops);

// The first calculator program found: a registered one (a name looked for in the folders, or a
// full path), then one of the list in the folders; empty when none is.
QString EncontraCalculadora(const QStringList& pastas, const QStringList& registradas = {});

// Starts the calculator found, as a program of its own that this one does not wait for (no
// shell). False when none is found or it cannot be started.
bool IniciaCalculadora(const QStringList& pastas, const QStringList& registradas = {});

}  // namespace jov
