/*
 * Tests whether a folder can be written, with POSIX calls, and sorts a failure by its errno into a
 * Gravacao kind that MensagemGravacao turns into BR02, BR03 or BR09.
 */
#include "TesteGravacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "MensagensBackup.h"

namespace BasBackup {

Gravacao ClassificaFalha(int numeroErro) {
    switch (numeroErro) {
        case EACCES:
        case EPERM:
        case EROFS:
            return Gravacao::Protegido;
        case ENOMEDIUM:
        case ENXIO:
        case ENODEV:
        case EIO:
            return Gravacao::SemDisco;
        default:
            return Gravacao::Invalido;
    }
}

Gravacao TesteGravacao(const QString& pasta) {
    if (pasta.isEmpty()) return Gravacao::Invalido;
    // mkstemp replaces the six X's with characters that make a new file name, so no file already
    // there is touched.
    QByteArray modelo = QFile::encodeName(QDir(pasta).filePath(QStringLiteral("TEMPXXXXXX")));
    const int fd = ::mkstemp(modelo.data());
    // errno is read straight after the failing call, before anything else can change it.
    if (fd < 0) return ClassificaFalha(errno);
    ::close(fd);
    ::unlink(modelo.constData());
    return Gravacao::Ok;
}

Gravacao CriaPastaConjunto(const QString& pasta) {
    if (QFileInfo(pasta).isDir()) return Gravacao::Ok;
    // Only the set's own folder is made: a destination that does not exist is not a disk to
    // write to.
    if (QFileInfo(pasta).path().isEmpty() || QFileInfo(pasta).fileName().isEmpty())
        return Gravacao::Invalido;
    // Makes one level only: a missing parent gives ENOENT and so Invalido. EEXIST counts as
    // success when the folder appeared after the check above.
    if (::mkdir(QFile::encodeName(pasta).constData(), 0700) != 0 && errno != EEXIST)
        return ClassificaFalha(errno);
    return Gravacao::Ok;
}

QString MensagemGravacao(Gravacao falha) {
    switch (falha) {
        case Gravacao::Protegido:
            return BR02();
        case Gravacao::SemDisco:
            return BR03();
        // Invalido and every other kind give BR09.
        default:
            return BR09();
    }
}

}  // namespace BasBackup
