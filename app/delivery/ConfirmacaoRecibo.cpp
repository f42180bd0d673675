#include "ConfirmacaoRecibo.h"

#include <QFileInfo>
#include <exception>

#include "DocumentoRecibo.h"
#include "RespostaRec.h"
#include "ValidaArquivoEnv.h"
#include "core/platform/FalhaArquivo.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"

namespace jov::entrega {

bool ConfirmaRecibo(const QString& arquivoRec) {
    try {
        const std::optional<RespostaRec> rec = ValidaArquivoRec(arquivoRec, ConstantesRec::Le());
        if (!rec) return false;
        const std::optional<ConteudoEnv> conteudo =
            ValidaArquivoEnv(QFileInfo(arquivoRec).absolutePath(), *rec);
        if (!conteudo) return false;
        GravaRecibo(GeraRecibo(*conteudo, *rec, Settings::TituloDeclaracao()));
        return true;
    } catch (const FalhaArquivo& e) {
        // A receipt that could not be written: which file and why come after the message.
        MessageService::Erro(kReciboErroDesconhecido + QLatin1Char('\n') + e.Texto());
        return false;
    } catch (const std::exception&) {
        // The cause stays out of the message: the user is sent to the authority's contact.
        MessageService::Erro(kReciboErroDesconhecido);
        return false;
    }
}

}  // namespace jov::entrega
