#pragma once
// What the two login windows share: the frame with its button bar, the login and password
// boxes, the two layouts chosen by AcaoLogin (adding or deleting), the confirm with its checks
// and the delete with its question. Each window adds its key boxes and says which register and
// which texts it uses.

#include <QDialog>
#include <exception>
#include <functional>
#include <optional>

#include "ChecagemLogin.h"
#include "RegistroLogin.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace jov::login {

class JanelaLogin : public QDialog {
    Q_OBJECT
  public:
    ~JanelaLogin() override;

    // "CadastrarLogin" adds a login; "ExcluirLogin" removes one.
    static inline const QString kCadastrar = QStringLiteral("CadastrarLogin");
    static inline const QString kExcluir = QStringLiteral("ExcluirLogin");
    bool Cadastrando() const { return cadastrando_; }
    // The help topic of the layout shown: 6 for adding, 7 for deleting.
    int HelpContextID() const { return cadastrando_ ? 6 : 7; }

    QGroupBox* fra_login() const { return fra_login_; }
    QLineEdit* txt_login() const { return txt_login_; }
    QLineEdit* txt_senha() const { return txt_senha_; }
    QLineEdit* txt_confirme_senha() const { return txt_confirme_senha_; }
    QPushButton* cmdConfirmar() const { return cmdConfirmar_; }
    QPushButton* cmdCancelar() const { return cmdCancelar_; }
    QPushButton* cmdFechar() const { return cmdFechar_; }

    // The buttons' work, also reachable without a click.
    void cmdConfirmar_Click();
    void cmdCancelar_Click();

    // The password rule applied to the password box.
    bool SenhaAlfanumerica() const;

  signals:
    // F1: the main window opens the help at this topic.
    void AjudaPedida(int contexto);

  protected:
    // The texts of a delete, by register.
    struct TextosExclusao {
        QString semChave;   // confirm with an empty key box
        QString pergunta;   // followed by the key box's text and "?"
        QString naoExiste;  // no live record for the key
    };

    JanelaLogin(const TabelaLogin& tabela, const QString& legendaFrame, QWidget* parent);

    // Builds the layout and the lists; the derived window calls it once its own boxes are in
    // the frame's grid.
    void Inicia(const QString& legendaCadastrar, const QString& legendaExcluir);

    QGridLayout* grade() const { return grade_; }
    QLabel* AdicionaLinha(const QString& rotulo, QWidget* controle, const QString& dica = {});
    RegistroLogin& registro() { return registro_; }

    // Runs the leaving check of a box when the focus moves on inside the window (not when a
    // message box or another window takes it).
    void AoSair(QWidget* controle, std::function<void()> acao);

    // Shows a refusal and applies what it asks for.
    void MostraRecusa(const Recusa& recusa);
    // Shows a failure of the engine or the file system while the window works.
    void MostraFalha(const std::exception_ptr& falha);
    // Runs the work of an event that reads the register; a failure is shown, never thrown on.
    void Protegido(const std::function<void()>& trabalho);

    virtual std::optional<Recusa> Lvalidar_dados() = 0;
    virtual void GravaLogin() = 0;
    virtual void PreencheListas() = 0;
    virtual void LimpaTela() = 0;
    virtual QWidget* ControleDe(Campo campo) const = 0;
    virtual QWidget* caixaChave() const = 0;
    virtual QString ChaveExclusao() const = 0;
    virtual std::vector<std::string> ValoresChave() const = 0;
    virtual TextosExclusao Exclusao() const = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Lexcluir_login();
    // Tab in the order of the layout; the focus in the key box.
    void OrdemDasCaixas();
    void AplicaLeiaute(const QString& legendaCadastrar, const QString& legendaExcluir);

    RegistroLogin registro_;
    bool cadastrando_;
    QGroupBox* fra_login_;
    QGridLayout* grade_;
    QLineEdit* txt_login_;
    QLineEdit* txt_senha_;
    QLineEdit* txt_confirme_senha_;
    QLabel* lbl_login_ = nullptr;
    QLabel* lbl_senha_ = nullptr;
    QLabel* lbl_confirme_senha_ = nullptr;
    QPushButton* cmdConfirmar_;
    QPushButton* cmdCancelar_;
    QPushButton* cmdFechar_;
};

}  // namespace jov::login
