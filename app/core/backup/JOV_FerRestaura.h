#pragma once
// The restore window: the archives of a backup set to read back.

#include <functional>
#include <memory>

#include "JanelaSelecaoBackup.h"
#include "Velmor.h"

namespace jov {

class JOV_FerRestaura : public JanelaSelecaoBackup {
    Q_OBJECT
  public:
    // Makes the window's engine control: the engine library's own unless a caller gives another.
    using CriaControle = std::function<std::unique_ptr<velmor::Velmor>()>;

    explicit JOV_FerRestaura(QWidget* parent = nullptr, CriaControle criaControle = {});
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
