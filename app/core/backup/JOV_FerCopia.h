#pragma once
// The backup window: the registrations of the register to copy, and where the set goes.

#include <memory>

#include "JanelaSelecaoBackup.h"
#include "Velmor.h"

namespace jov {

class JOV_FerCopia : public JanelaSelecaoBackup {
    Q_OBJECT
  public:
    explicit JOV_FerCopia(QWidget* parent = nullptr);
    ~JOV_FerCopia() override;

    // Builds the selection list from the register.
    void CarregaInscricoes();

  protected:
    void Confirmar() override;

  private:
    std::unique_ptr<velmor::Velmor> VlMJOV;
};

}  // namespace jov
