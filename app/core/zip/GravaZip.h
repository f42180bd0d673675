#pragma once
// Writing a zip archive in process.

#include <QByteArray>
#include <QString>
#include <vector>

#include "ZipErro.h"

namespace jov::zip {

// One member of a new archive: the file origem stored under the name nome.
struct MembroNovo {
    QString nome;
    QString origem;
};

// Writes a new archive at caminho, which must not exist yet, holding each origem under its nome,
// compressed and, when senha is not empty, encrypted with the traditional PKWARE method (read by
// any standard unzip given the password). The archive is written under a temporary name beside
// caminho, read back whole with senha and compared byte for byte with its sources, and only then
// renamed to caminho: after a failure nothing is left at caminho nor under the temporary name.
// Throws ZipErro (Membro: no member, or a name that is not a plain file name; Origem: a source
// cannot be read; Destino: the archive cannot be written or
// caminho exists; Danificado: the archive read back differs).
void GravaZip(const QString& caminho, const std::vector<MembroNovo>& membros,
              const QByteArray& senha);

}  // namespace jov::zip
