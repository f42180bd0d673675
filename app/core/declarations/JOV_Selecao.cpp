/*
 * Lists the registrations held in the declaration register and narrows them, in cascade, to one
 * declaration. Picking a company or leaving the inscription field fills the years; a year fills
 * the months; a month sets monthly or consolidated and shows the fill-in mode. Confirming writes
 * the choice into DeclaracaoAtual, then either opens it through the main menus or, after a
 * destructive prompt, deletes it and reloads the lists. vlmSelecao_ is started anew by each Abre
 * and stopped once by closeEvent. Closing without opening anything lets the main window re-enable
 * its open/delete menus according to what the register still holds.
 */
#include "JOV_Selecao.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "AtivacaoDeclaracao.h"
#include "ListasSelecao.h"
#include "RegistroJOV.h"
#include "RemocaoDados.h"
#include "core/BasGeral.h"
#include "core/platform/AppFolder.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/platform/Texto.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {
namespace {

constexpr int kTwip = 15;
// Button ids in grupoConsolidada_ and indexes into optConsolidada, so checkedId() maps directly to
// these values.
constexpr int kMensal = 0;
constexpr int kConsolidada = 1;

QIcon Icone(const char* nome) {
    // Icons are resolved under the application's "Icones" folder.
    return QIcon(AppFolder::Resolve(QStringLiteral("Icones\\") + QLatin1String(nome)));
}

void Esvazia(QComboBox* combo) {
    // The combo's signals are blocked while it is cleared.
    const QSignalBlocker bloqueio(combo);
    combo->clear();
}

void Preenche(QComboBox* combo, const QStringList& itens) {
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    combo->addItems(itens);
    // Items are sorted by their text and nothing is left selected, so the user must pick an entry
    // before the next step fills.
    combo->model()->sort(0);
    combo->setCurrentIndex(-1);
}

}  // namespace

JOV_Selecao::JOV_Selecao(MenusDeclaracao& principal, QWidget* parent)
    : QWidget(parent),
      principal_(principal),
      vlmSelecao_(velmor::CreateObject(velmor::kClassId)),
      vlmGeral_(velmor::CreateObject(velmor::kClassId)) {
    setObjectName(QStringLiteral("JOV_Selecao"));
    MontaTela();
    // Sizes are given in twips at 15 per pixel: 8400/15 = 560 by 2025/15 = 135 pixels.
    resize(8400 / kTwip, 2025 / kTwip);
    DefineUso(Uso::Abrir);
}

void JOV_Selecao::Abre(Uso uso) {
    DefineUso(uso);
    // Both flags are reset so closeEvent runs its cleanup again for this use.
    abriu_ = false;
    fechada_ = false;
    Protegido([this] {
        // The register is restarted even when open, so the lists reflect its current contents.
        if (vlmSelecao_->DBOpen) vlmSelecao_->StopDb();
        vlmSelecao_->StartDb(CaminhoMotor(registro::Caminho()));
        Recomeca();
    });
}

JOV_Selecao::~JOV_Selecao() {
    // Stops the register when the window is destroyed without having been closed.
    if (vlmSelecao_->DBOpen) vlmSelecao_->StopDb();
}

