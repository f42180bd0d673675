#pragma once
// The header every quadro window shows: the working declaration's registration and company,
// its month, its mode of filling and whether it is consolidated. It only displays.

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace jov {

// The caption over the registration and company in the quadro windows; the supplementary
// schedule's own header writes it without blanks around the slash.
inline const QString kRotuloEmpresa = QStringLiteral("Inscrição / Razão Social:");
inline const QString kRotuloEmpresaCSJOV = QStringLiteral("Inscrição/Razão Social:");

class CabecalhoQuadro : public QGroupBox {
    Q_OBJECT
  public:
    explicit CabecalhoQuadro(QWidget* parent, const QString& rotuloEmpresa = kRotuloEmpresa);

    // Fills the header from the working declaration; its consolidated flag is upper-cased in
    // place first, as every quadro window relies on it.
    void Preenche();

    QLineEdit* txtEmpresa() const { return txtEmpresa_; }
    QLineEdit* txtPeriodo() const { return txtPeriodo_; }
    QLineEdit* txtModo() const { return txtModo_; }
    QLabel* lblConsolidada() const { return lblConsolidada_; }

  private:
    QLineEdit* txtEmpresa_;
    QLineEdit* txtPeriodo_;
    QLineEdit* txtModo_;
    QLabel* lblConsolidada_;
};

// The column every quadro window is laid out in: its margins and spacing.
QVBoxLayout* ColunaQuadro(QWidget* janela);
// That column with the header at its top (the CS-JOV window puts its buttons above it).
QVBoxLayout* ColunaComCabecalho(QWidget* janela, CabecalhoQuadro*& cabecalho);

}  // namespace jov
