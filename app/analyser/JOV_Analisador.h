#pragma once
// The analyser window "Analisador": the user picks ajov.txt or JOV_ZT.env made by other software
// and confirms; the run (ExecucaoAnalisador) analyses it and shows the log or packs the file.

#include "core/janelas/JanelaArquivo.h"

namespace jov {

class JOV_Analisador : public JanelaArquivo {
    Q_OBJECT
  public:
    explicit JOV_Analisador(QWidget* parent = nullptr);

    // The open-file dialog as the pick shows it: title, initial folder, the filter "Text
    // (*.txt)" that still lists every file (the archive is no .txt), existing files only.
    static void ConfiguraDialogo(QFileDialog& dialogo);

    void EscolheArquivo(const QString& escolhido) override;
    void Confirmar() override;
};

}  // namespace jov
