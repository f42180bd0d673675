/*
 * Implements the digit and text helpers on bytes; each QString overload converts its text with
 * ToCp1252 and then calls the byte version.
 */
#include "TextoNumerico.h"

#include <algorithm>

#include "core/platform/Texto.h"

namespace BasGeral {

std::string ZerosEsquerda(int64_t numero, int16_t largura) {
    // ZerosEsquerda(42, 5) gives "00042". A width above the thirty zeros plus the digits returns
    // everything, with no further padding.
    const std::string joined = std::string(30, '0') + std::to_string(numero);
    if (largura <= 0) return {};
    const auto width = static_cast<size_t>(largura);
    return width >= joined.size() ? joined : joined.substr(joined.size() - width);
}

bool ChecaNumerico(std::string_view texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ChecaNumerico(const QString& texto) {
    return ChecaNumerico(jov::ToCp1252(texto));
}

std::string RetiraNaoNumericos(std::string_view texto) {
    // Only an empty text gives "0"; a text such as "ab", which has no digits, gives an empty text.
    if (texto.empty()) return "0";
    std::string digits;
    for (const char c : texto)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

QString RetiraNaoNumericos(const QString& texto) {
    return QString::fromStdString(RetiraNaoNumericos(jov::ToCp1252(texto)));
}

std::string TrocaCaracteresEspeciais(std::string_view valor) {
    std::string out(valor);
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        // Byte 127 passes unchanged, because only bytes above it are replaced.
        if (b < 32 || b > 127) c = ' ';
    }
    return out;
}

}  // namespace BasGeral
