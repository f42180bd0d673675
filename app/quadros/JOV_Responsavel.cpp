/*
 * Edits the accountant or responsible person linked to the working declaration, a record in the
 * responsible register picked by CPF. MontaTela builds the controls and Liga wires them. Carrega
 * must run before the window is shown: it opens the register, fills the lists and shows the linked
 * person. The flags CPFEscolhido, CPFDigitado and Cancelando, together with CPFInicial, carry
 * state between choosing, typing, confirming and cancelling. An event filter checks some boxes
 * when focus leaves them, and Confirma runs every check again before it saves and links the
 * person.
 */
#include "JOV_Responsavel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "BotoesQuadro.h"
#include "CabecalhoQuadro.h"
#include "core/Validadores.h"
#include "core/declarations/CampoFiltrado.h"
#include "core/declarations/EngoleClique.h"
#include "core/declarations/FiltroCPF.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/tables/CaminhoMotor.h"

namespace jov {

namespace {

using namespace responsavel;

const QString kPendente = QStringLiteral("Favor confirmar/cancelar informações pendentes.");

// Used for the number box, where any key is taken.
bool QualquerTecla(const QString&, QChar) {
    return true;
}

QLabel* Rotulo(const QString& texto, QWidget* controle, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    // Ties the label to its control as its buddy.
    rotulo->setBuddy(controle);
    return rotulo;
}

// The entry of a list whose text is given; -1 when none.
int Entrada(const QComboBox* lista, const QString& texto) {
    // An empty text returns -1 without searching, so an empty stored value leaves nothing chosen.
    return texto.isEmpty() ? -1 : lista->findText(texto, Qt::MatchExactly);
}

// A list's chosen entry, or the empty text when none is chosen.
QString Escolhida(const QComboBox* lista) {
    return lista->currentIndex() >= 0 ? lista->currentText() : QString();
}

void Esvazia(QComboBox* lista) {
    // An index of -1 alone would leave typed text in an editable list, so that is cleared too.
    lista->setCurrentIndex(-1);
    if (lista->isEditable()) lista->setEditText(QString());
}

}  // namespace

JOV_Responsavel::JOV_Responsavel(QWidget* parent)
    : QWidget(parent), vlmResp_(std::make_unique<velmor::Velmor>()) {
    setObjectName(QStringLiteral("JOV_Responsavel"));
    setWindowTitle(kTitulo);
    MontaTela();
    Liga();
}

JOV_Responsavel::~JOV_Responsavel() {
    // Whatever way the window goes, the register is not left open.
    FechaSemFalha(*vlmResp_);
}

// ---- layout -----------------------------------------------------------------------------------

void JOV_Responsavel::MontaTela() {
    QVBoxLayout* principal = ColunaComCabecalho(this, cabecalho_);

    auto* moldura = new QGroupBox(QStringLiteral("Dados do Contabilista ou Responsável"), this);
    // A filtered box that takes only the keys its filter admits, up to the given length.
    const auto campo = [moldura](const char* nome, quadro01::FiltroTecla filtro, int limite) {
        auto* c = new CampoFiltrado(filtro, limite, moldura);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    const auto lista = [moldura](const char* nome, bool editavel) {
        auto* l = new QComboBox(moldura);
        l->setObjectName(QString::fromLatin1(nome));
        l->setEditable(editavel);
        // NoInsert keeps typed text from ever becoming a new entry.
        l->setInsertPolicy(QComboBox::NoInsert);
        return l;
    };

    // Created in the order the Tab key visits them.
    cmbCPF = lista("cmbCPF", true);
    cmbCPF->setToolTip(QStringLiteral("CPF do Responsável. Ex:999.999.999-99 ou 99999999999"));
    // Digits typed must stay digits: no completion from the formatted list.
    cmbCPF->setCompleter(nullptr);
    // Parented to the list; DefineCPF tells it of each CPF that code places in the box.
    filtroCPF_ = new FiltroCPF(cmbCPF);
    cmbCPF->setValidator(filtroCPF_);
    // A CPF is chosen from the list only: a typed text that matches an entry must not be taken
    // as chosen when the box is left or Enter pressed (it is refused at the save instead).
    QObject::disconnect(cmbCPF->lineEdit(), SIGNAL(editingFinished()), cmbCPF, nullptr);
    QObject::disconnect(cmbCPF->lineEdit(), SIGNAL(returnPressed()), cmbCPF, nullptr);
    txtNome = campo("txtNome", quadro01::TeclaRazao, 35);
    txtCRC = campo("txtCRC", quadro01::TeclaCodigo, 7);
    cmbUF = lista("cmbUF", false);
    cmbSit = lista("cmbSit", true);
    // The situation codes; the box is editable, so a stored code outside this list can still be
    // shown.
    cmbSit->addItems({"F", "O", "P", "S", "T"});
    cmbClass = lista("cmbClass", true);
    // Each entry begins with the classification code that Mostra matches against.
    cmbClass->addItems({QStringLiteral("1 Profissional"), QStringLiteral("2 Escritório Individual"),
                        QStringLiteral("3 Escritório Sociedade")});
    txtDDD = campo("txtDDD", quadro01::TeclaCodigo, 4);
    txtTelefone = campo("txtTelefone", quadro01::TeclaCodigo, 8);
    txtRamal = campo("txtRamal", quadro01::TeclaCodigo, 4);
    cmbEndereco = lista("cmbEndereco", false);
    txtEndereco = campo("txtEndereco", quadro01::TeclaRazao, 30);
    txtNumero = campo("txtNumero", QualquerTecla, 9);
    txtBairro = campo("txtBairro", quadro01::TeclaRazao, 16);
    cmbUFEnd = lista("cmbUFEnd", false);
    cmbMunicipio = lista("cmbMunicipio", false);
    txtCEP = campo("txtCEP", quadro01::TeclaCodigo, 8);

    cmbCPF->setMinimumContentsLength(14);
    cmbMunicipio->setMinimumContentsLength(24);
    cmbMunicipio->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbClass->setMinimumContentsLength(22);
    cmbClass->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbEndereco->setMinimumContentsLength(10);
    cmbEndereco->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (QComboBox* uf : {cmbUF, cmbUFEnd}) {
        uf->setMinimumContentsLength(3);
        uf->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    cmbSit->setMinimumContentsLength(2);
    cmbSit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // One row per line of the form; each label stands before its control.
    auto* grade = new QGridLayout(moldura);
    grade->setContentsMargins(6, 4, 6, 6);
    grade->setVerticalSpacing(4);
    int linha = 0;
    // Each call adds one grid row of labelled controls; the control passed as estica takes the
    // spare width, and without one a trailing stretch packs the row to the left.
    const auto fila = [&](std::initializer_list<std::pair<QString, QWidget*>> itens,
                          QWidget* estica = nullptr) {
        auto* l = new QHBoxLayout;
        for (const auto& [texto, controle] : itens) {
            if (!texto.isEmpty()) l->addWidget(Rotulo(texto, controle, moldura));
            l->addWidget(controle, controle == estica ? 1 : 0);
        }
        if (!estica) l->addStretch(1);
        grade->addLayout(l, linha++, 0);
    };
    fila({{QStringLiteral("CPF:"), cmbCPF}, {QStringLiteral("Nome:"), txtNome}}, txtNome);
    fila({{QStringLiteral("CRC:"), txtCRC},
          {QStringLiteral("UF:"), cmbUF},
          {QStringLiteral("Tipo"), cmbSit},
          {QStringLiteral("Classificação"), cmbClass}});
    fila({{QStringLiteral("DDD:"), txtDDD},
          {QStringLiteral("Tel:"), txtTelefone},
          {QStringLiteral("Ramal:"), txtRamal}});
    fila({{QStringLiteral("Endereço:"), cmbEndereco},
          {QString(), txtEndereco},
          {QStringLiteral("Nº :"), txtNumero}},
         txtEndereco);
    fila({{QStringLiteral("Bairro:"), txtBairro},
          {QStringLiteral("UF:"), cmbUFEnd},
          {QStringLiteral("Município:"), cmbMunicipio},
          {QStringLiteral("CEP:"), txtCEP}},
         cmbMunicipio);
    txtCRC->setFixedWidth(70);
    txtDDD->setFixedWidth(50);
    txtTelefone->setFixedWidth(90);
    txtRamal->setFixedWidth(60);
    txtNumero->setFixedWidth(80);
    txtBairro->setFixedWidth(150);
    txtCEP->setFixedWidth(80);
    principal->addWidget(moldura, 1);

    botoes_ = new BotoesQuadro(this);
    // The delete button is added beside the standard buttons and kept in step by Limpo and
    // Pendente.
    cmdExcluir_ = botoes_->Acrescenta("cmdExcluir", "Exclui.ico", "Excluir",
                                      "Excluir dados do contabilista ou responsável");
    principal->addWidget(botoes_);
    // The design size, 9675 by 4020 twips, or what the contents need.
    setFixedSize(QSize(645, 268).expandedTo(sizeHint()));
}

void JOV_Responsavel::Liga() {
    // Every edit of the user makes the window pending.
    for (CampoFiltrado* c : {txtNome, txtCEP, txtRamal, txtTelefone, txtNumero, txtEndereco,
                             txtBairro, txtDDD, txtCRC})
        connect(c, &QLineEdit::textEdited, this, [this] { Pendente(); });
    // activated fires only on a choice by the user, so lists set by code during a load do not make
    // the window pending.
    for (QComboBox* l : {cmbUF, cmbSit, cmbClass, cmbEndereco, cmbMunicipio})
        connect(l, &QComboBox::activated, this, [this] { Pendente(); });
    // Text typed into the two editable lists also counts as an edit.
    for (QComboBox* l : {cmbSit, cmbClass})
        connect(l->lineEdit(), &QLineEdit::textEdited, this, [this] { Pendente(); });
    // A new address state refills the municipalities, dropping any municipality already chosen.
    connect(cmbUFEnd, &QComboBox::activated, this, [this] {
        Pendente();
        Protegido([this] { PreencheComboMunicipio(); });
    });

    // Marks the CPF as typed; Confirma refuses a typed CPF that is already registered.
    connect(cmbCPF->lineEdit(), &QLineEdit::textEdited, this, [this] {
        CPFDigitado = true;
        Pendente();
    });
    connect(cmbCPF, &QComboBox::activated, this,
            [this](int indice) { Protegido([&] { EscolheuCPF(indice); }); });
    // Every change of the CRC, the window's own included.
    connect(txtCRC, &QLineEdit::textChanged, this,
            [this](const QString& texto) { Protegido([&] { MudouCRC(texto); }); });

    // Each of these boxes gets the Delete-key handling; only the CPF, CRC, name and address boxes
    // also get a check when focus leaves them.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmbCPF, txtNome, txtCRC, txtEndereco, txtNumero, txtBairro,
                                         txtCEP, txtTelefone, txtDDD})
        w->installEventFilter(this);

    connect(botoes_->cmdConfirmar(), &QToolButton::clicked, this,
            [this] { Protegido([this] { Confirma(); }); });
    connect(botoes_->cmdCancelar(), &QToolButton::clicked, this,
            [this] { Protegido([this] { Cancela(); }); });
    connect(cmdExcluir_, &QToolButton::clicked, this, [this] { Protegido([this] { Exclui(); }); });
    connect(botoes_->cmdFechar(), &QToolButton::clicked, this, [this] { close(); });
}

// ---- lists ------------------------------------------------------------------------------------

void JOV_Responsavel::PreencheComboCPF() {
    cmbCPF->clear();
    // The register's CPFs are listed formatted, and none is left chosen.
    for (const QString& cpf : CPFsRegistrados(*vlmResp_)) cmbCPF->addItem(CPF_Formatado(cpf));
    cmbCPF->setCurrentIndex(-1);
}

void JOV_Responsavel::PreencheComboUFCRC() {
    cmbUF->clear();
    cmbUF->addItems(SiglasUF());
    // The CRC state list is sorted; the address state list keeps the order SiglasUF gives.
    cmbUF->model()->sort(0);
    cmbUF->setCurrentIndex(-1);
}

void JOV_Responsavel::PreencheComboUFEndereco() {
    cmbUFEnd->clear();
    cmbUFEnd->addItems(SiglasUF());
    cmbUFEnd->setCurrentIndex(-1);
}

void JOV_Responsavel::PreencheComboTipoLogradouro() {
    cmbEndereco->clear();
    // Kept parallel to the list: entry i's code is at index i, which Mostra and Dados rely on.
    VetTipoLogradouro.clear();
    for (const TipoLogradouro& t : TiposLogradouro()) {
        cmbEndereco->addItem(t.descricao);
        VetTipoLogradouro.push_back(t.codigo);
    }
    cmbEndereco->setCurrentIndex(-1);
}

void JOV_Responsavel::PreencheComboMunicipio() {
    cmbMunicipio->clear();
    // Uses the state text shown in the address state list.
    cmbMunicipio->addItems(MunicipiosDaUF(cmbUFEnd->currentText()));
    cmbMunicipio->setCurrentIndex(-1);
}

// ---- load -------------------------------------------------------------------------------------

void JOV_Responsavel::Carrega() {
    // Resets the flags before anything is shown, so a reload starts clean.
    CPFEscolhido = false;
    Cancelando = false;
    CPFDigitado = false;
    cabecalho_->Preenche();
    if (!vlmResp_->DBOpen) vlmResp_->StartDb(CaminhoMotor(responsavel::Caminho()));
    PreencheComboUFCRC();
    PreencheComboUFEndereco();
    PreencheComboTipoLogradouro();
    // The lists are filled before the person is loaded, so Mostra can find the stored entries.
    PreencheComboCPF();
    // No CRC yet: nothing of the council to choose.
    HabilitaCRC(false);
    // Loads the person whose CPF is linked to the working declaration.
    CarregaResponsavel(BuscaNumCPFJOV());
    // The CPF shown after the load is where Cancela returns to.
    CPFInicial = cmbCPF->currentText();
    Limpo();
}

// An empty register or empty digits clear the screen, and the CPF too when cancelling. If the
// register has records, a CPF found is shown and one not found clears the screen and disables the
// council lists. The window ends pending when a CPF was just chosen and clean when the CPF box is
// empty and nothing is chosen; otherwise the buttons keep their state.
void JOV_Responsavel::CarregaResponsavel(const QString& digitos) {
    const bool temRegistros = vlmResp_->RecordCount() > 0;
    if (!temRegistros || digitos.isEmpty()) {
        if (Cancelando) {
            cmbCPF->setCurrentIndex(-1);
            DefineCPF(QString());
        }
        LimpaTela();
    }
    if (temRegistros) {
        if (Procura(*vlmResp_, digitos)) {
            Mostra(Le(*vlmResp_));
        } else {
            LimpaTela();
            HabilitaCRC(false);
        }
    }
    if (CPFEscolhido)
        Pendente();
    else if (cmbCPF->currentText().isEmpty() && cmbCPF->currentIndex() < 0)
        Limpo();
}

// A CPF found in the list is chosen; any other is shown as text.
void JOV_Responsavel::Mostra(const DadosResponsavel& d) {
    const int entrada = Entrada(cmbCPF, d.cpf);
    if (entrada >= 0)
        cmbCPF->setCurrentIndex(entrada);
    else
        DefineCPF(d.cpf);
    txtNome->Define(d.nome);
    // Setting the CRC raises textChanged and so MudouCRC, which can clear the council lists; that
    // is why they are set only after this line.
    txtCRC->Define(d.crc);
    txtDDD->Define(d.ddd);
    txtTelefone->Define(d.telefone);
    txtRamal->Define(d.ramal);
    txtEndereco->Define(d.endereco);
    txtNumero->Define(d.numero);
    txtBairro->Define(d.bairro);
    txtCEP->Define(d.cep);
    // The council lists are enabled only when the stored CRC has some non-blank text.
    HabilitaCRC(!d.crc.trimmed().isEmpty());

    cmbUF->setCurrentIndex(Entrada(cmbUF, d.ufCrc));
    // Clearing the index first lets any stored code show, whether or not it is in the list.
    cmbSit->setCurrentIndex(-1);
    cmbSit->setEditText(d.situacao);
    // A stored classification code shows as the entry it begins; any other value as it is.
    int classe = -1;
    // For example "2" chooses "2 Escritório Individual", the entry at index 1.
    if (d.classificacao == u"1" || d.classificacao == u"2" || d.classificacao == u"3")
        for (int i = 0; i < cmbClass->count() && classe < 0; ++i)
            if (cmbClass->itemText(i).startsWith(d.classificacao)) classe = i;
    cmbClass->setCurrentIndex(classe);
    if (classe < 0) cmbClass->setEditText(d.classificacao);

    int tipo = -1;
    // Codes are compared trimmed; no match leaves the street type unchosen.
    for (size_t i = 0; i < VetTipoLogradouro.size() && tipo < 0; ++i)
        if (VetTipoLogradouro[i].trimmed() == d.tipoLogradouro.trimmed()) tipo = int(i);
    cmbEndereco->setCurrentIndex(tipo);

    cmbUFEnd->setCurrentIndex(Entrada(cmbUFEnd, d.ufEndereco));
    // The municipalities of the stored state must be listed before the stored municipality can be
    // found among them.
    PreencheComboMunicipio();
    cmbMunicipio->setCurrentIndex(Entrada(cmbMunicipio, d.municipio));
}

void JOV_Responsavel::LimpaTela() {
    // The CPF box is left as it is.
    for (CampoFiltrado* c : {txtNome, txtCRC, txtDDD, txtTelefone, txtRamal, txtEndereco, txtNumero,
                             txtBairro, txtCEP})
        c->Define(QString());
    for (QComboBox* l : {cmbUF, cmbEndereco, cmbUFEnd, cmbMunicipio, cmbSit, cmbClass}) Esvazia(l);
}

// The CPF is the text shown, formatted or as typed, and the situation and classification are the
// current text, typed or chosen. The three state and municipality values come only from chosen
// entries, empty when none is chosen. The street type is the code at the chosen index, empty when
// none.
DadosResponsavel JOV_Responsavel::Dados() const {
    DadosResponsavel d;
    d.cpf = cmbCPF->currentText();
    d.nome = txtNome->text();
    d.crc = txtCRC->text();
    d.ufCrc = Escolhida(cmbUF);
    d.situacao = cmbSit->currentText();
    d.classificacao = cmbClass->currentText();
    d.ddd = txtDDD->text();
    d.telefone = txtTelefone->text();
    d.ramal = txtRamal->text();
    const int tipo = cmbEndereco->currentIndex();
    if (tipo >= 0 && size_t(tipo) < VetTipoLogradouro.size())
        d.tipoLogradouro = VetTipoLogradouro[size_t(tipo)];
    d.endereco = txtEndereco->text();
    d.numero = txtNumero->text();
    d.bairro = txtBairro->text();
    d.ufEndereco = Escolhida(cmbUFEnd);
    d.municipio = Escolhida(cmbMunicipio);
    d.cep = txtCEP->text();
    return d;
}

void JOV_Responsavel::DefineCPF(const QString& texto) {
    // The filter is told of the text before the text is set.
    filtroCPF_->Aceita(texto);
    cmbCPF->setEditText(texto);
}

void JOV_Responsavel::HabilitaCRC(bool habilitado) {
    // The CRC state, situation and classification lists.
    for (QComboBox* l : {cmbUF, cmbSit, cmbClass}) l->setEnabled(habilitado);
}

void JOV_Responsavel::LimpaCRC() {
    for (QComboBox* l : {cmbUF, cmbSit, cmbClass}) Esvazia(l);
}

// ---- editing ----------------------------------------------------------------------------------

void JOV_Responsavel::EscolheuCPF(int indice) {
    // Uses the wait cursor while the chosen person is loaded.
    CursorEspera espera;
    CPFEscolhido = true;
    CPFDigitado = false;
    // The entry text is formatted, so its digits are taken out before the lookup.
    CarregaResponsavel(CPF_Desformatado(cmbCPF->itemText(indice)));
    Pendente();
}

// A non-blank CRC enables the council lists; a blank one shows the notice and empties them but
// leaves them enabled.
void JOV_Responsavel::MudouCRC(const QString& texto) {
    if (!texto.trimmed().isEmpty()) {
        HabilitaCRC(true);
        return;
    }
    MessageService::Show({MessageService::kProgramTitle, MsgIcon::None, kCRCVazio});
    LimpaCRC();
}

// ---- checks on leaving ------------------------------------------------------------------------

bool JOV_Responsavel::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        // The Delete key marks an edit even in an empty box.
        if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) Pendente();
        return QWidget::eventFilter(objeto, evento);
    }
    // Focus moves made by DevolveFoco skip the checks, so putting focus back cannot start another
    // check.
    if (evento->type() != QEvent::FocusOut || devolvendoFoco_)
        return QWidget::eventFilter(objeto, evento);
    const auto razao = static_cast<QFocusEvent*>(evento)->reason();
    // Taken as the widget receiving the focus.
    QWidget* novo = QApplication::focusWidget();
    // Only a move within the window is a leaving; towards the buttons that discard the edit no
    // check runs.
    if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason || !novo ||
        novo == objeto || !isAncestorOf(novo) || novo == botoes_->cmdCancelar() ||
        novo == botoes_->cmdFechar())
        return QWidget::eventFilter(objeto, evento);
    bool aceito = true;
    Protegido([&] {
        if (objeto == cmbCPF)
            aceito = SaiCPF();
        else if (objeto == txtCRC)
            aceito = SaiCRC();
        else if (objeto == txtNome)
            aceito = SaiNome();
        else if (objeto == txtEndereco)
            aceito = SaiEndereco();
    });
    // When a leave is refused and focus was going to a button, that button is handed to
    // EngoleClique.
    if (!aceito && qobject_cast<QAbstractButton*>(novo)) new EngoleClique(novo);
    return QWidget::eventFilter(objeto, evento);
}

