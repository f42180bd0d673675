#pragma once
// What the start-up sequence asks of the main window. The main window implements it; the first
// call of vlmMDI or DesabilitaMenusVerificacao creates the window, so that its load step runs
// before the splash window closes.

#include "Velmor.h"

namespace jov {

class JanelaPrincipal {
  public:
    virtual ~JanelaPrincipal() = default;

    // The main window's shared engine cursor (JOV_mdi.vlmMDI).
    virtual velmor::Velmor& vlmMDI() = 0;
    // The restricted state after a failed registration check: restore, login items, the
    // previous-layout import, help and exit stay usable; it lasts until the program ends.
    virtual void DesabilitaMenusVerificacao() = 0;
    // Shows the main window; called when the splash window closes.
    virtual void Mostra() = 0;
};

}  // namespace jov
