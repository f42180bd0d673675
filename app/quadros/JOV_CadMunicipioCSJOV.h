#pragma once
// The modal window that adds a municipality to the CS-JOV of the working declaration: a
// home-state municipality from the list with its entry and exit amounts. Confirming appends one
// record per side that has an amount, through the schedule window's cursor, and shows that
// side again; the window then stays open, emptied, for the next municipality.

#include <QDialog>
#include <array>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace jov {

class BotoesQuadro;
class JOV_CSJOV;

class JOV_CadMunicipioCSJOV : public QDialog {
    Q_OBJECT
  public:
    explicit JOV_CadMunicipioCSJOV(JOV_CSJOV& csjov);

    QComboBox* cmbMunEntradas() const { return cmbMunEntradas_; }
    // The six money boxes: base, isentas, outras of the entries, then of the exits.
    QLineEdit* Caixa(int i) const { return caixas_[size_t(i)]; }
    QToolButton* cmdConfirmar() const;
    QToolButton* cmdCancelar() const;
    QToolButton* cmdFechar() const;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void MontaTela();
    // The list and the six boxes emptied.
    void Esvazia();
    void Confirma();
    void Cancela();
    // The check of a box being left; true when it passed.
    bool ChecaCaixa(QLineEdit* caixa);
    void DevolveFoco(QWidget* controle);

    JOV_CSJOV& csjov_;
    QComboBox* cmbMunEntradas_ = nullptr;
    std::array<QLineEdit*, 6> caixas_{};
    BotoesQuadro* botoes_ = nullptr;
    bool devolvendoFoco_ = false;
};

}  // namespace jov
