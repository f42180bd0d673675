#pragma once
// The analyser window "Analisador": the user picks ajov.txt or JOV_ZT.env made by other software
// and confirms; the run (ExecucaoAnalisador) analyses it and shows the log or packs the file.

#include <QDialog>
#include <functional>

class QFileDialog;
class QLabel;
class QPushButton;
class QToolButton;

namespace jov {

class JOV_Analisador : public QDialog {
    Q_OBJECT
  public:
    explicit JOV_Analisador(QWidget* parent = nullptr);

    // The open-file dialog as the pick shows it: title, initial folder, the filter "Text
    // (*.txt)" that still lists every file (the archive is no .txt), existing files only.
    static void ConfiguraDialogo(QFileDialog& dialogo);

    // Tests replace the dialog: it returns the chosen path, empty when cancelled.
    std::function<QString()> seletor;

    QToolButton* cmdConfirmar = nullptr;
    QToolButton* cmdCancelar = nullptr;
    QLabel* lbl_Arquivo = nullptr;
    QPushButton* cmd_Arquivo = nullptr;

    void EscolheArquivo();
    void Confirmar();
};

}  // namespace jov
