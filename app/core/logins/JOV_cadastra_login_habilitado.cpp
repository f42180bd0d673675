/*
 * The registration-login window on top of JanelaLogin: an Inscrição Estadual box and a company
 * combo. The login box is derived from the registration through login::LoginInscricao on every
 * edit and on a click in the box. Leaving the box pads and validates the number, rewrites it in
 * its nine-digit form and selects the matching company. Picking a company writes its registration
 * back and repeats that leave step. The JanelaLogin overrides supply the check
 * (login::ChecaHabilitado with one register lookup), the record written, the focus targets and the
 * key used for deletion.
 */
#include "JOV_cadastra_login_habilitado.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>

#include "RegrasLogin.h"
#include "core/Validadores.h"
#include "core/platform/MessageService.h"
#include "core/platform/Texto.h"

namespace jov {

using login::Campo;

JOV_cadastra_login_habilitado::JOV_cadastra_login_habilitado(QWidget* parent)
    : JanelaLogin(login::kLoginHabilitado, QStringLiteral("Inscrição Estadual e Login "), parent),
      txt_inscricao_(new QLineEdit(fra_login())),
      cmb_razao_social_(new QComboBox(fra_login())) {
    setObjectName(QStringLiteral("JOV_cadastra_login_habilitado"));
    txt_inscricao_->setObjectName(QStringLiteral("txt_inscricao"));
    // Nine characters, the nine-digit form the register keeps.
    txt_inscricao_->setMaxLength(9);
    cmb_razao_social_->setObjectName(QStringLiteral("cmb_razao_social"));
    cmb_razao_social_->setEditable(true);
    cmb_razao_social_->setInsertPolicy(QComboBox::NoInsert);
    txt_login()->setMaxLength(12);
    AdicionaLinha(QStringLiteral("Inscrição Estadual:"), txt_inscricao_,
                  QStringLiteral("Número do Inscrição Estadual do Contribuinte"));
    AdicionaLinha(QStringLiteral("Razão Social:"), cmb_razao_social_,
                  QStringLiteral("Razão Social do Contribuinte"));

    connect(txt_inscricao_, &QLineEdit::textChanged, this, [this] { AtualizaLogin(); });
    // A click in the box shows the login again, also after the window was cleared.
    txt_inscricao_->installEventFilter(this);
    AoSair(txt_inscricao_, [this] { txt_inscricao_LostFocus(); });
    connect(cmb_razao_social_, &QComboBox::activated, this, [this] { cmb_razao_social_Click(); });

    Inicia(QStringLiteral("Cadastramento de Login/Senha Inscrição Estadual"),
           QStringLiteral("Exclusão de Login/Senha Inscrição Estadual"));
}

JOV_cadastra_login_habilitado::~JOV_cadastra_login_habilitado() = default;

void JOV_cadastra_login_habilitado::PreencheListas() {
    cmb_razao_social_->clear();
    for (const auto& entrada : registro().Lista())
        cmb_razao_social_->addItem(entrada.texto, entrada.dado);
    cmb_razao_social_->model()->sort(0);
    cmb_razao_social_->setCurrentIndex(-1);
}

void JOV_cadastra_login_habilitado::AtualizaLogin() {
    txt_login()->setText(login::LoginInscricao(txt_inscricao_->text()));
}

bool JOV_cadastra_login_habilitado::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == txt_inscricao_ && evento->type() == QEvent::MouseButtonPress) AtualizaLogin();
    // The event is always passed on, so the press still reaches the box.
    return JanelaLogin::eventFilter(objeto, evento);
}

void JOV_cadastra_login_habilitado::SelecionaEmpresa() {
    const QString texto = txt_inscricao_->text().trimmed();
    // Only an all-digit registration is searched for; otherwise the company selection is left
    // unchanged.
    if (!login::SoDigitos(texto)) return;
    const int indice = cmb_razao_social_->findData(login::NumeroInicial(texto));
    if (indice >= 0) cmb_razao_social_->setCurrentIndex(indice);
}

