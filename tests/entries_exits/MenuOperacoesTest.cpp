// "&Entradas" and "&Saídas" of the main window show the two windows as child windows.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "DeclaracaoTeste.h"
#include "core/platform/Settings.h"
#include "entries_exits/JOV_Entradas.h"
#include "entries_exits/JOV_Saidas.h"
#include "shell/AreaFilhas.h"
#include "shell/JOV_mdi.h"
#include "support/CliqueEDigita.h"
#include "support/WaitUntil.h"

namespace jov::test {
namespace {

class MenuOperacoes : public DeclaracaoTeste {
  protected:
    // Every test here drives the instance returned by JOV_mdi::Instance(), so Descarta runs after
    // each one and nothing a test opened is left for the next.
    void TearDown() override { JOV_mdi::Descarta(); }
    // The main window shown, with the menus of an open declaration.
    static JOV_mdi& Principal() {
        JOV_mdi& mdi = JOV_mdi::Instance();
        mdi.AtivaDeclaracao();
        mdi.HabilitaMenusJOV(true);
        mdi.Mostra();
        return mdi;
    }
    // Held as a member, so the declaration title is set for the whole test, from construction of
    // the fixture to its destruction.
    ScopedSettings settings{{{Settings::kTituloDeclaracao, QStringLiteral("Declaração")}}};
};

TEST_F(MenuOperacoes, EachCommandShowsItsWindowOnceAsAChildWindow) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    mdi.AtivaDeclaracao();
    mdi.HabilitaMenusJOV(true);
    // Three triggers but two commands: Entradas is asked for twice, through the menu item and
    // through the button, and must still give one window.
    for (const char* nome : {"mnuCadEntradas", "cmdSaidas", "cmdEntradas"}) {
        QAction* acao = mdi.Acao(QString::fromLatin1(nome));
        ASSERT_NE(acao, nullptr) << nome;
        ASSERT_TRUE(acao->isEnabled()) << nome;
        acao->trigger();
    }
    const QList<QMdiSubWindow*> filhas = mdi.Area()->subWindowList();
    ASSERT_EQ(filhas.size(), 2);
    EXPECT_NE(qobject_cast<JOV_Entradas*>(filhas[0]->widget()), nullptr);
    EXPECT_NE(qobject_cast<JOV_Saidas*>(filhas[1]->widget()), nullptr);
    // The second Entradas request finds the window already open and makes it active again rather
    // than opening another, so the one created first is active and Saídas is not.
    EXPECT_EQ(mdi.Area()->activeSubWindow(), filhas[0]);
    EXPECT_EQ(filhas[0]->pos(), QPoint(0, 0));
    EXPECT_TRUE(mdi.ExisteFilhaAtiva());
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();

    // Closing through its own button closes the frame too.
    auto* entradas = static_cast<JanelaOperacoes*>(filhas[0]->widget());
    entradas->cmdFechar()->click();
    // Flushes pending deferred deletions so the closed frame has left subWindowList before the
    // count drops from 2 to 1.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mdi.Area()->subWindowList().size(), 1);
}

// Alt+F in either window presses its "&Fechar", not the main window's "&Ferramentas"; with no
// child window that takes it, the menu opens as before.
TEST_F(MenuOperacoes, AChildWindowsOwnMnemonicWinsOverTheMenuBar) {
    JOV_mdi& mdi = Principal();
    // Waits for activation so focus and the Alt+F key clicks below land in this window.
    WaitUntilActive(&mdi);
    // Saídas is opened before Entradas, so Entradas is active first; once it closes, Saídas
    // becomes the active child for the second pass.
    for (const char* nome : {"cmdSaidas", "cmdEntradas"})
        mdi.Acao(QString::fromLatin1(nome))->trigger();
    for (const char* janela : {"JOV_Entradas", "JOV_Saidas"}) {
        SCOPED_TRACE(janela);
        ASSERT_NE(mdi.Area()->activeSubWindow(), nullptr);
        QWidget* filha = mdi.Area()->activeSubWindow()->widget();
        ASSERT_EQ(filha->objectName(), QString::fromLatin1(janela));
        // Alt+F is sent to the focus widget, so focus must sit inside the child for the child's
        // mnemonic to be the one tested.
        ASSERT_TRUE(filha->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // Each pass closes one window: after Entradas one child is left, after Saídas none.
        EXPECT_EQ(mdi.Area()->subWindowList().size(),
                  janela == std::string("JOV_Entradas") ? 1 : 0);
    }
    // With no child left, the same key falls through to the menu bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Ferramentas"));
    // Closes the popup so no open menu remains during teardown.
    menu->close();
}

// A value typed and dropped with Escape leaves nothing pending: Alt+F then closes the window,
// as Fechar does, instead of opening the main window's menu.
TEST_F(MenuOperacoes, AfterEscapeAltFClosesTheWindow) {
    JOV_mdi& mdi = Principal();
    WaitUntilActive(&mdi);
    mdi.Acao(QStringLiteral("cmdEntradas"))->trigger();
    ASSERT_NE(mdi.Area()->activeSubWindow(), nullptr);
    auto* entradas = static_cast<JanelaOperacoes*>(mdi.Area()->activeSubWindow()->widget());
    entradas->cmbLocal()->setCurrentIndex(entradas->cmbLocal()->findText("do Estado (Zanti)"));
    // Typing into row 0, column 2 opens an edit with the pending value "5", which Escape then
    // drops.
    ClicaEDigita(entradas->gradeOperacoes(), 0, 2, "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(mdi.Area()->subWindowList().isEmpty());
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
}

TEST_F(MenuOperacoes, AWindowWhoseTablesCannotBeOpenedIsReportedAndNotShown) {
    // Without the table file, the Saídas window cannot open its tables.
    ASSERT_TRUE(QFile::remove(Caminho("jov_saida_dig")));
    JOV_mdi& mdi = JOV_mdi::Instance();
    mdi.AtivaDeclaracao();
    mdi.HabilitaMenusJOV(true);
    mdi.Acao(QStringLiteral("cmdSaidas"))->trigger();
    EXPECT_TRUE(mdi.Area()->subWindowList().isEmpty());
    // Exactly one message: the failure is reported once and as critical, and no window is left
    // behind.
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(mensagens.Texts()[0].startsWith(
        QStringLiteral("Não foi possível abrir as tabelas da declaração: ")))
        << mensagens.Texts()[0].toStdString();
}

}  // namespace
}  // namespace jov::test