bool JOV_Responsavel::SaiCPF() {
    const QString texto = cmbCPF->currentText();
    // An empty CPF clears the rest of the screen and is accepted.
    if (texto.isEmpty()) {
        LimpaTela();
        return true;
    }
    // A text without "." in its fourth character is taken as bare digits and formatted:
    // "99999999999" becomes the formatted form, and an already formatted CPF is left as it is.
    if (texto.mid(3, 1) != u".") DefineCPF(CPF_Formatado(texto));
    if (BasGeral::ValidaCPF(CPF_Desformatado(cmbCPF->currentText()))) return true;
    MessageService::Aviso(QStringLiteral("Número do CPF está inválido."));
    DevolveFoco(cmbCPF);
    return false;
}

bool JOV_Responsavel::SaiCRC() {
    const QString texto = txtCRC->text();
    // Eight characters or more are refused.
    if (texto.size() >= 8) {
        MessageService::Aviso(QStringLiteral("Número de CRC não deve ultrapassar 7 caracteres"));
        DevolveFoco(txtCRC);
        return false;
    }
    // A blank CRC is accepted after the notice, with the council lists emptied.
    if (texto.trimmed().isEmpty()) {
        MessageService::Show({MessageService::kProgramTitle, MsgIcon::None, kCRCVazio});
        LimpaCRC();
        return true;
    }
    HabilitaCRC(true);
    // A CRC judged by CRCZero empties and disables the council lists and sends focus back to the
    // CPF.
    if (CRCZero(texto)) {
        // Not an accountant: nothing of the council to give.
        LimpaCRC();
        HabilitaCRC(false);
        DevolveFoco(cmbCPF);
    }
    return true;
}

