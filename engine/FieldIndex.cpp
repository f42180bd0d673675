#include "FieldIndex.h"

#include <cstring>

#include "Cp1252.h"

namespace velmor {
namespace {

// The length and the first and last two bytes, upper-cased: enough to tell the names of
// a table apart, and cheap to take on every field read.
uint32_t HashUpper(std::string_view name, const std::array<unsigned char, 256>& upper) {
    const size_t n = name.size();
    const auto at = [&](size_t i) { return upper[static_cast<unsigned char>(name[i])]; };
    uint32_t h = static_cast<uint32_t>(n);
    if (n > 0) h = h * 131 + at(0) * 31 + at(n - 1);
    if (n > 1) h = h * 131 + at(1) * 31 + at(n - 2);
    return (h ^ (h >> 15)) * 2654435761u >> 8;
}

bool Same(std::string_view a, std::string_view b) {
    return std::memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

FieldIndex::FieldIndex(std::vector<std::string> spellings)
    : spellings_(std::move(spellings)), upper_(&cp1252::UpperTable()) {
    for (const auto& s : spellings_) keys_.push_back(cp1252::Upper(s));
    size_t size = 8;
    while (size < keys_.size() * 2) size *= 2;
    slots_.assign(size, 0);
    mask_ = size - 1;
    for (size_t i = 0; i < keys_.size(); ++i) {
        size_t s = HashUpper(keys_[i], *upper_) & mask_;
        while (slots_[s] != 0) s = (s + 1) & mask_;
        slots_[s] = static_cast<int16_t>(i + 1);
    }
}

int FieldIndex::Find(std::string_view name) const {
    for (size_t s = HashUpper(name, *upper_) & mask_; slots_[s] != 0; s = (s + 1) & mask_) {
        const auto i = static_cast<size_t>(slots_[s] - 1);
        const std::string_view key = keys_[i];
        if (name.size() != key.size()) continue;
        if (Same(name, spellings_[i]) || Same(name, key) || cp1252::UpperEquals(name, key))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace velmor
