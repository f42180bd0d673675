#pragma once
// The figures of the CS-JOV consistency views, without the windows: a side of the schedule (C)
// must equal Quadro 10 or 11 (A) less that side's Quadro 13 total (B). Nothing is written.

#include <QString>

#include "core/Amount.h"
#include "core/tables/ChaveDeclaracao.h"
#include "declaration/LadoOperacoes.h"

namespace jov::csjov {

inline const QString kValoresCorretos = QStringLiteral("VALORES CORRETOS!!!");
inline const QString kValoresIncorretos = QStringLiteral("VALORES INCORRETOS!!!");

struct TotaisCSJOV {
    Amount quadro10;  // A: Quadro 10 (entries) or 11 (exits), the total lines left out
    Amount quadro13;  // B: the side's Quadro 13 total
    Amount csjov;     // C: the side's schedule rows as stored
};

// The three figures of the declaration's side. A missing table or record counts 0; a stored
// amount that is not a number throws AmountError naming it.
TotaisCSJOV CalculaTotaisCSJOV(const ChaveDeclaracao& chave, TipoLado lado);

// What a view shows: A, B and C each rounded to cents (a half to the even cent) and shown
// "#,##0.00", the difference C - (A - B) of the rounded figures, and the verdict.
struct ConsistenciaCSJOV {
    QString quadro10, quadro13, csjov, diferenca;
    bool correto = false;
    QString Veredito() const { return correto ? kValoresCorretos : kValoresIncorretos; }
};
ConsistenciaCSJOV MostraConsistencia(const TotaisCSJOV& totais);

}  // namespace jov::csjov
