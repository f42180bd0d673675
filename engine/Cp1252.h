#pragma once
// Windows-1252, the one byte encoding of every file the system reads or writes.
// Widths and columns are counted in these bytes; text on screen is Unicode.

#include <array>
#include <string>
#include <string_view>

namespace cp1252 {

// The Unicode code point of a byte. The five bytes that Windows-1252 leaves
// undefined map to the C1 control of the same value, so they survive a round trip.
char32_t ToUnicode(unsigned char byte);

// The byte of a code point, or '?' when Windows-1252 has none.
unsigned char FromUnicode(char32_t codePoint);

// Upper-casing as Windows does it for this code page: accented letters included.
unsigned char Upper(unsigned char byte);
std::string Upper(std::string_view bytes);
// The same for every byte at once, for loops that upper-case many bytes.
const std::array<unsigned char, 256>& UpperTable();
// Whether text, upper-cased, is upper (a text already upper-cased); copies nothing.
bool UpperEquals(std::string_view text, std::string_view upper);

// Conversions between Windows-1252 bytes and UTF-8 text.
std::string ToUtf8(std::string_view bytes);
std::string FromUtf8(std::string_view utf8);

}  // namespace cp1252
