#pragma once
// The boundary of the windows' event handlers: a failure is reported to the user instead of
// escaping the handler into the event loop, which would end the program and lose the work.

#include "FalhaNumerada.h"
#include "MessageService.h"

namespace jov {

// Runs a handler; a failure shows "Erro n: text" (error icon, title "JOV") and the window
// stays as it is.
template <typename Acao>
void Protegido(Acao&& acao) {
    try {
        acao();
    } catch (...) {
        MessageService::Erro(MensagemDaFalha(std::current_exception()));
    }
}

}  // namespace jov
