#pragma once
// The dialogs that work on one picked file (the analyser, the Internet receipt): the picture
// buttons Confirmar and Sair in one frame, the file row (sunken label and "...") in another,
// and the open-file dialog behind a seam that tests replace.

#include <QDialog>
#include <functional>

class QFileDialog;
class QLabel;
class QPushButton;
class QToolButton;

namespace jov {

class JanelaArquivo : public QDialog {
    Q_OBJECT
  public:
    // Returns the chosen path, empty when cancelled; tests replace it.
    std::function<QString()> seletor;

    QToolButton* cmdConfirmar = nullptr;
    QToolButton* cmdCancelar = nullptr;
    QLabel* lbl_Arquivo = nullptr;
    QPushButton* cmd_Arquivo = nullptr;

    // What the "..." button does with a pick that is not blank.
    virtual void EscolheArquivo(const QString& escolhido) = 0;
    virtual void Confirmar() = 0;

    // The last file the dialog returned; the dialog opens on it again.
    const QString& ArquivoEscolhido() const { return arquivo_; }

  protected:
    // configura sets the dialog's title, folder and filter.
    JanelaArquivo(const QString& titulo, const QString& dicaConfirmar, const QString& moldura,
                  std::function<void(QFileDialog&)> configura, QWidget* parent);

  private:
    QString arquivo_;
};

}  // namespace jov
