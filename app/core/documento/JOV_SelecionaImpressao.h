#pragma once
// The print choice of the viewer: the current page or the whole document.

#include <QDialog>

class QRadioButton;
class QToolButton;

namespace jov {

class JOV_SelecionaImpressao : public QDialog {
    Q_OBJECT
  public:
    enum Tipo : qint16 { Nada = 0, PaginaAtual = 1, TodoDocumento = 2 };

    explicit JOV_SelecionaImpressao(QWidget* parent = nullptr);

    // Shows the choice modally: Nada when cancelled.
    static qint16 Escolhe(QWidget* parent);

    qint16 Escolha() const { return escolha_; }

    QRadioButton* optPaginaAtual;
    QRadioButton* optTodoDocumento;
    QToolButton* cmdConfirmar;
    QToolButton* cmdCancelar;

  private:
    qint16 escolha_ = Nada;
};

}  // namespace jov
