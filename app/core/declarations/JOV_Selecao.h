#pragma once
// JOV_Selecao ("Seleção da JOV de Trabalho"): picks one stored declaration by registration,
// year, month and monthly or consolidated, then opens it as the working declaration ("Abrir
// JOV") or deletes it with all its data ("Excluir JOV"). A child window of the main window.

#include <QWidget>
#include <memory>

#include "MenusDeclaracao.h"
#include "Velmor.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace jov {

class JOV_Selecao : public QWidget {
    Q_OBJECT
  public:
    enum class Uso { Abrir, Excluir };

    explicit JOV_Selecao(MenusDeclaracao& principal, QWidget* parent = nullptr);
    ~JOV_Selecao() override;

    // Opens the register and lists its registrations afresh, for one use. The window is
    // shown after this; it can be opened again after it was closed.
    void Abre(Uso uso);
    // The caption, the button pictures and their tooltips of one use; the lists stay.
    void DefineUso(Uso uso);
    Uso UsoAtual() const { return uso_; }

    QLineEdit* txtInscricao;
    QComboBox* cmbEmpresa;
    QComboBox* cmbAno;
    QComboBox* cmbMes;
    QRadioButton* optConsolidada[2];  // "Mensal", "Consolidada"
    QLineEdit* txtModo;
    QPushButton* cmdConfirmar;
    QPushButton* cmdCancelar;

  signals:
    // The window has closed (after an opening or not).
    void Fechada();

  protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void MontaTela();
    void PreencheComboEmpresa();
    void PreencheComboAno();
    void PreencheComboMes();
    void EscolheuEmpresa();
    void EscolheuAno();
    void EscolheuMes();
    void EscolheuOpcao(int id);
    bool SaiInscricao();
    void Confirma();
    void Recomeca();
    void Opcoes(bool habilitadas, int marcada);
    QString Referencia() const;

    MenusDeclaracao& principal_;
    std::unique_ptr<velmor::Velmor> vlmSelecao_;
    std::unique_ptr<velmor::Velmor> vlmGeral_;
    QButtonGroup* grupoConsolidada_;
    Uso uso_ = Uso::Abrir;
    bool abriu_ = false;
    bool fechada_ = false;
    bool devolvendoFoco_ = false;
};

}  // namespace jov
