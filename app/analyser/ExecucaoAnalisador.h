#pragma once
// The run of the analyser window for the chosen file, apart from the widgets: analyse, then show
// the error log, or report success (archive), or rebuild and pack (plain file). Every message
// goes through MessageService.

#include <QString>

namespace jov::analisador {

// Settings key of the tax authority's contact sentence.
inline const QString kContatoAutoridade = QStringLiteral("contato_autoridade");

// Whether the window closes after the run (false: an early stop, the window stays open).
bool ExecutaAnalisador(const QString& arquivo);

}  // namespace jov::analisador
