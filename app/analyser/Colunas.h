#pragma once
// Columns of a declaration line, counted from 1: a field beyond the end of a short line is
// shorter or empty.

#include <string>
#include <string_view>

namespace jov::analisador {

inline std::string_view Colunas(std::string_view linha, size_t de, size_t ate) {
    if (de > linha.size()) return {};
    return linha.substr(de - 1, ate - de + 1);
}

inline std::string_view Aparado(std::string_view s) {
    const size_t inicio = s.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return {};
    return s.substr(inicio, s.find_last_not_of(' ') - inicio + 1);
}

// A whole number written in digits only (no sign, no blanks inside), of at most 18 digits.
bool NumeroInteiro(std::string_view texto, long long& valor);

}  // namespace jov::analisador
