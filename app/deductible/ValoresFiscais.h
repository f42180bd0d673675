#pragma once
// What the Quadro 13 totals window loads and stores, without the window: the two side rows
// with the load's corrections, and the import-mode save of the four purchase and transfer
// values of the entries.

#include <QString>
#include <array>

#include "declaration/LinhaQuadro13.h"

namespace jov::quadro13 {

struct ValoresFiscais {
    LinhaQuadro13 entradas;
    LinhaQuadro13 saidas;
};

// Reads both rows and corrects them in the table: a negative entries value is emptied; a total
// that differs from the sum of its row's values is replaced by that sum (written only when it
// fits its field). Returns the rows as the window shows them. Every stored value is read before
// anything is written: one that is not a number throws AmountError and nothing is written.
ValoresFiscais CarregaValores(const ChaveDeclaracao& chave);

// The four purchase and transfer values of the entries, as the window's boxes hold them.
inline constexpr std::array<CampoLinha, 4> kCamposDigitados = {
    CampoLinha::CompraAtivo, CampoLinha::AquisicaoMat, CampoLinha::TransfAtivo,
    CampoLinha::TransfMaterial};

// Stores the four typed values into the entries row (added when missing); its total becomes
// their sum plus the remittance and other-operations values the row holds now. The exits row is
// added when missing, and otherwise left alone. Returns both rows as stored. Throws AmountError
// for a box that is not a number and ValorForaDoLimite for a value that would not fit, before
// anything is written. The rows are written under one journal: after a crash both are as they
// were or both as stored, and an engine error reaches the caller once what was written is undone.
ValoresFiscais GravaValores(const ChaveDeclaracao& chave, const std::array<QString, 4>& digitados);

}  // namespace jov::quadro13
