#pragma once
// Folder names of the platform and the folder picker, the module DirUtil.
//
// The system asks for "the Windows folder" and "the system folder" to find programs that come
// with the operating system, and for the short form of a path to put it on a command line.
// Here the programs of the operating system live in /usr/bin, and a path needs no short form:
// programs are started with an argument list, never through a command interpreter.

#include <QString>

namespace DirUtil {

// The folder of the operating system's programs, without a trailing slash.
QString DiretorioWindows();
QString DiretorioSistema();

// The text before its first NUL character, or the whole text when it has none.
QString TiraNulo(const QString& texto);

// The form of an existing path to hand to another program: the path itself; a path that does
// not exist gives an empty text.
QString CaminhoCurto(const QString& caminho);

// The folder picker (JOV_Sel_Pasta), modal, starting at Pasta with Titulo as caption; the
// folder shown when it was closed, which is also left in PastaSelecionada.
QString SelecionaPasta(const QString& Titulo, const QString& Pasta);

}  // namespace DirUtil
