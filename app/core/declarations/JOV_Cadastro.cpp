/*
 * Builds the Quadro 01 dialog, wires its signals, and runs the field leave checks, the option
 * rules and the button states. The constructor lays out the controls, opens the database, fills
 * the two lists and connects the signals, then either clears the form (mode 0) or loads the
 * working declaration with its key locked (mode 1). An event filter on five fields tracks the
 * field the user is in (pendente_) and runs its leave check, once per stay, when Tab or a focus
 * change moves away within the window; a refusal keeps the focus there. Option clicks go through
 * handlers that may ask and revert, Botoes and MarcaAlterada keep the confirm, cancel and close
 * buttons in step, and reject refuses to close while an edit is pending.
 */
#include "JOV_Cadastro.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "AtivacaoDeclaracao.h"
#include "CampoFiltrado.h"
#include "EngoleClique.h"
#include "ListasQuadro01.h"
#include "RegrasQuadro01.h"
#include "RemocaoDados.h"
#include "core/BasGeral.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Clock.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {
namespace {

using namespace quadro01;

constexpr int kTwip = 15;  // twips per pixel

QLabel* Rotulo(const QString& texto, QWidget* pai) {
    return new QLabel(texto, pai);
}

}  // namespace

void JOV_Cadastro::Aviso(const QString& texto) {
    MessageService::Aviso(texto);
}

// Questions of this window carry no icon.
bool JOV_Cadastro::Pergunta(const QString& texto) {
    return MessageService::Pergunta(texto, MessageService::kTitle, MsgIcon::None);
}

JOV_Cadastro::JOV_Cadastro(MenusDeclaracao& principal, QWidget* parent)
    : QDialog(parent),
      principal_(principal),
      modo_(Compartilhado().ModoCadastro),
      vlmCadJov_(velmor::CreateObject(velmor::kClassId)),
      vlmtemp_(velmor::CreateObject(velmor::kClassId)),
      vlmTempAux_(velmor::CreateObject(velmor::kClassId)) {
    setObjectName(QStringLiteral("JOV_Cadastro"));
    MontaTela();
    // The registration database opened here is stopped by reject or by the destructor, each only
    // when it is still open.
    vlmCadJov_->StartDb(CaminhoMotor(registro::Caminho()));
    PreencheComboMunicipio();
    PreencheComboAtividade();
    // Liga runs before the mode-1 Define calls, so defining the month fires textChanged and
    // refills the municipality list for the declaration's year before CarregaDados picks from it.
    Liga();
    // In pixels: 7605 / 15 = 507 wide and 5535 / 15 = 369 high.
    resize(7605 / kTwip, 5535 / kTwip);
    // Placed at the parent's left edge, 1125 / 15 = 75 pixels down in mode 0 or 2265 / 15 = 151 in
    // mode 1, mapped to screen coordinates.
    if (parent) move(parent->mapToGlobal(QPoint(0, (modo_ == 0 ? 1125 : 2265) / kTwip)));
    // Mode 0 opens blank, with Confirmar and Cancelar disabled until the user starts an entry with
    // Incluir or edits a field.
    if (modo_ == 0) {
        setWindowTitle(QStringLiteral("Cadastro JOV"));
        LimpaTela();
        Botoes(false);
    } else {
        setWindowTitle(QStringLiteral("Informações JOV"));
        // Mode 1 shows a stored declaration, so it is not blank; the key is written with Define,
        // so neither the key filter nor the textEdited handler runs.
        emBranco_ = false;
        const DeclaracaoAtual& atual = Atual();
        txtInscricao->Define(atual.InscricaoAtual);
        txtMesAno->Define(MesAnoDaReferencia(atual.ReferenciaAtual));
        // The stored flag is the text "S" for a consolidated declaration; any other value leaves
        // the box unchecked.
        chkConsolidada->setChecked(atual.ConsolidadaAtual == QLatin1String("S"));
        CarregaDados();
        // The key fields and Incluir stay disabled for the whole mode-1 session, so only the
        // working declaration can be changed here.
        for (QWidget* w :
             std::initializer_list<QWidget*>{txtInscricao, txtMesAno, chkConsolidada, cmdIncluir})
            w->setEnabled(false);
        Botoes(false);
    }
}

JOV_Cadastro::~JOV_Cadastro() {
    // Stops the database only while it is still open; reject stops it too under the same check.
    if (vlmCadJov_->DBOpen) vlmCadJov_->StopDb();
}

