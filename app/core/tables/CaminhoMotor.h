#pragma once
// Opening tables of the application folder on an engine control.

#include <QString>
#include <memory>
#include <string>

#include "Velmor.h"

namespace jov {

// A path as the engine takes it: the file system's own encoding of the name.
std::string CaminhoMotor(const QString& path);

// Closes the control's table if one is open, swallowing any failure: for destructors, which
// must not throw and have no one left to tell.
void FechaSemFalha(velmor::Velmor& cursor) noexcept;

// A table open for the lifetime of the object, closed again at its end. It opens on the given
// control; when that control already has a table open (a caller left it in use), on a control
// of its own, so that the caller's table is never disturbed.
class TabelaAberta {
  public:
    TabelaAberta(velmor::Velmor& cursor, const QString& path);
    ~TabelaAberta();
    TabelaAberta(const TabelaAberta&) = delete;
    TabelaAberta& operator=(const TabelaAberta&) = delete;

    velmor::Velmor& operator*() { return *cursor_; }
    velmor::Velmor* operator->() { return cursor_; }

  private:
    std::unique_ptr<velmor::Velmor> proprio_;
    velmor::Velmor* cursor_;
};

// Whether the engine can open the table (its header and field list read).
bool TabelaLegivel(velmor::Velmor& cursor, const QString& path);

}  // namespace jov
