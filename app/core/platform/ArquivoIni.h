#pragma once
// The program settings file: a text file in the program folder, named after the program's
// executable with the extension ".ini". Its first line is the default folder of every file and
// folder dialog; no other line is read. The system writes it only with the program folder as
// its one line.

#include <QString>

namespace jov {

// The settings file's path.
QString ArquivoIni();

// The default folder: the first line of the settings file when it names an existing folder or
// file written without a trailing separator (the root folder counts). Otherwise, a missing
// file included, the file is written anew with the program folder, which is the result.
QString LeDiretorioIni();

}  // namespace jov
