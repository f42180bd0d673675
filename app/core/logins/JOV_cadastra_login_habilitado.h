#pragma once
// The registration logins window: keeps, for one state registration, the login and password
// with which its declarations are delivered. AcaoLogin chooses adding or deleting.

#include "JanelaLogin.h"

class QComboBox;

namespace jov {

class JOV_cadastra_login_habilitado : public login::JanelaLogin {
    Q_OBJECT
  public:
    explicit JOV_cadastra_login_habilitado(QWidget* parent = nullptr);
    ~JOV_cadastra_login_habilitado() override;

    QLineEdit* txt_inscricao() const { return txt_inscricao_; }
    QComboBox* cmb_razao_social() const { return cmb_razao_social_; }

    // True when the register holds a live login for the registration box's number.
    bool ExisteLogin();
    // Leaving the registration box, and a choice in the company list.
    void txt_inscricao_LostFocus();
    void cmb_razao_social_Click();
    void Llimpar_tela();

  protected:
    std::optional<login::Recusa> Lvalidar_dados() override;
    void GravaLogin() override;
    void PreencheListas() override;
    void LimpaTela() override { Llimpar_tela(); }
    QWidget* ControleDe(login::Campo campo) const override;
    QWidget* caixaChave() const override;
    QString ChaveExclusao() const override;
    std::vector<std::string> ValoresChave() const override;
    TextosExclusao Exclusao() const override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void SelecionaEmpresa();
    void AtualizaLogin();

    QLineEdit* txt_inscricao_;
    QComboBox* cmb_razao_social_;
};

}  // namespace jov
