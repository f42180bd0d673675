#pragma once
// The journal of a save that writes several records, byte by byte. The header lists the tables
// the save may change, each with the length of its whole records when the save began; each
// entry after it holds the bytes of one record as they were before the save changed them in
// place (a field rewritten, the deleted flag set). Undoing the save writes the entries back and
// cuts each table to its length: what was appended goes, what was changed returns.
//
// Header and entries each end with a checksum of their bytes, because a crash may cut the
// journal anywhere while it is written: a header cut short means the save had not yet touched
// a table, an entry cut short means its record had not yet been changed. All integers are
// little-endian.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jov::gravacao {

// The first bytes of every journal; a later layout gets another.
constexpr std::string_view kAssinaturaDiario = "JOVDIAR1";

struct TabelaDiario {
    std::string caminho;       // below the application folder, in the file system's encoding
    uint64_t comprimento = 0;  // the header and the whole records when the save began
};

struct ImagemAnterior {
    uint32_t tabela = 0;   // index into the header's tables
    uint64_t posicao = 0;  // where the record starts in its table file
    std::string bytes;     // the whole record as it was
};

struct ConteudoDiario {
    std::vector<TabelaDiario> tabelas;
    std::vector<ImagemAnterior> imagens;  // in the order they were written
};

std::string CodificaCabecalho(const std::vector<TabelaDiario>& tabelas);
std::string CodificaImagem(const ImagemAnterior& imagem);

// What a journal's bytes hold: nothing when the header is cut short or damaged (no table was
// changed under it); the entries up to the first one cut short or damaged, which is where the
// save stopped. An entry naming a table the header lacks is damaged.
std::optional<ConteudoDiario> LeDiario(std::string_view bytes);

}  // namespace jov::gravacao
