#pragma once
// Quadro 14's credit "Sub-Total": the sum of the taxed entries, the other credits and the debit
// reversal, whatever the stored credit total holds. The Quadro 14 window computes the same
// figure; the two are meant to become one function of the quadro's owner.

#include <optional>

#include "core/Amount.h"

namespace jov::resumo {

Amount SubTotalCreditoQuadro14(const std::optional<Amount>& entradaTributada,
                               const std::optional<Amount>& outrosCreditos,
                               const std::optional<Amount>& estornoDebito);

}  // namespace jov::resumo
