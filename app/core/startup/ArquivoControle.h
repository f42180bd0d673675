#pragma once
// The self-check control file tabelas_genericas\selfcheck.ctr: Windows-1252 text, lines ended
// by CR LF. Line 1 the state ("A" while the program runs, "F" after a normal end), line 2 the
// checksum, then one entry a line: kind, sort counter (2 digits), compact counter (2 digits),
// path relative to the program folder.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BasSelfCheck {

struct Entrada {
    char tipo = 'S';           // 'S' a system file, 'U' a table of a registration
    uint8_t contaSort = 0;     // appends since the table was last sorted, 0 .. 99
    uint8_t contaCompact = 0;  // deletes since it was last compacted, 0 .. 99
    std::string caminho;       // e.g. Tabelas_genericas\jov.vlm or 123456789\jov_estoque.vlm

    bool operator==(const Entrada&) const = default;
};

using Controle = std::vector<Entrada>;

constexpr char kSistema = 'S';
constexpr char kUsuario = 'U';
constexpr uint8_t kContaMaxima = 99;  // a rebuilt file starts every counter here

// The twenty system files, in the order of a rebuilt file.
const std::vector<std::string_view>& ArquivosSistema();
// The fourteen tables of a registration, in the order of its entries.
const std::vector<std::string_view>& TabelasDaInscricao();

// One entry line without its line end: kind, the two counters in two digits, the path without
// surrounding blanks.
std::string LinhaEntrada(const Entrada& e);

// The lines of a control file's text (CR LF or LF ends; a final line end opens no line).
std::vector<std::string_view> Linhas(std::string_view texto);
// A line read as one delimited item: leading blanks skipped, a comma ends it, trailing blanks
// dropped.
std::string_view Item(std::string_view linha);

// The checksum: the sum of the character codes of every line from line 3 on, line ends not
// counted (so empty lines add nothing).
int64_t SomaVerificacao(std::string_view texto);

// What a control file holds, as the start-up reads it.
struct Conteudo {
    std::optional<std::string> estado;  // line 1; none for an empty file
    std::optional<int64_t> soma;        // line 2 as a number; none when there is no line 2
    Controle entradas;                  // the non-empty lines from line 3 on
};
Conteudo Le(std::string_view texto);

// The text of a control file: state, checksum (computed when not given), entries.
std::string Texto(std::string_view estado, const Controle& entradas,
                  std::optional<int64_t> soma = std::nullopt);

}  // namespace BasSelfCheck