void JOV_Cadastro::MontaTela() {
    auto* grade = new QGridLayout;
    // The second argument of each CampoFiltrado is its length limit: 9 for the registration, 7 for
    // the month as in "mm/aaaa", 10 for the date as in "dd/mm/aaaa", 50 for the name.
    txtInscricao = new CampoFiltrado(TeclaInscricao, 9, this);
    txtInscricao->setObjectName(QStringLiteral("txtInscricao"));
    txtInscricao->setToolTip(QStringLiteral(
        "Número da inscrição no Cadastro de Contribuintes do ICMS do Estado da Zanti"));
    txtMesAno = new CampoFiltrado(TeclaMesAno, 7, this);
    txtMesAno->setObjectName(QStringLiteral("txtMesAno"));
    txtMesAno->setToolTip(QStringLiteral("Período de referência (mm/aaaa ou mmaaaa)"));
    chkConsolidada = new QCheckBox(QStringLiteral("Consolidada"), this);
    chkConsolidada->setObjectName(QStringLiteral("chkConsolidada"));
    chkConsolidada->setToolTip(QStringLiteral(
        "Só será permitida JOV Consolidada para o mês de Dezembro dos anos 1997 e 1998."));
    chkRetificadora = new QCheckBox(QStringLiteral("Retificadora"), this);
    chkRetificadora->setObjectName(QStringLiteral("chkRetificadora"));
    chkRetificadora->setToolTip(
        QStringLiteral("Selecionar caso seja a retificação de uma  JOV já entregue"));

    auto* chave = new QHBoxLayout;
    chave->addWidget(Rotulo(QStringLiteral("Nº Inscrição:"), this));
    chave->addWidget(txtInscricao);
    chave->addSpacing(8);
    chave->addWidget(Rotulo(QStringLiteral("Mês/Ano:"), this));
    chave->addWidget(txtMesAno);
    chave->addSpacing(8);
    chave->addWidget(chkConsolidada);
    chave->addWidget(chkRetificadora);
    chave->addStretch();
    txtInscricao->setFixedWidth(90);
    txtMesAno->setFixedWidth(70);

    auto* caixaMotivo = new QGroupBox(QStringLiteral("Motivos de Preenchimento"), this);
    auto* linhaMotivo = new QHBoxLayout(caixaMotivo);
    // Motive buttons take their row index in motivos as id (0, 1, 2), the ids EscolheuMotivo and
    // DefineMotivo work with.
    grupoMotivo_ = new QButtonGroup(this);
    // Each row is a label and its tooltip; the last row has an empty tooltip.
    const QString motivos[3][2] = {
        {QStringLiteral("Mudança de Condição"),
         QStringLiteral("Contribuinte que está mudando de Condição de Normal para outra")},
        {QStringLiteral("Motivo de Baixa"),
         QStringLiteral("Contribuinte que está solicitando baixa")},
        {QStringLiteral("Normal"), QString()}};
    for (int i = 0; i < 3; ++i) {
        optMotivo[i] = new QRadioButton(motivos[i][0], caixaMotivo);
        optMotivo[i]->setObjectName(QStringLiteral("optMotivo%1").arg(i));
        optMotivo[i]->setToolTip(motivos[i][1]);
        grupoMotivo_->addButton(optMotivo[i], i);
        linhaMotivo->addWidget(optMotivo[i]);
    }

    auto* caixaObrigacao =
        new QGroupBox(QStringLiteral("Obrigação de Preenchimento da CS-JOV"), this);
    auto* gradeObrigacao = new QGridLayout(caixaObrigacao);
    grupoObrigacao_ = new QButtonGroup(this);
    optInscUnica[0] = new QRadioButton(
        QStringLiteral("Regime Especial de Escrituração Centralizada"), caixaObrigacao);
    optInscUnica[0]->setToolTip(
        QStringLiteral("Selecionar caso a Inscrição Estadual centralize a movimentação de vários "
                       "estabelecimentos"));
    optInscUnica[1] = new QRadioButton(QStringLiteral("Inscrição Única"), caixaObrigacao);
    optInscUnica[1]->setToolTip(QStringLiteral(
        "Selecionar caso a empresa possua várias filiais na Zanti e uma única Inscrição Estadual"));
    // optTransporte is not part of optInscUnica, so it gets its object name apart from the loop
    // below.
    optTransporte = new QRadioButton(QStringLiteral("Atividade de Transporte e Telecomunicações"),
                                     caixaObrigacao);
    optTransporte->setObjectName(QStringLiteral("optTransporte"));
    optInscUnica[2] = new QRadioButton(QStringLiteral("Sem Obrigação"), caixaObrigacao);
    optInscUnica[2]->setToolTip(
        QStringLiteral("Selecionar caso a Inscrição Estadual não esteja obrigada a informar a "
                       "Cédula Suplementar da JOV(Cs-JOV)"));
    for (int i = 0; i < 3; ++i)
        optInscUnica[i]->setObjectName(QStringLiteral("optInscUnica%1").arg(i));
    // Ids come from Obrigacao, not from the array index: optInscUnica[2] is SemObrigacao (3),
    // while optTransporte takes Transporte (2).
    grupoObrigacao_->addButton(optInscUnica[0], Regime);
    grupoObrigacao_->addButton(optInscUnica[1], InscUnica);
    grupoObrigacao_->addButton(optTransporte, Transporte);
    grupoObrigacao_->addButton(optInscUnica[2], SemObrigacao);
    // Regime and Inscrição Única sit on the first row, Transporte and Sem Obrigação on the second.
    gradeObrigacao->addWidget(optInscUnica[0], 0, 0);
    gradeObrigacao->addWidget(optInscUnica[1], 0, 1);
    gradeObrigacao->addWidget(optTransporte, 1, 0);
    gradeObrigacao->addWidget(optInscUnica[2], 1, 1);

    txtRazao = new CampoFiltrado(TeclaRazao, 50, this);
    txtRazao->setObjectName(QStringLiteral("txtRazao"));
    txtRazao->setToolTip(QStringLiteral("Firma ou Razão Social da Empresa"));
    // The activity and municipality codes take up to 7 and 5 characters; each sits beside its
    // list, whose entries carry the code as item data.
    txtAtividade = new CampoFiltrado(TeclaCodigo, 7, this);
    txtAtividade->setObjectName(QStringLiteral("txtAtividade"));
    txtAtividade->setFixedWidth(70);
    cmbAtividade = new QComboBox(this);
    cmbAtividade->setObjectName(QStringLiteral("cmbAtividade"));
    cmbAtividade->setToolTip(QStringLiteral("Atividade econômica exercida pelo Contribuinte"));
    cmbAtividade->setMinimumContentsLength(30);
    cmbAtividade->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    txtMunicipio = new CampoFiltrado(TeclaCodigo, 5, this);
    txtMunicipio->setObjectName(QStringLiteral("txtMunicipio"));
    txtMunicipio->setFixedWidth(70);
    cmbMunicipio = new QComboBox(this);
    cmbMunicipio->setObjectName(QStringLiteral("cmbMunicipio"));
    cmbMunicipio->setToolTip(QStringLiteral("Município em que está situado o estabelecimento"));
    cmbMunicipio->setMinimumContentsLength(30);
    cmbMunicipio->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    grade->addWidget(Rotulo(QStringLiteral("Razão Social:"), this), 0, 0);
    grade->addWidget(txtRazao, 0, 1, 1, 2);
    grade->addWidget(Rotulo(QStringLiteral("Atividade:"), this), 1, 0);
    grade->addWidget(txtAtividade, 1, 1);
    grade->addWidget(cmbAtividade, 1, 2);
    grade->addWidget(Rotulo(QStringLiteral("Município:"), this), 2, 0);
    grade->addWidget(txtMunicipio, 2, 1);
    grade->addWidget(cmbMunicipio, 2, 2);
    // Only the list column stretches, so the code boxes keep their fixed widths.
    grade->setColumnStretch(2, 1);

    grupoMovimento_ = new QButtonGroup(this);
    optMovimento[0] = new QRadioButton(QStringLiteral("JOV Com Movimento"), this);
    optMovimento[0]->setToolTip(QStringLiteral("Selecionar se  houve movimento fiscal no mês "));
    optMovimento[1] = new QRadioButton(QStringLiteral("JOV Sem Movimento"), this);
    optMovimento[1]->setToolTip(QStringLiteral("Selecionar se não houve movimento fiscal no mês "));
    auto* movimento = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        optMovimento[i]->setObjectName(QStringLiteral("optMovimento%1").arg(i));
        // Movement ids: 0 is with movement, 1 without; EscolheuMovimento tests for 1.
        grupoMovimento_->addButton(optMovimento[i], i);
        movimento->addWidget(optMovimento[i]);
    }
    movimento->addStretch();

    txtDataBalanco = new CampoFiltrado(TeclaDataBalanco, 10, this);
    txtDataBalanco->setObjectName(QStringLiteral("txtDataBalanco"));
    txtDataBalanco->setToolTip(
        QStringLiteral("Data de Encerramento do Balanço (dd/mm/aaaa ou ddmmaaaa)"));
    txtDataBalanco->setFixedWidth(90);
    auto* balanco = new QHBoxLayout;
    balanco->addWidget(Rotulo(QStringLiteral("Data de Encerramento do Balanço:"), this));
    balanco->addWidget(txtDataBalanco);
    balanco->addStretch();

    // Builds one button: icon file under Icones, object name and tooltip from the arguments;
    // autoDefault off keeps Enter pressed in a field from pushing one of these buttons.
    const auto botao = [this](const char* nome, const QString& texto, const char* icone) {
        auto* b = new QPushButton(
            QIcon(AppFolder::Resolve(QStringLiteral("Icones\\") + QLatin1String(icone))), texto,
            this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(texto);
        b->setAutoDefault(false);
        return b;
    };
    cmdIncluir = botao("cmdIncluir", QStringLiteral("Novo Cadastro da JOV"), "Novo.ico");
    cmdConfirmar =
        botao("cmdConfirmar", QStringLiteral("Confirmar as informações"), "Confirma.ico");
    cmdCancelar = botao("cmdCancelar", QStringLiteral("Cancelar as informações"), "Cancela.ico");
    cmdFechar = botao("cmdFechar", QStringLiteral("Sair"), "Sair.ico");
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {cmdIncluir, cmdConfirmar, cmdCancelar, cmdFechar}) botoes->addWidget(b);

    // Top to bottom: key row, motive box, obligation box, name, activity and municipality grid,
    // movement row, balance date row, and the buttons pushed to the bottom by the stretch.
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(chave);
    tudo->addWidget(caixaMotivo);
    tudo->addWidget(caixaObrigacao);
    tudo->addLayout(grade);
    tudo->addLayout(movimento);
    tudo->addLayout(balanco);
    tudo->addStretch();
    tudo->addLayout(botoes);
}

