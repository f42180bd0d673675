#pragma once
// The confirm's check of an Outras detail against the caller's Outras line, without the window:
// every filled box of the locality's items, column by column, must be a number within the
// limit, and each column's sum must equal the line's amount of that column to the cent.

#include <QString>

#include "ChamadorQuadro13.h"
#include "DetalheQuadro13.h"
#include "core/Amount.h"
#include "declaration/CatalogoQuadro13.h"

namespace jov::quadro13 {

enum class ColunaDetalhe { Base = 0, Isentas = 1, Outras = 2 };

// The caller's Outras line as the three columns compare it (exits base: contributor plus
// non-contributor). Throws AmountError for a cell that is not a number.
struct LinhaOutras {
    Amount base;
    Amount isentas;
    Amount outras;
};
LinhaOutras LeLinhaOutras(TipoLado lado, const ChamadorQuadro13& chamador);

struct ConferenciaDetalhe {
    enum class Resultado { Aceita, NaoNumerico, ForaDoLimite, Diferente };
    Resultado resultado = Resultado::Aceita;
    // The box to take the focus: the failing box, or item 1 of the first column that differed.
    ColunaDetalhe coluna = ColunaDetalhe::Base;
    int item = 1;
    // For Diferente: one line per differing column, joined by CR LF.
    QString mensagem;
};

inline const QString kNaoNumerico = QStringLiteral("Dado não numérico");

// Checks the boxes of items 1 to `itens` (those beyond are ignored, whatever they hold) against
// the line.
ConferenciaDetalhe ConfereDetalhe(TipoLado lado, int itens, const ItensDetalhe& caixas,
                                  const LinhaOutras& linha);

}  // namespace jov::quadro13
