#pragma once
// The hourglass pointer for the life of the object (or until Restaura), put back on every
// way out.

#include <QCursor>
#include <QGuiApplication>

namespace jov {

class CursorEspera {
  public:
    CursorEspera() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~CursorEspera() { Restaura(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

    void Restaura() {
        if (ativo_) QGuiApplication::restoreOverrideCursor();
        ativo_ = false;
    }

  private:
    bool ativo_ = true;
};

}  // namespace jov
