/*
 * Builds an open-addressed hash table over the upper-cased field names once, so Find can map any
 * letter case of a name to its position. Find probes exactly as the constructor placed keys and
 * stops at the first empty slot.
 */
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

}  // namespace

FieldIndex::FieldIndex(std::vector<std::string> spellings)
    : spellings_(std::move(spellings)), upper_(&cp1252::UpperTable()) {
    for (const auto& s : spellings_) keys_.push_back(cp1252::Upper(s));
    // A power of two, at least 8 and at least twice the field count, so half the slots or more
    // stay empty and every probe ends; 5 fields give 16 slots.
    size_t size = 8;
    while (size < keys_.size() * 2) size *= 2;
    slots_.assign(size, Slot{nullptr, nullptr, 0, -1});
    mask_ = size - 1;
    for (size_t i = 0; i < keys_.size(); ++i) {
        size_t s = HashUpper(keys_[i], *upper_) & mask_;
        while (slots_[s].field >= 0) s = (s + 1) & mask_;
        slots_[s] = Slot{spellings_[i].data(), keys_[i].data(),
                         static_cast<uint32_t>(keys_[i].size()), static_cast<int32_t>(i)};
    }
}

int FieldIndex::Find(std::string_view name) const {
    for (size_t s = HashUpper(name, *upper_) & mask_;; s = (s + 1) & mask_) {
        const Slot& slot = slots_[s];
        if (slot.field < 0) return -1;
        // Comparing lengths first also keeps SameBytes inside both strings, since upper-casing
        // never changes a name's length.
        if (slot.size != name.size()) continue;
        if (SameBytes(name, slot.spelling) || SameBytes(name, slot.key) ||
            cp1252::UpperEquals(name, {slot.key, slot.size}))
            return slot.field;
    }
}

}  // namespace velmor
