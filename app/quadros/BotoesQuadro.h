#pragma once
// The three picture buttons of a quadro window and their two states: clean (only closing
// possible) and pending (confirm or cancel the edit; closing is not).

#include <QWidget>

class QHBoxLayout;
class QToolButton;

namespace jov {

class BotoesQuadro : public QWidget {
    Q_OBJECT
  public:
    explicit BotoesQuadro(QWidget* parent);

    void Limpo();
    void Pendente();
    bool EstaPendente() const;

    // A further picture button of the window, placed before the confirm button in the order
    // of the calls; the window sets its state.
    QToolButton* Acrescenta(const char* nome, const char* icone, const char* semIcone,
                            const char* dica);

    QToolButton* cmdConfirmar() const { return cmdConfirmar_; }
    QToolButton* cmdCancelar() const { return cmdCancelar_; }
    QToolButton* cmdFechar() const { return cmdFechar_; }

  private:
    QToolButton* cmdConfirmar_;
    QToolButton* cmdCancelar_;
    QToolButton* cmdFechar_;
    QHBoxLayout* linha_;
};

}  // namespace jov
