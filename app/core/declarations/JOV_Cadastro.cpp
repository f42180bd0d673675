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

constexpr qlonglong kAtividadeDeposito = 6312603;
constexpr int kTwip = 15;  // twips per pixel

void Aviso(const QString& texto) {
    MessageService::Aviso(texto);
}

// Questions of this window carry no icon.
bool Pergunta(const QString& texto) {
    return MessageService::Pergunta(texto, MessageService::kTitle, MsgIcon::None);
}

void PreencheCombo(QComboBox* combo, const std::vector<ItemLista>& itens) {
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    for (const ItemLista& item : itens) combo->addItem(item.texto, item.numero);
    combo->model()->sort(0);
    combo->setCurrentIndex(-1);
}

QLabel* Rotulo(const QString& texto, QWidget* pai) {
    return new QLabel(texto, pai);
}

}  // namespace

JOV_Cadastro::JOV_Cadastro(MenusDeclaracao& principal, QWidget* parent)
    : QDialog(parent),
      principal_(principal),
      modo_(Compartilhado().ModoCadastro),
      vlmCadJov_(velmor::CreateObject(velmor::kClassId)),
      vlmtemp_(velmor::CreateObject(velmor::kClassId)),
      vlmTempAux_(velmor::CreateObject(velmor::kClassId)) {
    setObjectName(QStringLiteral("JOV_Cadastro"));
    MontaTela();
    vlmCadJov_->StartDb(CaminhoMotor(registro::Caminho()));
    PreencheComboMunicipio();
    PreencheComboAtividade();
    Liga();
    resize(7605 / kTwip, 5535 / kTwip);
    if (parent) move(parent->mapToGlobal(QPoint(0, (modo_ == 0 ? 1125 : 2265) / kTwip)));
    if (modo_ == 0) {
        setWindowTitle(QStringLiteral("Cadastro JOV"));
        LimpaTela();
        Botoes(false);
    } else {
        setWindowTitle(QStringLiteral("Informações JOV"));
        emBranco_ = false;
        const DeclaracaoAtual& atual = Atual();
        txtInscricao->Define(atual.InscricaoAtual);
        txtMesAno->Define(MesAnoDaReferencia(atual.ReferenciaAtual));
        chkConsolidada->setChecked(atual.ConsolidadaAtual == QLatin1String("S"));
        CarregaDados();
        for (QWidget* w :
             std::initializer_list<QWidget*>{txtInscricao, txtMesAno, chkConsolidada, cmdIncluir})
            w->setEnabled(false);
        Botoes(false);
    }
}

JOV_Cadastro::~JOV_Cadastro() {
    if (vlmCadJov_->DBOpen) vlmCadJov_->StopDb();
}

