/*
 * Replaces live files with new ones in three passes: it settles ".old" copies left by an earlier
 * run, renames each existing live file to its ".old" copy, then renames each new file into place.
 * The lists guardados and colocados record the progress, so desfaz can take it back before a
 * VelmorError is thrown. The ".old" copies are deleted only after every new file is in place.
 */
#include "TrocaArquivos.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "VelmorError.h"
#include "core/tables/CaminhoMotor.h"

namespace BasBackup {
namespace {

// The error_code overload reports a failure by its return value instead of throwing.
bool Renomeia(const QString& de, const QString& para) {
    std::error_code erro;
    std::filesystem::rename(jov::CaminhoMotor(de), jov::CaminhoMotor(para), erro);
    return !erro;
}

[[noreturn]] void Falha(const QString& arquivo) {
    throw velmor::VelmorError(velmor::err::PathFileAccess,
                              "Cannot replace " + jov::CaminhoMotor(arquivo) + ".");
}

}  // namespace

// "/d/jov.dbf" gives "/d/jov.old"; "/d/a.b.dbf" gives "/d/a.b.old".
QString CaminhoAntigo(const QString& destino) {
    const QFileInfo info(destino);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".old");
}

void TrocaArquivos(const std::vector<Troca>& trocas) {
    for (const Troca& t : trocas) {
        const QString antigo = CaminhoAntigo(t.destino);
        if (!QFileInfo::exists(antigo)) continue;
        // A live file already exists, so the leftover copy is dropped; otherwise the copy is the
        // only version and is renamed back first.
        if (QFileInfo::exists(t.destino) ? !QFile::remove(antigo) : !Renomeia(antigo, t.destino))
            Falha(t.destino);
    }

    std::vector<const Troca*> guardados;  // live files moved to their ".old" copy
    std::vector<const Troca*> colocados;  // new files in place
    // Placed files are removed first, which also clears destinations that had no live file before.
    const auto desfaz = [&] {
        for (const Troca* t : colocados) QFile::remove(t->destino);
        for (const Troca* t : guardados) Renomeia(CaminhoAntigo(t->destino), t->destino);
    };
    for (const Troca& t : trocas) {
        // A destination without a live file has nothing to keep and is not recorded in guardados.
        if (!QFileInfo::exists(t.destino)) continue;
        if (!Renomeia(t.destino, CaminhoAntigo(t.destino))) {
            desfaz();
            Falha(t.destino);
        }
        guardados.push_back(&t);
    }
    for (const Troca& t : trocas) {
        // A missing new file also undoes everything, even after earlier files were placed.
        if (!QFileInfo(t.novo).isFile() || !Renomeia(t.novo, t.destino)) {
            desfaz();
            Falha(t.destino);
        }
        colocados.push_back(&t);
    }
    for (const Troca* t : guardados) QFile::remove(CaminhoAntigo(t->destino));
}

}  // namespace BasBackup
