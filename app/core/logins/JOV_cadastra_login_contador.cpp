/*
 * The accountant window on top of JanelaLogin. It adds the CRC box, the UF, Tipo and Classificação
 * combos in an inner frame, and the name and CPF combos. The login text is recomputed from CRC,
 * UF, Tipo and Classificação whenever any of them changes. Picking a name reads that accountant's
 * stored record into the boxes and then runs the CRC leave step, which enables or disables the
 * dependent boxes and checks the CRC. The JanelaLogin overrides supply the field checks (through
 * login::ChecaContador, with the CRC and CPF lookups), the record written, the control each
 * refusal focuses and the key used for deletion.
 */
#include "JOV_cadastra_login_contador.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "RegrasLogin.h"
#include "core/Validadores.h"
#include "core/declarations/FiltroCPF.h"
#include "core/platform/AppFolder.h"
#include "core/platform/MessageService.h"
#include "core/platform/Texto.h"
#include "core/tables/CaminhoMotor.h"

namespace jov {

using login::Campo;

namespace {

// An editable combo gets NoInsert, so text typed into it is never added as a new item.
QComboBox* Combo(const QString& objeto, bool editavel, QWidget* pai) {
    auto* c = new QComboBox(pai);
    c->setObjectName(objeto);
    c->setEditable(editavel);
    if (editavel) c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// The classification as the list shows it, by its stored digit.
QString Classificacao(const QString& digito) {
    if (digito == u"1") return QStringLiteral("1 Profissional");
    if (digito == u"2") return QStringLiteral("2 Escritório Individual");
    if (digito == u"3") return QStringLiteral("3 Escritório Sociedade");
    return {};
}

}  // namespace

// The child widgets are created in the initialiser list with fra_login() as parent. This works
// because the JanelaLogin base is fully built before any member is initialised.
JOV_cadastra_login_contador::JOV_cadastra_login_contador(QWidget* parent)
    : JanelaLogin(login::kLoginContador, QStringLiteral("Contador Login / Senha"), parent),
      txtCRC_(new QLineEdit(fra_login())),
      cmbUF_(Combo(QStringLiteral("cmbUF"), false, fra_login())),
      cmbSit_(Combo(QStringLiteral("cmbSit"), true, fra_login())),
      cmbClass_(Combo(QStringLiteral("cmbClass"), true, fra_login())),
      cmb_nome_(Combo(QStringLiteral("cmb_nome"), true, fra_login())),
      cmbCPF_(Combo(QStringLiteral("cmbCPF"), true, fra_login())) {
    setObjectName(QStringLiteral("JOV_cadastra_login_contador"));
    txtCRC_->setObjectName(QStringLiteral("txtCRC"));
    txtCRC_->setMaxLength(login::kTamanhoCRC);
    // The UF combo stays disabled until a CRC is typed; HabilitaDados(true) enables it.
    cmbUF_->setEnabled(false);
    cmbSit_->addItems({QStringLiteral("F"), QStringLiteral("O"), QStringLiteral("P"),
                       QStringLiteral("S"), QStringLiteral("T")});
    // Each item carries its digit (1 to 3) as data, with text such as "1 Profissional".
    for (int i = 1; i <= 3; ++i) cmbClass_->addItem(Classificacao(QString::number(i)), i);
    // Nothing is preselected, so the login first shows what empty Tipo and Classificação give.
    cmbSit_->setCurrentIndex(-1);
    cmbClass_->setCurrentIndex(-1);
    // 11 digits typed or pasted, or "999.999.999-99" once the box was left. The filter sits in
    // the box's text itself: the combo box hands its keys straight to it, past any event filter.
    filtroCPF_ = new FiltroCPF(cmbCPF_);
    cmbCPF_->setValidator(filtroCPF_);
    QFont negrito = txt_login()->font();
    negrito.setBold(true);
    txt_login()->setFont(negrito);
    txt_login()->setFrame(false);
    txt_login()->setMaxLength(100);

    // CRC, UF, Tipo and Classificação sit together in an inner frame; the classification's
    // names need the frame's whole width.
    auto* interno = new QFrame(fra_login());
    interno->setFrameShape(QFrame::StyledPanel);
    auto* linhas = new QGridLayout(interno);
    linhas->setContentsMargins(6, 4, 6, 4);
    // Places a label in the given column and its control in the next, spanning the given number of
    // columns. Example: Classificação at row 1, column 0, width 5 spans columns 1 to 5.
    const auto par = [&](const QString& rotulo, QWidget* controle, int linha, int coluna,
                         int largura) {
        auto* label = new QLabel(rotulo, interno);
        label->setBuddy(controle);
        linhas->addWidget(label, linha, coluna);
        linhas->addWidget(controle, linha, coluna + 1, 1, largura);
    };
    par(QStringLiteral("CRC:"), txtCRC_, 0, 0, 1);
    par(QStringLiteral("UF:"), cmbUF_, 0, 2, 1);
    par(QStringLiteral("Tipo"), cmbSit_, 0, 4, 1);
    par(QStringLiteral("Classificação"), cmbClass_, 1, 0, 5);
    const QFontMetrics medida(txtCRC_->font());
    // Room for eight zeros (one more than the seven-character CRC) plus 12 pixels of frame.
    txtCRC_->setMinimumWidth(medida.horizontalAdvance(QStringLiteral("00000000")) + 12);
    cmbUF_->setMinimumWidth(medida.horizontalAdvance(QStringLiteral("WWW")) + 36);
    cmbSit_->setMinimumWidth(medida.horizontalAdvance(QStringLiteral("WWW")) + 36);
    // Column 5 holds the Tipo box and the end of the Classificação span, so it takes the spare
    // width.
    linhas->setColumnStretch(5, 1);
    // The inner frame spans both columns of the base grid's row 0.
    grade()->addWidget(interno, 0, 0, 1, 2);
    AdicionaLinha(QStringLiteral("Nome:"), cmb_nome_,
                  QStringLiteral("Nome do Contabilista ou Escritório Contábil"));
    AdicionaLinha(QStringLiteral("CPF:"), cmbCPF_,
                  QStringLiteral("CPF do Responsável. Ex:999.999.999-99 ou 99999999999"));

    // Each keystroke in the CRC box either clears or enables the dependent boxes, and then
    // recomputes the login.
    connect(txtCRC_, &QLineEdit::textChanged, this, [this] { txtCRC_Change(); });
    AoSair(txtCRC_, [this] { txtCRC_LostFocus(); });
    // The combo box hands its focus events straight to its text box, past any filter there:
    // the leave step watches the combo box itself.
    AoSair(cmbCPF_, [this] { cmbCPF_LostFocus(); });
    for (QComboBox* c : {cmbUF_, cmbSit_, cmbClass_}) {
        // currentTextChanged catches typing and changes made by code; activated also catches the
        // user picking the item already shown.
        connect(c, &QComboBox::currentTextChanged, this, [this] { AtualizaLogin(); });
        connect(c, &QComboBox::activated, this, [this] { AtualizaLogin(); });
    }
    connect(cmb_nome_, &QComboBox::activated, this,
            [this] { Protegido([this] { cmb_nome_Click(); }); });

    Inicia(QStringLiteral("Cadastramento de Login/Senha do Contador"),
           QStringLiteral("Exclusão de Login/Senha do Contador"));
    // Fills the login box once from the empty fields.
    AtualizaLogin();
}

JOV_cadastra_login_contador::~JOV_cadastra_login_contador() = default;

void JOV_cadastra_login_contador::PreencheListas() {
    PreencheComboNome();
    PreencheComboUF();
}

void JOV_cadastra_login_contador::PreencheComboNome() {
    cmb_nome_->clear();
    // The entry data become the item data that txtCRC_LostFocus searches with findData. Sorting
    // the model moves each item's data along with its text.
    for (const auto& entrada : registro().Lista()) cmb_nome_->addItem(entrada.texto, entrada.dado);
    cmb_nome_->model()->sort(0);
    cmb_nome_->setCurrentIndex(-1);
}

void JOV_cadastra_login_contador::PreencheComboUF() {
    cmbUF_->clear();
    velmor::Velmor vlmGeral;
    TabelaAberta tabela(
        vlmGeral, AppFolder::Resolve(QStringLiteral("tabelas_Genericas\\unidade_federacao.vlm")));
    const int32_t total = tabela->RecordCount();
    // MoveFirst runs only when the table has records. The loop reads at most RecordCount rows and
    // stops early when EOF_ is set after a read.
    if (total > 0) tabela->MoveFirst();
    for (int32_t i = 0; i < total; ++i) {
        cmbUF_->addItem(FromCp1252(velmor::ToText(tabela->Field("sig_unid_federacao"))));
        if (tabela->EOF_) break;
        tabela->MoveNext();
    }
    cmbUF_->model()->sort(0);
    cmbUF_->setCurrentIndex(-1);
}

void JOV_cadastra_login_contador::AtualizaLogin() {
    txt_login()->setText(login::LoginContador(txtCRC_->text(), cmbUF_->currentText(),
                                              cmbSit_->currentText(), cmbClass_->currentText()));
}

void JOV_cadastra_login_contador::HabilitaDados(bool habilitado) {
    // Only UF, Tipo, Classificação and the two password boxes; the CRC, name and CPF boxes stay
    // enabled.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbUF_, cmbSit_, cmbClass_, txt_senha(),
                                                      txt_confirme_senha()})
        w->setEnabled(habilitado);
}