void JOV_Cadastro::Liga() {
    // Only the five fields with a leave check get the event filter; txtRazao has none.
    for (QWidget* campo : std::initializer_list<QWidget*>{txtInscricao, txtMesAno, txtAtividade,
                                                          txtMunicipio, txtDataBalanco})
        campo->installEventFilter(this);
    // textEdited fires for user edits only, not for Define or setText, so text the window sets
    // never marks the form altered.
    for (CampoFiltrado* campo : {txtInscricao, txtMesAno, txtRazao, txtDataBalanco})
        connect(campo, &QLineEdit::textEdited, this, [this, campo] {
            MarcaAlterada();
            // In mode 0 a changed month drops Consolidada until SaiMesAno asks again for a month
            // that allows it.
            if (campo == txtMesAno && modo_ == 0) {
                chkConsolidada->setChecked(false);
                chkConsolidada->setEnabled(false);
            }
        });
    // textChanged also fires for window-set text, so any full 7-character month, typed or defined,
    // refills the municipality list for its year: "12/1998" gives mid(3, 4) = "1998", so 1998.
    connect(txtMesAno, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (texto.size() == 7) PreencheComboMunicipio(texto.mid(3, 4).toInt());
    });
    connect(chkRetificadora, &QCheckBox::clicked, this, [this] { MarcaAlterada(); });
    // activated fires only on a user choice, hence the rule runs as the user's; the window's own
    // choices go through EscolheIndice*, which call the rule themselves.
    connect(cmbAtividade, &QComboBox::activated, this,
            [this] { Protegido([this] { RegraAtividade(true); }); });
    connect(cmbMunicipio, &QComboBox::activated, this,
            [this] { Protegido([this] { RegraMunicipio(true); }); });
    // idClicked comes from user clicks, not from setChecked, so the Define* calls made inside the
    // handlers do not loop back here.
    connect(grupoObrigacao_, &QButtonGroup::idClicked, this,
            [this](int id) { Protegido([&] { EscolheuObrigacao(id); }); });
    connect(grupoMotivo_, &QButtonGroup::idClicked, this,
            [this](int id) { Protegido([&] { EscolheuMotivo(id); }); });
    connect(grupoMovimento_, &QButtonGroup::idClicked, this,
            [this](int id) { Protegido([&] { EscolheuMovimento(id); }); });
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { Protegido([this] { Inclui(); }); });
    connect(cmdConfirmar, &QPushButton::clicked, this,
            [this] { Protegido([this] { Confirma(); }); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Protegido([this] { Cancela(); }); });
    // close() on a visible QDialog goes through reject(), so Fechar gets the same pending-edit
    // check as Escape and the title bar.
    connect(cmdFechar, &QPushButton::clicked, this, [this] { close(); });
}

