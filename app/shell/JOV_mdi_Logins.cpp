// The main window's login commands: each sets AcaoLogin and shows its login window modally.

#include "AreaFilhas.h"
#include "JOV_mdi.h"
#include "core/logins/JOV_cadastra_login_contador.h"
#include "core/logins/JOV_cadastra_login_habilitado.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {
namespace {

// AcaoLogin is set before the window is built, so it already holds the requested action while the
// window runs; exec() blocks until the window closes.
template <class Janela>
void MostraLogin(JOV_mdi& mdi, const QString& acao) {
    Compartilhado().AcaoLogin = acao;
    Janela janela(mdi.Area());
    // The window lives on this stack frame, so this connection ends when the window is destroyed
    // on return.
    QObject::connect(&janela, &login::JanelaLogin::AjudaPedida, &mdi, &JOV_mdi::AbreAjuda);
    janela.exec();
}

}  // namespace

// Inscription commands use the habilitado window and contador commands the contador window; each
// passes either kCadastrar or kExcluir.
void JOV_mdi::mnuFerSenhasCadIns_Click() {
    MostraLogin<JOV_cadastra_login_habilitado>(*this, login::JanelaLogin::kCadastrar);
}

void JOV_mdi::mnuFerSenhasExcIns_Click() {
    MostraLogin<JOV_cadastra_login_habilitado>(*this, login::JanelaLogin::kExcluir);
}

void JOV_mdi::mnuFerSenhasCadCont_Click() {
    MostraLogin<JOV_cadastra_login_contador>(*this, login::JanelaLogin::kCadastrar);
}

void JOV_mdi::mnuFerSenhasExcCont_Click() {
    MostraLogin<JOV_cadastra_login_contador>(*this, login::JanelaLogin::kExcluir);
}

}  // namespace jov