void JOV_Selecao::MontaTela() {
    txtInscricao = new QLineEdit(this);
    txtInscricao->setObjectName(QStringLiteral("txtInscricao"));
    // Nine characters, matching the zero-padded form EscolheuEmpresa writes.
    txtInscricao->setMaxLength(9);
    txtInscricao->setFixedWidth(90);
    cmbEmpresa = new QComboBox(this);
    cmbEmpresa->setObjectName(QStringLiteral("cmbEmpresa"));
    cmbEmpresa->setMinimumContentsLength(40);
    cmbAno = new QComboBox(this);
    cmbAno->setObjectName(QStringLiteral("cmbAno"));
    cmbAno->setMinimumContentsLength(5);
    cmbMes = new QComboBox(this);
    cmbMes->setObjectName(QStringLiteral("cmbMes"));
    cmbMes->setMinimumContentsLength(3);
    grupoConsolidada_ = new QButtonGroup(this);
    optConsolidada[kMensal] = new QRadioButton(QStringLiteral("Mensal"), this);
    optConsolidada[kConsolidada] = new QRadioButton(QStringLiteral("Consolidada"), this);
    for (int i = 0; i < 2; ++i) {
        optConsolidada[i]->setObjectName(QStringLiteral("optConsolidada%1").arg(i));
        grupoConsolidada_->addButton(optConsolidada[i], i);
    }
    txtModo = new QLineEdit(this);
    txtModo->setObjectName(QStringLiteral("txtModo"));
    txtModo->setEnabled(false);
    txtModo->setFixedWidth(100);
    cmdConfirmar = new QPushButton(this);
    cmdConfirmar->setObjectName(QStringLiteral("cmdConfirmar"));
    cmdCancelar = new QPushButton(this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    for (QPushButton* b : {cmdConfirmar, cmdCancelar}) {
        b->setIconSize(QSize(32, 32));
        b->setFixedSize(48, 48);
        // autoDefault is off so that pressing Enter in a field does not press either button.
        b->setAutoDefault(false);
    }

    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Inscrição / Razão Social:"), this), 0, 0);
    grade->addWidget(txtInscricao, 0, 1);
    grade->addWidget(cmbEmpresa, 0, 2, 1, 4);
    grade->addWidget(new QLabel(QStringLiteral("Ano/Mês Referência:"), this), 1, 0);
    auto* anoMes = new QHBoxLayout;
    anoMes->addWidget(cmbAno);
    anoMes->addWidget(cmbMes);
    anoMes->addSpacing(12);
    anoMes->addWidget(optConsolidada[kMensal]);
    anoMes->addWidget(optConsolidada[kConsolidada]);
    anoMes->addStretch();
    grade->addLayout(anoMes, 1, 1, 1, 5);
    grade->addWidget(new QLabel(QStringLiteral("Modo de Preenchimento:"), this), 2, 0);
    grade->addWidget(txtModo, 2, 1);
    grade->setColumnStretch(5, 1);
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(cmdConfirmar);
    botoes->addWidget(cmdCancelar);
    botoes->addStretch();
    auto* tudo = new QHBoxLayout(this);
    tudo->addLayout(grade, 1);
    tudo->addLayout(botoes);

    // Focus leaving the inscription is caught in eventFilter to validate what was typed.
    txtInscricao->installEventFilter(this);
    connect(cmbEmpresa, &QComboBox::activated, this,
            [this] { Protegido([this] { EscolheuEmpresa(); }); });
    connect(cmbAno, &QComboBox::activated, this, [this] { Protegido([this] { EscolheuAno(); }); });
    connect(cmbMes, &QComboBox::activated, this, [this] { Protegido([this] { EscolheuMes(); }); });
    connect(grupoConsolidada_, &QButtonGroup::idClicked, this,
            [this](int id) { Protegido([&] { EscolheuOpcao(id); }); });
    connect(cmdConfirmar, &QPushButton::clicked, this,
            [this] { Protegido([this] { Confirma(); }); });
    // Cancel only closes; cleanup is done in closeEvent.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { close(); });
}

void JOV_Selecao::DefineUso(Uso uso) {
    uso_ = uso;
    const bool abrir = uso == Uso::Abrir;
    setWindowTitle(abrir ? QStringLiteral("Abrir JOV") : QStringLiteral("Excluir JOV"));
    cmdConfirmar->setIcon(Icone(abrir ? "Confirma.ico" : "Exclui.ico"));
    cmdCancelar->setIcon(Icone(abrir ? "Cancela.ico" : "Sair.ico"));
    cmdConfirmar->setToolTip(abrir ? QStringLiteral("Confirma Abertura da JOV Selecionada")
                                   : QStringLiteral("Confirma Exclusão da JOV Selecionada"));
    cmdCancelar->setToolTip(abrir ? QStringLiteral("Cancela Abertura de JOV e Fecha a tela")
                                  : QStringLiteral("Cancela Exclusão de JOV e Fecha a Tela"));
}

// ---- Lists

void JOV_Selecao::PreencheComboEmpresa() {
    const QSignalBlocker bloqueio(cmbEmpresa);
    cmbEmpresa->clear();
    // An empty register leaves the company list empty.
    if (vlmSelecao_->RecordCount() == 0) return;
    selecao::OrdenaRegistro(*vlmSelecao_);
    for (const selecao::Empresa& e : selecao::Empresas(*vlmSelecao_))
        cmbEmpresa->addItem(e.texto, e.numero);
    cmbEmpresa->model()->sort(0);
    cmbEmpresa->setCurrentIndex(-1);
}

void JOV_Selecao::PreencheComboAno() {
    Preenche(cmbAno, selecao::Anos(*vlmSelecao_, txtInscricao->text()));
}

void JOV_Selecao::PreencheComboMes() {
    Preenche(cmbMes, selecao::Meses(*vlmSelecao_, txtInscricao->text(), cmbAno->currentText()));
}

void JOV_Selecao::Opcoes(bool habilitadas, int marcada) {
    // An exclusive group will not let its checked button be unchecked. Exclusivity is dropped so
    // that marcada = -1 can leave both buttons unchecked, then restored.
    grupoConsolidada_->setExclusive(false);
    for (int i = 0; i < 2; ++i) {
        optConsolidada[i]->setChecked(i == marcada);
        optConsolidada[i]->setEnabled(habilitadas);
    }
    grupoConsolidada_->setExclusive(true);
}

QString JOV_Selecao::Referencia() const {
    // Year text followed by month text with no separator, each trimmed.
    return cmbAno->currentText().trimmed() + cmbMes->currentText().trimmed();
}

void JOV_Selecao::EscolheuEmpresa() {
    if (cmbEmpresa->currentIndex() >= 0)
        txtInscricao->setText(QString::fromStdString(BasGeral::ZerosEsquerda(
            static_cast<int32_t>(cmbEmpresa->currentData().toLongLong()), 9)));
    Opcoes(false, -1);
    Esvazia(cmbAno);
    Esvazia(cmbMes);
    txtModo->clear();
    PreencheComboAno();
    cmbMes->setCurrentIndex(-1);
}

void JOV_Selecao::EscolheuAno() {
    // The options keep their enabled state but lose their check, since a new year invalidates the
    // month.
    Opcoes(optConsolidada[0]->isEnabled(), -1);
    PreencheComboMes();
}

void JOV_Selecao::EscolheuMes() {
    const auto declaracoes = selecao::DoMes(*vlmSelecao_, txtInscricao->text(), Referencia());
    // Only month "12" can hold a consolidated declaration. Any other month is fixed to monthly and
    // shows the first declaration's mode.
    if (cmbMes->currentText() != QLatin1String("12")) {
        Opcoes(false, kMensal);
        if (!declaracoes.empty()) txtModo->setText(declaracoes.front().modo);
        return;
    }
    // A December with no declaration found leaves the options as EscolheuAno left them.
    if (declaracoes.empty()) return;
    const auto& primeira = declaracoes.front();
    Opcoes(false, primeira.consolidada == QLatin1String("N") ? kMensal : kConsolidada);
    txtModo->setText(primeira.modo);
    // A December with both a monthly and a consolidated declaration: the user picks one.
    if (declaracoes.size() > 1) Opcoes(true, -1);
}

void JOV_Selecao::EscolheuOpcao(int id) {
    // The mode shown is that of the first declaration of the month whose consolidated flag matches
    // the button. When none matches, the mode text is left unchanged.
    const QString consolidada = id == kConsolidada ? QStringLiteral("S") : QStringLiteral("N");
    for (const auto& d : selecao::DoMes(*vlmSelecao_, txtInscricao->text(), Referencia()))
        if (d.consolidada == consolidada) {
            txtModo->setText(d.modo);
            return;
        }
}

bool JOV_Selecao::SaiInscricao() {
    const QString texto = txtInscricao->text();
    int indice = -1;
    // Empty text is accepted: it selects no company and still resets the lists below.
    if (!texto.isEmpty()) {
        bool numero = false;
        const qlonglong n = texto.toLongLong(&numero);
        // Text that is not a number, such as "12a", or a number not in the company list, is
        // refused.
        indice = numero ? cmbEmpresa->findData(n) : -1;
        if (indice < 0) {
            MessageService::Aviso(QStringLiteral("Inscrição Estadual inválida."));
            cmbEmpresa->setCurrentIndex(-1);
            // The flag is raised while focus is handed back, so a focus-out raised meanwhile does
            // not run this check again.
            devolvendoFoco_ = true;
            txtInscricao->setFocus();
            devolvendoFoco_ = false;
            return false;
        }
    }
    {
        // The index is set with signals blocked, and EscolheuEmpresa is called directly instead.
        const QSignalBlocker bloqueio(cmbEmpresa);
        cmbEmpresa->setCurrentIndex(indice);
    }
    EscolheuEmpresa();
    return true;
}

bool JOV_Selecao::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == txtInscricao && evento->type() == QEvent::FocusOut && !devolvendoFoco_ &&
        !fechada_) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        QWidget* novo = QApplication::focusWidget();
        // The check runs only when focus moves to another widget of this window. It is skipped
        // when the window loses activation (for example, to a message box), when a popup opens,
        // when focus goes to Cancelar so cancelling raises no warning, and after closing.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason && novo &&
            novo != cmdCancelar && isAncestorOf(novo))
            Protegido([this] { SaiInscricao(); });
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- Confirming

