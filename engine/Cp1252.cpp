/*
 * Converts between Windows-1252 bytes and Unicode code points, and between whole Windows-1252
 * strings and UTF-8. Only bytes 0x80 to 0x9F go through kHigh; every other byte is its own code
 * point both ways. Upper is computed once per byte into a 256-entry table that the string
 * functions index.
 */
#include "Cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// 0x80..0x9F; the other bytes equal their code point.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Picks one to four UTF-8 bytes by the range of cp; for example 0xE9 is below 0x800 and gives 0xC3
// (0xC0 | 0x03) then 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

char32_t ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
    return byte;
}

unsigned char FromUnicode(char32_t cp) {
    // Below 0x80 and from 0xA0 to 0xFF the byte equals the code point; anything else is searched
    // among the 32 kHigh entries.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

unsigned char Upper(unsigned char b) {
    if (b >= 'a' && b <= 'z') return b - 0x20;
    // Lower-case letters from 0xE0 to 0xFE sit 0x20 above their upper-case forms; 0xF7 is not a
    // letter and stays.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return b - 0x20;
    switch (b) {
        case 0x9A:
            return 0x8A;  // š
        case 0x9C:
            return 0x8C;  // œ
        case 0x9E:
            return 0x8E;  // ž
        case 0xFF:
            return 0x9F;  // ÿ
        default:
            return b;
    }
}

const std::array<unsigned char, 256>& UpperTable() {
    // Built on the first call only; C++ runs a function-local static's initialiser once even with
    // concurrent callers.
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) t[b] = Upper(static_cast<unsigned char>(b));
        return t;
    }();
    return table;
}

bool UpperEquals(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    const auto& table = UpperTable();
    for (size_t i = 0; i < text.size(); ++i)
        if (table[static_cast<unsigned char>(text[i])] != static_cast<unsigned char>(upper[i]))
            return false;
    return true;
}

std::string Upper(std::string_view bytes) {
    const auto& upper = UpperTable();
    std::string out(bytes);
    for (char& c : out) c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
    return out;
}

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    // A lower bound only: bytes 0x80 and above take two or three UTF-8 bytes, so the string can
    // still grow.
    out.reserve(bytes.size());
    for (char c : bytes) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string FromUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    // One sequence per pass, its length taken from the lead byte; 0xC3 0xA9 gives (0x03 << 6) |
    // 0x29 = 0xE9, written as byte 0xE9.
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        size_t len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else {
            // A stray continuation byte or a lead byte of 0xF8 or above becomes one '?'.
            out += '?';
            ++i;
            continue;
        }
        // A sequence cut off by the end of input gives one '?' and ends decoding.
        if (i + len > s.size()) {
            out += '?';
            break;
        }
        bool valid = true;
        for (size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is consumed, so the bytes after it are decoded afresh.
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += static_cast<char>(FromUnicode(cp));
        i += len;
    }
    return out;
}

}  // namespace cp1252
