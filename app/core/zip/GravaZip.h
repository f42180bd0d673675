#pragma once
// Writing a zip archive in process.

#include <QByteArray>
#include <QString>
#include <string_view>
#include <vector>

#include "ZipErro.h"

namespace jov::zip {

// One member of a new archive, stored under the name nome: the file origem, or, when origem is
// empty, the bytes dados (which the caller keeps alive until GravaZip returns). Either is read
// piece by piece, never copied whole.
struct MembroNovo {
    QString nome;
    QString origem;
    std::string_view dados = {};
};

// What GravaZip does with an archive already at caminho: refuses to write (Destino), or
// replaces it once the new one is complete and checked, leaving it as it was otherwise.
enum class Existente { Recusa, Substitui };

// Writes a new archive at caminho holding each member under its nome, compressed and, when senha
// is not empty, encrypted with the traditional PKWARE method (read by any standard unzip given
// the password). The archive is written under a temporary name beside caminho (caminho, a dot,
// eight hex digits and ".tmp"), flushed to the disk, read back with senha and compared byte for
// byte with its sources, piece by piece, and only then renamed to caminho, whose folder is then
// flushed: after a failure nothing new is left at caminho nor under the temporary name, but for
// a folder that could not be flushed (the failure names it; the archive is in place, but a power
// cut may take its name away).
// Throws ZipErro (Membro: no member, or a name that is not a plain file name; Origem: a source
// cannot be read; Destino: the archive cannot be written, its text naming the file and why, or
// caminho exists; Danificado: the archive read back differs).
void GravaZip(const QString& caminho, const std::vector<MembroNovo>& membros,
              const QByteArray& senha, Existente existente = Existente::Recusa);

}  // namespace jov::zip
