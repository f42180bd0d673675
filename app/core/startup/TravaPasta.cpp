#include "TravaPasta.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <utility>

#include "core/platform/AppFolder.h"
#include "core/platform/FalhaArquivo.h"
#include "core/platform/MessageService.h"

namespace jov {

QString TravaPasta::PastaInexistente(const QString& pasta) {
    return QStringLiteral("A pasta %1 não existe.").arg(QDir::toNativeSeparators(pasta));
}

TravaPasta::~TravaPasta() {
    Solta();
}

TravaPasta::TravaPasta(TravaPasta&& outra) noexcept
    : fd_(std::exchange(outra.fd_, -1)), erro_(outra.erro_) {}

TravaPasta& TravaPasta::operator=(TravaPasta&& outra) noexcept {
    if (this != &outra) {
        Solta();
        fd_ = std::exchange(outra.fd_, -1);
        erro_ = outra.erro_;
    }
    return *this;
}

void TravaPasta::Solta() {
    if (fd_ >= 0) ::close(fd_);  // closing the file drops the lock
    fd_ = -1;
}

TravaPasta::Resultado TravaPasta::Toma(const QString& pasta) {
    Solta();
    erro_ = 0;
    // Not inherited by the programs the program starts (the calculator): the lock must end
    // with this process.
    const int fd = ::open(QFile::encodeName(pasta + QLatin1Char('/') + kNomeArquivo).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        erro_ = errno;
        return Resultado::Falhou;
    }
    // flock belongs to the open file, so even a second holder in this same process is refused.
    int r;
    do r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        const int erro = errno;
        ::close(fd);
        if (erro == EWOULDBLOCK) return Resultado::EmUso;
        erro_ = erro;
        return Resultado::Falhou;
    }
    fd_ = fd;
    return Resultado::Tomada;
}

bool TomaPastaAplicacao(TravaPasta& trava) {
    const QString pasta = AppFolder::Root();
    // A JOV_HOME that names no folder: the folder is what the user must set right, not the lock
    // file the program would have made in it.
    if (!QFileInfo(pasta).isDir()) {
        MessageService::Erro(TravaPasta::PastaInexistente(pasta), MessageService::kProgramTitle);
        return false;
    }
    switch (trava.Toma(pasta)) {
        case TravaPasta::Resultado::Tomada:
            return true;
        case TravaPasta::Resultado::EmUso:
            MessageService::Erro(TravaPasta::kEmUso, MessageService::kProgramTitle);
            return false;
        case TravaPasta::Resultado::Falhou:
            MessageService::Erro(
                FalhaArquivo(pasta + QLatin1Char('/') + TravaPasta::kNomeArquivo, trava.Erro())
                    .Texto(),
                MessageService::kProgramTitle);
            return false;
    }
    return false;
}

}  // namespace jov