void JOV_Cadastro::MontaTela() {
    auto* grade = new QGridLayout;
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
    grupoMotivo_ = new QButtonGroup(this);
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
    optTransporte = new QRadioButton(QStringLiteral("Atividade de Transporte e Telecomunicações"),
                                     caixaObrigacao);
    optTransporte->setObjectName(QStringLiteral("optTransporte"));
    optInscUnica[2] = new QRadioButton(QStringLiteral("Sem Obrigação"), caixaObrigacao);
    optInscUnica[2]->setToolTip(
        QStringLiteral("Selecionar caso a Inscrição Estadual não esteja obrigada a informar a "
                       "Cédula Suplementar da JOV(Cs-JOV)"));
    for (int i = 0; i < 3; ++i)
        optInscUnica[i]->setObjectName(QStringLiteral("optInscUnica%1").arg(i));
    grupoObrigacao_->addButton(optInscUnica[0], Regime);
    grupoObrigacao_->addButton(optInscUnica[1], InscUnica);
    grupoObrigacao_->addButton(optTransporte, Transporte);
    grupoObrigacao_->addButton(optInscUnica[2], SemObrigacao);
    gradeObrigacao->addWidget(optInscUnica[0], 0, 0);
    gradeObrigacao->addWidget(optInscUnica[1], 0, 1);
    gradeObrigacao->addWidget(optTransporte, 1, 0);
    gradeObrigacao->addWidget(optInscUnica[2], 1, 1);

    txtRazao = new CampoFiltrado(TeclaRazao, 50, this);
    txtRazao->setObjectName(QStringLiteral("txtRazao"));
    txtRazao->setToolTip(QStringLiteral("Firma ou Razão Social da Empresa"));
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
    grade->setColumnStretch(2, 1);

    grupoMovimento_ = new QButtonGroup(this);
    optMovimento[0] = new QRadioButton(QStringLiteral("JOV Com Movimento"), this);
    optMovimento[0]->setToolTip(QStringLiteral("Selecionar se  houve movimento fiscal no mês "));
    optMovimento[1] = new QRadioButton(QStringLiteral("JOV Sem Movimento"), this);
    optMovimento[1]->setToolTip(QStringLiteral("Selecionar se não houve movimento fiscal no mês "));
    auto* movimento = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        optMovimento[i]->setObjectName(QStringLiteral("optMovimento%1").arg(i));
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
    for (QWidget* campo : std::initializer_list<QWidget*>{txtInscricao, txtMesAno, txtAtividade,
                                                          txtMunicipio, txtDataBalanco})
        campo->installEventFilter(this);
    for (CampoFiltrado* campo : {txtInscricao, txtMesAno, txtRazao, txtDataBalanco})
        connect(campo, &QLineEdit::textEdited, this, [this, campo] {
            MarcaAlterada();
            if (campo == txtMesAno && modo_ == 0) {
                chkConsolidada->setChecked(false);
                chkConsolidada->setEnabled(false);
            }
        });
    connect(txtMesAno, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (texto.size() == 7) PreencheComboMunicipio(texto.mid(3, 4).toInt());
    });
    connect(chkRetificadora, &QCheckBox::clicked, this, [this] { MarcaAlterada(); });
    connect(cmbAtividade, &QComboBox::activated, this,
            [this] { Protegido([this] { RegraAtividade(true); }); });
    connect(cmbMunicipio, &QComboBox::activated, this,
            [this] { Protegido([this] { RegraMunicipio(true); }); });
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
    connect(cmdFechar, &QPushButton::clicked, this, [this] { close(); });
}

