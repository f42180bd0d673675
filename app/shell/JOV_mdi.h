#pragma once
// The main window: the child windows of the open declaration, the menus and two toolbars from
// which every function is reached, the three shared engine cursors, and the menu states.
//
// It exists once (Instance()), created and loaded on first use. Each command is one QAction,
// shared by its menu item and its toolbar button and named by the menu item's control name;
// Acao() finds it by either name. The menu states live in one EstadoMenus and reach the
// actions only through AtualizaMenus().

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

#include "EstadoMenus.h"
#include "Velmor.h"
#include "core/janelas/JanelaPrincipal.h"

class QAction;
class QLabel;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QToolButton;

namespace jov {

namespace quadro13 {
class JOV_ValoresFiscais;
}

class AreaFilhas;
class JanelaOperacoes;
class JanelaAjuda;

class JOV_mdi : public QMainWindow, public JanelaPrincipal {
    Q_OBJECT
  public:
    using Item = EstadoMenus::Item;

    // The one main window; the first call creates it and runs its load step.
    static JOV_mdi& Instance();
    static bool Existe();
    // The main window as the start-up sequence sees it: nothing is created until the sequence
    // first uses it, so that its load step runs after the control file has been checked.
    static JanelaPrincipal& SobDemanda();
    // Destroys the main window with everything it owns (the end of the program, and tests).
    static void Descarta();

    ~JOV_mdi() override;

    // Shows the window maximised.
    void Mostra() override;

    // The shared engine cursors: a user opens its table when the cursor has none open and
    // closes it after use.
    velmor::Velmor& vlmMDI() override { return *vlmMDI_; }
    velmor::Velmor& vlmMDI2() { return *vlmMDI2_; }
    velmor::Velmor& vlmMDI3() { return *vlmMDI3_; }

    // Shows a window as a child window and gives the keyboard to the field it chose while
    // loading (else its first field). The area takes the window over
    // and deletes it when it closes; showing it again while open only brings it forward.
    QMdiSubWindow* MostraFilha(QWidget* janela);
    // Activates the main window when nothing holds the keyboard (no dialog, popup or other
    // window of the program is showing), as after a menu closes with no window manager.
    void RetomaFoco();
    // True while a child window is open (the refusals of the commands that need all closed).
    bool ExisteFilhaAtiva() const;
    AreaFilhas* Area() const { return area_; }

    // The action of a command, by its menu item's or its toolbar button's control name;
    // nullptr for an unknown name.
    QAction* Acao(const QString& nomeControle) const;
    // A toolbar button by its control name; nullptr for an unknown name.
    QToolButton* Botao(const QString& nomeControle) const;
    QMenu* Menu(Item menu) const;
    QToolBar* PctToolbar() const { return pctToolbar_; }
    QToolBar* PctToolbarCadastro() const { return pctToolbarCadastro_; }
    QLabel* lblInsc() const { return lblInsc_; }
    QLabel* lblMesAno() const { return lblMesAno_; }

    // The menu states. Every change goes through one of these, which update the window.
    const EstadoMenus& Estado() const { return estado_; }
    void HabilitaMenusJOV(bool comMovimento);
    void DesabilitaCadastro();
    void DesabilitaMenusVerificacao() override;
    void DesabilitaMenusRestaura();
    void AposImportacao();
    // A declaration becomes the working declaration: the second toolbar shows its registration
    // and month and the fixed states of an open declaration apply; the quadro items are set
    // by the caller (HabilitaMenusJOV and the opening rules).
    void AtivaDeclaracao();
    // One item switched by another window.
    void DefineItem(Item item, bool ligado);

    // The settings file's default folder (read once, when the window loads, into PastaPadrao).
    static QString LeDiretorioIni();

    // The help folder set when the window loads, and the help opened at a context number.
    QString ArquivoAjuda() const { return arquivoAjuda_; }
    void AbreAjuda(int contexto);
    static constexpr int kContextoAjuda = 122;
    static constexpr int kContextoConteudo = 1;
    static constexpr int kContextoErros = 146;

    // Starts the calculator found (a registered one, else one of the list, in the folders); the
    // system's message when none is.
    void AbreCalculadora(const QStringList& pastas, const QStringList& registradas = {});

  signals:
    // The user ended the program: the self-check control file has been closed down.
    void Encerrado();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    JOV_mdi();

