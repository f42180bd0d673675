#pragma once
// The boundary of the declaration windows' event handlers: a failure is reported to the user
// instead of escaping the handler.

#include <QString>
#include <exception>

#include "VelmorError.h"
#include "core/MessageService.h"

namespace jov {

// Runs a handler; a failure is shown to the user and the window stays as it is.
template <typename Acao>
void Protegido(Acao acao) {
    try {
        acao();
    } catch (const velmor::VelmorError& e) {
        MessageService::Erro(QStringLiteral("Erro %1: %2")
                                 .arg(e.Number)
                                 .arg(QString::fromLocal8Bit(e.Description.c_str())));
    } catch (const std::exception& e) {
        MessageService::Erro(QStringLiteral("Erro: %1").arg(QString::fromLocal8Bit(e.what())));
    }
}

}  // namespace jov
