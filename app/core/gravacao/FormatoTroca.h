#pragma once
// The record of a swap of table files (a restore putting the tables it read back in place of the
// live ones), byte by byte. It is written whole and flushed before the first live file is
// renamed, so that the start-up after a crash knows every file the swap moves: it can finish the
// swap or put every old file back.
//
// A header (signature, working folder, number of items) and then one part per item, each part
// followed by a checksum of its bytes. Names are relative to the application folder, with "/"
// between their components, in the file system's encoding; integers are little-endian.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace jov::gravacao {

// The first bytes of every record; a later layout gets another.
constexpr std::string_view kAssinaturaTroca = "JOVTROC1";

// A restore's working folder, directly in the application folder: this prefix and the six
// letters or digits QTemporaryDir puts for "XXXXXX".
inline const QString kPrefixoTrabalho = QStringLiteral(".restauracao-");

struct ItemTroca {
    QString novo;     // inside the working folder
    QString destino;  // the live name it takes, outside the working folder
    // A whole folder that did not exist (a new registration's): it appears in one rename, with
    // every table in it, or not at all.
    bool pasta = false;
    // A live file was there when the swap began: it waits under its ".old" name until every new
    // file is in place.
    bool existia = false;
    // The new file's inode, which a rename keeps: what stands at the live name is the new file
    // exactly when it has this inode.
    uint64_t identidade = 0;
};

struct PlanoTroca {
    QString trabalho;  // the working folder's name
    std::vector<ItemTroca> itens;
};

QByteArray CodificaPlano(const PlanoTroca& plano);

// The plan the bytes hold; nothing when a part is cut short or fails its checksum, when bytes
// follow the last item, or when the plan fails NomesDoPlanoValidos.
std::optional<PlanoTroca> LePlano(const QByteArray& bytes);

// Names that keep every rename inside the application folder and away from anything but the
// swap's own files: plain relative names (no "..", ".", empty or drive component, no backslash or
// control character); the working folder named by kPrefixoTrabalho; each new name inside it and
// each live name outside it; a file's live name a table (".vlm") inside a folder, a new folder's
// a plain folder name; no live name twice.
bool NomesDoPlanoValidos(const PlanoTroca& plano);

}  // namespace jov::gravacao