    // Shows the entries or exits window, loading it first when it is not open.
    void MostraOperacoes(QPointer<JanelaOperacoes>& janela, bool entradas);

    // Shows a quadro window (each exists once): created and loaded on first showing, at the top
    // left of the area; a window already open is only brought forward. A window that cannot
    // load is reported and not shown.
    void MostraQuadro(Item item, const std::function<std::unique_ptr<QWidget>()>& carrega);

    // Building the window.
    void CriaAcoes();
    void CriaMenus();
    void CriaBarras();
    QAction* NovaAcao(Item item, const QString& texto);
    void Liga(Item item, void (JOV_mdi::*comando)());
    void Carrega();
    bool RegistroTemRegistros();

    void AtualizaMenus();
    void AtualizaListaJanelas();

    // The exit questions: true when the program may end (Shutdown has run).
    bool Finaliza(const QString& pergunta, bool focoEmFechar);

    // The refusal of a command that needs every child window closed: true when refused.
    bool RecusaComFilhaAberta(const QString& antesDe);

    // A document shipped with the program, in the viewer.
    void MostraDocumentoDoPrograma(const QString& documento);
    // Quadro 01 in a mode (0 new declaration, 1 change), modally.
    void MostraCadastro(int modo);
    // The open and delete window for opening or deleting.
    void MostraSelecao(bool abrir);

    // Commands.
    void mnuArqNovaJOV_Click();
    void mnuArqAbrirJOV_Click();
    void mnuArqFecharJOV_Click();
    void mnuArqExcluir_Click();
    void cmdSair_Click();
    void mnuCadInfoJOV_Click();
    void mnuCadEntradas_Click();
    void mnuCadSaidas_Click();
    void mnuCadDemonst_Click();
    void mnuCadApuracao_Click();
    void mnuCadICMS_Click();
    void mnuCadCreditoFiscal_Click();
    void mnuCadInfComplem_Click();
    void mnuCadDadosContab_Click();
    void mnuCadValFiscais_Click();
    void mnuCadCSJOV_Click();
    void mnuCadVerificar_Click();
    void mnuCadGerarDisco_Click();
    void mnuDocResumo_Click();
    void mnuDocRecibo_Click();
    void mnuDocPortaria_Click();
    void mnuDocInstrucao_Click();
    void mnuDocInstrucaoJOV_Click();
    void mnuFerImportar_Click();
    void mnuFerImportarVersao504w_Click();
    void mnuFerCopia_Click();
    void mnuFerRestaurar_Click();
    void mnuFerCalculadora_Click();
    void mnuFerSenhasCadIns_Click();
    void mnuFerSenhasExcIns_Click();
    void mnuFerSenhasCadCont_Click();
    void mnuFerSenhasExcCont_Click();
    void mnuFerAnalisador_Click();
    void mnuJanLado_Click();
    void mnuJanCascata_Click();
    void mnuJanIcones_Click();
    void mnuAjuda_Click();
    void mnuAjuConteudo_Click();
    void mnuAjuErros_Click();
    void mnuAjuSobre_Click();

    std::unique_ptr<velmor::Velmor> vlmMDI_;
    std::unique_ptr<velmor::Velmor> vlmMDI2_;
    std::unique_ptr<velmor::Velmor> vlmMDI3_;

    EstadoMenus estado_;
    AreaFilhas* area_;
    QToolBar* pctToolbar_ = nullptr;
    QToolBar* pctToolbarCadastro_ = nullptr;
    QLabel* lblInsc_ = nullptr;
    QLabel* lblMesAno_ = nullptr;
    std::map<Item, QAction*> acoes_;  // the command of each item that has one
    std::map<Item, QMenu*> menus_;
    QMenu* menuJanela_ = nullptr;
    QList<QAction*> acoesJanela_;  // the arrangements, listed before the child windows
    JanelaAjuda* ajuda_ = nullptr;
    // The entries and exits windows while they are open: each exists once.
    QPointer<JanelaOperacoes> entradas_;
    QPointer<JanelaOperacoes> saidas_;
    // The quadro windows while they are open, by their command.
    std::map<Item, QPointer<QWidget>> quadros_;
    QPointer<quadro13::JOV_ValoresFiscais> valoresFiscais_;
    QString arquivoAjuda_;
    bool encerrado_ = false;
};

}  // namespace jov
