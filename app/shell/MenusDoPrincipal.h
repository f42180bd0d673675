#pragma once
// The main window as the declaration windows see it.

#include "core/declarations/MenusDeclaracao.h"

namespace jov {

// Forwards to JOV_mdi::Instance(); it holds nothing of its own.
MenusDeclaracao& MenusDoPrincipal();

}  // namespace jov