bool JOV_Cadastro::eventFilter(QObject* objeto, QEvent* evento) {
    auto* campo = static_cast<QWidget*>(objeto);
    switch (evento->type()) {
        case QEvent::FocusIn:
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
            if (tab && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                const bool atras =
                    tecla->key() == Qt::Key_Backtab || (tecla->modifiers() & Qt::ShiftModifier);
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
            if (!SaiDoCampo(campo, novo) && qobject_cast<QAbstractButton*>(novo))
                new EngoleClique(novo);
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(objeto, evento);
}

QWidget* JOV_Cadastro::ProximoNaOrdem(QWidget* campo, bool atras) const {
    QWidget* w = campo;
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
    pendente_ = nullptr;
    bool aceito = true;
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

// ---- Leaving the fields

bool JOV_Cadastro::SaiInscricao() {
    const QString texto = txtInscricao->text();
    if (!texto.isEmpty())
        txtInscricao->Define(QStringLiteral("%1").arg(texto.toLongLong(), 9, 10, QLatin1Char('0')));
    return true;
}

bool JOV_Cadastro::SaiAtividade() {
    const QString texto = txtAtividade->text();
    if (texto.isEmpty()) {
        EscolheIndiceAtividade(-1, true);
        return true;
    }
    bool numero = false;
    const qlonglong codigo = texto.toLongLong(&numero);
    if (numero && EscolheAtividade(codigo, true)) return true;
    Aviso(QStringLiteral("Código da Atividade Econômica inválido."));
    EscolheIndiceAtividade(-1);
    DevolveFoco(txtAtividade);
    return false;
}

bool JOV_Cadastro::SaiMunicipio() {
    const QString texto = txtMunicipio->text();
    if (texto.isEmpty()) {
        EscolheIndiceMunicipio(-1, true);
        return true;
    }
    bool numero = false;
    const qlonglong codigo = texto.toLongLong(&numero);
    if (numero && EscolheMunicipio(codigo, true)) return true;
    Aviso(QStringLiteral("Código do município inválido."));
    EscolheIndiceMunicipio(-1);
    DevolveFoco(txtMunicipio);
    return false;
}

bool JOV_Cadastro::SaiMesAno() {
    if (txtMesAno->text().isEmpty()) {
        chkConsolidada->setChecked(false);
        chkConsolidada->setEnabled(false);
        return true;
    }
    txtMesAno->Define(NormalizaMesAno(txtMesAno->text()));
    if (const auto recusa = ChecaMesAno(txtMesAno->text(), Clock::Today())) {
        Recusa(*recusa, txtMesAno);
        return false;
    }
    if (PermiteConsolidada(txtMesAno->text())) {
        chkConsolidada->setChecked(Pergunta(QStringLiteral("A JOV é consolidada?")));
        chkConsolidada->setEnabled(true);
    }
    ProcuraReferenciaAnterior();
    if (JOVJaCadastrada()) {
        Recusa(QStringLiteral("JOV já foi cadastrada."), txtInscricao);
        return false;
    }
    if (modo_ == 0) CarregaDadosAnteriores();
    return true;
}

bool JOV_Cadastro::SaiDataBalanco() {
    if (txtDataBalanco->text().isEmpty()) return true;
    txtDataBalanco->Define(NormalizaDataBalanco(txtDataBalanco->text(), Clock::Today()));
    if (const auto recusa = ChecaDataBalanco(txtDataBalanco->text(), Clock::Today())) {
        Recusa(*recusa, txtDataBalanco);
        return false;
    }
    return true;
}

std::optional<QString> JOV_Cadastro::RefazMesAno() {
    const QString mesAno = NormalizaMesAno(txtMesAno->text());
    if (mesAno != txtMesAno->text()) {
        // The rewritten month refills the municipality list; the choice made stays.
        const qlonglong municipio = Dados().municipio;
        txtMesAno->Define(mesAno);
        const QSignalBlocker bloqueio(cmbMunicipio);
        cmbMunicipio->setCurrentIndex(cmbMunicipio->findData(municipio));
    }
    return ChecaMesAno(mesAno, Clock::Today());
}

void JOV_Cadastro::Recusa(const QString& mensagem, QWidget* foco) {
    Aviso(mensagem);
    DevolveFoco(foco);
}

void JOV_Cadastro::DevolveFoco(QWidget* campo) {
    devolvendoFoco_ = true;
    campo->setFocus();
    devolvendoFoco_ = false;
}

// ---- The lists and their rules

void JOV_Cadastro::PreencheComboMunicipio(int anoReferencia) {
    PreencheCombo(cmbMunicipio, MunicipiosDoEstado(anoReferencia));
}

void JOV_Cadastro::PreencheComboAtividade() {
    PreencheCombo(cmbAtividade, Atividades(*vlmtemp_));
}

bool JOV_Cadastro::EscolheAtividade(qlonglong numero, bool peloUsuario) {
    const int indice = cmbAtividade->findData(numero);
    EscolheIndiceAtividade(indice, peloUsuario);
    return indice >= 0;
}

bool JOV_Cadastro::EscolheMunicipio(qlonglong numero, bool peloUsuario) {
    const int indice = cmbMunicipio->findData(numero);
    EscolheIndiceMunicipio(indice, peloUsuario);
    return indice >= 0;
}

void JOV_Cadastro::EscolheIndiceAtividade(int indice, bool peloUsuario) {
    if (cmbAtividade->currentIndex() == indice) return;
    {
        const QSignalBlocker bloqueio(cmbAtividade);
        cmbAtividade->setCurrentIndex(indice);
    }
    RegraAtividade(peloUsuario);
}

void JOV_Cadastro::EscolheIndiceMunicipio(int indice, bool peloUsuario) {
    if (cmbMunicipio->currentIndex() == indice) return;
    {
        const QSignalBlocker bloqueio(cmbMunicipio);
        cmbMunicipio->setCurrentIndex(indice);
    }
    RegraMunicipio(peloUsuario);
}

void JOV_Cadastro::RegraAtividade(bool peloUsuario) {
    if (cmbAtividade->currentIndex() < 0) {
        txtAtividade->Define(QString());
        return;
    }
    const qlonglong numero = cmbAtividade->currentData().toLongLong();
    if (numero == kAtividadeDeposito) {
        Aviso(QStringLiteral(
            "A atividade 6312603 - Depósitos de Mercadorias Próprias é inválida para JOV."));
        const qlonglong gravada =
            modo_ == 1 ? RegistroGravado().cod_atividade.toLongLong() : kAtividadeDeposito;
        if (gravada != kAtividadeDeposito && cmbAtividade->findData(gravada) >= 0) {
            txtAtividade->Define(QString::number(gravada));
            EscolheAtividade(gravada);
        } else {
            txtAtividade->Define(QString());
            EscolheIndiceAtividade(-1);
        }
        return;
    }
    txtAtividade->Define(QString::number(numero));
    transporte_ = AtividadeTransporte(*vlmTempAux_, QString::number(numero));
    if (transporte_) {
        DefineObrigacao(Transporte);
    } else {
        const int atual = grupoObrigacao_->checkedId();
        if (atual != Regime && atual != InscUnica) DefineObrigacao(SemObrigacao);
    }
    if (peloUsuario) MarcaAlterada();
}

void JOV_Cadastro::RegraMunicipio(bool peloUsuario) {
    if (cmbMunicipio->currentIndex() < 0) {
        txtMunicipio->Define(QString());
    } else {
        const qlonglong numero = cmbMunicipio->currentData().toLongLong();
        if (contadorSelecao_ > 1 && txtMesAno->text().mid(3) > QLatin1String("2000")) {
            const QString aviso = AvisoDesmembramento(numero);
            if (!aviso.isEmpty())
                MessageService::Show(
                    {MessageService::kTitle, MsgIcon::Information, aviso, MsgButtons::Ok});
        }
        txtMunicipio->Define(QString::number(numero));
    }
    ++contadorSelecao_;
    if (peloUsuario) MarcaAlterada();
}

// ---- Options

int JOV_Cadastro::ObrigacaoDoCodigo(const QString& codigo) const {
    if (codigo == QLatin1String("R")) return Regime;
    if (codigo == QLatin1String("I")) return InscUnica;
    if (codigo == QLatin1String("T")) return Transporte;
    if (codigo == QLatin1String("N")) return SemObrigacao;
    return -1;
}

QChar JOV_Cadastro::CodigoObrigacao() const {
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
    grupoObrigacao_->button(id)->setChecked(true);
}

void JOV_Cadastro::DefineMotivo(int id) {
    grupoMotivo_->button(id)->setChecked(true);
}

void JOV_Cadastro::DefineMovimento(int id) {
    grupoMovimento_->button(id)->setChecked(true);
}

void JOV_Cadastro::EscolheuObrigacao(int id) {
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
    if (modo_ == 1 && id != Transporte) {
        mudancaObrigacao_ = false;
        if (id == SemObrigacao && !ConfirmaMudancaCS()) return;
    }
    MarcaAlterada();
}

bool JOV_Cadastro::ConfirmaMudancaCS() {
    const DeclaracaoAtual& atual = Atual();
    if (!TemLinhas(*vlmtemp_, {atual.InscricaoAtual, Dados().Referencia(), Dados().Consolidada()},
                   "jov_anexo"))
        return true;
    if (Pergunta(
            QStringLiteral("A alteração da opção da Obrigação de Preenchimento da CS-JOV fará "
                           "com que os dados da CS-JOV sejam perdidos. Confirma a mudança?"))) {
        mudancaObrigacao_ = true;
        return true;
    }
    const RegistroJOV gravado = RegistroGravado();
    const int id = ObrigacaoDoCodigo(gravado.cod_cs_jov);
    DefineObrigacao(id);
    if (id == Transporte) transporte_ = true;
    txtAtividade->Define(gravado.cod_atividade);
    EscolheAtividade(gravado.cod_atividade.toLongLong());
    return false;
}

void JOV_Cadastro::EscolheuMotivo(int id) {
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
    if (modo_ == 1 && id == 1 && RegistroGravado().sts_movimento_jov == QLatin1String("S") &&
        !Pergunta(QStringLiteral("Serão perdidas as informações de movimento da JOV. Confirma?"))) {
        DefineMovimento(0);
        return;
    }
    MarcaAlterada();
}

// ---- The register

RegistroJOV JOV_Cadastro::RegistroGravado() {
    const DadosQuadro01 d = Dados();
    if (!registro::Procura(*vlmCadJov_, d.InscricaoNoveDigitos(), d.Referencia(), d.Consolidada()))
        return {};
    return registro::Le(*vlmCadJov_);
}

bool JOV_Cadastro::JOVJaCadastrada() {
    if (txtInscricao->text().trimmed().isEmpty() || txtMesAno->text().trimmed().isEmpty())
        return false;
    if (!vlmCadJov_->DBOpen) vlmCadJov_->StartDb(CaminhoMotor(registro::Caminho()));
    const DadosQuadro01 d = Dados();
    return registro::Procura(*vlmCadJov_, d.inscricao, d.Referencia(), d.Consolidada());
}

void JOV_Cadastro::ProcuraReferenciaAnterior() {
    const DadosQuadro01 d = Dados();
    if (d.inscricao.trimmed().isEmpty() || d.mesAno.trimmed().isEmpty()) {
        referenciaAnterior_.clear();
        return;
    }
    const registro::Referencias r =
        registro::ProcuraReferencias(*vlmtemp_, d.inscricao, d.Referencia());
    referenciaAnterior_ = r.anterior;
    if (!r.ultima.isEmpty()) referenciaUltima_ = r.ultima;
}

void JOV_Cadastro::CarregaDadosAnteriores() {
    const CursorEspera espera;
    if (const auto r =
            registro::PrimeiroDaReferencia(*vlmtemp_, txtInscricao->text(), referenciaUltima_)) {
        txtRazao->Define(r->nom_razsocial_contrb);
        DefineObrigacao(ObrigacaoDoCodigo(r->cod_cs_jov));
        if (r->cod_cs_jov == QLatin1String("T")) transporte_ = true;
        txtAtividade->Define(r->cod_atividade);
        EscolheAtividade(r->cod_atividade.toLongLong());
        txtMunicipio->Define(r->cod_municipio);
        EscolheMunicipio(r->cod_municipio.toLongLong());
    }
    txtDataBalanco->Define(BalancoAnterior(txtMesAno->text()));
}

bool JOV_Cadastro::DadosDiferentes() {
    const DadosQuadro01 d = Dados();
    if (d.inscricao.trimmed().isEmpty() || d.mesAno.trimmed().isEmpty()) return false;
    const auto r = registro::PrimeiroDaReferencia(*vlmtemp_, d.inscricao, referenciaAnterior_);
    return r && (r->cod_atividade != QString::number(d.atividade) ||
                 r->cod_cs_jov != QString(d.obrigacao));
}

void JOV_Cadastro::CarregaDados() {
    const DadosQuadro01 d = Dados();
    if (!registro::Procura(*vlmCadJov_, d.InscricaoNoveDigitos(), d.Referencia(), d.Consolidada()))
        return;
    const RegistroJOV r = registro::Le(*vlmCadJov_);
    txtRazao->Define(r.nom_razsocial_contrb);
    chkRetificadora->setChecked(r.sts_retific_jov == QLatin1String("S"));
    if (r.sts_baixa_jov == QLatin1String("N") && r.sts_mudanca_cond_jov == QLatin1String("N"))
        DefineMotivo(static_cast<int>(Motivo::Normal));
    else
        DefineMotivo(static_cast<int>(
            r.sts_baixa_jov == QLatin1String("S") ? Motivo::Baixa : Motivo::MudancaCondicao));
    const int obrigacao = ObrigacaoDoCodigo(r.cod_cs_jov);
    DefineObrigacao(obrigacao);
    if (obrigacao == Transporte) transporte_ = true;
    const bool comMovimento = r.sts_movimento_jov == QLatin1String("S");
    DefineMovimento(comMovimento ? 0 : 1);
    Atual().MovimentoAtual = comMovimento ? QStringLiteral("S") : QStringLiteral("N");
    const QString data = r.dtc_enc_balanco_jov;
    txtDataBalanco->Define(data.isEmpty() ? QString()
                                          : data.left(2) + QLatin1Char('/') + data.mid(2, 2) +
                                                QLatin1Char('/') + data.mid(4));
    txtAtividade->Define(r.cod_atividade);
    if (!EscolheAtividade(r.cod_atividade.toLongLong()))
        EscolheIndiceAtividade(cmbAtividade->count() - 1);
    txtMunicipio->Define(r.cod_municipio);
    if (!EscolheMunicipio(r.cod_municipio.toLongLong()))
        MessageService::Show({MessageService::kProgramTitle, MsgIcon::None,
                              QStringLiteral("Problemas com o município informado"),
                              MsgButtons::Ok});
}

void JOV_Cadastro::LimpaTela() {
    emBranco_ = true;
    txtInscricao->setEnabled(true);
    txtInscricao->Define(QString());
    txtMesAno->setEnabled(true);
    txtMesAno->Define(QString());
    chkConsolidada->setChecked(false);
    chkConsolidada->setEnabled(false);
    txtRazao->Define(QString());
    txtMunicipio->Define(QString());
    txtAtividade->Define(QString());
    EscolheIndiceAtividade(-1);
    EscolheIndiceMunicipio(-1);
    transporte_ = false;
    mudancaObrigacao_ = false;
    DefineMovimento(0);
    DefineMotivo(static_cast<int>(Motivo::Normal));
    DefineObrigacao(SemObrigacao);
    chkRetificadora->setChecked(false);
    txtDataBalanco->Define(QString());
}

DadosQuadro01 JOV_Cadastro::Dados() const {
    DadosQuadro01 d;
    d.inscricao = txtInscricao->text();
    d.mesAno = txtMesAno->text();
    d.consolidada = chkConsolidada->isChecked();
    d.retificadora = chkRetificadora->isChecked();
    d.motivo = static_cast<Motivo>(std::max(0, grupoMotivo_->checkedId()));
    d.obrigacao = CodigoObrigacao();
    d.comMovimento = grupoMovimento_->checkedId() != 1;
    d.dataBalanco = txtDataBalanco->text();
    d.atividade = cmbAtividade->currentIndex() < 0 ? 0 : cmbAtividade->currentData().toLongLong();
    d.municipio = cmbMunicipio->currentIndex() < 0 ? 0 : cmbMunicipio->currentData().toLongLong();
    d.razao = txtRazao->text();
    return d;
}

// ---- Buttons and states

void JOV_Cadastro::Botoes(bool alterada) {
    cmdConfirmar->setEnabled(alterada);
    cmdCancelar->setEnabled(alterada);
    cmdFechar->setEnabled(!alterada);
}

void JOV_Cadastro::MarcaAlterada() {
    Botoes(true);
    if (modo_ == 0) cmdIncluir->setEnabled(false);
}

void JOV_Cadastro::Inclui() {
    LimpaTela();
    cmdIncluir->setEnabled(false);
    Botoes(true);
    txtInscricao->setFocus();
}

void JOV_Cadastro::Cancela() {
    const CursorEspera espera;
    mudancaObrigacao_ = false;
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

void JOV_Cadastro::Confirma() {
    if (!Pergunta(QStringLiteral("Deseja confirmar as informações da JOV?"))) return;
    const CursorEspera espera;
    const auto recusa = [this](const QString& texto, QWidget* foco) {
        Aviso(texto);
        foco->setFocus();
    };
    if (txtInscricao->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Informe o número de Inscrição."), txtInscricao);
    if (!BasGeral::ValidaInscricao(txtInscricao->text()))
        return recusa(QStringLiteral("Número de Inscrição inválido."), txtInscricao);
    SaiInscricao();
    if (txtMesAno->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Informe o mês/ano da JOV."), txtMesAno);
    // Each field's own check again: a field may have been left without its check running, and
    // nothing invalid is ever stored.
    if (const auto erro = RefazMesAno()) return recusa(*erro, txtMesAno);
    if (txtRazao->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Informe a razão social do Contribuinte."), txtRazao);
    if (cmbMunicipio->currentIndex() < 0)
        return recusa(QStringLiteral("Informe o município."), cmbMunicipio);
    if (txtMunicipio->text().toLongLong() != Dados().municipio)
        return recusa(QStringLiteral("Código do município inválido."), txtMunicipio);
    if (cmbAtividade->currentIndex() < 0)
        return recusa(QStringLiteral("Informe a atividade econômica."), cmbAtividade);
    if (txtAtividade->text().toLongLong() != Dados().atividade)
        return recusa(QStringLiteral("Código da Atividade Econômica inválido."), txtAtividade);
    const int obrigacao = grupoObrigacao_->checkedId();
    if (transporte_ && obrigacao != Transporte)
        return recusa(
            QStringLiteral(
                "Opção inválida. A empresa tem atividade de Transportes ou Telecomunicações."),
            cmbAtividade);
    if (obrigacao == Transporte && !transporte_)
        return recusa(QStringLiteral("Opção inválida. A empresa não tem atividade de transporte."),
                      cmbAtividade);
    if (txtDataBalanco->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Informe a data de encerramento do balanço do período."),
                      txtDataBalanco);
    txtDataBalanco->Define(NormalizaDataBalanco(txtDataBalanco->text(), Clock::Today()));
    if (const auto erro = ChecaDataBalanco(txtDataBalanco->text(), Clock::Today()))
        return recusa(*erro, txtDataBalanco);
    const QString pergunta = QStringLiteral(
        "Existem JOV's cadastradas para esta inscrição com outros dados.\r\n "
        "Deseja confirmar as informações desta JOV?");
    if (emBranco_) {
        if (JOVJaCadastrada())
            return recusa(QStringLiteral("JOV já foi cadastrada."), txtInscricao);
        if (DadosDiferentes() && !Pergunta(pergunta)) return;
        IncluiJOV(*vlmCadJov_, Dados());
        txtInscricao->setEnabled(false);
        txtMesAno->setEnabled(false);
        chkConsolidada->setEnabled(false);
        CarregaDados();
        emBranco_ = false;
    } else {
        const RegistroJOV gravado = RegistroGravado();
        const DadosQuadro01 d = Dados();
        if (gravado.cod_atividade != QString::number(d.atividade) ||
            gravado.cod_cs_jov != QString(d.obrigacao)) {
            ProcuraReferenciaAnterior();
            if (DadosDiferentes() && !Pergunta(pergunta)) return;
        }
        // AlteraJOV writes the record the window shows, wherever the cursor was left.
        if (!registro::Procura(*vlmCadJov_, d.InscricaoNoveDigitos(), d.Referencia(),
                               d.Consolidada()))
            return;
        AlteraJOV(*vlmCadJov_, d);
        // Only a declaration that ends without the obligation loses its schedule.
        if (mudancaObrigacao_ && d.obrigacao == QLatin1Char('N'))
            LimpaCSJOV(*vlmtemp_, {d.InscricaoNoveDigitos(), d.Referencia(), d.Consolidada()});
        mudancaObrigacao_ = false;
    }
    Botoes(false);
    if (modo_ == 1) AplicaMudanca(principal_, Dados());
    txtRazao->setFocus();
}

void JOV_Cadastro::reject() {
    if (fechado_) return QDialog::reject();
    if (cmdConfirmar->isEnabled()) {
        Aviso(QStringLiteral("Favor confirmar/cancelar informações pendentes."));
        cmdCancelar->setFocus();
        return;
    }
    Protegido([this] {
        if (modo_ == 0 && !emBranco_) {
            AtivaJOVNova(principal_, *vlmCadJov_, Dados());
        } else if (modo_ == 0) {
            // Declarations created in this opening can be opened at once.
            const bool tem = registro::TemDeclaracaoViva(*vlmtemp_);
            principal_.HabilitaAbrirExcluir(tem);
            principal_.HabilitaGerarArquivo(tem);
        }
    });
    fechado_ = true;
    if (vlmCadJov_->DBOpen) vlmCadJov_->StopDb();
    QDialog::reject();
}

}  // namespace jov
