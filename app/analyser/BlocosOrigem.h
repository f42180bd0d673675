#pragma once
// Where the blocks of records 10 (entries by origin and line) and 11 (exits by destination and
// line) differ, in one table.

#include <array>
#include <string_view>

namespace jov::analisador {

struct RegrasBlocoOrigem {
    std::string_view tipo;
    bool movimentoMaiusculo;        // the movement letter is taken in upper case first
    std::string_view movimento;     // "E" or "S"
    const char* movimentoInvalido;  // the message of a wrong movement letter
    // By origin 0, 1, 2: the highest line type, and the line types with a role of their own
    // ("" where the record has none).
    std::array<int, 3> ultimoTipo;
    std::array<std::string_view, 3> ativoImobilizado;
    std::array<std::string_view, 3> usoConsumo;
    std::array<std::string_view, 3> outras;
};

const RegrasBlocoOrigem& RegrasTipo10();
const RegrasBlocoOrigem& RegrasTipo11();

}  // namespace jov::analisador
