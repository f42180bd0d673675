#pragma once
// The hourglass pointer for the lifetime of the object, and a handler boundary that reports a
// failure instead of letting it escape an event handler.

#include <QApplication>
#include <QString>
#include <exception>

#include "VelmorError.h"
#include "core/MessageService.h"

namespace jov {

class Ampulheta {
  public:
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};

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