void JOV_Selecao::Confirma() {
    // A null focus target is allowed for the monthly/consolidated refusal, which has no single
    // field to focus.
    const auto recusa = [](const QString& texto, QWidget* foco) {
        MessageService::Aviso(texto);
        if (foco) foco->setFocus();
    };
    if (cmbEmpresa->currentIndex() < 0)
        return recusa(QStringLiteral("Favor Selecionar uma JOV"), cmbEmpresa);
    if (cmbAno->currentIndex() < 0)
        return recusa(QStringLiteral("Favor Selecionar o Ano de Referência "), cmbAno);
    if (cmbMes->currentIndex() < 0)
        return recusa(QStringLiteral("Favor Selecionar o Mês de Referência "), cmbMes);
    const int opcao = grupoConsolidada_->checkedId();
    if (opcao < 0)
        return recusa(QStringLiteral("Favor informar se a JOV é mensal ou consolidada "), nullptr);

    // The selection is written into the current declaration before either branch, so opening and
    // deleting both see it.
    DeclaracaoAtual& atual = Atual();
    atual.InscricaoAtual = txtInscricao->text().trimmed();
    atual.ReferenciaAtual = Referencia();
    atual.ConsolidadaAtual = opcao == kMensal ? QStringLiteral("N") : QStringLiteral("S");
    atual.ModoAtual = txtModo->text();

    if (uso_ == Uso::Abrir) {
        AbreDeclaracao(principal_, *vlmSelecao_, atual.InscricaoAtual, atual.ReferenciaAtual,
                       atual.ConsolidadaAtual, atual.ModoAtual);
        // abriu_ keeps closeEvent from re-enabling the menus after a successful opening.
        abriu_ = true;
        close();
        return;
    }
    if (!MessageService::PerguntaDestrutiva(
            QStringLiteral("Esta operação irá apagar a JOV selecionada e todas as informações "
                           "relacionadas à mesma. ") +
            QStringLiteral(" Deseja Continuar?")))
        return;
    const CursorEspera espera;
    ExcluiDeclaracao(*vlmGeral_, *vlmSelecao_, ChaveDeclaracao::Atual(),
                     atual.ModoAtual == kModoDigitacao);
    // After a deletion the window stays open, with the lists rebuilt without the deleted
    // declaration.
    Recomeca();
}

void JOV_Selecao::Recomeca() {
    Esvazia(cmbEmpresa);
    Esvazia(cmbAno);
    Esvazia(cmbMes);
    txtInscricao->clear();
    txtModo->clear();
    // Resting state: monthly checked and both options disabled until a December needs a choice.
    Opcoes(false, kMensal);
    PreencheComboEmpresa();
}

void JOV_Selecao::closeEvent(QCloseEvent* evento) {
    // fechada_ makes the cleanup and the Fechada signal happen once per use, even if closeEvent
    // arrives twice.
    if (!fechada_) {
        fechada_ = true;
        if (vlmSelecao_->DBOpen) vlmSelecao_->StopDb();
        if (!abriu_)
            Protegido([this] {
                principal_.HabilitaAbrirExcluir(registro::TemDeclaracaoViva(*vlmSelecao_));
            });
        emit Fechada();
    }
    QWidget::closeEvent(evento);
}

}  // namespace jov
