#pragma once
// The accountant logins window: keeps, for one accountant identified by the CRC, the login and
// password with which the declarations of the accountant's taxpayers are delivered. The twin of
// the registration logins window.

#include "JanelaLogin.h"

class QComboBox;

namespace jov {

class FiltroCPF;

class JOV_cadastra_login_contador : public login::JanelaLogin {
    Q_OBJECT
  public:
    explicit JOV_cadastra_login_contador(QWidget* parent = nullptr);
    ~JOV_cadastra_login_contador() override;

    QLineEdit* txtCRC() const { return txtCRC_; }
    QComboBox* cmbUF() const { return cmbUF_; }
    QComboBox* cmbSit() const { return cmbSit_; }
    QComboBox* cmbClass() const { return cmbClass_; }
    QComboBox* cmb_nome() const { return cmb_nome_; }
    QComboBox* cmbCPF() const { return cmbCPF_; }

    bool ExisteLoginCRC();
    bool ExisteLoginCPF();
    void txtCRC_LostFocus();
    void cmbCPF_LostFocus();
    void cmb_nome_Click();
    void limpar_tela();

  protected:
    std::optional<login::Recusa> Lvalidar_dados() override;
    void GravaLogin() override;
    void PreencheListas() override;
    void LimpaTela() override { limpar_tela(); }
    QWidget* ControleDe(login::Campo campo) const override;
    QWidget* caixaChave() const override;
    QString ChaveExclusao() const override;
    std::vector<std::string> ValoresChave() const override;
    TextosExclusao Exclusao() const override;

  private:
    void PreencheComboNome();
    void PreencheComboUF();
    void AtualizaLogin();
    void txtCRC_Change();
    void HabilitaDados(bool habilitado);
    void LimpaDados();
    // Sets the CPF box's text as the window's own, past the typing filter.
    void DefineCPF(const QString& texto);

    QLineEdit* txtCRC_;
    QComboBox* cmbUF_;
    QComboBox* cmbSit_;
    QComboBox* cmbClass_;
    QComboBox* cmb_nome_;
    QComboBox* cmbCPF_;
    FiltroCPF* filtroCPF_;
};

}  // namespace jov
