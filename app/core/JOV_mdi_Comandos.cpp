// The main window's commands. A command whose window is not part of the program yet does
// nothing; the refusals that guard it belong to the main window and are in place.

#include <QMdiSubWindow>

#include "AreaFilhas.h"
#include "Calculadora.h"
#include "JOV_Sobre.h"
#include "JOV_mdi.h"
#include "JanelaAjuda.h"
#include "MessageService.h"

namespace jov {

// Returns true after warning the user when a child window is open, so callers return at once on
// true.
bool JOV_mdi::RecusaComFilhaAberta(const QString& antesDe) {
    if (!ExisteFilhaAtiva()) return false;
    MessageService::Aviso(
        QStringLiteral("Existe uma ou mais telas abertas.  Favor fechá-las antes de ") + antesDe);
    return true;
}

void JOV_mdi::mnuArqNovaJOV_Click() {}

void JOV_mdi::mnuArqAbrirJOV_Click() {}

void JOV_mdi::mnuArqExcluir_Click() {}

void JOV_mdi::mnuArqFecharJOV_Click() {
    // The refusal comes first, so nothing is closed while a child window might still use the
    // declaration.
    if (RecusaComFilhaAberta(QStringLiteral("fechar a JOV de trabalho."))) return;
    // The working declaration stays as it is: whether one is open is told by the menus.
    estado_.FechaDeclaracao();
    // The menus are refreshed after the close so that they show that no declaration is open.
    AtualizaMenus();
}

void JOV_mdi::cmdSair_Click() {
    // The window closes only when Finaliza reports a confirmation.
    if (Finaliza(QStringLiteral("A aplicação será finalizada. Confirma?"), false)) close();
}

void JOV_mdi::mnuCadInfoJOV_Click() {
    if (RecusaComFilhaAberta(QStringLiteral("abrir a tela com as Informações da JOV (quadro 01).")))
        return;
}

void JOV_mdi::mnuCadVerificar_Click() {
    if (RecusaComFilhaAberta(QStringLiteral("Verificar Pendências."))) return;
}

void JOV_mdi::mnuCadGerarDisco_Click() {}

void JOV_mdi::mnuDocResumo_Click() {}

void JOV_mdi::mnuDocPortaria_Click() {}

void JOV_mdi::mnuDocInstrucao_Click() {}

void JOV_mdi::mnuDocInstrucaoJOV_Click() {}

void JOV_mdi::mnuFerCalculadora_Click() {
    AbreCalculadora(PastasCalculadora());
}

// The user is warned only when IniciaCalculadora reports that it could not start the calculator.
void JOV_mdi::AbreCalculadora(const QStringList& pastas) {
    if (!IniciaCalculadora(pastas))
        MessageService::Aviso(
            QStringLiteral("A Calculadora do Windows não foi encontrada.  Verifique se a "
                           "instalação do sistema operacional foi corrompida!"));
}

void JOV_mdi::mnuJanLado_Click() {
    area_->LadoALado();
}

void JOV_mdi::mnuJanCascata_Click() {
    area_->cascadeSubWindows();
}

void JOV_mdi::mnuJanIcones_Click() {
    area_->OrganizaIcones();
}

void JOV_mdi::AbreAjuda(int contexto) {
    // Brings the main window forward before the help is shown.
    activateWindow();
    // The help window is created on first use and reused after that; as a child of the main
    // window, Qt deletes it together with the main window.
    if (!ajuda_) ajuda_ = new JanelaAjuda(this);
    // The warning appears only when Abre reports that the help could not be opened for this
    // context.
    if (!ajuda_->Abre(arquivoAjuda_, contexto))
        MessageService::Aviso(
            QStringLiteral("A ajuda do sistema JOV não foi encontrada na pasta do programa."));
}

void JOV_mdi::mnuAjuda_Click() {
    AbreAjuda(kContextoAjuda);
}

void JOV_mdi::mnuAjuConteudo_Click() {
    AbreAjuda(kContextoConteudo);
}

void JOV_mdi::mnuAjuErros_Click() {
    AbreAjuda(kContextoErros);
}

void JOV_mdi::mnuAjuSobre_Click() {
    // The About dialog is one shared instance, shown modally, so the main window waits until it is
    // closed.
    JOV_Sobre::Instance().exec();
}

}  // namespace jov
