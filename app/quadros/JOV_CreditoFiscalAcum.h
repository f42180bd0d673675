#pragma once
// Quadros 19 and 20: the accumulated fiscal credit on exports and from deferral, exemption and
// other reasons; nineteen amounts kept as typed, nothing computed.

#include "JanelaQuadro.h"

namespace jov {

class JOV_CreditoFiscalAcum : public JanelaQuadro {
    Q_OBJECT
  public:
    explicit JOV_CreditoFiscalAcum(QWidget* parent = nullptr);
};

}  // namespace jov
