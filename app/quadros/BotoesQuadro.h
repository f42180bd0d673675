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

    // A further picture button of the window's own, placed before the close button; its state
    // is the window's to keep.
    QToolButton* Acrescenta(const char* nome, const char* icone, const char* semIcone,
                            const char* dica);

    void Limpo();
    void Pendente();
    bool EstaPendente() const;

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
