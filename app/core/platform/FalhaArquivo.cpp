/*
 * Builds the user's message for a failed file or folder access from an errno, and turns the
 * engine's own system-call errors into that same exception type. TextoDe composes the sentence
 * from the verb, the noun for file or folder, the bare file name and MotivoDoErro's reason. The
 * constructor stores it both as the std::runtime_error text and as a QString. Numero goes the
 * other way, asking the engine's thrower for the number it gives the same errno.
 */
#include "FalhaArquivo.h"

#include <QFileInfo>
#include <cerrno>

#include "VelmorError.h"

namespace jov {
namespace {

// Example: name "dados.dat", ENOSPC, Gravacao, not a folder gives "Não foi possível gravar o
// arquivo dados.dat: disco cheio."; with erro 0 the reason and its colon are dropped, giving "Não
// foi possível gravar o arquivo dados.dat.".
QString TextoDe(const QString& nome, int erro, FalhaArquivo::Operacao operacao, bool pasta) {
    const QString verbo = operacao == FalhaArquivo::Operacao::Gravacao ? QStringLiteral("gravar")
                                                                       : QStringLiteral("ler");
    const QString motivo = MotivoDoErro(erro);
    return QStringLiteral("Não foi possível %1 %2 %3")
               .arg(verbo, pasta ? QStringLiteral("a pasta") : QStringLiteral("o arquivo"), nome) +
           (motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo) + QLatin1Char('.');
}

}  // namespace

FalhaArquivo::FalhaArquivo(const QString& caminho, int erro, Operacao operacao)
    : FalhaArquivo(caminho, erro, operacao, false) {}

// The base class is built before the members, so the message is composed once for what(), as
// UTF-8, and again for texto_.
FalhaArquivo::FalhaArquivo(const QString& caminho, int erro, Operacao operacao, bool pasta)
    : std::runtime_error(
          TextoDe(QFileInfo(caminho).fileName(), erro, operacao, pasta).toStdString()),
      caminho_(caminho),
      erro_(erro),
      operacao_(operacao),
      pasta_(pasta),
      texto_(TextoDe(QFileInfo(caminho).fileName(), erro, operacao, pasta)) {}

// A folder failure is always reported as a write, whatever call failed.
FalhaArquivo FalhaArquivo::DaPasta(const QString& pasta, int erro) {
    return FalhaArquivo(pasta, erro, Operacao::Gravacao, true);
}

QString FalhaArquivo::Nome() const {
    return QFileInfo(caminho_).fileName();
}

QString FalhaArquivo::TextoNomeando(const QString& nome) const {
    return TextoDe(nome, erro_, operacao_, pasta_);
}

int FalhaArquivo::Numero() const {
    // The engine numbers the same system failures; one mapping serves both.
    try {
        // ThrowSystemError is used only for the number it puts on the VelmorError it throws for
        // this errno.
        velmor::ThrowSystemError(erro_);
    } catch (const velmor::VelmorError& e) {
        return e.Number;
    }
}

QString MotivoDoErro(int erro) {
    switch (erro) {
        case 0:
            return {};
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("disco cheio");
        case EFBIG:
            return QStringLiteral("arquivo grande demais para o disco");
        case EACCES:
        case EPERM:
            return QStringLiteral("acesso negado");
        case EROFS:
            return QStringLiteral("disco protegido contra gravação");
        case ENOENT:
            return QStringLiteral("arquivo ou pasta não encontrado");
        case ENOTDIR:
            return QStringLiteral("pasta não encontrada");
        case EISDIR:
            return QStringLiteral("o nome é de uma pasta");
        case EIO:
            return QStringLiteral("erro de leitura ou gravação no disco");
        case ENAMETOOLONG:
            return QStringLiteral("nome longo demais");
        case ENOMEM:
            return QStringLiteral("memória insuficiente");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("arquivos abertos demais");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("arquivo em uso");
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM:
            return QStringLiteral("disco não encontrado");
        default:
            // Any errno not listed above gives "erro do sistema n" with its number as n.
            return QStringLiteral("erro do sistema %1").arg(erro);
    }
}

void FalhaDoMotor(const QString& caminho, const velmor::VelmorError& erro) {
    // The engine's numbers of the failed system calls, back to an errno of the same kind.
    switch (erro.Number) {
        case velmor::err::DiskFull:
            throw FalhaArquivo(caminho, ENOSPC);
        case velmor::err::PermissionDenied:
            throw FalhaArquivo(caminho, EACCES);
        case velmor::err::DeviceIo:
            throw FalhaArquivo(caminho, EIO);
        case velmor::err::FileNotFound:
            throw FalhaArquivo(caminho, ENOENT);
        case velmor::err::PathNotFound:
            throw FalhaArquivo(caminho, ENOTDIR);
        // PathFileAccess has no matching errno: 0 gives a message with no reason.
        case velmor::err::PathFileAccess:
            throw FalhaArquivo(caminho, 0);
        // Any other engine error is thrown again as it came in.
        default:
            throw erro;
    }
}

}  // namespace jov
