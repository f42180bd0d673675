#pragma once
// The Quadro 13 consistency views: read-only dialogs of framed columns of amount boxes, side by
// side under a close button. JOV_ConsEntrada and JOV_ConsSaida compare Quadros 10 and 11 with
// the totals window; JOV_ConsDetalheEntrada and JOV_ConsDetalheSaida compare an Outras line with
// the detail window's boxes. Every figure is worked out before the dialog is built: a view
// whose figures cannot be read is reported and not opened.

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;

namespace jov::quadro13 {

class JOV_ValoresFiscais;
class JanelaDetalheQuadro13;

struct CaixaConsistencia {
    const char* nome;
    QString rotulo;
    QString texto;
};
struct ColunaConsistencia {
    QString titulo;
    std::vector<CaixaConsistencia> caixas;
};

class JanelaConsistencia : public QDialog {
    Q_OBJECT
  public:
    JanelaConsistencia(const char* nome, const QString& titulo,
                       const std::vector<ColunaConsistencia>& colunas, QWidget* parent = nullptr);

    // A box by its name (txtAtivo10, txtBaseDif, ...); null when the view has none.
    QLineEdit* Caixa(const char* nome) const;
    QPushButton* cmdFechar() const { return cmdFechar_; }

  private:
    QPushButton* cmdFechar_ = nullptr;
};

// The views built from their sources, as dialogs over `pai`; null after reporting a failure.
std::unique_ptr<JanelaConsistencia> CriaConsEntrada(const JOV_ValoresFiscais& totais,
                                                    QWidget* pai = nullptr);
std::unique_ptr<JanelaConsistencia> CriaConsSaida(const JOV_ValoresFiscais& totais,
                                                  QWidget* pai = nullptr);
std::unique_ptr<JanelaConsistencia> CriaConsDetalhe(const JanelaDetalheQuadro13& detalhe,
                                                    QWidget* pai = nullptr);

// Builds a view, with the busy pointer while its figures are worked out, and shows it modally.
void MostraConsistencia(const std::function<std::unique_ptr<JanelaConsistencia>()>& cria);

}  // namespace jov::quadro13
