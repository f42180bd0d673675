#pragma once
// The number a failure shows in the system's generic messages ("... [53]").

#include <exception>

namespace jov {

// The engine's error number, or the platform's number for the kind of failure.
int NumeroDaFalha(const std::exception_ptr& falha);

}  // namespace jov