bool JOV_Cadastro::eventFilter(QObject* objeto, QEvent* evento) {
    // The filter is installed only on the five fields in Liga, so the object is one of them.
    auto* campo = static_cast<QWidget*>(objeto);
    switch (evento->type()) {
        case QEvent::FocusIn:
            // Entering a field arms its leave check.
            pendente_ = campo;
            break;
        case QEvent::KeyPress: {
            // A key reaching a field means the user is in it, whether or not a focus event
            // said so: when the window is not the active one (a message box just closed and
            // nothing gave the focus back), Tab moves between the fields without focus events,
            // so the leave check runs here, before the Tab moves on.
            pendente_ = campo;
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            const bool tab = tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab;
            // Ctrl+Tab and Alt+Tab are left alone; plain Tab and Shift+Tab run the check against
            // the widget the Tab will land on.
            if (tab && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                // Shift+Tab can arrive as Backtab or as Tab with Shift, so both count as
                // backwards.
                const bool atras =
                    tecla->key() == Qt::Key_Backtab || (tecla->modifiers() & Qt::ShiftModifier);
                // Returning true eats the Tab when the field refuses, so the focus stays; on
                // acceptance pendente_ is cleared, so the FocusOut that follows the Tab finds no
                // pending field and checks nothing again.
                if (!SaiDoCampo(campo, ProximoNaOrdem(campo, atras))) return true;
            }
            break;
        }
        case QEvent::FocusOut: {
            const auto razao = static_cast<QFocusEvent*>(evento)->reason();
            QWidget* novo = QApplication::focusWidget();
            // The checks run only when the user moves on within the window.
            if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason || !novo ||
                novo == objeto || !isAncestorOf(novo))
                break;
            // A refused move towards a button also swallows the press that moved the focus, so
            // clicking Confirmar while a field refuses does not confirm as well.
            if (!SaiDoCampo(campo, novo) && qobject_cast<QAbstractButton*>(novo))
                new EngoleClique(novo);
            break;
        }
        default:
            break;
    }
    // Events pass on in every case except the refused Tab.
    return QDialog::eventFilter(objeto, evento);
}