void JOV_cadastra_login_habilitado::txt_inscricao_LostFocus() {
    const QString texto = txt_inscricao_->text();
    if (texto.isEmpty()) return;
    // Digit-only text is padded with zeros to at least eight characters. Example: "1234567"
    // becomes "01234567" before validation.
    const QString numero = login::SoDigitos(texto) ? texto.rightJustified(8, u'0') : texto;
    if (BasGeral::ValidaInscricao(numero)) {
        txt_inscricao_->setText(*login::InscricaoNoveDigitos(numero));
    } else {
        MessageService::Show(
            {MessageService::kTitle, MsgIcon::Critical, login::kInscricaoInvalida, MsgButtons::Ok});
        // An invalid registration gets its message and the focus back, but the company search
        // below still runs.
        txt_inscricao_->setFocus();
    }
    SelecionaEmpresa();
}

void JOV_cadastra_login_habilitado::cmb_razao_social_Click() {
    const int indice = cmb_razao_social_->currentIndex();
    if (indice < 0) {
        txt_inscricao_->clear();
        return;
    }
    txt_inscricao_->setText(
        QString::number(cmb_razao_social_->itemData(indice).toLongLong()).rightJustified(9, u'0'));
    // Runs the leave step by hand, since setText moves no focus.
    txt_inscricao_LostFocus();
}

std::vector<std::string> JOV_cadastra_login_habilitado::ValoresChave() const {
    // The register keeps 9 digits, but an older record may lack the leading zero: both forms
    // name the same registration.
    const QString texto = txt_inscricao_->text().trimmed();
    if (texto.isEmpty()) return {};
    const auto nove = login::InscricaoNoveDigitos(texto);
    if (!nove) return {ToCp1252(texto)};
    // Example: "012345678" gives the keys "012345678" and "12345678".
    return {ToCp1252(*nove), std::to_string(login::NumeroInicial(*nove))};
}

bool JOV_cadastra_login_habilitado::ExisteLogin() {
    const auto valores = ValoresChave();
    // No key (blank box) answers false without asking the register.
    return !valores.empty() && registro().Existe(registro().Tabela().campoChave, valores);
}

std::optional<login::Recusa> JOV_cadastra_login_habilitado::Lvalidar_dados() {
    return login::ChecaHabilitado({txt_inscricao_->text(), txt_login()->text(), txt_senha()->text(),
                                   txt_confirme_senha()->text()},
                                  [this] { return ExisteLogin(); });
}

void JOV_cadastra_login_habilitado::GravaLogin() {
    // Stores the nine-digit form when InscricaoNoveDigitos gives one, else the text as typed. The
    // stored login is derived from that same value.
    const QString inscricao =
        login::InscricaoNoveDigitos(txt_inscricao_->text()).value_or(txt_inscricao_->text());
    registro().Grava({{"num_inscricao_estad", ToCp1252(inscricao)},
                      {"nom_razsocial_contrb", ToCp1252(cmb_razao_social_->currentText())},
                      {"des_login", ToCp1252(login::LoginInscricao(inscricao))},
                      {"des_senha", ToCp1252(txt_senha()->text().trimmed())}});
}

void JOV_cadastra_login_habilitado::Llimpar_tela() {
    txt_confirme_senha()->clear();
    txt_inscricao_->clear();
    txt_login()->clear();
    txt_senha()->clear();
    cmb_razao_social_->setCurrentIndex(-1);
    cmb_razao_social_->setEditText(QString());
    txt_inscricao_->setFocus();
}

QWidget* JOV_cadastra_login_habilitado::ControleDe(Campo campo) const {
    switch (campo) {
        case Campo::Senha:
            return txt_senha();
        case Campo::Confirmacao:
            return txt_confirme_senha();
        // Every other field, Chave included, focuses the registration box.
        default:
            return txt_inscricao_;
    }
}

QWidget* JOV_cadastra_login_habilitado::caixaChave() const {
    return txt_inscricao_;
}

QString JOV_cadastra_login_habilitado::ChaveExclusao() const {
    // The text is returned as typed, without trimming.
    return txt_inscricao_->text();
}

login::JanelaLogin::TextosExclusao JOV_cadastra_login_habilitado::Exclusao() const {
    return {QStringLiteral("Favor Informar Inscrição Estadual para exclusão de Login Cadastrado."),
            QStringLiteral("Você deseja excluir o Login Cadastrado para a Inscrição Estadual "),
            QStringLiteral("Não existe Login Cadastrado para a Inscrição Estadual informada.")};
}

}  // namespace jov
