#pragma once
// The split window of Quadro 13: the total of a typed "Ativo Imobilizado" or "Materiais para
// Uso ou Consumo" line of the entries divided into purchases and transfers. A fresh window for
// each opening, modal over the entries window, working on its cursors: the typed line's cursor
// stands on the line, the free cursor is borrowed for the entries row and left closed.

#include <QDialog>

#include "CaixaValor.h"
#include "DivisaoQuadro13.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace jov::quadro13 {

class JOV_Quadro13Entradas : public QDialog {
    Q_OBJECT
  public:
    // `legenda` is the line's name; `total` its base + isentas + outras (val_total).
    JOV_Quadro13Entradas(const QString& legenda, const Amount& total, velmor::Velmor& linhas,
                         velmor::Velmor& temp, QWidget* parent = nullptr);

    QLabel* lblTitulo() const { return lblTitulo_; }
    QLabel* lblValor1() const { return lblValor1_; }
    QLabel* lblValor2() const { return lblValor2_; }
    CaixaValor* txt_valor1() const { return txtValor1_; }
    CaixaValor* txt_valor2() const { return txtValor2_; }
    QPushButton* cmdConfirmar() const { return cmdConfirmar_; }
    QPushButton* cmdCancelar() const { return cmdCancelar_; }

    // The boxes filled from the typed line (on being shown, once).
    void Preenche();
    void Confirma();

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    bool SaiCaixa(int caixa);

    ParDivisao par_;
    Amount total_;
    velmor::Velmor& linhas_;
    velmor::Velmor& temp_;
    bool preenchida_ = false;
    QLabel* lblTitulo_ = nullptr;
    QLabel* lblValor1_ = nullptr;
    QLabel* lblValor2_ = nullptr;
    CaixaValor* txtValor1_ = nullptr;
    CaixaValor* txtValor2_ = nullptr;
    QPushButton* cmdConfirmar_ = nullptr;
    QPushButton* cmdCancelar_ = nullptr;
};

}  // namespace jov::quadro13