QWidget* JOV_Cadastro::ProximoNaOrdem(QWidget* campo, bool atras) const {
    QWidget* w = campo;
    // Walks the focus chain in the given direction until a widget of this dialog that is visible,
    // enabled and takes Tab focus; nullptr once the walk gets back to the field.
    do {
        w = atras ? w->previousInFocusChain() : w->nextInFocusChain();
        if (w != campo && isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            return w;
    } while (w && w != campo);
    return nullptr;
}

bool JOV_Cadastro::SaiDoCampo(QWidget* campo, QWidget* destino) {
    // Once per stay in the field, and not towards the buttons that discard the edit.
    if (devolvendoFoco_ || fechado_ || pendente_ != campo || destino == cmdCancelar ||
        destino == cmdFechar)
        return true;
    // Cleared first, so any later FocusOut or Tab from the same stay passes without a second
    // check.
    pendente_ = nullptr;
    bool aceito = true;
    // Example: leaving txtMesAno with a month already stored makes SaiMesAno refuse and put the
    // focus on txtInscricao, which then becomes the pending field and is checked when the user
    // leaves it.
    Protegido([&] {
        if (campo == txtInscricao)
            aceito = SaiInscricao();
        else if (campo == txtMesAno)
            aceito = SaiMesAno();
        else if (campo == txtAtividade)
            aceito = SaiAtividade();
        else if (campo == txtMunicipio)
            aceito = SaiMunicipio();
        else if (campo == txtDataBalanco)
            aceito = SaiDataBalanco();
    });
    // Refused, the focus went back to a field (this one, or the registration) still to check.
    if (!aceito) pendente_ = focusWidget();
    return aceito;
}

// ---- Options

int JOV_Cadastro::ObrigacaoDoCodigo(const QString& codigo) const {
    // Maps the stored one-letter obligation code to a button id; any other code gives -1, which
    // DefineObrigacao ignores.
    if (codigo == QLatin1String("R")) return Regime;
    if (codigo == QLatin1String("I")) return InscUnica;
    if (codigo == QLatin1String("T")) return Transporte;
    if (codigo == QLatin1String("N")) return SemObrigacao;
    return -1;
}

QChar JOV_Cadastro::CodigoObrigacao() const {
    // The reverse of ObrigacaoDoCodigo; with no option checked (id -1) the code is "N", as for Sem
    // Obrigação.
    switch (grupoObrigacao_->checkedId()) {
        case Regime:
            return QLatin1Char('R');
        case InscUnica:
            return QLatin1Char('I');
        case Transporte:
            return QLatin1Char('T');
        default:
            return QLatin1Char('N');
    }
}

void JOV_Cadastro::DefineObrigacao(int id) {
    if (id < 0) return;
    // setChecked does not emit idClicked, so no option rule runs and the form is not marked
    // altered.
    grupoObrigacao_->button(id)->setChecked(true);
}

void JOV_Cadastro::DefineMotivo(int id) {
    // Unlike DefineObrigacao there is no guard here: the id must name an existing button of the
    // group.
    grupoMotivo_->button(id)->setChecked(true);
}

void JOV_Cadastro::DefineMovimento(int id) {
    grupoMovimento_->button(id)->setChecked(true);
}

void JOV_Cadastro::EscolheuObrigacao(int id) {
    // The choice must match the transport flag set by RegraAtividade: Sem Obrigação is refused for
    // a transport activity and Transporte for any other, each reverting to the other option
    // without marking the form.
    if (id == SemObrigacao && transporte_) {
        Aviso(QStringLiteral(
            "Opção inválida. A empresa tem atividade de Transportes ou Telecomunicações."));
        DefineObrigacao(Transporte);
        return;
    }
    if (id == Transporte && !transporte_) {
        Aviso(QStringLiteral(
            "Opção inválida. A empresa não tem atividade de transporte e telecomunicações."));
        DefineObrigacao(SemObrigacao);
        return;
    }
    // In mode 1 every click other than Transporte drops an earlier consent to lose CS-JOV data;
    // only Sem Obrigação asks for it again, and a refusal leaves the form unmarked.
    if (modo_ == 1 && id != Transporte) {
        mudancaObrigacao_ = false;
        if (id == SemObrigacao && !ConfirmaMudancaCS()) return;
    }
    MarcaAlterada();
}

bool JOV_Cadastro::ConfirmaMudancaCS() {
    const DeclaracaoAtual& atual = Atual();
    // Without rows in jov_anexo for this registration, reference and consolidated flag there is
    // nothing to lose, so the change passes without asking.
    if (!TemLinhas(*vlmtemp_, {atual.InscricaoAtual, Dados().Referencia(), Dados().Consolidada()},
                   "jov_anexo"))
        return true;
    if (Pergunta(
            QStringLiteral("A alteração da opção da Obrigação de Preenchimento da CS-JOV fará "
                           "com que os dados da CS-JOV sejam perdidos. Confirma a mudança?"))) {
        // Records that the user accepted losing the CS-JOV data.
        mudancaObrigacao_ = true;
        return true;
    }
    // Refused: the stored obligation, activity code and list choice come back; the list choice
    // runs RegraAtividade as the window's, when it changes, so nothing is marked altered.
    const RegistroJOV gravado = RegistroGravado();
    const int id = ObrigacaoDoCodigo(gravado.cod_cs_jov);
    DefineObrigacao(id);
    if (id == Transporte) transporte_ = true;
    txtAtividade->Define(gravado.cod_atividade);
    EscolheAtividade(gravado.cod_atividade.toLongLong());
    return false;
}

void JOV_Cadastro::EscolheuMotivo(int id) {
    // In mode 1, going back to Normal from a stored Baixa or Mudança de Condição asks first,
    // unless Quadro12Devido holds for the reference; a refusal restores the stored motive, Baixa
    // winning when both flags are "S".
    if (modo_ == 1 && id == static_cast<int>(Motivo::Normal)) {
        const RegistroJOV gravado = RegistroGravado();
        const bool baixa = gravado.sts_baixa_jov == QLatin1String("S");
        if ((baixa || gravado.sts_mudanca_cond_jov == QLatin1String("S")) &&
            !Quadro12Devido(Dados().Referencia(), false, false) &&
            !Pergunta(
                QStringLiteral("Serão perdidas as informações de Estoque da JOV. Confirma?"))) {
            DefineMotivo(static_cast<int>(baixa ? Motivo::Baixa : Motivo::MudancaCondicao));
            return;
        }
    }
    MarcaAlterada();
}

void JOV_Cadastro::EscolheuMovimento(int id) {
    // Switching a stored declaration with movement to Sem Movimento (id 1) asks first; a refusal
    // puts Com Movimento (0) back and leaves the form unmarked.
    if (modo_ == 1 && id == 1 && RegistroGravado().sts_movimento_jov == QLatin1String("S") &&
        !Pergunta(QStringLiteral("Serão perdidas as informações de movimento da JOV. Confirma?"))) {
        DefineMovimento(0);
        return;
    }
    MarcaAlterada();
}

// ---- Buttons and states

void JOV_Cadastro::Botoes(bool alterada) {
    // Confirmar and Cancelar are enabled exactly while an edit is pending and Fechar exactly while
    // none is; reject reads cmdConfirmar's state as the pending flag.
    cmdConfirmar->setEnabled(alterada);
    cmdCancelar->setEnabled(alterada);
    cmdFechar->setEnabled(!alterada);
}

void JOV_Cadastro::MarcaAlterada() {
    Botoes(true);
    // In mode 0 a new entry cannot start until the current one is confirmed or cancelled; in mode
    // 1 Incluir is already disabled.
    if (modo_ == 0) cmdIncluir->setEnabled(false);
}

void JOV_Cadastro::Inclui() {
    // Starts a blank entry already in the altered state, so Confirmar and Cancelar are live before
    // any edit.
    LimpaTela();
    cmdIncluir->setEnabled(false);
    Botoes(true);
    // Focusing the registration arms its leave check through FocusIn.
    txtInscricao->setFocus();
}

void JOV_Cadastro::Cancela() {
    // Shows the wait cursor until the method returns.
    const CursorEspera espera;
    // Any consent to lose CS-JOV data goes with the cancelled edit.
    mudancaObrigacao_ = false;
    // Blank means mode 0 with nothing stored for this entry: the form is cleared and Incluir comes
    // back with the focus on the registration; otherwise the stored data are reloaded and the
    // focus goes to the company name.
    const bool branco = modo_ == 0 && emBranco_;
    if (modo_ == 1) {
        CarregaDados();
    } else if (branco) {
        LimpaTela();
        cmdIncluir->setEnabled(true);
        txtInscricao->setFocus();
    } else {
        CarregaDados();
        cmdIncluir->setEnabled(true);
    }
    Botoes(false);
    if (!branco) txtRazao->setFocus();
}

void JOV_Cadastro::reject() {
    // Once closing has started, the checks are skipped.
    if (fechado_) return QDialog::reject();
    // Escape, the title bar and Fechar all land here; a pending edit blocks closing and moves the
    // focus to Cancelar.
    if (cmdConfirmar->isEnabled()) {
        Aviso(QStringLiteral("Favor confirmar/cancelar informações pendentes."));
        cmdCancelar->setFocus();
        return;
    }
    Protegido([this] {
        // Mode 0 after a stored entry hands that declaration to the main window as the working
        // one; mode 0 left blank only sets the open, delete and generate-file menus by whether any
        // live declaration exists; mode 1 does neither.
        if (modo_ == 0 && !emBranco_) {
            AtivaJOVNova(principal_, *vlmCadJov_, Dados());
        } else if (modo_ == 0) {
            // Declarations created in this opening can be opened at once.
            const bool tem = registro::TemDeclaracaoViva(*vlmtemp_);
            principal_.HabilitaAbrirExcluir(tem);
            principal_.HabilitaGerarArquivo(tem);
        }
    });
    // Set before stopping the database and closing, so a field losing the focus during the close
    // runs no leave check and a second reject passes straight through.
    fechado_ = true;
    if (vlmCadJov_->DBOpen) vlmCadJov_->StopDb();
    QDialog::reject();
}

}  // namespace jov
