#pragma once
// The number a failure shows in the system's generic messages ("... [53]"), its text, and the
// message a window shows for a failure it has no message of its own for ("Erro 53: ...").

#include <QString>
#include <exception>

namespace jov {

// The engine's error number, or the platform's number for the kind of failure.
int NumeroDaFalha(const std::exception_ptr& falha);

// The failure's own text for the user: the engine's description, the zip layer's words.
QString TextoDaFalha(const std::exception_ptr& falha);

// "Erro " + the number + ": " + the text.
QString MensagemDaFalha(const std::exception_ptr& falha);

// For a file that could not be written or read (FalhaArquivo): a line break and its text, to
// follow a numbered message that does not name the file; empty for any other failure.
QString ArquivoDaFalha(const std::exception_ptr& falha);

}  // namespace jov
