#pragma once
// The declaration summary: every section of the working declaration, as the lines of
// doc\ResumoJOV.txt, the document the viewer shows and prints.

#include <QString>
#include <QStringList>
#include <functional>

#include "core/tables/DeclaracaoAtual.h"

namespace jov::resumo {

inline const QString kNomeResumo = QStringLiteral("ResumoJOV");

// The lines of the summary of a declaration, in order; `passo` is called at each progress step
// from the opening of the register to the last table rule. A table that cannot be read or a
// stored value that is no amount throws FalhaResumo.
QStringList MontaResumo(const DeclaracaoAtual& declaracao, const std::function<void()>& passo);

// Writes the summary of the working declaration to doc\ResumoJOV.txt (Windows-1252, CR LF),
// advancing the progress runner: 29 steps, 30 with the CS-JOV pages. The file is written under a
// temporary name and takes the report's name only when complete; a failure throws FalhaResumo
// (a file that could not be written named, with why) and leaves an earlier report as it was.
void GeraResumo(const std::function<void()>& passo);
void GeraResumo();

}  // namespace jov::resumo
