#include "PastaEntrega.h"

#include <QFileInfo>
#include <cerrno>

#include "core/platform/AppFolder.h"
#include "core/platform/FalhaArquivo.h"
#include "declfile/ErroEntrega.h"

namespace jov::entrega {

QString NomePastaEntrega(const QString& destino, const QDateTime& instante) {
    const bool temSeparador =
        destino.endsWith(QLatin1Char('/')) || destino.endsWith(QLatin1Char('\\'));
    return destino + (temSeparador ? QStringLiteral("D") : QStringLiteral("/D")) +
           instante.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

QString CriaPastaEntrega(const QString& destino, const QDateTime& instante) {
    if (!QFileInfo(destino).isDir())
        throw ErroEntrega(QStringLiteral("Pasta de destino não encontrada: %1").arg(destino));
    // A day of seconds is more than any number of runs the destination can hold.
    for (int segundo = 0; segundo < 86400; ++segundo) {
        const QString pasta = NomePastaEntrega(destino, instante.addSecs(segundo));
        if (QFileInfo::exists(pasta)) continue;
        // Private like the registrations' folders: it holds the delivery archive.
        const int erro = AppFolder::MakeNewDataFolder(pasta);
        if (erro == 0) return pasta;
        // Taken by another run in between: the next second is tried. Anything else stays.
        if (erro != EEXIST)
            throw ErroEntrega(QStringLiteral("Não foi possível criar a pasta de entrega em %1: %2.")
                                  .arg(destino, MotivoDoErro(erro)));
    }
    throw ErroEntrega(
        QStringLiteral("Não foi possível criar a pasta de entrega em %1.").arg(destino));
}

}  // namespace jov::entrega
