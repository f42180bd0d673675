/*
 * Drives the real main window, JOV_mdi, through its actions, buttons and close requests. It checks
 * the result against its EstadoMenus model, the recorded message requests, the child windows in
 * its area and the self-check control file. Each test starts from cleared global state and a
 * copied install tree in a temporary folder, answers message boxes from a queue, and runs with
 * fixed title and About settings. TearDown discards the window and deletes every visible top-level
 * widget. Helpers open a declaration, fire an action by name and compare every action, menu,
 * button and the second toolbar with the model.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "Velmor.h"
#include "core/TabelasTeste.h"
#include "core/declarations/JOV_Cadastro.h"
#include "core/documento/JOV_Documento.h"
#include "core/platform/AppFolder.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/progresso/JOV_Progresso.h"
#include "core/progresso/TarefasProgresso.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/DeclaracaoAtual.h"
#include "shell/AreaFilhas.h"
#include "shell/JOV_Sobre.h"
#include "shell/JOV_mdi.h"
#include "shell/JanelaAjuda.h"
#include "shell/MenusPrincipal.h"
#include "support/ModalAnswer.h"
#include "support/TempAppHome.h"
#include "support/WaitUntil.h"

using jov::EstadoMenus;
using jov::JOV_mdi;
using jov::MsgAnswer;
using jov::MsgButtons;
using jov::MsgIcon;
using Item = EstadoMenus::Item;

namespace {

// The shared start of the refusal warnings, two spaces included; each refused command appends its
// own ending.
const QString kTelasAbertas = QStringLiteral("Existe uma ou mais telas abertas.  Favor fechá-las ");

class JanelaPrincipal : public ::testing::Test {
  protected:
    void SetUp() override {
        // Global state is cleared before the install tree is copied; if the copy fails, the test
        // stops here.
        jov::LimpaEstadoGlobal();
        ASSERT_TRUE(home.CopyInstallTree());
    }
    void TearDown() override {
        JOV_mdi::Descarta();
        // The viewer and the check list are one window each for the whole program: a test that
        // left one showing would hand it to the next, which then never gets the keyboard.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) delete w;
    }

    // The first letter of the self-check control file: "A" while the program runs, "F" after
    // a normal end.
    static std::string EstadoControle() {
        return jov::test::LeBytes(BasSelfCheck::CaminhoControle()).substr(0, 1);
    }

    // The window's actions, menus and buttons against its state model.
    static void ConfereComModelo(const JOV_mdi& mdi) {
        const EstadoMenus& e = mdi.Estado();
        for (int i = 0; i < EstadoMenus::kQuantidade; ++i) {
            const auto item = static_cast<Item>(i);
            // Each item may have a menu name, a button name or both. An empty name means that form
            // does not exist and is skipped, while a named one must resolve to an action whose
            // enabled state is the model's.
            for (const QString& nome :
                 {EstadoMenus::NomeMenu(item), EstadoMenus::NomeBotao(item)}) {
                if (nome.isEmpty()) continue;
                QAction* acao = mdi.Acao(nome);
                ASSERT_NE(acao, nullptr) << nome.toStdString();
                EXPECT_EQ(acao->isEnabled(), e.Habilitado(item)) << nome.toStdString();
            }
            // Items that are menus are checked on the QMenu too, and items with a button on the
            // QToolButton itself, not only its action.
            if (QMenu* menu = mdi.Menu(item)) {
                EXPECT_EQ(menu->isEnabled(), e.Habilitado(item))
                    << EstadoMenus::NomeMenu(item).toStdString();
            }
            const QString botao = EstadoMenus::NomeBotao(item);
            if (botao.isEmpty()) continue;
            QToolButton* b = mdi.Botao(botao);
            ASSERT_NE(b, nullptr) << botao.toStdString();
            EXPECT_EQ(b->isEnabled(), e.Habilitado(item)) << botao.toStdString();
        }
        // isVisibleTo(&mdi) checks visibility relative to the main window, so it holds whether or
        // not the window is on screen.
        EXPECT_EQ(mdi.PctToolbarCadastro()->isVisibleTo(&mdi), e.BarraCadastroVisivel());
    }

    static void AbreDeclaracao(JOV_mdi& mdi, bool movimento = true) {
        // The reference 201203 is what the status label later shows as 03/2012.
        jov::Atual().InscricaoAtual = QStringLiteral("123456789");
        jov::Atual().ReferenciaAtual = QStringLiteral("201203");
        mdi.AtivaDeclaracao();
        // The free function, not the member, so the tests also see that it reaches the window's
        // actions.
        BasGeral::HabilitaMenusJOV(movimento);
    }

    static void Dispara(JOV_mdi& mdi, const char* nome) {
        QAction* acao = mdi.Acao(QString::fromLatin1(nome));
        // An ASSERT here returns from Dispara only; the calling test goes on.
        ASSERT_NE(acao, nullptr) << nome;
        acao->trigger();
    }

    jov::test::TempAppHome home;
    jov::ScopedMessageRecorder mensagens;
    // The title makes the window caption, and the six sobre lines are those the About test
    // expects.
    jov::ScopedSettings settings{{
        {jov::Settings::kTituloDeclaracao, QStringLiteral("Declaração de Teste")},
        {QStringLiteral("sobre_linha1"), QStringLiteral("Governo")},
        {QStringLiteral("sobre_linha2"), QStringLiteral("Secretaria")},
        {QStringLiteral("sobre_linha3"), QStringLiteral("Desenvolvido por:")},
        {QStringLiteral("sobre_linha4"), QStringLiteral("Diretoria")},
        {QStringLiteral("sobre_linha5"), QStringLiteral("Responsável:")},
        {QStringLiteral("sobre_linha6"), QStringLiteral("Departamento")},
    }};
};

TEST_F(JanelaPrincipal, LoadSetsCaptionDefaultFolderAndTheStateOfAnEmptyRegister) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    // Instance returns one object for the whole test.
    EXPECT_EQ(&mdi, &JOV_mdi::Instance());
    // The title setting followed by the fixed " (JOV) 5.1.2W".
    EXPECT_EQ(mdi.windowTitle(), QStringLiteral("Declaração de Teste (JOV) 5.1.2W"));
    EXPECT_EQ(jov::Compartilhado().PastaPadrao, home.Path());
    EXPECT_TRUE(mensagens.Requests().empty());
    EXPECT_TRUE(QFile::exists(home.File(QStringLiteral("tabelas_genericas/jov.vlm"))))
        << "the missing generic tables are created";

    const EstadoMenus& e = mdi.Estado();
    EXPECT_TRUE(e.Habilitado(Item::NovaMenu));
    // In an empty register, the 'R' items Abrir, Excluir and GerarDisco are off, and Fechar is off
    // with no declaration open.
    for (Item item : {Item::Abrir, Item::Excluir, Item::GerarDisco, Item::Fechar})
        EXPECT_FALSE(e.Habilitado(item));
    ConfereComModelo(mdi);
}

TEST_F(JanelaPrincipal, RegisterRecordsFlaggedDeletedStillEnableOpenDeleteAndGenerate) {
    // The record's registration starts with "-", which the test name takes as the deleted flag; it
    // still counts as a record.
    jov::test::CriaRegistro({"-123456789"});
    JOV_mdi& mdi = JOV_mdi::Instance();
    for (Item item : {Item::Abrir, Item::Excluir, Item::GerarDisco})
        EXPECT_TRUE(mdi.Estado().Habilitado(item));
    // Loading reads the register and leaves it closed.
    EXPECT_FALSE(mdi.vlmMDI().DBOpen) << "the register is closed again";
    ConfereComModelo(mdi);
}

TEST_F(JanelaPrincipal, AWorkingRegistrationDisablesTheNewMenuItemButNotItsButton) {
    // Set before the window is built, so its load sees a working registration.
    jov::Atual().InscricaoAtual = QStringLiteral("123456789");
    JOV_mdi& mdi = JOV_mdi::Instance();
    EXPECT_FALSE(mdi.Acao(QStringLiteral("mnuArqNovaJOV"))->isEnabled());
    // NovaMenu has an 'I' load cell and NovaBotao '-', so only the menu item follows the
    // registration.
    EXPECT_TRUE(mdi.Botao(QStringLiteral("cmdNovo"))->isEnabled());
}

TEST_F(JanelaPrincipal, WindowFollowsTheModelThroughEveryState) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    // Without movement, cmdEntradas, an 'M' item, stays off while cmdApuracao is on.
    AbreDeclaracao(mdi, false);
    ConfereComModelo(mdi);
    // The status labels show the registration and the month and year of the working declaration.
    EXPECT_EQ(mdi.lblInsc()->text(), QStringLiteral("123456789"));
    EXPECT_EQ(mdi.lblMesAno()->text(), QStringLiteral("03/2012"));
    EXPECT_FALSE(mdi.Botao(QStringLiteral("cmdEntradas"))->isEnabled());
    EXPECT_TRUE(mdi.Botao(QStringLiteral("cmdApuracao"))->isEnabled());

    // DefineItem changes the model and the button together.
    mdi.DefineItem(Item::Demonst, true);
    EXPECT_TRUE(mdi.Botao(QStringLiteral("cmdEstoque"))->isEnabled());

    // Each step below changes the window through a different path and is compared with the model
    // again.
    Dispara(mdi, "mnuArqFecharJOV");
    EXPECT_FALSE(mdi.Estado().DeclaracaoAberta());
    ConfereComModelo(mdi);

    // The free functions of BasGeral reach the open window.
    BasGeral::DesabilitaMenusVerificacao();
    ConfereComModelo(mdi);
    EXPECT_FALSE(mdi.Menu(Item::MenuCadastro)->isEnabled());
    EXPECT_TRUE(mdi.Acao(QStringLiteral("mnuFerRestaurar"))->isEnabled());

    BasGeral::DesabilitaMenusRestaura();
    ConfereComModelo(mdi);
    EXPECT_FALSE(mdi.Menu(Item::MenuFerramentas)->isEnabled());
    EXPECT_TRUE(mdi.Botao(QStringLiteral("cmdAjuda"))->isEnabled());
    EXPECT_TRUE(mdi.Botao(QStringLiteral("cmdSair"))->isEnabled());
}

TEST_F(JanelaPrincipal, CommandsNeedingAllChildWindowsClosedAreRefusedWhileOneIsOpen) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    AbreDeclaracao(mdi);
    // A plain titled widget is enough to count as an open child window.
    auto* filha = new QWidget;
    filha->setWindowTitle(QStringLiteral("Entradas"));
    QMdiSubWindow* moldura = mdi.MostraFilha(filha);
    ASSERT_TRUE(mdi.ExisteFilhaAtiva());

    Dispara(mdi, "mnuArqFecharJOV");
    Dispara(mdi, "cmdInfoJOV");
    Dispara(mdi, "cmdVerificar");
    // Each of the three commands is refused with one message and does nothing else.
    ASSERT_EQ(mensagens.Requests().size(), 3u);
    EXPECT_EQ(
        mensagens.Texts(),
        QStringList({kTelasAbertas + QStringLiteral("antes de fechar a JOV de trabalho."),
                     kTelasAbertas + QStringLiteral("antes de abrir a tela com as Informações da "
                                                    "JOV (quadro 01)."),
                     kTelasAbertas + QStringLiteral("antes de Verificar Pendências.")}));
    for (const auto& r : mensagens.Requests()) {
        EXPECT_EQ(r.title, QStringLiteral("JOV"));
        EXPECT_EQ(r.icon, MsgIcon::Warning);
        EXPECT_EQ(r.buttons, MsgButtons::Ok);
    }
    // The refused close left the declaration and its toolbar as they were.
    EXPECT_TRUE(mdi.Estado().DeclaracaoAberta());
    EXPECT_TRUE(mdi.PctToolbarCadastro()->isVisibleTo(&mdi));

    // Showing the same window again only brings it forward.
    EXPECT_EQ(mdi.MostraFilha(filha), moldura);
    EXPECT_EQ(mdi.Area()->subWindowList().size(), 1);

    // A minimised child window is still open.
    moldura->showMinimized();
    EXPECT_TRUE(mdi.ExisteFilhaAtiva());
    moldura->showNormal();

    // The child window closes itself (its own button); its frame goes with it.
    QPointer<QMdiSubWindow> frame(moldura);
    filha->close();
    EXPECT_FALSE(mdi.ExisteFilhaAtiva());
    // QPointer clears when the frame is deleted; deletion happens later in the event loop, so the
    // test waits for it.
    jov::test::WaitUntil([&] { return frame.isNull(); });
    // Cleared so the empty check below covers only the commands after the child closed.
    mensagens.Clear();
    // Quadro 01 opens modally in its change mode.
    QString legenda;
    // Handles the next modal JOV_Cadastro: records its caption and closes it, so the trigger of
    // cmdInfoJOV returns.
    jov::test::AnswerNextModal<jov::JOV_Cadastro>([&](jov::JOV_Cadastro* w) {
        legenda = w->windowTitle();
        w->close();
    });
    Dispara(mdi, "cmdInfoJOV");
    EXPECT_EQ(legenda, QStringLiteral("Informações JOV"));
    Dispara(mdi, "cmdVerificar");
    // The toolbar's close button closes the declaration without messages, now that no child is
    // open.
    Dispara(mdi, "cmdFechar");
    EXPECT_TRUE(mensagens.Requests().empty());
    EXPECT_FALSE(mdi.Estado().DeclaracaoAberta());
    EXPECT_FALSE(mdi.PctToolbarCadastro()->isVisibleTo(&mdi));
    EXPECT_EQ(jov::Atual().InscricaoAtual, QStringLiteral("123456789"))
        << "closing keeps the working declaration";
}

TEST_F(JanelaPrincipal, ClosingTheWindowAsksAndEndsOnlyWithNoDeclarationOpen) {
    velmor::Velmor controle;
    // Starts the control file, which reads "A" until a normal end.
    BasSelfCheck::IniciarTabelaControle(controle);
    ASSERT_EQ(EstadoControle(), "A");
    JOV_mdi& mdi = JOV_mdi::Instance();
    // Counts Encerrado emissions across the three attempts.
    QSignalSpy encerrado(&mdi, &JOV_mdi::Encerrado);
    mdi.show();

    mensagens.Queue(MsgAnswer::No);
    // Answered No: close() returns false, and the one message is the question.
    EXPECT_FALSE(mdi.close());
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    const auto& pergunta = mensagens.Requests()[0];
    EXPECT_EQ(pergunta.text, QStringLiteral("Deseja finalizar a aplicação?"));
    EXPECT_EQ(pergunta.title, QStringLiteral("JOV"));
    EXPECT_EQ(pergunta.buttons, MsgButtons::YesNo);

    AbreDeclaracao(mdi);
    mensagens.Clear();
    mensagens.Queue(MsgAnswer::Yes);
    // Answered Yes with a declaration open: a warning follows, focus goes to cmdFechar, Encerrado
    // is not emitted and the control file stays "A".
    EXPECT_FALSE(mdi.close());
    EXPECT_EQ(mensagens.Texts(),
              QStringList({QStringLiteral("Deseja finalizar a aplicação?"),
                           QStringLiteral("Não é possível finalizar a aplicação. Existe uma JOV "
                                          "selecionada.")}));
    EXPECT_EQ(mensagens.Requests()[1].icon, MsgIcon::Warning);
    EXPECT_EQ(mdi.focusWidget(), mdi.Botao(QStringLiteral("cmdFechar")));
    EXPECT_EQ(encerrado.count(), 0);
    EXPECT_EQ(EstadoControle(), "A");

    Dispara(mdi, "mnuArqFecharJOV");
    mensagens.Clear();
    mensagens.Queue(MsgAnswer::Yes);
    // With the declaration closed, mnuArqSair asks the same question once, and Yes ends the
    // program: one Encerrado, the window hidden, the file "F".
    Dispara(mdi, "mnuArqSair");
    EXPECT_EQ(mensagens.Texts(), QStringList({QStringLiteral("Deseja finalizar a aplicação?")}));
    EXPECT_EQ(encerrado.count(), 1);
    EXPECT_FALSE(mdi.isVisible());
    EXPECT_EQ(EstadoControle(), "F");
}

TEST_F(JanelaPrincipal, TheExitButtonAsksItsOwnQuestionOnceAndLeavesTheFocus) {
    velmor::Velmor controle;
    BasSelfCheck::IniciarTabelaControle(controle);
    JOV_mdi& mdi = JOV_mdi::Instance();
    QSignalSpy encerrado(&mdi, &JOV_mdi::Encerrado);
    mdi.show();
    AbreDeclaracao(mdi);

    mensagens.Queue(MsgAnswer::Yes);
    Dispara(mdi, "cmdSair");
    // The button asks a different question from the one close asks. With a declaration open the
    // same warning follows, but focus is not moved to cmdFechar and the window stays visible.
    EXPECT_EQ(mensagens.Texts(),
              QStringList({QStringLiteral("A aplicação será finalizada. Confirma?"),
                           QStringLiteral("Não é possível finalizar a aplicação. Existe uma JOV "
                                          "selecionada.")}));
    EXPECT_NE(mdi.focusWidget(), mdi.Botao(QStringLiteral("cmdFechar")));
    EXPECT_TRUE(mdi.isVisible());

    Dispara(mdi, "mnuArqFecharJOV");
    mensagens.Clear();
    mensagens.Queue(MsgAnswer::No);
    // Answered No, the program keeps running and the file stays "A".
    Dispara(mdi, "cmdSair");
    EXPECT_TRUE(mdi.isVisible());
    EXPECT_EQ(EstadoControle(), "A");

    mensagens.Clear();
    mensagens.Queue(MsgAnswer::Yes);
    Dispara(mdi, "cmdSair");
    EXPECT_EQ(mensagens.Texts(),
              QStringList({QStringLiteral("A aplicação será finalizada. Confirma?")}));
    EXPECT_EQ(encerrado.count(), 1);
    EXPECT_FALSE(mdi.isVisible());
    EXPECT_EQ(EstadoControle(), "F");
}

TEST_F(JanelaPrincipal, HelpOpensAtTheContextNumberOfEachItem) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    // mnuAjuda and cmdAjuda open one page; the other items each open their own.
    const std::pair<const char*, const char*> casos[] = {{"mnuAjuda", "topico122.html"},
                                                         {"cmdAjuda", "topico122.html"},
                                                         {"mnuAjuConteudo", "topico1.html"},
                                                         {"mnuAjuErros", "topico146.html"}};
    for (const auto& [item, pagina] : casos) {
        Dispara(mdi, item);
        // The help window is found as a child of the main window and must show a non-empty page.
        auto* ajuda = mdi.findChild<jov::JanelaAjuda*>();
        ASSERT_NE(ajuda, nullptr);
        EXPECT_TRUE(ajuda->isVisible());
        EXPECT_EQ(ajuda->Navegador()->source().fileName(), QString::fromLatin1(pagina)) << item;
        EXPECT_FALSE(ajuda->Navegador()->toPlainText().isEmpty());
    }
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(JanelaPrincipal, HelpMissingFromTheProgramFolderIsReported) {
    // Without the help folder, opening a page gives one warning.
    ASSERT_TRUE(QDir(home.File(QStringLiteral("help"))).removeRecursively());
    JOV_mdi& mdi = JOV_mdi::Instance();
    Dispara(mdi, "mnuAjuErros");
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Warning);
}

TEST_F(JanelaPrincipal, CalculatorNotFoundGivesTheSystemsMessage) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    // Given only the temporary folder to look in.
    mdi.AbreCalculadora({home.Path()});
    EXPECT_EQ(mensagens.Texts(),
              QStringList({QStringLiteral("A Calculadora do Windows não foi encontrada.  Verifique "
                                          "se a instalação do sistema operacional foi "
                                          "corrompida!")}));
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Warning);
}

TEST_F(JanelaPrincipal, WindowMenuArrangesAndListsTheChildWindows) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    // A fixed size gives the tiling a known area.
    mdi.resize(1000, 700);
    mdi.show();
    auto* a = new QWidget;
    a->setWindowTitle(QStringLiteral("Entradas"));
    auto* b = new QWidget;
    b->setWindowTitle(QStringLiteral("Saídas"));
    QMdiSubWindow* ma = mdi.MostraFilha(a);
    QMdiSubWindow* mb = mdi.MostraFilha(b);

    // Closing a child from its frame unloads it too.
    auto* c = new QWidget;
    QPointer<QWidget> vigia(c);
    // Closing the frame must delete the widget too; vigia clears when it does.
    mdi.MostraFilha(c)->close();
    jov::test::WaitUntil([&] { return vigia.isNull(); });

    // With c gone, two windows tile side by side: both at the top, equal widths, b to the right of
    // a.
    Dispara(mdi, "mnuJanLado");
    EXPECT_EQ(ma->geometry().top(), 0);
    EXPECT_EQ(mb->geometry().top(), 0);
    EXPECT_EQ(ma->width(), mb->width());
    EXPECT_GE(mb->x(), ma->x() + ma->width());

    // A window wider than its share keeps the width its fields need, beside the other, and the
    // area scrolls to it.
    auto* campos = new QWidget;
    // Three quarters of the viewport, wider than a half share: with a 980-pixel viewport, 735
    // against 490.
    campos->setFixedWidth(mdi.Area()->viewport()->width() * 3 / 4);
    (new QVBoxLayout(a))->addWidget(campos);
    // Lets the new layout update a's size hint before tiling again.
    QApplication::processEvents();
    Dispara(mdi, "mnuJanLado");
    EXPECT_GE(ma->width(), a->minimumSizeHint().width());
    EXPECT_GE(mb->x(), ma->x() + ma->width());
    // The area needs horizontal scrolling once a keeps its width.
    jov::test::WaitUntil([&] { return mdi.Area()->horizontalScrollBar()->maximum() > 0; });

    // The list is built when the menu is about to show; its checkable entries are the open
    // windows, numbered in the order they were shown.
    emit mdi.Menu(Item::MenuJanela)->aboutToShow();
    QStringList listadas;
    for (QAction* acao : mdi.Menu(Item::MenuJanela)->actions())
        if (acao->isCheckable()) listadas << acao->text();
    EXPECT_EQ(listadas, QStringList({QStringLiteral("&1 Entradas"), QStringLiteral("&2 Saídas")}));
    EXPECT_EQ(mdi.Acao(QStringLiteral("mnuJanLado"))->shortcut(),
              QKeySequence(Qt::SHIFT | Qt::Key_F5));
}

// With no window manager nothing activates the main window after a menu or a dialog closes:
// the window takes the keyboard back itself, and a child window opens in its own field.
TEST_F(JanelaPrincipal, KeysTypedReachTheChildsFieldAfterMenusAndOpenings) {
    // Shown and active before any step, so the focus checks start from a known window.
    JOV_mdi& mdi = JOV_mdi::Instance();
    mdi.Mostra();
    jov::test::WaitUntilActive(&mdi);
    // A dialog closes and nothing activates another window.
    const auto semJanelaAtiva = [] {
        QWidget dialogo;
        dialogo.show();
        dialogo.activateWindow();
        jov::test::WaitUntilActive(&dialogo);
        dialogo.hide();
        jov::test::WaitUntil([] { return QApplication::activeWindow() == nullptr; });
    };
    // Returns whether the field ended with exactly the typed text.
    const auto digitado = [&mdi](QLineEdit* campo, const QString& texto) {
        // Through the window, as the system delivers keys, not to a chosen widget.
        for (const QChar c : texto) QTest::keyClick(mdi.windowHandle(), c.toLatin1());
        return campo->text() == texto;
    };

    // A window that chose its field while loading, and one that chose none (its first field
    // that takes the keyboard, past a disabled one).
    struct Caso {
        const char* nome;
        bool escolhe;
    };
    for (const Caso& c : {Caso{"chosen field", true}, Caso{"first field", false}}) {
        SCOPED_TRACE(c.nome);
        auto* janela = new QWidget;
        auto* desligado = new QLineEdit(janela);
        // Disabled, so it cannot take the keyboard, and the next field is the first one that can.
        desligado->setEnabled(false);
        auto* primeiro = new QLineEdit(janela);
        auto* escolhido = new QLineEdit(janela);
        auto* layout = new QVBoxLayout(janela);
        for (QWidget* w : {static_cast<QWidget*>(desligado), static_cast<QWidget*>(primeiro),
                           static_cast<QWidget*>(escolhido)})
            layout->addWidget(w);
        // Focus set while the window is still hidden is kept for when it becomes active.
        if (c.escolhe) escolhido->setFocus();
        QLineEdit* esperado = c.escolhe ? escolhido : primeiro;

        semJanelaAtiva();
        mdi.MostraFilha(janela);
        // Nothing else activates the main window here; it must do so itself after showing the
        // child.
        jov::test::WaitUntil([&] { return QApplication::activeWindow() == &mdi; });
        EXPECT_EQ(QApplication::focusWidget(), esperado);
        EXPECT_TRUE(digitado(esperado, QStringLiteral("12")));
        janela->close();
    }

    // A menu closes and leaves nothing active.
    auto* janela = new QWidget;
    auto* campo = new QLineEdit(janela);
    (new QVBoxLayout(janela))->addWidget(campo);
    mdi.MostraFilha(janela);
    QMenu* menu = mdi.Menu(Item::MenuArquivo);
    semJanelaAtiva();
    // The menu pops up while no window is active; hiding it must hand the keyboard back to the
    // main window and its child's field.
    menu->popup(QPoint(0, 0));
    jov::test::WaitUntilExposed(menu);
    menu->hide();
    jov::test::WaitUntil([&] { return QApplication::activeWindow() == &mdi; });
    EXPECT_EQ(QApplication::focusWidget(), campo);
    EXPECT_TRUE(digitado(campo, QStringLiteral("34")));

    // Another window of the program that is showing keeps the keyboard.
    QWidget outra;
    outra.show();
    semJanelaAtiva();
    menu->popup(QPoint(0, 0));
    jov::test::WaitUntilExposed(menu);
    menu->hide();
    // A fixed wait, since what is checked is that activation does not happen.
    QTest::qWait(50);
    EXPECT_NE(QApplication::activeWindow(), &mdi);
}

TEST_F(JanelaPrincipal, AboutWindowShowsTheSystemAndTheSixLines) {
    JOV_mdi::Instance();
    jov::JOV_Sobre& sobre = jov::JOV_Sobre::Instance();
    // One About window per program.
    EXPECT_EQ(&sobre, &jov::JOV_Sobre::Instance());
    EXPECT_EQ(sobre.windowTitle(), QStringLiteral("Sobre a JOV"));
    // The system label is the caption prefixed by "Sistema ", in bold.
    EXPECT_EQ(sobre.lblSistema()->text(),
              QStringLiteral("Sistema Declaração de Teste (JOV) 5.1.2W"));
    EXPECT_TRUE(sobre.lblSistema()->font().bold());
    QStringList linhas;
    for (QLabel* l : sobre.Linhas()) linhas << l->text();
    EXPECT_EQ(linhas, QStringList({"Governo", "Secretaria", "Desenvolvido por:", "Diretoria",
                                   QStringLiteral("Responsável:"), "Departamento"}));
    // No close button in the title bar; the window closes through cmdOk, which accepts.
    EXPECT_FALSE(sobre.windowFlags() & Qt::WindowCloseButtonHint);

    sobre.show();
    QTest::mouseClick(sobre.cmdOk(), Qt::LeftButton);
    EXPECT_FALSE(sobre.isVisible());
    EXPECT_EQ(sobre.result(), QDialog::Accepted);
}

TEST_F(JanelaPrincipal, PrintMenuShowsTheShippedDocumentsFromTheDocumentsFolder) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    // Each document shown must reset it to AppFolder::Doc().
    jov::Compartilhado().PastaDocumento = home.Path();  // a delivery log was shown last
    const std::pair<const char*, const char*> casos[] = {{"mnuDocPortaria", "Portaria"},
                                                         {"mnuDocInstrucao", "Instrucao"},
                                                         {"mnuDocInstrucaoJOV", "InstrucaoJOV"}};
    for (const auto& [item, documento] : casos) {
        Dispara(mdi, item);
        jov::JOV_Documento* visualizador = jov::JOV_Documento::Existente();
        ASSERT_NE(visualizador, nullptr) << item;
        EXPECT_TRUE(visualizador->isVisible());
        // Shown without blocking the main window.
        EXPECT_FALSE(visualizador->isModal());
        EXPECT_EQ(visualizador->NomeDocumento(), QString::fromLatin1(documento));
        EXPECT_FALSE(visualizador->Paginas().isEmpty()) << item;
        EXPECT_EQ(jov::Compartilhado().PastaDocumento, jov::AppFolder::Doc());
    }
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(JanelaPrincipal, SummaryRunsTheSummaryJobInTwentyFourSteps) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    AbreDeclaracao(mdi);
    qint16 passos = 0;
    QString legenda;
    // Replaces the RESUMO job for this test with one that records the runner's step count and
    // caption and reports success.
    jov::ScopedTarefaProgresso resumo(QStringLiteral("RESUMO"), [&] {
        passos = jov::JOV_Progresso::Instancia().PASSOS;
        legenda = jov::JOV_Progresso::Instancia().windowTitle();
        return true;
    });
    // A modal JOV_Documento, if the summary shows one, is closed at once.
    jov::test::AnswerNextModal<jov::JOV_Documento>([](jov::JOV_Documento* d) { d->close(); });
    Dispara(mdi, "cmdResumo");
    // The runner starts its job once it is on screen.
    jov::test::WaitUntil([&] { return passos != 0; });
    EXPECT_EQ(passos, 24);
    EXPECT_EQ(legenda, QStringLiteral("Preparando Arquivos p/ Resumo..."));
}

}  // namespace
