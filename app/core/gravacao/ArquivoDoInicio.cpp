/*
 * Reads and sets aside the start-up's own files. LeArquivoDoInicio lets AbreRegular say what the
 * entry is and turns a missing entry, a non-regular one or an oversized file into a LeituraInicio.
 * PoeDeLado moves a refused file to a free name in the same folder.
 */
#include "ArquivoDoInicio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "ArquivoDiario.h"
#include "core/platform/SincronizaPasta.h"
#include "core/tables/CaminhoMotor.h"

namespace jov::gravacao {
namespace {

// Anything neither a folder nor a link, such as a pipe, socket or device, counts as Especial.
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
    const ArquivoRegular aberto = AbreRegular(AT_FDCWD, CaminhoMotor(caminho), caminho, O_RDONLY);
    if (aberto.estado == ArquivoRegular::Estado::Ausente) return {};
    if (aberto.estado == ArquivoRegular::Estado::Outro) return Recusado(Tipo(aberto.tipo));
    const int fd = aberto.arquivo.Fd();
    const auto tamanho = static_cast<uint64_t>(aberto.st.st_size);
    if (tamanho > limite) return Recusado(ArquivoRecusado::GrandeDemais, tamanho);

    // Read to its end, whatever its length says: no more than the bound is ever held.
    LeituraInicio l;
    l.estado = LeituraInicio::Estado::Lido;
    // One byte beyond the stated size, so a file that grew since its status was taken fills the
    // buffer and reaches the growth check instead of stopping at its old length.
    l.bytes.resize(size_t(tamanho) + 1);
    size_t lidos = 0;
    while (true) {
        if (lidos == l.bytes.size()) {
            if (lidos > limite) return Recusado(ArquivoRecusado::GrandeDemais, lidos);
            // Grows to the bound plus one at most: with limite 1000 and 11 bytes read, to
            // min(1001, 4118) = 1001; filling that gives lidos 1001 > 1000 and a refusal.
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
