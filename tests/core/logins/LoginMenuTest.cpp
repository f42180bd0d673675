/*
 * Checks that each of the four Tools menu items opens its login window with the right title and
 * shared AcaoLogin. Aciona sets up a handler for the next modal window of the given type before
 * triggering the action, records the window's title and the action joined by "|", then closes it
 * with its close button. SetUp copies a fresh install tree, and TearDown discards the main window
 * and clears global state so every test starts anew.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "LoginTeste.h"
#include "core/logins/JOV_cadastra_login_contador.h"
#include "core/logins/JOV_cadastra_login_habilitado.h"
#include "shell/JOV_mdi.h"
#include "support/ModalAnswer.h"

using jov::JOV_mdi;
using jov::login::JanelaLogin;

namespace {

class MenuLogin : public ::testing::Test {
  protected:
    void SetUp() override {
        jov::LimpaEstadoGlobal();
        ASSERT_TRUE(home.CopyInstallTree());
    }
    void TearDown() override {
        JOV_mdi::Descarta();
        jov::LimpaEstadoGlobal();
    }

    // Triggers a menu item and reports the modal window it showed: its caption and AcaoLogin.
    template <class Janela>
    QString Aciona(const char* item) {
        QString legenda;
        jov::test::AnswerNextModal<Janela>([&legenda](Janela* janela) {
            legenda = janela->windowTitle() + u'|' + jov::Compartilhado().AcaoLogin;
            janela->cmdFechar()->click();
        });
        QAction* acao = JOV_mdi::Instance().Acao(QString::fromLatin1(item));
        EXPECT_NE(acao, nullptr);
        // When the item is missing the failure is recorded and an empty caption is returned, so
        // the comparison fails too.
        if (acao) acao->trigger();
        return legenda;
    }

    jov::test::TempAppHome home;
    jov::ScopedMessageRecorder mensagens;
};

TEST_F(MenuLogin, OsQuatroItensDeFerramentasMostramSuasJanelas) {
    EXPECT_EQ(Aciona<jov::JOV_cadastra_login_habilitado>("mnuFerSenhasCadIns"),
              u"Cadastramento de Login/Senha Inscrição Estadual|CadastrarLogin"_qs);
    EXPECT_EQ(Aciona<jov::JOV_cadastra_login_habilitado>("mnuFerSenhasExcIns"),
              u"Exclusão de Login/Senha Inscrição Estadual|ExcluirLogin"_qs);
    EXPECT_EQ(Aciona<jov::JOV_cadastra_login_contador>("mnuFerSenhasCadCont"),
              u"Cadastramento de Login/Senha do Contador|CadastrarLogin"_qs);
    EXPECT_EQ(Aciona<jov::JOV_cadastra_login_contador>("mnuFerSenhasExcCont"),
              u"Exclusão de Login/Senha do Contador|ExcluirLogin"_qs);
    EXPECT_TRUE(mensagens.Requests().empty());
}

}  // namespace
