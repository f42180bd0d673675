/*
 * The restore window lists the archives found in a chosen folder and, on confirm, restores the
 * marked ones with its engine control, which a caller may supply. The list is filled only after a
 * folder is chosen, through PastaEscolhida, and Confirmar is enabled only when that list is not
 * empty. Success shows a restart notice, emits Restaurado and accepts; closing the window in any
 * way empties the list.
 */
#include "JOV_FerRestaura.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <stdexcept>

#include "BasBackup.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"

namespace jov {

JOV_FerRestaura::JOV_FerRestaura(QWidget* parent, CriaControle criaControle)
    : JanelaSelecaoBackup(QStringLiteral("Restaura Backup"),
                          QStringLiteral("Confirmar restauração"),
                          QStringLiteral("Selecione pasta com arquivo para restaurar"), parent) {
    // Nothing is listed until a folder is chosen.
    cmdConfirmar->setEnabled(false);
    try {
        // A factory that returns null is turned into an exception, so it lands in the same catch
        // as a factory or default creation that throws.
        VlmJov = criaControle ? criaControle() : velmor::CreateObject(velmor::kClassId);
        if (!VlmJov) throw std::runtime_error("no engine control");
    } catch (...) {
        // Without its control the window cannot restore anything: no folder can be chosen.
        cmd_Arquivo->setEnabled(false);
        // The restore's own wording, "de procedimento", differs from the backup's on purpose.
        MessageService::Show(
            {MessageService::kProgramTitle, MsgIcon::Warning,
             QStringLiteral(
                 "Erro Geral de Sistema! Contacte a ORVAN para orientação de procedimento!"),
             MsgButtons::Ok});
    }
}

JOV_FerRestaura::~JOV_FerRestaura() = default;

void JOV_FerRestaura::CarregaArquivos() {
    QStringList nomes;
    {
        CursorEspera espera;
        nomes = BasBackup::ListaArquivosBackup(lbl_Arquivo->text());
        MostraLista(BasBackup::ListaDoRestauro(nomes));
        cmdConfirmar->setEnabled(!nomes.isEmpty());
    }
    if (nomes.isEmpty())
        MessageService::Show({MessageService::kTitle, MsgIcon::Information,
                              QStringLiteral("Não existem arquivos para serem restaurados."),
                              MsgButtons::Ok});
}

void JOV_FerRestaura::Confirmar() {
    // Without a control the constructor has already disabled folder choice; this guard keeps
    // Confirmar from dereferencing a null control.
    if (!VlmJov) return;
    const bool total = ModoAtual() == BasBackup::Modo::Total;
    bool ok = false;
    {
        CursorEspera espera;
        ConfirmaEdicao();
        const BasBackup::Escolha escolha = BasBackup::EscolhaDoRestauro(Lista(), ModoAtual());
        // The label's text is the set's folder. BR_Restore shows its own detailed failure before
        // the general message below.
        ok = BasBackup::BR_Restore(*VlmJov, lbl_Arquivo->text(), escolha.responsaveis,
                                   escolha.inscricoes);
    }
    if (!ok) {
        MessageService::Show({MessageService::kTitle, MsgIcon::Critical,
                              total ? QStringLiteral("ERRO: RESTORE total mal sucedido.")
                                    : QStringLiteral("ERRO: RESTORE parcial mal sucedido."),
                              MsgButtons::Ok});
        return;
    }
    MessageService::Show({MessageService::kTitle, MsgIcon::Information,
                          QStringLiteral("Restore finalizado com sucesso. O sistema JOV precisa "
                                         "ser reiniciado para que as novas alterações tenham "
                                         "efeito."),
                          MsgButtons::Ok});
    // Restaurado is emitted before accept, so receivers act while this window is still open.
    emit Restaurado();
    accept();
}

void JOV_FerRestaura::done(int resultado) {
    // Runs for accept and reject alike, so no archive list is left over for the next time the
    // window is shown.
    MostraLista({});  // closing empties the list
    JanelaSelecaoBackup::done(resultado);
}

}  // namespace jov
