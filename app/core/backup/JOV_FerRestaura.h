#pragma once
// The restore window: the archives of a backup set to read back.

#include <memory>

#include "JanelaSelecaoBackup.h"
#include "Velmor.h"

namespace jov {

class JOV_FerRestaura : public JanelaSelecaoBackup {
    Q_OBJECT
  public:
    explicit JOV_FerRestaura(QWidget* parent = nullptr);
    ~JOV_FerRestaura() override;

    // Fills the selection list from the folder shown in lbl_Arquivo.
    void CarregaArquivos();

  signals:
    // A restore succeeded: the main window goes into its after-restore state
    // (BasGeral::DesabilitaMenusRestaura) before this window closes.
    void Restaurado();

  protected:
    void Confirmar() override;
    void PastaEscolhida() override { CarregaArquivos(); }
    void done(int resultado) override;

  private:
    std::unique_ptr<velmor::Velmor> VlmJov;
};

}  // namespace jov
