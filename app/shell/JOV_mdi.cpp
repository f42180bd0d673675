#include "JOV_mdi.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

#include "AreaFilhas.h"
#include "JanelaAjuda.h"
#include "MnemonicosFilhas.h"
#include "VelmorError.h"
#include "core/janelas/IconesBarra.h"
#include "core/platform/AppFolder.h"
#include "core/platform/ArquivoIni.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/platform/Settings.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/tables/Esquemas.h"
#include "core/tables/VersaoLeiaute.h"
#include "summary/TarefaResumo.h"
#include "verification/TarefaPendencia.h"

namespace jov {
namespace {

// The field a child window starts in: the one it chose while loading, else its first field
// that takes the keyboard; the window itself when it has none.
QWidget* CampoInicial(QWidget* janela) {
    if (QWidget* escolhido = janela->focusWidget();
        escolhido && janela->isAncestorOf(escolhido) && escolhido->isEnabled())
        return escolhido;
    for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
        if (janela->isAncestorOf(w) && w->isEnabled() && !w->isHidden() &&
            (w->focusPolicy() & Qt::TabFocus))
            return w;
    return janela;
}

std::unique_ptr<JOV_mdi>& Unica() {
    static std::unique_ptr<JOV_mdi> instancia;
    return instancia;
}

const QString kRegistro = QStringLiteral("tabelas_genericas\\jov.vlm");

// Creates the main window on its first use.
class PrincipalSobDemanda : public JanelaPrincipal {
  public:
    velmor::Velmor& vlmMDI() override { return JOV_mdi::Instance().vlmMDI(); }
    void DesabilitaMenusVerificacao() override { JOV_mdi::Instance().DesabilitaMenusVerificacao(); }
    void Mostra() override { JOV_mdi::Instance().Mostra(); }
};

}  // namespace

JanelaPrincipal& JOV_mdi::SobDemanda() {
    static PrincipalSobDemanda principal;
    return principal;
}

JOV_mdi& JOV_mdi::Instance() {
    auto& instancia = Unica();
    if (!instancia) {
        static const bool descartaNoFim = [] {
            // Widgets must go before the application object does.
            qAddPostRoutine(&JOV_mdi::Descarta);
            return true;
        }();
        (void)descartaNoFim;
        instancia.reset(new JOV_mdi);
        try {
            instancia->Carrega();
        } catch (...) {
            instancia.reset();
            throw;
        }
    }
    return *instancia;
}

bool JOV_mdi::Existe() {
    return Unica() != nullptr;
}

void JOV_mdi::Descarta() {
    Unica().reset();
}

JOV_mdi::JOV_mdi()
    : vlmMDI_(velmor::CreateObject(velmor::kClassId)),
      vlmMDI2_(velmor::CreateObject(velmor::kClassId)),
      vlmMDI3_(velmor::CreateObject(velmor::kClassId)),
      area_(new AreaFilhas(this)) {
    setObjectName(QStringLiteral("JOV_mdi"));
    setWindowIcon(IconePrograma());
    setCentralWidget(area_);
    new MnemonicosFilhas(area_);
    CriaAcoes();
    CriaMenus();
    CriaBarras();
    // The help key opens the help as its menu item says.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { Protegido([this] { mnuAjuda_Click(); }); });
    AtualizaMenus();
    pendencias::RegistraTarefaPendencia();
    // The jobs the progress runner starts from this window's commands.
    resumo::RegistraTarefaResumo();
}

JOV_mdi::~JOV_mdi() = default;

void JOV_mdi::Carrega() {
    setWindowTitle(Settings::TituloDeclaracao() + QStringLiteral(" (JOV) ") + VersaoPontuada());
    arquivoAjuda_ = PastaAjuda();
    Compartilhado().PastaPadrao = LeDiretorioIni();
    BasVelmor::CriaTabelasGenericas(*vlmMDI_);
    estado_.Carrega(RegistroTemRegistros(), Atual().InscricaoAtual.isEmpty());
    AtualizaMenus();
}

bool JOV_mdi::RegistroTemRegistros() {
    // Records flagged deleted count too: the register is only compacted at the next start.
    // A register that cannot be read has been reported by the start-up, which restricts the
    // window so that the last backup can be restored.
    try {
        TabelaAberta registro(*vlmMDI_, AppFolder::Resolve(kRegistro));
        return registro->RecordCount() > 0;
    } catch (const velmor::VelmorError&) {
        return false;
    }
}

void JOV_mdi::Mostra() {
    // Filled in first, so that the window covers the screen where nothing maximises it.
    if (const QScreen* tela = screen()) setGeometry(tela->availableGeometry());
    showMaximized();
    activateWindow();
}

QString JOV_mdi::LeDiretorioIni() {
    return jov::LeDiretorioIni();
}

// --- menu states -----------------------------------------------------------------------

void JOV_mdi::AtualizaMenus() {
    for (int i = 0; i < EstadoMenus::kQuantidade; ++i) {
        const auto item = static_cast<Item>(i);
        const bool ligado = estado_.Habilitado(item);
        if (const auto menu = menus_.find(item); menu != menus_.end())
            menu->second->setEnabled(ligado);
        else if (const auto acao = acoes_.find(item); acao != acoes_.end())
            acao->second->setEnabled(ligado);
    }
    pctToolbarCadastro_->setVisible(estado_.BarraCadastroVisivel());
}

void JOV_mdi::HabilitaMenusJOV(bool comMovimento) {
    estado_.HabilitaMenusJOV(comMovimento);
    AtualizaMenus();
}

void JOV_mdi::DesabilitaCadastro() {
    estado_.DesabilitaCadastro();
    AtualizaMenus();
}

void JOV_mdi::DesabilitaMenusVerificacao() {
    estado_.DesabilitaMenusVerificacao();
    AtualizaMenus();
}

void JOV_mdi::DesabilitaMenusRestaura() {
    estado_.DesabilitaMenusRestaura();
    AtualizaMenus();
}

void JOV_mdi::AposImportacao() {
    estado_.AposImportacao();
    AtualizaMenus();
}

void JOV_mdi::AtivaDeclaracao() {
    const QString& referencia = Atual().ReferenciaAtual;
    lblInsc_->setText(Atual().InscricaoAtual);
    lblMesAno_->setText(referencia.mid(4, 2) + QLatin1Char('/') + referencia.left(4));
    estado_.AtivaDeclaracao();
    AtualizaMenus();
}

void JOV_mdi::DefineItem(Item item, bool ligado) {
    estado_.Define(item, ligado);
    AtualizaMenus();
}

// --- actions and child windows ---------------------------------------------------------

QAction* JOV_mdi::Acao(const QString& nomeControle) const {
    const auto item = EstadoMenus::PorNome(nomeControle);
    if (!item) return nullptr;
    if (const auto menu = menus_.find(*item); menu != menus_.end())
        return menu->second->menuAction();
    const auto acao = acoes_.find(*item);
    return acao == acoes_.end() ? nullptr : acao->second;
}

QToolButton* JOV_mdi::Botao(const QString& nomeControle) const {
    if (nomeControle.isEmpty()) return nullptr;
    return findChild<QToolButton*>(nomeControle);
}

QMenu* JOV_mdi::Menu(Item menu) const {
    const auto it = menus_.find(menu);
    return it == menus_.end() ? nullptr : it->second;
}

QMdiSubWindow* JOV_mdi::MostraFilha(QWidget* janela) {
    // Taken before the area adopts the window, which may forget it.
    QWidget* campo = CampoInicial(janela);
    QMdiSubWindow* moldura = nullptr;
    for (QMdiSubWindow* aberta : area_->subWindowList())
        if (aberta->widget() == janela) moldura = aberta;
    if (!moldura) {
        // Closing a child window unloads it, whether from its frame or by itself; its frame
        // goes with it.
        janela->setAttribute(Qt::WA_DeleteOnClose);
        moldura = area_->addSubWindow(janela);
        moldura->setAttribute(Qt::WA_DeleteOnClose);
        connect(janela, &QObject::destroyed, moldura, &QObject::deleteLater);
    }
    janela->show();
    moldura->show();
    area_->setActiveSubWindow(moldura);
    RetomaFoco();
    campo->setFocus(Qt::OtherFocusReason);
    return moldura;
}

void JOV_mdi::RetomaFoco() {
    // With no window manager (a bare virtual display, some remote sessions) nothing activates
    // the window after a menu or a dialog closes: its fields would get no focus events and the
    // keys would be lost. A dialog or another window of the program keeps the keyboard.
    if (!isVisible() || QApplication::activeWindow() == this || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return;
    for (const QWidget* outra : QApplication::topLevelWidgets())
        if (outra != this && outra->isVisible() && !outra->isMinimized() &&
            outra->windowType() != Qt::Popup && outra->windowType() != Qt::ToolTip &&
            outra->windowType() != Qt::SplashScreen)
            return;
    activateWindow();
}

bool JOV_mdi::ExisteFilhaAtiva() const {
    for (const QMdiSubWindow* aberta : area_->subWindowList()) {
        const QWidget* janela = aberta->widget();
        // A minimised frame hides its window; a window closed by itself is hidden at once and
        // its frame goes a moment later.
        if (!aberta->isHidden() && janela && (!janela->isHidden() || aberta->isMinimized()))
            return true;
    }
    return false;
}

void JOV_mdi::AtualizaListaJanelas() {
    menuJanela_->clear();
    menuJanela_->addActions(acoesJanela_);
    const QList<QMdiSubWindow*> abertas = area_->subWindowList();
    int numero = 0;
    for (QMdiSubWindow* aberta : abertas) {
        if (aberta->isHidden() || !aberta->widget()) continue;
        if (numero == 0) menuJanela_->addSeparator();
        ++numero;
        auto* acao = menuJanela_->addAction(
            QStringLiteral("&%1 %2").arg(numero).arg(aberta->widget()->windowTitle()));
        acao->setCheckable(true);
        acao->setChecked(aberta == area_->activeSubWindow());
        connect(acao, &QAction::triggered, area_,
                [this, aberta] { area_->setActiveSubWindow(aberta); });
    }
}

// --- exit ------------------------------------------------------------------------------

void JOV_mdi::closeEvent(QCloseEvent* event) {
    if (encerrado_ || Finaliza(QStringLiteral("Deseja finalizar a aplicação?"), true))
        event->accept();
    else
        event->ignore();
}

bool JOV_mdi::Finaliza(const QString& pergunta, bool focoEmFechar) {
    if (!MessageService::Pergunta(pergunta)) return false;
    if (estado_.DeclaracaoAberta()) {
        MessageService::Aviso(
            QStringLiteral("Não é possível finalizar a aplicação. Existe uma JOV selecionada."));
        if (focoEmFechar) Botao(EstadoMenus::NomeBotao(Item::Fechar))->setFocus();
        return false;
    }
    BasSelfCheck::Shutdown();
    encerrado_ = true;
    emit Encerrado();
    // Closing the main window ends the program, whatever other windows are open.
    QCoreApplication::quit();
    return true;
}

}  // namespace jov
