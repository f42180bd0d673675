#pragma once
// The sections of the declaration summary, in the order the report writes them. Each appends
// whole lines to the report, reads its tables (closing them again) and makes its progress steps.

#include "summary/RelatorioResumo.h"

namespace jov::resumo {

void ResumoCabecalho(RelatorioResumo& r);
void ResumoQuadro08(RelatorioResumo& r);
void ResumoQuadro09(RelatorioResumo& r);
void ResumoQuadro10(RelatorioResumo& r);
void ResumoDetalheEntradas(RelatorioResumo& r);
void CabecalhoQuadro11(RelatorioResumo& r);
void ResumoQuadro11(RelatorioResumo& r);
void ResumoDetalheSaidas(RelatorioResumo& r);
void ResumoQuadro12(RelatorioResumo& r);
void ResumoQuadro13(RelatorioResumo& r);
void ResumoQuadro14(RelatorioResumo& r);
void ResumoQuadros15a18(RelatorioResumo& r);
void ResumoQuadro19(RelatorioResumo& r);
void ResumoQuadro20(RelatorioResumo& r);
void ResumoQuadro21(RelatorioResumo& r);
void ResumoQuadro22(RelatorioResumo& r);
void ResumoCSJOV(RelatorioResumo& r);

}  // namespace jov::resumo
