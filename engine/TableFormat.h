#pragma once
// The table file, byte by byte: a 6-byte prefix (reserved 32-bit integer, 16-bit entry
// count), a signature entry, one 54-byte entry per field, then fixed-length records.
// All integers are little-endian. This is the only code that knows the header's offsets.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::format {

constexpr std::string_view kSignature = "VELMOROCX32-4RZ-05/20/98";
constexpr size_t kPrefixSize = 6;  // reserved integer + entry count
constexpr size_t kEntrySize = 54;
constexpr size_t kNameWidth = 50;  // name bytes in an entry, then type and width
constexpr size_t kMinimumHeader = kPrefixSize + 2 * kEntrySize;  // signature + DELETED

// The status byte that opens every record.
constexpr std::string_view kStatusFieldName = "DELETED";
constexpr int16_t kStatusType = 7;
constexpr unsigned char kLive = 0;
constexpr unsigned char kFlagged = 1;

// Field type codes.
namespace type {
constexpr int16_t Text = 0, Integer = 1, Long = 2, Single = 3, Double = 4, Currency = 5, Date = 6,
                  Byte = 7, NoneA = 8, NoneB = 9;
}

// The width a type code fixes; -1 for text (its width is defined), -2 for no known type.
int FixedWidth(int16_t typeCode);

int16_t GetLE16(const unsigned char* p);
int32_t GetLE32(const unsigned char* p);
void PutLE16(unsigned char* p, int16_t v);
void PutLE32(unsigned char* p, int32_t v);

struct FieldEntry {
    std::string Name;  // as stored, without surrounding blanks
    int16_t Type = 0;
    int16_t Width = 0;
};

struct TableHeader {
    int32_t Reserved = 0;
    std::vector<FieldEntry> Fields;  // DELETED first

    size_t Length() const { return kPrefixSize + kEntrySize * (Fields.size() + 1); }
    int64_t RecordLength() const;

    // The header's bytes; names longer than an entry holds are cut.
    std::string Encode() const;

    // Reads and checks a header from the first bytes of a file of fileLength bytes
    // (data holds min(fileLength, whatever is needed)). A damaged header (signature,
    // entry count, a type or width, a status field out of place, a header longer than
    // the file) fails with "Invalid file format" (321); nothing past the file is read.
    static TableHeader Decode(const unsigned char* data, uint64_t fileLength);
};

}  // namespace velmor::format
