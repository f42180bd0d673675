// The Quadro 13 totals window in both modes, and its command in the main window.

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Quadro13Teste.h"
#include "core/platform/Settings.h"
#include "deductible/JOV_ValoresFiscais.h"
#include "deductible/JanelaConsistencia.h"
#include "deductible/ValoresFiscais.h"
#include "shell/AreaFilhas.h"
#include "shell/JOV_mdi.h"
#include "support/CliqueEDigita.h"
#include "support/EscritaFalha.h"
#include "support/GravacaoInterrompida.h"
#include "support/ModalAnswer.h"
#include "support/WaitUntil.h"

namespace jov::quadro13 {
namespace {

using test::Acrescenta;

// Every test here reads and writes this one table through Caminho, Brutos, Contadores and
// Registros, so a test's raw-record checks cover all that the window stores.
const char* const kLinhas = "jov_val_dedutiveis";
// The exact texts the window shows when a box is refused, either on leaving it or on Confirmar;
// tests compare mensagens.Texts() with these to tell the two refusals apart.
const QString kInvalido = QStringLiteral("Este valor está inválido!");
const QString kLimite = QStringLiteral("Valor ultrapassa limite máximo (9.999.999.999,99)");

class JanelaValoresFiscais : public test::Quadro13Teste {
  protected:
    // Call before Acrescenta and Abre: the first and last window tests show that in typing mode
    // the load itself raises the notice and disables the amount boxes.
    void Importacao() { Atual().ModoAtual = kModoImportacao; }

