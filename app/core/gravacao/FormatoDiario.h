#pragma once
// The journal of a save that writes several records, byte by byte. The header lists the tables
// the save may change, each with the length of its whole records when the save began; each
// entry after it holds either the bytes of one record as they were before the save changed them
// in place (a field rewritten, the deleted flag set), or the name of a folder the save put in
// place. Undoing the save writes the records back, cuts each table to its length and removes
// the folders: what was appended or made goes, what was changed returns.
//
//     journal := header header entry*
//     header  := "JOVDIAR2" identity(8) count(4) { nameSize(4) name length(8) }*count sum(8)
//     entry   := "IMAG" table(4) position(8) size(4) bytes sum(8)
//              | "PAST" nameSize(4) name sum(8)
//
// All integers are little-endian; each sum is FNV-1a. The header's sum covers its own bytes;
// an entry's covers the journal's identity (a number drawn for each journal) and its own bytes,
// so that the bytes of an older journal that the disk may still hold past the end of this one
// never read as its entries.
//
// What a crash can leave, and so what a reader must take as the save stopping rather than as
// damage: the journal is written by one write and one flush for the header and for each entry,
// in order, so a crash leaves the parts written before it whole and at most the last one torn:
// cut short, or with stale bytes in its sectors. The header is written twice in its one write:
// a header torn by a crash leaves nothing after it (no entry is written before its flush), while
// a copy damaged afterwards leaves the other copy whole, and the entries after both.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jov::gravacao {

// The first bytes of every journal; a later layout gets another.
constexpr std::string_view kAssinaturaDiario = "JOVDIAR2";
// The first bytes of each kind of entry: an entry is found by them where the one before it is
// damaged.
constexpr std::string_view kMarcaImagem = "IMAG";
constexpr std::string_view kMarcaPasta = "PAST";
constexpr std::string_view kMarcaPastaComInode = "PSTI";

struct TabelaDiario {
    std::string caminho;       // below the application folder, in the file system's encoding
    uint64_t comprimento = 0;  // the header and the whole records when the save began
};

struct ImagemAnterior {
    uint32_t tabela = 0;   // index into the header's tables
    uint64_t posicao = 0;  // where the record starts in its table file
    std::string bytes;     // the whole record as it was
};

// A folder the save put in place. The inode tells the folder the save made from one of the same
// name that was there before: only the save's own may hold records when it is removed.
struct PastaColocada {
    std::string caminho;            // below the application folder
    std::optional<uint64_t> inode;  // none in an entry of an earlier build
    bool operator==(const PastaColocada&) const = default;
};

struct ConteudoDiario {
    uint64_t identidade = 0;
    std::vector<TabelaDiario> tabelas;
    std::vector<ImagemAnterior> imagens;  // in the order they were written
    std::vector<PastaColocada> pastas;    // in the order they were put in place
};

// Both copies of the header.
std::string CodificaCabecalho(uint64_t identidade, const std::vector<TabelaDiario>& tabelas);
std::string CodificaImagem(uint64_t identidade, const ImagemAnterior& imagem);
// A folder without an inode is written as earlier builds wrote it.
std::string CodificaPasta(uint64_t identidade, const PastaColocada& pasta);

struct LeituraDiario {
    enum class Estado {
        Cortado,     // the header never reached the disk whole: no table was touched under it
        Inteiro,     // the header and the entries up to where the save stopped
        Danificado,  // damage a crash cannot leave: not to be applied, not even in part
    };
    Estado estado = Estado::Cortado;
    // Inteiro: what to undo. Danificado: the header when a copy of it is whole (the tables the
    // save touched), and the entries read before the damage.
    ConteudoDiario conteudo;
};

// What a journal's bytes hold. Cortado when neither copy of the header is whole. Inteiro with
// the entries up to the first part that is not whole, when nothing whole follows it (where the
// save stopped). Danificado when a copy of the header is not whole and anything follows the
// header; when a part that is not whole is followed by a whole entry; when a whole entry names
// a table the header lacks.
LeituraDiario LeDiario(std::string_view bytes);

}  // namespace jov::gravacao
