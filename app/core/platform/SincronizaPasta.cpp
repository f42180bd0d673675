/*
 * Flushes a folder's entries by opening it read-only and calling fsync; errno is kept before close
 * so that close cannot overwrite it.
 */
#include "SincronizaPasta.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "FalhaArquivo.h"

namespace jov {

void SincronizaPasta(const QString& pasta) {
    const int fd = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw FalhaArquivo::DaPasta(pasta, errno);
    const int erro = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (erro != 0) throw FalhaArquivo::DaPasta(pasta, erro);
}

}  // namespace jov