    // Loads and shows the window as the main window does, active and ready for keys.
    void Abre() {
        janela = std::make_unique<JOV_ValoresFiscais>();
        ASSERT_TRUE(janela->Carrega());
        janela->show();
        // The wait keeps focus changes and key clicks from reaching a window that is not yet
        // active, which would make the focusWidget checks unreliable.
        QApplication::setActiveWindow(janela.get());
        jov::test::WaitUntilActive(janela.get());
    }
    void Digita(QLineEdit* caixa, const QString& texto) {
        // Focus first and let its events run, so whatever the box does on gaining focus is done
        // before the keys arrive.
        caixa->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(caixa, texto);
    }
    // Leaves the box for the next one, as Tab does.
    void Sai(QWidget* para) {
        // TabFocusReason makes the focus loss look like Tab; processEvents then lets the box's
        // leave handling (formatting, summing, refusing) finish before the test checks.
        para->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // The state after any edit: Confirmar and Cancelar on, Fechar off. Limpa checks the exact
    // opposite of all three buttons.
    bool Pendente() const {
        return janela->cmdConfirmar()->isEnabled() && janela->cmdCancelar()->isEnabled() &&
               !janela->cmdFechar()->isEnabled();
    }
    bool Limpa() const {
        return !janela->cmdConfirmar()->isEnabled() && !janela->cmdCancelar()->isEnabled() &&
               janela->cmdFechar()->isEnabled();
    }

    // Owned by the fixture, so a window opened with Abre lives until the fixture is destroyed; a
    // second Abre would replace it.
    std::unique_ptr<JOV_ValoresFiscais> janela;
};

TEST_F(JanelaValoresFiscais, TypingModeShowsTheNoticeUnderTheProgramsTitleAndOnlyShows) {
    // Entries row with purchase 10, remittance 1, outras 2 and total 13; 10+1+2 equals 13, so
    // nothing on this row needs correcting.
    Acrescenta(Caminho(kLinhas), {LinhaLado("E", {"10", "", "", "", "1", "2", "13"})});
    Abre();
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    const MessageRequest& aviso = mensagens.Requests()[0];
    EXPECT_EQ(aviso.title, MessageService::kProgramTitle);
    EXPECT_EQ(aviso.icon, MsgIcon::Information);
    EXPECT_EQ(aviso.text,
              QStringLiteral("Esta JOV está no modo de Digitação, portanto para alterar "
                             "as informações desta tela, dirija-se à tela de Entradas "
                             "e/ou Saídas."));
    for (QLineEdit* c : {static_cast<QLineEdit*>(janela->txtCompra_Ativo()),
                         static_cast<QLineEdit*>(janela->txtAquisicao_Mat()),
                         static_cast<QLineEdit*>(janela->txtTransf_Ativo()),
                         static_cast<QLineEdit*>(janela->txtTransf_Material()),
                         static_cast<QLineEdit*>(janela->txtRemessaEntrada()),
                         static_cast<QLineEdit*>(janela->txtTotSaidas())})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(Limpa());
    EXPECT_EQ(janela->txtCompra_Ativo()->text(), "10,00");
    EXPECT_EQ(janela->txtTotEntradas()->text(), "13,00");
    EXPECT_EQ(janela->txtEmpresa()->text(), QStringLiteral("123456789 - Comércio Zanti Ltda"));
    EXPECT_EQ(janela->txtPeriodo()->text(), "03/2012");
    EXPECT_EQ(janela->txtModo()->text(), kModoDigitacao);
    EXPECT_EQ(janela->lblConsolidada()->text(), "Mensal");
    // Every row label shows whole.
    for (QLabel* rotulo : janela->findChildren<QLabel*>())
        if (rotulo->wordWrap()) {
            // A wrapped label whose needed height at its current width is at most its actual
            // height shows all its lines.
            EXPECT_LE(rotulo->heightForWidth(rotulo->width()), rotulo->height())
                << rotulo->text().toStdString();
        }
    // No exits row: the exits boxes are empty.
    EXPECT_EQ(janela->txtTotSaidas()->text(), "");
    // Clean: the consistency buttons refuse nothing and the view opens.
    bool aberta = false;
    // The handler is registered before the click because the consistency view is modal and would
    // otherwise block; it records the opening and closes the view with its own Fechar.
    test::AnswerNextModal<JanelaConsistencia>([&](JanelaConsistencia* j) {
        aberta = true;
        j->cmdFechar()->click();
    });
    janela->cmdConsEntrada()->click();
    EXPECT_TRUE(aberta);
    // Still one request, only the load notice: the consistency button raised no pending refusal.
    EXPECT_EQ(mensagens.Requests().size(), 1u);
}

TEST_F(JanelaValoresFiscais, TheLoadEmptiesNegativeEntriesAndCorrectsTotals) {
    Importacao();
    // Entries: purchase -5, outras 100, stored total 95. Exits: remittance -5, outras 10, total 5.
    // The load empties the negative entries purchase and sets that total to 100; the exits
    // remittance -5 stays, and its total 5 is -5+10.
    Acrescenta(Caminho(kLinhas), {LinhaLado("E", {"-5", "", "", "", "", "100", "95"}),
                                  LinhaLado("S", {"", "", "", "", "-5", "10", "5"})});
    Abre();
    EXPECT_TRUE(mensagens.Requests().empty());
    EXPECT_EQ(janela->txtCompra_Ativo()->text(), "");
    EXPECT_EQ(janela->txtOutras_Operacoes_Entradas()->text(), "100,00");
    EXPECT_EQ(janela->txtTotEntradas()->text(), "100,00");
    EXPECT_EQ(janela->txtRemessaSaida()->text(), "-5,00");
    EXPECT_EQ(janela->txtTotSaidas()->text(), "5,00");
    // Raw bytes: the load itself rewrote the corrected entries row in the file, and the exits row
    // is left untouched.
    EXPECT_EQ(Brutos(kLinhas),
              (std::vector<std::string>{Lado_("E", {"", "", "", "", "", "100", "100"}),
                                        Lado_("S", {"", "", "", "", "-5", "10", "5"})}));
    EXPECT_TRUE(janela->txtCompra_Ativo()->isEnabled());
    // In import mode the purchase box is editable while the remittance box stays disabled.
    EXPECT_FALSE(janela->txtRemessaEntrada()->isEnabled());
    EXPECT_TRUE(Limpa());
}

TEST_F(JanelaValoresFiscais, ASumTooLongForTheTotalFieldIsShownButNotWritten) {
    Importacao();
    Acrescenta(Caminho(kLinhas),
               {LinhaLado("E", {"9999999999,99", "9999999999,99", "", "", "", "", "1"})});
    const auto antes = Brutos(kLinhas);
    Abre();
    EXPECT_EQ(janela->txtTotEntradas()->text(), "19.999.999.999,98");
    EXPECT_EQ(Brutos(kLinhas), antes);
}

TEST_F(JanelaValoresFiscais, EmptyAndZeroTotalsAndMissingRowsShowAsStored) {
    Importacao();
    Acrescenta(Caminho(kLinhas), {LinhaLado("E", {"", "", "", "", "", "", ""}),
                                  LinhaLado("S", {"", "", "", "", "", "", "0"})});
    Abre();
    EXPECT_EQ(janela->txtTotEntradas()->text(), "");
    EXPECT_EQ(janela->txtTotSaidas()->text(), "0,00");
    EXPECT_EQ(janela->txtRemessaSaida()->text(), "");
    EXPECT_EQ(Brutos(kLinhas),
              (std::vector<std::string>{Lado_("E", {"", "", "", "", "", "", ""}),
                                        Lado_("S", {"", "", "", "", "", "", "0"})}));
}

TEST_F(JanelaValoresFiscais, KeysMarkThePendingStateAndLeavingABoxFormatsItAndSumsTheTotal) {
    Importacao();
    Acrescenta(Caminho(kLinhas), {LinhaLado("E", {"", "", "", "", "1", "", "1"})});
    Abre();
    janela->txtAquisicao_Mat()->setFocus();
    QApplication::processEvents();
    // Delete in the empty box changes nothing in it, yet it is enough to make the window pending.
    QTest::keyClick(janela->txtAquisicao_Mat(), Qt::Key_Delete);
    EXPECT_TRUE(Pendente());
    // The letter, the dot, the minus and the second comma are refused as typed, leaving 1234,5.
    Digita(janela->txtCompra_Ativo(), "12a3.4-,5,");
    EXPECT_EQ(janela->txtCompra_Ativo()->text(), "1234,5");
    Sai(janela->txtTransf_Ativo());
    EXPECT_EQ(janela->txtCompra_Ativo()->text(), "1.234,50");
    // 1.234,50 plus the stored remittance 1 gives 1.235,50.
    EXPECT_EQ(janela->txtTotEntradas()->text(), "1.235,50");
    // A comma is refused while the formatted amount holds one, even selected.
    janela->txtCompra_Ativo()->setFocus();
    janela->txtCompra_Ativo()->selectAll();
    // Selecting all does not allow a comma: the text being replaced already holds one, and the
    // refusal is silent.
    QTest::keyClick(janela->txtCompra_Ativo(), ',');
    EXPECT_EQ(janela->txtCompra_Ativo()->text(), "1.234,50");
    EXPECT_TRUE(mensagens.Requests().empty());
}

// A click into a box selects what it shows, as Tab does: what is typed replaces it.
TEST_F(JanelaValoresFiscais, AClickIntoABoxSelectsItsTextSoThatTypingReplacesIt) {
    Importacao();
    // Three stored zeros: purchase, asset transfer and total, each shown as 0,00.
    Acrescenta(Caminho(kLinhas), {LinhaLado("E", {"0", "", "0", "", "", "", "0"})});
    Abre();
    ASSERT_EQ(janela->txtCompra_Ativo()->text(), "0,00");
    test::ClicaNaCaixaEDigita(janela->txtCompra_Ativo(), "100");
    test::ClicaNaCaixaEDigita(janela->txtTransf_Ativo(), "5");
    Sai(janela->txtAquisicao_Mat());
    EXPECT_EQ(janela->txtCompra_Ativo()->text(), "100,00");
    EXPECT_EQ(janela->txtTransf_Ativo()->text(), "5,00");
    // 100 + 5 + 0 = 105; both zeros were replaced rather than prefixed.
    EXPECT_EQ(janela->txtTotEntradas()->text(), "105,00");
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(JanelaValoresFiscais, LeavingABoxThatIsNoNumberOrAboveTheLimitKeepsTheFocus) {
    Importacao();
    Abre();
    Digita(janela->txtCompra_Ativo(), "5");
    Sai(janela->txtTransf_Ativo());
    EXPECT_EQ(janela->txtTotEntradas()->text(), "5,00");
    janela->txtCompra_Ativo()->setFocus();
    // Four backspaces erase the four characters of 5,00, so the box then holds only the lone
    // comma.
    for (int i = 0; i < 4; ++i) QTest::keyClick(janela->txtCompra_Ativo(), Qt::Key_Backspace);
    QTest::keyClicks(janela->txtCompra_Ativo(), ",");
    Sai(janela->txtTransf_Ativo());
    EXPECT_EQ(mensagens.Texts(), QStringList{kInvalido});
    EXPECT_EQ(QApplication::focusWidget(), janela->txtCompra_Ativo());
    // The total is not brought up to date.
    EXPECT_EQ(janela->txtTotEntradas()->text(), "5,00");
    mensagens.Clear();
    janela->txtCompra_Ativo()->clear();
    QTest::keyClicks(janela->txtCompra_Ativo(), "10000000000");
    Sai(janela->txtTransf_Ativo());
    EXPECT_EQ(mensagens.Texts(), QStringList{kLimite});
    EXPECT_EQ(QApplication::focusWidget(), janela->txtCompra_Ativo());
    EXPECT_EQ(janela->txtCompra_Ativo()->text(), "10.000.000.000,00");
    EXPECT_EQ(janela->txtTotEntradas()->text(), "10.000.000.000,00");
    // A click on Confirmar that leaves the box is swallowed by the refusal.
    mensagens.Clear();
    // A mouse click moves focus to the button, so the box's leave check fires first and the
    // confirm never runs; the table, created without rows, stays empty.
    QTest::mouseClick(janela->cmdConfirmar(), Qt::LeftButton);
    EXPECT_EQ(mensagens.Texts(), QStringList{kLimite});
    EXPECT_TRUE(Pendente());
    EXPECT_TRUE(Brutos(kLinhas).empty());
    // Emptying the only filled box gives the total 0,00.
    janela->txtCompra_Ativo()->clear();
    Sai(janela->txtTransf_Ativo());
    // An empty box counts as nothing, and with no other amount the total becomes 0,00, not empty.
    EXPECT_EQ(janela->txtTotEntradas()->text(), "0,00");
}

TEST_F(JanelaValoresFiscais, ConfirmarChecksTheTypedBoxesAgainAndStoresNothingOnARefusal) {
    Importacao();
    Abre();
    Digita(janela->txtTransf_Ativo(), ",");
    // click() does not move focus, so this refusal comes from Confirmar re-checking the typed
    // boxes itself.
    janela->cmdConfirmar()->click();
    EXPECT_EQ(mensagens.Texts(), QStringList{kInvalido});
    EXPECT_EQ(QApplication::focusWidget(), janela->txtTransf_Ativo());
    EXPECT_TRUE(Pendente());
    // Define sets the text directly, without typing or leaving the box, so only Confirmar's check
    // can catch it.
    janela->txtTransf_Ativo()->Define("10.000.000.000,00");
    mensagens.Clear();
    janela->cmdConfirmar()->click();
    EXPECT_EQ(mensagens.Texts(), QStringList{kLimite});
    EXPECT_TRUE(Pendente());
    EXPECT_TRUE(Brutos(kLinhas).empty());
}

TEST_F(JanelaValoresFiscais, ConfirmarStoresTheTypedValuesOverWhatTheRowHoldsNow) {
    Importacao();
    Acrescenta(Caminho(kLinhas), {LinhaLado("E", {"", "", "", "", "5", "10", "15"})});
    Abre();
    Digita(janela->txtCompra_Ativo(), "1234,5");
    Sai(janela->txtTransf_Material());
    // The box left empty a moment ago now holds 0, which must be stored as 0, not as empty.
    QTest::keyClicks(janela->txtTransf_Material(), "0");
    // Meanwhile a detail confirmed elsewhere changes the remittances.
    {
        velmor::Velmor t;
        // A separate cursor on the engine path writes remittance 7 into the first record and is
        // stopped before Confirmar, so the window's store must pick up the row as it is now.
        t.StartDb(CaminhoMotor(Caminho(kLinhas)));
        t.MoveFirst();
        t.Field("val_remessa_simbl", std::string("7"));
        t.StopDb();
    }
    janela->cmdConfirmar()->click();
    EXPECT_TRUE(mensagens.Requests().empty()) << mensagens.Texts().join('\n').toStdString();
    EXPECT_TRUE(Limpa());
    // An empty box is stored empty; 1.234,50 as 1234,5; 0 as 0; the exits row is created.
    EXPECT_EQ(Brutos(kLinhas),
              (std::vector<std::string>{Lado_("E", {"1234,5", "", "", "0", "7", "10", "1251,5"}),
                                        Lado_("S", {"", "", "", "", "", "", ""})}));
    // After the store the window shows the row as stored: remittance 7,00 and total 1.251,50.
    EXPECT_EQ(janela->txtRemessaEntrada()->text(), "7,00");
    EXPECT_EQ(janela->txtTotEntradas()->text(), "1.251,50");
    EXPECT_EQ(Contadores(kLinhas).first, 1);
}

// The confirm's save killed before each of its writes in turn and undone at the next start: the
// entries row and the exits row added beside it are both as they were or both as stored.
TEST_F(JanelaValoresFiscais, AKillAnywhereInAConfirmLeavesBothRowsAsTheyWereOrAsStored) {
    struct Caso {
        const char* nome;
        std::vector<test::Registro> antes;
        std::vector<std::string> depois;
        // escritas is a lower bound on the kill points the sweep must find; the second case adds
        // both rows and expects more.
        int escritas;  // at least
    };
    const std::vector<Caso> casos = {
        {"the entries row rewritten, the exits row added",
         {LinhaLado("E", {"", "", "", "", "5", "10", "15"})},
         {Lado_("E", {"1234,5", "", "", "0", "5", "10", "1249,5"}),
          Lado_("S", {"", "", "", "", "", "", ""})},
         9},
        {"both rows added",
         {},
         {Lado_("E", {"1234,5", "", "", "0", "", "", "1234,5"}),
          Lado_("S", {"", "", "", "", "", "", ""})},
         12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a fresh table: removed, recreated for the test registration, then
        // filled with the case's rows; antes is the file's bytes before the store.
        QFile::remove(Caminho(kLinhas));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasInscricao(cursor, test::kInscricao);
        Acrescenta(Caminho(kLinhas), c.antes);
        const std::string antes = test::LeBytes(Caminho(kLinhas));
        const int mortes = test::VarreGravacao(
            [] {
                // The four editable amounts in display form: 1.234,50 is stored as 1234,5, the
                // empty boxes stay empty, and 0 stays 0.
                GravaValores(Chave(), {"1.234,50", "", "", "0"});
            },
            [&](bool concluida) {
                // Either outcome is checked: a finished store leaves the case's rows, an
                // interrupted one leaves the file byte for byte as before.
                if (concluida)
                    EXPECT_EQ(Brutos(kLinhas), c.depois);
                else
                    EXPECT_EQ(test::LeBytes(Caminho(kLinhas)), antes);
            });
        EXPECT_GE(mortes, c.escritas);
    }
}

TEST_F(JanelaValoresFiscais, AFailingWriteIsReportedAndTheBoxesStayPendingWithNothingStored) {
    Importacao();
    Acrescenta(Caminho(kLinhas), {LinhaLado("E", {"", "", "", "", "5", "10", "15"})});
    const QStringList antes = Registros(kLinhas);
    Abre();
    Digita(janela->txtCompra_Ativo(), "1234,5");
    Sai(janela->txtTransf_Material());
    {
        // The entries row's purchase is written, then its next field fails.
        const test::EscritaFalha falha(2);
        janela->cmdConfirmar()->click();
    }
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    // One critical message carrying the engine's error text, and the window stays pending with the
    // typed text intact.
    EXPECT_EQ(mensagens.Texts()[0], "Erro 61: Disk full");
    EXPECT_TRUE(Pendente());
    EXPECT_EQ(janela->txtCompra_Ativo()->text(), "1.234,50");
    EXPECT_EQ(Registros(kLinhas), antes);
    // The failed save leaves no file at gravacao::CaminhoDiario.
    EXPECT_FALSE(QFile::exists(gravacao::CaminhoDiario()));

    // Once the disk has room, the same confirm stores the values.
    janela->cmdConfirmar()->click();
    EXPECT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_TRUE(Limpa());
    // Registros joins fields with |; total 1234,5 + 5 + 10 = 1249,5, and the exits row is added
    // blank.
    EXPECT_EQ(Registros(kLinhas), QStringList({"E|1234,5||||5|10|1249,5", "S|||||||"}));
}

TEST_F(JanelaValoresFiscais, PendingChangesBlockTheViewsAndCancelarLoadsAgain) {
    Importacao();
    Acrescenta(Caminho(kLinhas), {LinhaLado("E", {"3", "", "", "", "", "", "3"})});
    Abre();
    Digita(janela->txtCompra_Ativo(), "9");
    janela->cmdConsSaida()->click();
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("Favor Confirmar/Cancelar informações pendentes")});
    // This refusal's title is "JOV", not the program title used by the load notice.
    EXPECT_EQ(mensagens.Requests()[0].title, "JOV");
    janela->cmdCancelar()->click();
    EXPECT_TRUE(Limpa());
    // Cancelar reloads from the table, so the stored 3 returns and the typed 9 is gone.
    EXPECT_EQ(janela->txtCompra_Ativo()->text(), "3,00");
}

TEST_F(JanelaValoresFiscais, AStoredAmountThatIsNoNumberIsReportedAndNothingWritten) {
    Importacao();
    // Purchase -5 would be emptied on a good load, but the non-numeric remittance makes Carrega
    // fail first, so the file keeps the -5.
    Acrescenta(Caminho(kLinhas), {LinhaLado("E", {"-5", "", "", "", "x", "", "1"})});
    const auto antes = Brutos(kLinhas);
    JOV_ValoresFiscais janela;
    EXPECT_FALSE(janela.Carrega());
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(Brutos(kLinhas), antes);
}

TEST_F(JanelaValoresFiscais, AMissingTableIsReportedAndTheWindowNotShown) {
    ASSERT_TRUE(QFile::remove(Caminho(kLinhas)));
    JOV_ValoresFiscais janela;
    EXPECT_FALSE(janela.Carrega());
    // No Importacao here, so the typing-mode notice comes first and the failure second.
    ASSERT_EQ(mensagens.Requests().size(), 2u);  // the typing-mode notice, then the failure
    EXPECT_EQ(mensagens.Requests()[1].icon, MsgIcon::Critical);
}

class MenuValoresFiscais : public test::Quadro13Teste {
  protected:
    // The window manager is a shared instance; discarding it after each test keeps windows and
    // menu state from carrying into the next.
    void TearDown() override { JOV_mdi::Descarta(); }
    // Sets the declaration title setting for the life of each test.
    ScopedSettings settings{{{Settings::kTituloDeclaracao, QStringLiteral("Declaração")}}};
};

TEST_F(MenuValoresFiscais, TheCommandShowsTheWindowOnceAsAChildWindow) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    mdi.AtivaDeclaracao();
    mdi.HabilitaMenusJOV(true);
    // Both actions are triggered, yet only one child window results: the second trigger opens no
    // second window.
    for (const char* nome : {"mnuCadValFiscais", "cmdValFiscais"}) {
        QAction* acao = mdi.Acao(QString::fromLatin1(nome));
        ASSERT_NE(acao, nullptr) << nome;
        ASSERT_TRUE(acao->isEnabled()) << nome;
        acao->trigger();
    }
    const QList<QMdiSubWindow*> filhas = mdi.Area()->subWindowList();
    ASSERT_EQ(filhas.size(), 1);
    EXPECT_NE(qobject_cast<JOV_ValoresFiscais*>(filhas[0]->widget()), nullptr);
    EXPECT_EQ(filhas[0]->pos(), QPoint(0, 0));
    EXPECT_FALSE(filhas[0]->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(filhas[0]->isHidden());
    EXPECT_TRUE(mdi.ExisteFilhaAtiva());
    // The typing-mode notice comes once, with the load.
    EXPECT_EQ(mensagens.Requests().size(), 1u);
    static_cast<JOV_ValoresFiscais*>(filhas[0]->widget())->cmdFechar()->click();
    // Runs pending deferred deletions, so a child window closed with deleteLater has left the list
    // before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mdi.Area()->subWindowList().isEmpty());
}

}  // namespace
}  // namespace jov::quadro13
