/*
 * Lays out and checks a table file's header: a prefix holding a reserved integer and an entry
 * count, a signature entry, then one fixed-size entry per field with a blank-padded name, a type
 * code and a width. Encode writes it into exactly Length() bytes. Decode checks each bound and
 * rule in turn, throws through Damaged at the first one broken, and uses FixedWidth to tie type
 * codes to widths.
 */
#include "TableFormat.h"

#include <algorithm>
#include <cstring>

#include "FieldCodec.h"
#include "VelmorError.h"

namespace velmor::format {
namespace {

// Blank-pads the name to kNameWidth, cutting a longer one, then stores the type and width in the
// entry's last four bytes.
void EncodeEntry(unsigned char* out, std::string_view name, int16_t type, int16_t width) {
    std::memset(out, ' ', kNameWidth);
    std::memcpy(out, name.data(), std::min(name.size(), kNameWidth));
    PutLE16(out + kNameWidth, type);
    PutLE16(out + kNameWidth + 2, width);
}

[[noreturn]] void Damaged() {
    throw VelmorError(err::InvalidFileFormat);
}

}  // namespace

// -1 leaves the width to the entry (text), -2 marks a code Decode rejects, and NoneA and NoneB
// take no bytes.
int FixedWidth(int16_t code) {
    switch (code) {
        case type::Text:
            return -1;
        case type::Integer:
            return 2;
        case type::Long:
        case type::Single:
            return 4;
        case type::Double:
        case type::Currency:
        case type::Date:
            return 8;
        case type::Byte:
            return 1;
        case type::NoneA:
        case type::NoneB:
            return 0;
        default:
            return -2;
    }
}

// The bytes are combined before narrowing, so 0xFF, 0xFF reads as -1.
int16_t GetLE16(const unsigned char* p) {
    return static_cast<int16_t>(p[0] | (p[1] << 8));
}
int32_t GetLE32(const unsigned char* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 |
                                static_cast<uint32_t>(p[3]) << 24);
}
void PutLE16(unsigned char* p, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<unsigned char>(u);
    p[1] = static_cast<unsigned char>(u >> 8);
}
void PutLE32(unsigned char* p, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

int64_t TableHeader::RecordLength() const {
    int64_t r = 0;
    for (const auto& f : Fields) r += f.Width;
    return r;
}

std::string TableHeader::Encode() const {
    std::string bytes(Length(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    PutLE32(out, Reserved);
    // The count includes the signature entry, so two fields are written as 3.
    PutLE16(out + 4, static_cast<int16_t>(Fields.size() + 1));
    EncodeEntry(out + kPrefixSize, kSignature, 0, 0);
    for (size_t k = 0; k < Fields.size(); ++k)
        EncodeEntry(out + kPrefixSize + kEntrySize * (k + 1), Fields[k].Name, Fields[k].Type,
                    Fields[k].Width);
    return bytes;
}

TableHeader TableHeader::Decode(const unsigned char* data, uint64_t fileLength) {
    // This is checked first so that the entry count and the signature entry lie inside the file
    // before either is read.
    if (fileLength < kMinimumHeader) Damaged();
    TableHeader h;
    h.Reserved = GetLE32(data);
    const int16_t entries = GetLE16(data + 4);
    auto name = [&](size_t entry) {
        const auto* p = reinterpret_cast<const char*>(data + kPrefixSize + kEntrySize * entry);
        return TrimSpaces(std::string_view(p, kNameWidth));
    };
    if (name(0) != kSignature) Damaged();
    // The whole entry table must fit in the file; with fewer than two entries there would be no
    // status field.
    if (entries < 2 || kPrefixSize + kEntrySize * static_cast<uint64_t>(entries) > fileLength)
        Damaged();
    for (int k = 1; k < entries; ++k) {
        const unsigned char* e = data + kPrefixSize + kEntrySize * k;
        FieldEntry f{std::string(name(k)), GetLE16(e + kNameWidth), GetLE16(e + kNameWidth + 2)};
        const int fixed = FixedWidth(f.Type);
        // For example, a Long entry of width 8 fails because its fixed width is 4; text passes at
        // any width from 0 up.
        if (fixed == -2 || f.Width < 0 || (fixed >= 0 && f.Width != fixed)) Damaged();
        h.Fields.push_back(std::move(f));
    }
    // With at least two entries there is at least one field, so front() has an element.
    const FieldEntry& status = h.Fields.front();
    if (status.Type != kStatusType || status.Width != 1) Damaged();
    return h;
}

}  // namespace velmor::format
