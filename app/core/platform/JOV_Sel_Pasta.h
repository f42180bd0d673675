#pragma once
// The folder picker. There is no separate cancel: whichever way it is closed, the result is
// the folder shown at that moment, which is the starting folder when the user changed nothing.

#include "DialogoArquivo.h"

class QPlainTextEdit;

namespace jov {

class JOV_Sel_Pasta : public DialogoArquivo {
    Q_OBJECT
  public:
    explicit JOV_Sel_Pasta(QWidget* parent = nullptr);

    // Starts the picker at pasta (the nearest folder that exists) with titulo as caption.
    void Inicia(const QString& titulo, const QString& pasta);

    // The folder shown in the text box, which PastaSelecionada follows.
    QString PastaMostrada() const { return pastaMostrada_; }

    QPlainTextEdit* txt_nome_pasta;

  public slots:
    // A folder typed into the name box is the result when it exists; one that does not is
    // refused with a message and the picker stays open.
    void accept() override;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void MostraPasta(const QString& pasta);
    void EntraPasta(const QString& pasta);

    QString pastaMostrada_;
};

// A folder the picker can show: it exists and can be read.
bool PastaAcessivel(const QString& pasta);

}  // namespace jov
