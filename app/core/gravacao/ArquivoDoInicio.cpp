#include "ArquivoDoInicio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "ArquivoDiario.h"
#include "core/tables/CaminhoMotor.h"

namespace jov::gravacao {
namespace {

ArquivoRecusado Tipo(mode_t modo) {
    if (S_ISDIR(modo)) return ArquivoRecusado::Pasta;
    if (S_ISLNK(modo)) return ArquivoRecusado::Atalho;
    return ArquivoRecusado::Especial;
}

LeituraInicio Recusado(ArquivoRecusado recusa, uint64_t tamanho = 0) {
    LeituraInicio l;
    l.estado = LeituraInicio::Estado::Recusado;
    l.recusa = recusa;
    l.tamanho = tamanho;
    return l;
}

}  // namespace

LeituraInicio LeArquivoDoInicio(const QString& caminho, uint64_t limite) {
    const std::string nome = CaminhoMotor(caminho);
    // The entry is looked at before it is opened: opening a device may do something.
    struct stat st {};
    if (lstat(nome.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        FalhaArquivo(caminho, errno, true);
    }
    if (!S_ISREG(st.st_mode)) return Recusado(Tipo(st.st_mode));
    int fd = -1;
    do {
        fd = open(nome.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Replaced since it was looked at.
        if (errno == ENOENT) return {};
        if (errno == ELOOP) return Recusado(ArquivoRecusado::Atalho);
        FalhaArquivo(caminho, errno, true);
    }
    Descritor arquivo = Descritor::Assume(fd, caminho);
    struct stat aberto {};
    if (fstat(fd, &aberto) != 0) FalhaArquivo(caminho, errno, true);
    if (!S_ISREG(aberto.st_mode)) return Recusado(Tipo(aberto.st_mode));
    const auto tamanho = static_cast<uint64_t>(aberto.st_size);
    if (tamanho > limite) return Recusado(ArquivoRecusado::GrandeDemais, tamanho);

    // Read to its end, whatever its length says: no more than the bound is ever held.
    LeituraInicio l;
    l.estado = LeituraInicio::Estado::Lido;
    l.bytes.resize(size_t(tamanho) + 1);
    size_t lidos = 0;
    while (true) {
        if (lidos == l.bytes.size()) {
            if (lidos > limite) return Recusado(ArquivoRecusado::GrandeDemais, lidos);
            l.bytes.resize(std::min<uint64_t>(limite + 1, 2 * lidos + 4096));
        }
        const ssize_t n = read(fd, l.bytes.data() + lidos, l.bytes.size() - lidos);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) FalhaArquivo(caminho, errno, true);
        if (n == 0) break;
        lidos += size_t(n);
    }
    l.bytes.resize(lidos);
    l.tamanho = lidos;
    return l;
}

QString NomeDeLado(const QString& base, ArquivoRecusado recusa) {
    return base + (recusa == ArquivoRecusado::GrandeDemais ? QStringLiteral("-grande-demais")
                                                           : QStringLiteral("-nao-e-arquivo"));
}

QString PoeDeLado(const QString& caminho, const QString& nome) {
    const QString pasta = QFileInfo(caminho).path();
    QString destino;
    struct stat st {};
    // The start-up holds the application folder: nothing takes the name between the look and
    // the move.
    for (int n = 1; destino.isEmpty() || lstat(CaminhoMotor(destino).c_str(), &st) == 0; ++n)
        destino = pasta + QLatin1Char('/') + nome +
                  (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".jnl");
    if (rename(CaminhoMotor(caminho).c_str(), CaminhoMotor(destino).c_str()) != 0)
        FalhaArquivo(destino, errno);
    SincronizaPasta(pasta);
    return destino;
}

}  // namespace jov::gravacao