void JOV_cadastra_login_contador::LimpaDados() {
    // The editable Tipo and Classificação combos can keep typed text after index -1, so their edit
    // text is cleared too. The UF combo is not editable, so its index is enough.
    cmbUF_->setCurrentIndex(-1);
    cmbSit_->setCurrentIndex(-1);
    cmbSit_->setEditText(QString());
    cmbClass_->setCurrentIndex(-1);
    cmbClass_->setEditText(QString());
    // The login cleared here is filled again when txtCRC_Change runs AtualizaLogin next.
    txt_login()->clear();
    txt_senha()->clear();
    txt_confirme_senha()->clear();
}

// Example: "  " trims to empty, so the dependent boxes are cleared but left enabled. The login is
// then rebuilt from the cleared fields.
void JOV_cadastra_login_contador::txtCRC_Change() {
    if (txtCRC_->text().trimmed().isEmpty())
        LimpaDados();
    else
        HabilitaDados(true);
    AtualizaLogin();
}

// Order of steps: empty text returns silently. Text longer than the limit gets a message and keeps
// the focus. A blank CRC runs txtCRC_Change; any other CRC enables the boxes, and a zero CRC such
// as "0000" then clears and disables them again. After that, text that is not all digits gets a
// message. Only a CRC that passes every step reaches the name search.
void JOV_cadastra_login_contador::txtCRC_LostFocus() {
    const QString texto = txtCRC_->text();
    if (texto.isEmpty()) return;
    if (texto.size() > login::kTamanhoCRC) {
        MessageService::Show(
            {MessageService::kTitle, MsgIcon::Critical, login::kCRCLongo, MsgButtons::Ok});
        txtCRC_->setFocus();
        return;
    }
    const QString crc = texto.trimmed();
    if (crc.isEmpty()) {
        txtCRC_Change();
    } else {
        HabilitaDados(true);
        // A CRC of zero is no accountant's: nothing to choose for it.
        if (login::SoDigitos(crc) && login::NumeroInicial(crc) == 0) {
            LimpaDados();
            HabilitaDados(false);
        }
    }
    if (!login::SoDigitos(crc)) {
        MessageService::Show(
            {MessageService::kTitle, MsgIcon::Critical, login::kCRCNaoNumerico, MsgButtons::Ok});
        txtCRC_->setFocus();
        return;
    }
    // With no matching name the current selection is left as it is.
    const int indice = cmb_nome_->findData(login::NumeroInicial(crc));
    if (indice >= 0) cmb_nome_->setCurrentIndex(indice);
}

