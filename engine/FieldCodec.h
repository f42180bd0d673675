#pragma once
// A field's value to and from its stored bytes. Text is cut to the width first and then
// stripped of surrounding blanks, so a stored text never keeps leading blanks; reading
// gives the stored characters without surrounding blanks.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Variant.h"

namespace velmor {

Variant ReadField(const unsigned char* at, int16_t typeCode, int16_t width);

// Converts first and writes only when the conversion succeeded; a failed conversion
// leaves the bytes as they were.
void StoreField(unsigned char* at, int16_t typeCode, int16_t width, const Variant& value);

// A value converted to the kind a type code stores (empty for the codes without one).
Variant ConvertTo(int16_t typeCode, const Variant& value);

// A stored number kind as one comparable number (currency in ten-thousandths, dates in
// days); exact for every kind.
long double NumberOf(const Variant& value);

// Every field read trims: kept inline, as tight as a loop over bytes can be.
inline std::string_view TrimSpaces(std::string_view s) {
    const char* begin = s.data();
    const char* end = begin + s.size();
    while (begin != end && *begin == ' ') ++begin;
    // Fields are mostly blanks at their end: eight of them at a time.
    constexpr uint64_t kEightBlanks = 0x2020202020202020ull;
    for (uint64_t eight; end - begin >= 8; end -= 8) {
        std::memcpy(&eight, end - 8, 8);
        if (eight != kEightBlanks) break;
    }
    while (end != begin && end[-1] == ' ') --end;
    return {begin, static_cast<size_t>(end - begin)};
}

// The stored text of a text field, blanks stripped: no copy, a view of the bytes.
inline std::string_view ReadText(const unsigned char* at, int16_t width) {
    return TrimSpaces(std::string_view(reinterpret_cast<const char*>(at),
                                       static_cast<size_t>(width > 0 ? width : 0)));
}

}  // namespace velmor
