#include "TableLayout.h"

#include <mutex>
#include <string_view>
#include <unordered_map>

#include "Cp1252.h"
#include "TableFormat.h"

namespace velmor {
namespace {

// More distinct headers than a program has tables only come from tests or tools that make
// tables of their own; past this the cache starts over rather than grow.
constexpr size_t kMostHeaders = 256;

// The reserved integer is left out of the key: a rewrite marks the file it replaced there.
constexpr size_t kReserved = 4;

// Looked up by a view of the mapped header: no copy of it unless it is new.
struct HeaderHash {
    using is_transparent = void;
    size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
};

struct Cache {
    std::mutex lock;
    std::unordered_map<std::string, std::shared_ptr<const TableLayout>, HeaderHash, std::equal_to<>>
        byHeader;
};

Cache& Layouts() {
    static Cache cache;
    return cache;
}

}  // namespace

TableLayout::TableLayout(std::vector<velmor::Fieldtype> f, std::vector<std::string> spellings,
                         uint64_t headerLength)
    : fields(std::move(f)), names(std::move(spellings)), first(headerLength) {
    for (const auto& field : fields) recordLength += field.Length;
    blankRecord.assign(static_cast<size_t>(recordLength), ' ');
    blankRecord[0] = static_cast<char>(format::kLive);
}

std::shared_ptr<const TableLayout> TableLayout::Of(const unsigned char* bytes,
                                                   uint64_t fileLength) {
    // The header's length from its entry count; whatever is wrong with it, Decode says.
    uint64_t length = 0;
    if (fileLength >= format::kMinimumHeader) {
        const int16_t entries = format::GetLE16(bytes + kReserved);
        if (entries >= 2) length = format::kPrefixSize + format::kEntrySize * uint64_t(entries);
    }
    std::string_view key;
    if (length > 0 && length <= fileLength) {
        key =
            std::string_view(reinterpret_cast<const char*>(bytes) + kReserved, length - kReserved);
        Cache& cache = Layouts();
        std::lock_guard guard(cache.lock);
        if (auto it = cache.byHeader.find(key); it != cache.byHeader.end()) return it->second;
    }
    const auto header = format::TableHeader::Decode(bytes, fileLength);
    std::vector<velmor::Fieldtype> fields;
    std::vector<std::string> spellings;
    int32_t offset = 0;
    for (const auto& entry : header.Fields) {
        velmor::Fieldtype f{cp1252::Upper(entry.Name), entry.Type, entry.Width, offset};
        for (const auto& earlier : fields)
            if (earlier.Name == f.Name) throw VelmorError(err::KeyExists);
        offset += f.Length;
        fields.push_back(std::move(f));
        spellings.push_back(entry.Name);
    }
    std::shared_ptr<const TableLayout> layout(
        new TableLayout(std::move(fields), std::move(spellings), header.Length()));
    if (!key.empty()) {
        Cache& cache = Layouts();
        std::lock_guard guard(cache.lock);
        if (cache.byHeader.size() >= kMostHeaders) cache.byHeader.clear();
        cache.byHeader.emplace(std::string(key), layout);
    }
    return layout;
}

}  // namespace velmor