void JOV_cadastra_login_contador::cmbCPF_LostFocus() {
    QString texto = cmbCPF_->currentText();
    if (texto.isEmpty()) return;
    // Text without a '.' at position 3 is taken as unformatted. Example: "12345678909" has '4'
    // there and is reformatted, while "123.456.789-09" is kept as it is.
    if (texto.size() < 4 || texto[3] != u'.') {
        texto = login::CPF_Formatado(texto);
        DefineCPF(texto);
    }
    // An invalid CPF keeps its text and gets the focus back, with a warning.
    if (!BasGeral::ValidaCPF(login::CPF_Desformatado(texto))) {
        MessageService::Show(
            {MessageService::kTitle, MsgIcon::Warning, login::kCPFInvalido, MsgButtons::Ok});
        cmbCPF_->setFocus();
    }
}

void JOV_cadastra_login_contador::DefineCPF(const QString& texto) {
    // The filter is told to accept the text first, so setEditText is not refused by the validator.
    filtroCPF_->Aceita(texto);
    cmbCPF_->setEditText(texto);
}

void JOV_cadastra_login_contador::cmb_nome_Click() {
    const int indice = cmb_nome_->currentIndex();
    // Index -1 clears the CRC, and its textChanged then clears the dependent boxes.
    if (indice < 0) {
        txtCRC_->clear();
        return;
    }
    // The stored number becomes the CRC text; example: data 12345 gives "12345".
    const QString crc = QString::number(cmb_nome_->itemData(indice).toLongLong());
    // The values come back in the order of the names asked for, which the indexes 0 to 5 below
    // rely on.
    const auto valores =
        registro().Le(registro().Tabela().campoChave, ToCp1252(crc),
                      {"sig_uf_crc_contador", "cod_situacao_contador", "cod_classificacao_contador",
                       "num_cpf_resp_jov", "des_login", "des_senha"});
    if (!valores.empty()) {
        cmbUF_->setCurrentIndex(cmbUF_->findText(FromCp1252(valores[0])));
        cmbSit_->setEditText(FromCp1252(valores[1]));
        cmbClass_->setEditText(Classificacao(FromCp1252(valores[2])));
        DefineCPF(login::CPF_Formatado(FromCp1252(valores[3])));
        txt_login()->setText(FromCp1252(valores[4]));
        txt_senha()->setText(FromCp1252(valores[5]));
        // The stored password goes into both boxes, so the confirmation check passes for it.
        txt_confirme_senha()->setText(FromCp1252(valores[5]));
    }
    // When the text differs, textChanged runs txtCRC_Change, which recomputes the login from the
    // boxes just filled.
    txtCRC_->setText(crc);
    txtCRC_LostFocus();
}

