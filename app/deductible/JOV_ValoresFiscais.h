#pragma once
// The window "Valores Fiscais Dedutíveis (Quadro 13)": the working declaration's two Quadro 13
// rows, the entries with their six values and total, the exits with two and their total. In
// import mode the four purchase and transfer values of the entries are typed here; everything
// else only shows. A child window of the main window, loaded once when first shown.

#include <QWidget>
#include <array>

#include "CaixaValor.h"
#include "ValoresFiscais.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace jov::quadro13 {

class JOV_ValoresFiscais : public QWidget {
    Q_OBJECT
  public:
    explicit JOV_ValoresFiscais(QWidget* parent = nullptr);

    // The window's load: header, the typing-mode notice, the rows with their corrections, the
    // clean state. False when the rows could not be read (reported); the window is not shown.
    bool Carrega();

    // Controls by their names; the consistency views read the value boxes.
    CaixaValor* txtCompra_Ativo() const { return caixas_[0]; }
    CaixaValor* txtAquisicao_Mat() const { return caixas_[1]; }
    CaixaValor* txtTransf_Ativo() const { return caixas_[2]; }
    CaixaValor* txtTransf_Material() const { return caixas_[3]; }
    CaixaValor* txtRemessaEntrada() const { return caixas_[4]; }
    CaixaValor* txtOutras_Operacoes_Entradas() const { return caixas_[5]; }
    CaixaValor* txtTotEntradas() const { return caixas_[6]; }
    CaixaValor* txtRemessaSaida() const { return saidas_[0]; }
    CaixaValor* txtOutras_Operacoes_Saidas() const { return saidas_[1]; }
    CaixaValor* txtTotSaidas() const { return saidas_[2]; }
    QPushButton* cmdConfirmar() const { return cmdConfirmar_; }
    QPushButton* cmdCancelar() const { return cmdCancelar_; }
    QPushButton* cmdFechar() const { return cmdFechar_; }
    QPushButton* cmdConsEntrada() const { return cmdConsEntrada_; }
    QPushButton* cmdConsSaida() const { return cmdConsSaida_; }
    QLineEdit* txtEmpresa() const { return txtEmpresa_; }
    QLineEdit* txtPeriodo() const { return txtPeriodo_; }
    QLineEdit* txtModo() const { return txtModo_; }
    QLabel* lblConsolidada() const { return lblConsolidada_; }

    bool Pendente() const;

  private:
    void Monta();
    void Mostra(const ValoresFiscais& valores);
    bool CarregaValores();
    void DefinePendente(bool pendente);
    bool SaiCaixa(CaixaValor* caixa);
    // The sum of the six entries boxes (blank and unreadable boxes count nothing).
    void Calcula_Total_Entrada();
    // Checks a typed box again before it is stored: false after telling the user why.
    bool ChecaDigitado(CaixaValor* caixa);
    void Confirma();
    void Cancela();
    void Consistencia(TipoLado lado);

    // Entries: the four typed values, remessa, outras, total. Exits: remessa, outras, total.
    std::array<CaixaValor*, 7> caixas_{};
    std::array<CaixaValor*, 3> saidas_{};
    QGroupBox* fraSelecao_ = nullptr;
    QGroupBox* fraValores_ = nullptr;
    QLineEdit* txtEmpresa_ = nullptr;
    QLineEdit* txtPeriodo_ = nullptr;
    QLineEdit* txtModo_ = nullptr;
    QLabel* lblConsolidada_ = nullptr;
    QPushButton* cmdConfirmar_ = nullptr;
    QPushButton* cmdCancelar_ = nullptr;
    QPushButton* cmdFechar_ = nullptr;
    QPushButton* cmdConsEntrada_ = nullptr;
    QPushButton* cmdConsSaida_ = nullptr;
};

}  // namespace jov::quadro13
