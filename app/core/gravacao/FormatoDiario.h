#pragma once
// The journal of a save that writes several records, byte by byte. The header lists the tables
// the save may change, each with the length of its whole records when the save began; each
// batch after it holds what one flush of the journal wrote: the bytes of records as they were
// before the save changed them in place (a field rewritten, the deleted flag set), and the names
// of folders the save put in place. Undoing the save writes the records back, cuts each table to
// its length and removes the folders: what was appended or made goes, what was changed returns.
//
//     journal := header batch*
//     header  := prelude prelude tables tables
//     prelude := "JOVDIAR3" identity(8) tablesSize(8) sum(8)
//     tables  := count(4) { nameSize(4) name length(8) }*count sum(8)    (tablesSize bytes)
//     batch   := "LOTE" number(4) entries(4) bodySize(8) headSum(8) body sum(8)
//     body    := entry*entries                                           (bodySize bytes)
//     entry   := "IMAG" table(4) position(8) size(4) bytes
//              | "PSTI" nameSize(4) name inode(8)
//
// All integers are little-endian; each sum is FNV-1a. The prelude's sum covers its own bytes;
// every other sum starts from the journal's identity (a number drawn for each journal), so that
// the bytes of an older journal that the disk may still hold past the end of this one never read
// as its parts. A batch's head sum covers its first 20 bytes, its sum everything before it from
// "LOTE" on; batches are numbered from 1.
//
// What a crash can leave, and so what a reader must take as the save stopping rather than as
// damage. The header is written and flushed first, in one write, then each batch in one write
// and one flush, in order; nothing is written after a batch until its flush returns. A killed
// process leaves every write whole; a power cut may leave any sector of the last write not yet
// flushed stale (old bytes or zeros), in any order, and the file's length anywhere within it. So
// the parts flushed before the last one are whole, and the last one may be torn anywhere, none of
// its records yet changed. The header is written twice in its one write: a torn header has
// nothing after it, while a copy damaged afterwards leaves the other copy whole, and the batches
// after both. The prelude has a fixed size, so that the second copy of the tables is found
// without a search.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jov::gravacao {

// The first bytes of every journal; a later layout gets another.
constexpr std::string_view kAssinaturaDiario = "JOVDIAR3";
// The first bytes of each batch: a batch is found by them where the one before it is damaged.
constexpr std::string_view kMarcaLote = "LOTE";
// The first bytes of each kind of entry.
constexpr std::string_view kMarcaImagem = "IMAG";
constexpr std::string_view kMarcaPasta = "PSTI";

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
    std::string caminho;  // below the application folder
    uint64_t inode = 0;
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

// The entries of one flush of the journal, gathered and then written as one batch.
class LoteDiario {
  public:
    void Acrescenta(const ImagemAnterior& imagem);
    void Acrescenta(const PastaColocada& pasta);
    bool Vazio() const { return entradas_ == 0; }
    // The batch's bytes, numbered: the first batch of a journal is 1, each next one more.
    std::string Codifica(uint64_t identidade, uint32_t numero) const;

  private:
    std::string corpo_;
    uint32_t entradas_ = 0;
};

struct LeituraDiario {
    enum class Estado {
        Cortado,     // the header never reached the disk whole: no table was touched under it
        Inteiro,     // the header and the batches up to where the save stopped
        Danificado,  // damage a crash cannot leave: not to be applied, not even in part
    };
    Estado estado = Estado::Cortado;
    // Inteiro: what to undo. Danificado: the header when a copy of it is whole (the tables the
    // save touched), and the batches read before the damage.
    ConteudoDiario conteudo;
};

// What a journal's bytes hold, read in time linear in their size. Cortado when neither copy of
// the prelude is whole (but for a journal of an earlier layout, Danificado: not this build's to
// undo), or no copy of the tables is whole and nothing follows. Inteiro with the
// batches up to the first that is not whole, when no whole batch follows it (the last flush,
// torn). Danificado when the two copies of the prelude or of the tables differ, or a copy is not
// whole and anything follows the header; when a batch that is not whole is followed by a whole
// one; when a whole batch is out of its turn, does not hold the entries it counts, or names a
// table the header lacks.
LeituraDiario LeDiario(std::string_view bytes);

}  // namespace jov::gravacao