std::vector<std::string> JOV_cadastra_login_contador::ValoresChave() const {
    const QString crc = txtCRC_->text().trimmed();
    // A blank CRC gives no key, so ExisteLoginCRC answers false without asking the register.
    if (crc.isEmpty()) return {};
    return {ToCp1252(crc)};
}

bool JOV_cadastra_login_contador::ExisteLoginCRC() {
    const auto valores = ValoresChave();
    return !valores.empty() && registro().Existe(registro().Tabela().campoChave, valores);
}

bool JOV_cadastra_login_contador::ExisteLoginCPF() {
    const QString cpf = login::DigitosCPF(cmbCPF_->currentText());
    // An empty digit string answers false without asking the register.
    return !cpf.isEmpty() && registro().Existe("num_cpf_resp_jov", {ToCp1252(cpf)});
}

std::optional<login::Recusa> JOV_cadastra_login_contador::Lvalidar_dados() {
    // The fields are passed in the member order of DadosContador; the lookups run only if
    // ChecaContador reaches them.
    return login::ChecaContador(
        {txtCRC_->text(), cmbCPF_->currentText(), cmbUF_->currentText(), cmbSit_->currentText(),
         cmbClass_->currentText(), txt_login()->text(), txt_senha()->text(),
         txt_confirme_senha()->text()},
        [this] { return ExisteLoginCRC(); }, [this] { return ExisteLoginCPF(); });
}

void JOV_cadastra_login_contador::GravaLogin() {
    registro().Grava(
        {{"num_crc_contab_jov", ToCp1252(txtCRC_->text().trimmed())},
         {"nom_responsavel_jov", ToCp1252(cmb_nome_->currentText())},
         {"num_cpf_resp_jov", ToCp1252(login::DigitosCPF(cmbCPF_->currentText()))},
         {"sig_uf_crc_contador", ToCp1252(cmbUF_->currentText())},
         {"cod_situacao_contador", ToCp1252(cmbSit_->currentText())},
         {"cod_classificacao_contador", ToCp1252(cmbClass_->currentText().trimmed().left(1))},
         {"des_login", ToCp1252(txt_login()->text())},
         {"des_senha", ToCp1252(txt_senha()->text().trimmed())}});
}

void JOV_cadastra_login_contador::limpar_tela() {
    txtCRC_->clear();
    cmb_nome_->setCurrentIndex(-1);
    cmb_nome_->setEditText(QString());
    cmbCPF_->setCurrentIndex(-1);
    // The filter is told to accept the empty text, so it does not refuse the cleared box.
    DefineCPF(QString());
    LimpaDados();
    txtCRC_->setFocus();
}

QWidget* JOV_cadastra_login_contador::ControleDe(Campo campo) const {
    switch (campo) {
        case Campo::CPF:
            return cmbCPF_;
        case Campo::UF:
            return cmbUF_;
        case Campo::Tipo:
            return cmbSit_;
        case Campo::Classificacao:
            return cmbClass_;
        case Campo::Senha:
            return txt_senha();
        case Campo::Confirmacao:
            return txt_confirme_senha();
        // Chave, and any value not listed, focuses the CRC box.
        case Campo::Chave:
            break;
    }
    return txtCRC_;
}

QWidget* JOV_cadastra_login_contador::caixaChave() const {
    return txtCRC_;
}

QString JOV_cadastra_login_contador::ChaveExclusao() const {
    return txtCRC_->text().trimmed();
}

login::JanelaLogin::TextosExclusao JOV_cadastra_login_contador::Exclusao() const {
    return {QStringLiteral("Favor Informar o CRC para exclusão de Login Cadastrado."),
            QStringLiteral("Você deseja excluir o Login Cadastrado para o CRC "),
            QStringLiteral("Não existe Login Cadastrado para o CRC informado.")};
}

}  // namespace jov