bool JOV_Responsavel::SaiNome() {
    // Up to 35 characters pass.
    if (txtNome->text().size() <= 35) return true;
    MessageService::Aviso(QStringLiteral("Nome do Responsável não deve ultrapassar 35 caracteres"));
    DevolveFoco(txtNome);
    return false;
}

bool JOV_Responsavel::SaiEndereco() {
    // A stored address of up to 37 characters can reach the box from the register.
    if (txtEndereco->text().size() <= 30) return true;
    MessageService::Aviso(QStringLiteral("O endereço não deve ultrapassar 30 caracteres"));
    DevolveFoco(txtEndereco);
    return false;
}

// ---- save, unlink, cancel ---------------------------------------------------------------------

bool JOV_Responsavel::CamposObrigatoriosOK() {
    // CamposObrigatorios returns a failure only when a required field is missing; Recusa shows it
    // and focuses the control it names.
    const auto falha = CamposObrigatorios(Dados(), CEPGenericoCapital());
    if (!falha) return true;
    Recusa(*falha);
    return false;
}

// The checks run in order: required fields, the CPF, the name rule, a typed CPF already
// registered, then the numbers. The first to fail stops the save, and only after all pass is the
// person stored and linked.
void JOV_Responsavel::Confirma() {
    if (!CamposObrigatoriosOK()) return;
    // A click on Confirm does not always leave the CPF box: its check runs again here.
    if (!SaiCPF()) return;
    const DadosResponsavel d = Dados();
    if (const auto falha = RegraNome(d.nome)) {
        Recusa(*falha);
        return;
    }
    const QString digitos = CPF_Desformatado(d.cpf);
    // A registered CPF is taken by choosing it from the list, never by typing it.
    if (Procura(*vlmResp_, digitos) && CPFDigitado) {
        MessageService::Aviso(QStringLiteral("CPF do responsável já cadastrado."));
        DevolveFoco(cmbCPF);
        return;
    }
    if (const auto falha = NumerosGravacao(d)) {
        Recusa(*falha);
        return;
    }
    GravaEVincula(*vlmResp_, d);
    CPFEscolhido = false;
    CPFDigitado = false;
    // Cancel now returns to the person just saved.
    CPFInicial = d.cpf;
    // A person appended joins the list at once.
    PreencheComboCPF();
    const int entrada = Entrada(cmbCPF, d.cpf);
    if (entrada >= 0)
        cmbCPF->setCurrentIndex(entrada);
    else
        DefineCPF(d.cpf);
    Limpo();
}

