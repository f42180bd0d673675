// The tools menu item and its toolbar button both open the analyser window, modally, and it
// closes with its own exit button.

#include <QAction>
#include <QToolButton>

#include "AnalisadorTeste.h"
#include "analyser/JOV_Analisador.h"
#include "shell/JOV_mdi.h"
#include "support/ModalAnswer.h"

namespace jov::test {
namespace {

class MenuAnalisador : public AnalisadorTeste {
  protected:
    void TearDown() override { JOV_mdi::Descarta(); }

    static Settings::Values ComTitulo() {
        Settings::Values v = Valores();
        v[Settings::kTituloDeclaracao] = QStringLiteral("Declaração");
        return v;
    }

    // Runs a command and reports the caption of the analyser window it showed ("" if none).
    QString Abre(const std::function<void()>& comando) {
        QString legenda;
        AnswerNextModal<JOV_Analisador>([&legenda](JOV_Analisador* janela) {
            legenda = janela->windowTitle();
            janela->cmdCancelar->click();
        });
        comando();
        return legenda;
    }

    // The main window's caption is read from the settings.
    ScopedSettings comTitulo{ComTitulo()};
};

TEST_F(MenuAnalisador, MenuItemAndToolbarButtonOpenTheAnalyser) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    QAction* menu = mdi.Acao(QStringLiteral("mnuFerAnalisador"));
    QToolButton* botao = mdi.Botao(QStringLiteral("cmdAnalisador"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(menu->isEnabled());
    ASSERT_TRUE(botao->isEnabled());
    EXPECT_EQ(Abre([menu] { menu->trigger(); }), QStringLiteral("Analisador"));
    EXPECT_EQ(Abre([botao] { botao->click(); }), QStringLiteral("Analisador"));
    // Closed without a run: nothing analysed, nothing said.
    EXPECT_FALSE(QFile::exists(LogPath()));
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
}

}  // namespace
}  // namespace jov::test
