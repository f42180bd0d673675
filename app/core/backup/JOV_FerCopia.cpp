/*
 * The backup window fills its selection list from the register's registrations when it is built.
 * On confirm it creates a timestamped set folder under the chosen destination, turns the marked
 * rows and the mode into a choice, and writes the set. A wait cursor covers the work, and the
 * outcome is shown only after that scope closes. Success closes the window with accept, while
 * failure leaves it open for another try.
 */
#include "JOV_FerCopia.h"

#include <QLabel>
#include <QToolButton>

#include "BasBackup.h"
#include "ConjuntoBackup.h"
#include "MensagensBackup.h"
#include "TesteGravacao.h"
#include "core/platform/Clock.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"

namespace jov {

JOV_FerCopia::JOV_FerCopia(QWidget* parent)
    : JanelaSelecaoBackup(QStringLiteral("Fazer Cópia de Segurança"),
                          QStringLiteral("Confirmar backup"),
                          QStringLiteral("Selecione pasta destino para declaração"), parent),
      VlMJOV(velmor::CreateObject(velmor::kClassId)) {
    // A failure while reading the register, like an empty list, leaves Confirmar disabled, so no
    // backup can start from this window.
    try {
        CarregaInscricoes();
        if (Lista().empty()) {
            cmdConfirmar->setEnabled(false);
            MessageService::Show({MessageService::kTitle, MsgIcon::Information,
                                  QStringLiteral("Não existem arquivos para serem copiados."),
                                  MsgButtons::Ok});
        }
    } catch (...) {
        cmdConfirmar->setEnabled(false);
        MessageService::Show(
            {MessageService::kProgramTitle, MsgIcon::Warning,
             QStringLiteral(
                 "Erro Geral de Sistema! Contacte a ORVAN para orientação e procedimento!"),
             MsgButtons::Ok});
    }
}

JOV_FerCopia::~JOV_FerCopia() = default;

void JOV_FerCopia::CarregaInscricoes() {
    const BasBackup::InscricoesRegistro registro = BasBackup::InscricoesDoRegistro(*VlMJOV);
    MostraLista(BasBackup::ListaDoBackup(registro.vazio, registro.inscricoes));
}

void JOV_FerCopia::Confirmar() {
    const bool total = ModoAtual() == BasBackup::Modo::Total;
    const QString falha = total ? QStringLiteral("ERRO: Backup total mal sucedido.")
                                : QStringLiteral("ERRO: Backup parcial mal sucedido.");
    const auto mostra = [](const QString& texto) {
        MessageService::Show({MessageService::kProgramTitle, MsgIcon::None, texto, MsgButtons::Ok});
    };
    bool ok = false;
    {
        CursorEspera espera;
        // The time is read once, so the folder created below and the folder BR_Backup writes into
        // are the same path.
        const QString pasta = BasBackup::PastaConjunto(lbl_Arquivo->text(), Clock::Now());
        // A destination that cannot take the set's folder: the backup does not start.
        const BasBackup::Gravacao criada = lbl_Arquivo->text().trimmed().isEmpty()
                                               ? BasBackup::Gravacao::Invalido
                                               : BasBackup::CriaPastaConjunto(pasta);
        if (criada != BasBackup::Gravacao::Ok) {
            BasBackup::MostraFalha(BasBackup::MensagemGravacao(criada), BasBackup::kTituloBackup);
        } else {
            // Pending grid edits are committed before the choice is built, so a mark still being
            // edited counts.
            ConfirmaEdicao();
            const BasBackup::Escolha escolha = BasBackup::EscolhaDoBackup(Lista(), ModoAtual());
            ok = BasBackup::BR_Backup(pasta, escolha.responsaveis, escolha.inscricoes);
        }
    }
    // A failure here follows whatever specific message MostraFalha or BR_Backup already showed;
    // this one only names the mode that failed.
    if (ok) {
        mostra(QStringLiteral("Backup concluido com sucesso!"));
        accept();
    } else {
        mostra(falha);
    }
}

}  // namespace jov
