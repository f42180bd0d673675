#pragma once
// The group routines built so far. Each reads the declaration through the run's view and
// writes only its own text; the run decides whether a group is called at all.

#include "declaration/DeclaracaoVerificada.h"
#include "declaration/TextoGrupo.h"

namespace jov::pendencias {

// Group 0: Quadro 01 as the register holds it, and the delivery password.
void VerificaInformacoesJOV(DeclaracaoVerificada& declaracao, TextoGrupo& texto);
// Groups 1 and 2: Quadros 08 and 10, and Quadros 09 and 11.
void VerificaEntradas(DeclaracaoVerificada& declaracao, TextoGrupo& texto);
void VerificaSaidas(DeclaracaoVerificada& declaracao, TextoGrupo& texto);
// Group 3: Quadro 12.
void VerificaEstoque(DeclaracaoVerificada& declaracao, TextoGrupo& texto);
// Group 4: Quadro 13 against Quadros 10 and 11, with the detail of the "Outras" lines that
// groups 1 and 2 of the same run collected.
void VerificaValoresFiscais(DeclaracaoVerificada& declaracao, TextoGrupo& texto);
// The Quadro 13 totals of a side that its detail items must make up (0 when not given).
struct TotaisDetalhe {
    Amount remessa;
    Amount outras;
};
// The detail of one side's "Outras" lines, by the mode's detail table, against those lines and
// against the side's totals.
void VerificaDetalheQuadro13(DeclaracaoVerificada& declaracao, LadoQuadro13 lado,
                             const TotaisDetalhe& totais, TextoGrupo& texto);
// Group 5: Quadro 14.
void VerificaApuracao(DeclaracaoVerificada& declaracao, TextoGrupo& texto);
// Group 6: Quadros 15 to 18 have no rules.
inline void VerificaICMSSubstituicao(DeclaracaoVerificada&, TextoGrupo&) {}
// Group 7: Quadros 19 and 20. Group 8: Quadro 21.
void VerificaCreditoFiscalAcum(DeclaracaoVerificada& declaracao, TextoGrupo& texto);
void VerificaInfComplementares(DeclaracaoVerificada& declaracao, TextoGrupo& texto);
// Group 9: Quadro 22.
void VerificaResponsavel(DeclaracaoVerificada& declaracao, TextoGrupo& texto);
// Group 10: the supplementary schedule (CS-JOV).
void VerificaCSJOV(DeclaracaoVerificada& declaracao, TextoGrupo& texto);

}  // namespace jov::pendencias
