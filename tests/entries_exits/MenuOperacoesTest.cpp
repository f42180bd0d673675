// "&Entradas" and "&Saídas" of the main window show the two windows as child windows.

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "DeclaracaoTeste.h"
#include "core/platform/Settings.h"
#include "entries_exits/JOV_Entradas.h"
#include "entries_exits/JOV_Saidas.h"
#include "shell/AreaFilhas.h"
#include "shell/JOV_mdi.h"

namespace jov::test {
namespace {

class MenuOperacoes : public DeclaracaoTeste {
  protected:
    void TearDown() override { JOV_mdi::Descarta(); }
    ScopedSettings settings{{{Settings::kTituloDeclaracao, QStringLiteral("Declaração")}}};
};

TEST_F(MenuOperacoes, EachCommandShowsItsWindowOnceAsAChildWindow) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    mdi.AtivaDeclaracao();
    mdi.HabilitaMenusJOV(true);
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
    EXPECT_EQ(mdi.Area()->activeSubWindow(), filhas[0]);
    EXPECT_EQ(filhas[0]->pos(), QPoint(0, 0));
    EXPECT_TRUE(mdi.ExisteFilhaAtiva());
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();

    // Closing through its own button closes the frame too.
    auto* entradas = static_cast<JanelaOperacoes*>(filhas[0]->widget());
    entradas->cmdFechar()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mdi.Area()->subWindowList().size(), 1);
}

TEST_F(MenuOperacoes, AWindowWhoseTablesCannotBeOpenedIsReportedAndNotShown) {
    ASSERT_TRUE(QFile::remove(Caminho("jov_saida_dig")));
    JOV_mdi& mdi = JOV_mdi::Instance();
    mdi.AtivaDeclaracao();
    mdi.HabilitaMenusJOV(true);
    mdi.Acao(QStringLiteral("cmdSaidas"))->trigger();
    EXPECT_TRUE(mdi.Area()->subWindowList().isEmpty());
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(mensagens.Texts()[0].startsWith(
        QStringLiteral("Não foi possível abrir as tabelas da declaração: ")))
        << mensagens.Texts()[0].toStdString();
}

}  // namespace
}  // namespace jov::test
