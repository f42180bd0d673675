#pragma once
// The window "Recibo Internet": the user picks the authority's answer file in a delivery folder
// and confirms; the answer, the delivery archive and the receipt follow (ConfirmaRecibo), and
// the receipt is shown in the viewer.

#include "core/janelas/JanelaArquivo.h"

namespace jov {

class JOV_ReciboInternet : public JanelaArquivo {
    Q_OBJECT
  public:
    explicit JOV_ReciboInternet(QWidget* parent = nullptr);

    // The open-file dialog: title, the default folder, "Text (*.rec)", existing files only.
    static void ConfiguraDialogo(QFileDialog& dialogo);

    void EscolheArquivo(const QString& escolhido) override;
    // Works on the file the dialog holds, whatever the label shows.
    void Confirmar() override;
};

}  // namespace jov
