#pragma once
// JOV_Cadastro: the Quadro 01 window, declaration data. Mode 0 ("Cadastro JOV") creates
// declarations one after the other; mode 1 ("Informações JOV") changes the working
// declaration's data, its key locked. Every field is checked when the user leaves it and all of
// them on confirming; closing after a creation makes the created declaration the working one.

#include <QDialog>
#include <memory>
#include <optional>

#include "MenusDeclaracao.h"
#include "RegistroJOV.h"
#include "Velmor.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace jov {

class CampoFiltrado;

class JOV_Cadastro : public QDialog {
    Q_OBJECT
  public:
    // The mode is ModoCadastro, read when the window opens.
    explicit JOV_Cadastro(MenusDeclaracao& principal, QWidget* parent = nullptr);
    ~JOV_Cadastro() override;

    // The obligation options' ids, in the order of their group.
    enum Obrigacao { Regime = 0, InscUnica = 1, Transporte = 2, SemObrigacao = 3 };

    // The controls, by their names, for the main window's wiring and for tests.
    CampoFiltrado* txtInscricao;
    CampoFiltrado* txtMesAno;
    QCheckBox* chkConsolidada;
    QCheckBox* chkRetificadora;
    QRadioButton* optMotivo[3];
    QRadioButton* optInscUnica[3];
    QRadioButton* optTransporte;
    CampoFiltrado* txtRazao;
    CampoFiltrado* txtAtividade;
    QComboBox* cmbAtividade;
    CampoFiltrado* txtMunicipio;
    QComboBox* cmbMunicipio;
    QRadioButton* optMovimento[2];
    CampoFiltrado* txtDataBalanco;
    QPushButton* cmdIncluir;
    QPushButton* cmdConfirmar;
    QPushButton* cmdCancelar;
    QPushButton* cmdFechar;

    int Modo() const { return modo_; }
    // The form shows a declaration not stored yet.
    bool EmBranco() const { return emBranco_; }
    // The form's values as the writers take them.
    DadosQuadro01 Dados() const;

  public slots:
    void reject() override;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void MontaTela();
    void Liga();

    // Window routines.
    void LimpaTela();
    void CarregaDados();
    void PreencheComboMunicipio(int anoReferencia = 0);
    void PreencheComboAtividade();
    bool JOVJaCadastrada();
    void ProcuraReferenciaAnterior();
    void CarregaDadosAnteriores();
    bool DadosDiferentes();
    bool ConfirmaMudancaCS();

    // The leave check of a field towards a destination, once per stay in the field; false when
    // the field refused and keeps the focus.
    bool SaiDoCampo(QWidget* campo, QWidget* destino);
    // Where Tab (or Shift+Tab) goes from the field.
    QWidget* ProximoNaOrdem(QWidget* campo, bool atras) const;
    // Leaving a field; false when the field refused and keeps the focus.
    bool SaiInscricao();
    bool SaiAtividade();
    bool SaiMunicipio();
    bool SaiMesAno();
    bool SaiDataBalanco();
    // The month rewritten and checked again on confirming; the refusal's text when refused.
    std::optional<QString> RefazMesAno();

    // The rules of a list choice, by the user or by the window.
    void RegraAtividade(bool peloUsuario);
    void RegraMunicipio(bool peloUsuario);
    // Chooses the entry with the number (none when absent); the rule runs when the choice
    // changes, as the user's choice when the user typed the code.
    bool EscolheAtividade(qlonglong numero, bool peloUsuario = false);
    bool EscolheMunicipio(qlonglong numero, bool peloUsuario = false);
    void EscolheIndiceAtividade(int indice, bool peloUsuario = false);
    void EscolheIndiceMunicipio(int indice, bool peloUsuario = false);

    // Option choices by the user.
    void EscolheuObrigacao(int id);
    void EscolheuMotivo(int id);
    void EscolheuMovimento(int id);
    // Option choices by the window.
    void DefineObrigacao(int id);
    void DefineMotivo(int id);
    void DefineMovimento(int id);
    int ObrigacaoDoCodigo(const QString& codigo) const;
    QChar CodigoObrigacao() const;

    void MarcaAlterada();
    void Botoes(bool alterada);
    void Confirma();
    void Cancela();
    void Inclui();
    void Recusa(const QString& mensagem, QWidget* foco);
    static void Aviso(const QString& texto);
    static bool Pergunta(const QString& texto);
    void DevolveFoco(QWidget* campo);
    RegistroJOV RegistroGravado();

    MenusDeclaracao& principal_;
    const int modo_;
    std::unique_ptr<velmor::Velmor> vlmCadJov_;
    std::unique_ptr<velmor::Velmor> vlmtemp_;
    std::unique_ptr<velmor::Velmor> vlmTempAux_;

    QButtonGroup* grupoMotivo_;
    QButtonGroup* grupoObrigacao_;
    QButtonGroup* grupoMovimento_;

    bool emBranco_ = true;
    bool transporte_ = false;
    bool mudancaObrigacao_ = false;
    QString referenciaAnterior_;
    QString referenciaUltima_;
    int contadorSelecao_ = 1;
    // The field the user is in whose leave check has not run yet.
    QWidget* pendente_ = nullptr;
    bool devolvendoFoco_ = false;
    bool fechado_ = false;
};

}  // namespace jov
