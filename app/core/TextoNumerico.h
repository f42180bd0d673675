#pragma once
// Number and text helpers of the module BasGeral. They work on the Windows-1252 bytes of the
// files the system writes; the QString overloads serve the windows.

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace BasGeral {

// Number in decimal with leading zeros, the last Width characters of thirty zeros followed by
// the number: a number with more digits than Width loses its leading digits. 64 bits, so that
// the control sums of a large delivery file never overflow.
std::string ZerosEsquerda(int64_t numero, int16_t largura);

// True when every character is a digit; an empty text is True.
bool ChecaNumerico(std::string_view texto);
bool ChecaNumerico(const QString& texto);

// The digits of a text in their order; an empty text gives "0".
std::string RetiraNaoNumericos(std::string_view texto);
QString RetiraNaoNumericos(const QString& texto);

// Makes a text safe for the fixed-width files: every byte below 32 or above 127 (control
// characters, accented letters) becomes one blank, at every position; the length is kept.
std::string TrocaCaracteresEspeciais(std::string_view valor);

// The value of a digit character; any other character counts as 0.
inline int ValorDigito(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace BasGeral