void JOV_Responsavel::Exclui() {
    // Does nothing when no CPF is shown.
    if (cmbCPF->currentText().isEmpty()) return;
    if (!MessageService::Pergunta(QStringLiteral(
            "Esta operação irá eliminar o responsável da JOV de trabalho. Confirma?")))
        return;
    CursorEspera espera;
    // Links an empty CPF to the working declaration.
    GravaCPFJOV(QString());
    LimpaTela();
    cmbCPF->setCurrentIndex(-1);
    DefineCPF(QString());
    PreencheComboCPF();
    CPFInicial.clear();
    CPFEscolhido = false;
    CPFDigitado = false;
    Limpo();
}

void JOV_Responsavel::Cancela() {
    CursorEspera espera;
    // Makes CarregaResponsavel also clear the CPF when there is nothing to load; it is reset at
    // the end.
    Cancelando = true;
    // Back to the person linked now.
    if (!cmbCPF->currentText().isEmpty() || cmbCPF->currentIndex() >= 0 || !CPFInicial.isEmpty()) {
        CarregaResponsavel(CPF_Desformatado(CPFInicial));
    } else {
        cmbCPF->setCurrentIndex(-1);
        LimpaTela();
    }
    CPFEscolhido = false;
    CPFDigitado = false;
    Limpo();
    Cancelando = false;
}

