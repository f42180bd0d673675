#pragma once
// The consistency view of one side of the CS-JOV: Quadro 10 or 11 (A), Quadro 13 (B), the
// schedule (C), the difference C - (A - B) and the verdict, as computed before it opens. It
// only informs: nothing is written. The entries and exits views are one piece of code with
// the side as data.

#include <QDialog>

#include "ConsistenciaCSJOV.h"
#include "declaration/LadoOperacoes.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace jov {

class JOV_ConsCSJOV : public QDialog {
    Q_OBJECT
  public:
    JOV_ConsCSJOV(TipoLado lado, const csjov::ConsistenciaCSJOV& figuras, QWidget* parent);

    QLineEdit* txtQuadro10() const { return txtQuadro10_; }
    QLineEdit* txtQuadro13() const { return txtQuadro13_; }
    QLineEdit* txtCSJOV() const { return txtCSJOV_; }
    QLineEdit* txtDiferenca() const { return txtDiferenca_; }
    QLabel* lblValores() const { return lblValores_; }
    QToolButton* cmdFechar() const { return cmdFechar_; }

  private:
    QLineEdit* txtQuadro10_;
    QLineEdit* txtQuadro13_;
    QLineEdit* txtCSJOV_;
    QLineEdit* txtDiferenca_;
    QLabel* lblValores_;
    QToolButton* cmdFechar_;
};

}  // namespace jov
