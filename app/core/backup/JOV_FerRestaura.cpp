#include "JOV_FerRestaura.h"

#include <QLabel>
#include <QToolButton>

#include "../CursorEspera.h"
#include "../MessageService.h"
#include "BasBackup.h"

namespace jov {

JOV_FerRestaura::JOV_FerRestaura(QWidget* parent)
    : JanelaSelecaoBackup(QStringLiteral("Restaura Backup"),
                          QStringLiteral("Confirmar restauração"),
                          QStringLiteral("Selecione pasta com arquivo para restaurar"), parent),
      VlmJov(velmor::CreateObject(velmor::kClassId)) {
    // Nothing is listed until a folder is chosen.
    cmdConfirmar->setEnabled(false);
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
    const bool total = ModoAtual() == BasBackup::Modo::Total;
    bool ok = false;
    {
        CursorEspera espera;
        ConfirmaEdicao();
        const BasBackup::Escolha escolha = BasBackup::EscolhaDoRestauro(Lista(), ModoAtual());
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
    emit Restaurado();
    accept();
}

void JOV_FerRestaura::done(int resultado) {
    MostraLista({});  // closing empties the list
    JanelaSelecaoBackup::done(resultado);
}

}  // namespace jov