// ---- states -----------------------------------------------------------------------------------

void JOV_Responsavel::Limpo() {
    botoes_->Limpo();
    // Delete is offered only while a CPF is shown.
    cmdExcluir_->setEnabled(!cmbCPF->currentText().isEmpty());
}

void JOV_Responsavel::Pendente() {
    botoes_->Pendente();
    // Delete is unavailable while an edit is pending.
    cmdExcluir_->setEnabled(false);
}

void JOV_Responsavel::Recusa(const Falha& falha) {
    // Shows the failure, then focuses the control it names, when one by that name exists.
    MessageService::Show({falha.titulo, falha.icone, falha.mensagem});
    if (auto* controle = findChild<QWidget*>(QString::fromLatin1(falha.controle)))
        DevolveFoco(controle);
}

void JOV_Responsavel::DevolveFoco(QWidget* controle) {
    // Set around setFocus so the FocusOut it causes skips the leave checks in eventFilter.
    devolvendoFoco_ = true;
    controle->setFocus();
    devolvendoFoco_ = false;
}

// ---- unload -----------------------------------------------------------------------------------

void JOV_Responsavel::closeEvent(QCloseEvent* event) {
    // The window counts as pending when the register is open and Confirm is enabled; such a close
    // is refused.
    if (vlmResp_->DBOpen && botoes_->cmdConfirmar()->isEnabled()) {
        MessageService::Aviso(kPendente);
        event->ignore();
        return;
    }
    // The register is stopped inside Protegido before the close is accepted.
    Protegido([this] {
        if (vlmResp_->DBOpen) vlmResp_->StopDb();
    });
    event->accept();
}

}  // namespace jov
