#pragma once
// The splash window: shown first, it runs the start-up sequence when it is first shown, its bar
// growing after each step, then closes and shows the main window, or ends the program.

#include <QWidget>
#include <memory>
#include <optional>

#include "SequenciaInicio.h"
#include "Velmor.h"
#include "core/janelas/JanelaPrincipal.h"

class QFrame;
class QLabel;

namespace jov {

class JOV_Splash : public QWidget {
    Q_OBJECT
  public:
    explicit JOV_Splash(JanelaPrincipal& principal, QWidget* parent = nullptr);
    ~JOV_Splash() override;

    // The bar's width after each step (509 twips at 15 twips a pixel).
    static constexpr int kPassoBarra = 34;

    QFrame* shpProgresso() const { return barra_; }
    // Runs the sequence now (the window does so by itself when first shown), once.
    SequenciaInicio::Resultado Inicia();
    // The lock on the application folder that the sequence took; the window keeps it until it
    // goes, so the program keeps the splash until its very end.
    const TravaPasta& Trava() const { return trava_; }

  signals:
    // The sequence ended in a failure already reported: the program must end.
    void Encerrar();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    JanelaPrincipal& principal_;
    std::unique_ptr<velmor::Velmor> controle_;
    QFrame* barra_;
    std::optional<SequenciaInicio::Resultado> resultado_;  // set once the sequence started
    TravaPasta trava_;
};

}  // namespace jov
