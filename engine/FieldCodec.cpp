/*
 * Turns a field's bytes into a Variant and back, dispatching on the format's type code: text is a
 * fixed-width blank-padded run, and every other kind is a fixed-size number copied in host byte
 * order. ReadField and StoreField mirror each other over the same eight codes. ConvertTo gives the
 * Variant of the kind a code stores without touching bytes, and NumberOf flattens numeric kinds
 * for comparison. Unknown codes read as an empty Variant and store nothing.
 */
#include "FieldCodec.h"

#include <algorithm>
#include <cstring>

#include "TableFormat.h"

namespace velmor {
namespace {

template <class T>
T Load(const unsigned char* at) {
    T v;
    // memcpy instead of a pointer cast, since at need not be aligned for T.
    std::memcpy(&v, at, sizeof v);  // the format is little-endian, as is every host we build on
    return v;
}

template <class T>
void Save(unsigned char* at, T v) {
    std::memcpy(at, &v, sizeof v);
}

void StoreText(unsigned char* at, int16_t width, std::string_view text) {
    const size_t w = static_cast<size_t>(width);
    // Cuts to the width, then trims, then pads with blanks: with width 5, "  abcdef" is cut to "
    // abc", trimmed to "abc" and stored as "abc  ".
    std::string_view kept = TrimSpaces(text.substr(0, std::min(text.size(), w)));
    std::memcpy(at, kept.data(), kept.size());
    std::memset(at + kept.size(), ' ', w - kept.size());
}

}  // namespace

Variant ReadField(const unsigned char* at, int16_t typeCode, int16_t width) {
    namespace t = format::type;
    switch (typeCode) {
        case t::Text:
            return std::string(ReadText(at, width));
        case t::Integer:
            return Load<int16_t>(at);
        case t::Long:
            return Load<int32_t>(at);
        case t::Single:
            return Load<float>(at);
        case t::Double:
            return Load<double>(at);
        case t::Currency:
            return Currency{Load<int64_t>(at)};
        case t::Date:
            return Date{Load<double>(at)};
        case t::Byte:
            return Load<uint8_t>(at);
        default:
            return std::monostate{};
    }
}

void StoreField(unsigned char* at, int16_t typeCode, int16_t width, const Variant& value) {
    namespace t = format::type;
    switch (typeCode) {
        case t::Text:
            // A string is stored as it is; any other kind goes through ToText first.
            if (auto s = std::get_if<std::string>(&value))
                StoreText(at, width, *s);
            else
                StoreText(at, width, ToText(value));
            break;
        case t::Integer:
            Save(at, ToInt16(value));
            break;
        case t::Long:
            Save(at, ToInt32(value));
            break;
        case t::Single:
            Save(at, ToSingle(value));
            break;
        case t::Double:
            Save(at, ToDouble(value));
            break;
        case t::Currency:
            Save(at, ToCurrency(value).TenThousandths);
            break;
        case t::Date:
            Save(at, ToDate(value).Days);
            break;
        case t::Byte:
            Save(at, ToByte(value));
            break;
        default:
            break;
    }
}

Variant ConvertTo(int16_t typeCode, const Variant& value) {
    namespace t = format::type;
    switch (typeCode) {
        case t::Text:
            return ToText(value);
        case t::Integer:
            return ToInt16(value);
        case t::Long:
            return ToInt32(value);
        case t::Single:
            return ToSingle(value);
        case t::Double:
            return ToDouble(value);
        case t::Currency:
            return ToCurrency(value);
        case t::Date:
            return ToDate(value);
        case t::Byte:
            return ToByte(value);
        default:
            return std::monostate{};
    }
}

long double NumberOf(const Variant& value) {
    // bool is handled before the visit because it counts as arithmetic there and true would give
    // 1; here it gives -1.
    if (auto c = std::get_if<Currency>(&value)) return static_cast<long double>(c->TenThousandths);
    if (auto d = std::get_if<Date>(&value)) return d->Days;
    if (auto b = std::get_if<bool>(&value)) return *b ? -1 : 0;
    return std::visit(
        [](const auto& x) -> long double {
            // Any kind not handled above, such as a string, counts as 0.
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(x)>>)
                return static_cast<long double>(x);
            else
                return 0;
        },
        value);
}

}  // namespace velmor
