#pragma once
// The split of a typed "Ativo Imobilizado" or "Materiais para Uso ou Consumo" line into
// purchases and transfers, without the window: the complement one box gives the other, the
// confirm's checks, and the store that moves the line's split into the entries row of Quadro 13
// (the previous split, as still stored on the line, taken out; the new one put in) and then has
// the row normalised.

#include <QString>
#include <optional>

#include "Velmor.h"
#include "core/Amount.h"
#include "core/tables/ChaveDeclaracao.h"
#include "declaration/LinhaQuadro13.h"

namespace jov::quadro13 {

// The pair of fields a caption chooses, and the start of its refusal text.
struct ParDivisao {
    CampoLinha primeiro;
    CampoLinha segundo;
    const char* recusa;
};
// None for a caption other than the two lines'.
std::optional<ParDivisao> ParDaLegenda(const QString& legenda);

// Leaving box 1: the shown form of box 1 and, when its amount (to the cent) is not above the
// total (to the cent), box 2's new text: the plain text of the rounded complement. Nothing for
// an empty box or one that is not a number.
struct Complemento {
    QString caixa;                 // the box left, rewritten
    std::optional<QString> outra;  // the other box's new text
};
std::optional<Complemento> SaiCaixa1(const QString& caixa1, const Amount& total);
// Leaving box 2: its shown form and, only when box 1 is exactly empty or "0,00" and the total is
// not below box 2's amount, box 1's new text: the plain text of the unrounded complement.
std::optional<Complemento> SaiCaixa2(const QString& caixa1, const QString& caixa2,
                                     const Amount& total);

// Why a confirm is refused: the message and the box (1 or 2) to take the focus.
struct RecusaDivisao {
    QString mensagem;
    int caixa;
};
// The confirm's checks: each filled box a number within the limit, then their sum equal to the
// total to the cent.
std::optional<RecusaDivisao> ConfereDivisao(const ParDivisao& par, const QString& caixa1,
                                            const QString& caixa2, const Amount& total);

// What the store writes. `linhaE` is the entries row as read (missing: appended); `tabelaVazia`
// when the table holds no record at all (the previous split is then not looked at); `anterior`
// the pair as the typed line holds it.
struct PlanoDivisao {
    bool acrescenta = false;
    ValoresLinha valores;     // the pair and the total of the entries row, zero stored empty
    QString linha1, linha2;   // the pair of the typed line: empty box empty, else plain text
    LinhaQuadro13 resultado;  // the entries row once written, before the normaliser
};
// Throws AmountError for a value that is not a number and ValorForaDoLimite when a value, or the
// row's total once normalised, would not fit its field.
PlanoDivisao PlanejaDivisao(const ParDivisao& par, bool tabelaVazia, const LinhaQuadro13& linhaE,
                            const QString& anterior1, const QString& anterior2,
                            const QString& caixa1, const QString& caixa2);

// The confirm's store: the entries row on `temp` (left closed), the pair on the typed line on
// which `linhas` stands, then the row normalised, all under one journal: after a crash they are
// all stored or none. Everything is read and checked before the first write; throws as
// PlanejaDivisao, and an engine error (a write that fails) once what was written is undone.
void GravaDivisao(const ChaveDeclaracao& chave, const ParDivisao& par, velmor::Velmor& linhas,
                  velmor::Velmor& temp, const QString& caixa1, const QString& caixa2);

}  // namespace jov::quadro13
