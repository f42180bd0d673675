#pragma once
// The field names of an open table, looked up by name with letter case ignored. Callers
// read fields by name record after record: a lookup hashes a few bytes of the name and
// compares it with one key or two, whatever the number of fields; a name spelled as the
// table or as its upper-cased key is recognised without folding letter case.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// Whether other begins with the bytes of name. Names are short: eight bytes at a time,
// inline, beats a call to memcmp.
inline bool SameBytes(std::string_view name, const char* other) {
    const char* a = name.data();
    size_t n = name.size();
    for (; n >= 8; n -= 8, a += 8, other += 8) {
        uint64_t x, y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, other, 8);
        if (x != y) return false;
    }
    for (; n > 0; --n)
        if (*a++ != *other++) return false;
    return true;
}

class FieldIndex {
  public:
    // The field names as the table spells them, in field order.
    explicit FieldIndex(std::vector<std::string> spellings);
    FieldIndex(const FieldIndex&) = delete;  // the slots point into this object's names
    FieldIndex& operator=(const FieldIndex&) = delete;

    // The position of the field named name (any letter case), or -1.
    int Find(std::string_view name) const;

    // Whether name is the field's name spelled as the table or its key spell it: checks a
    // guess for less than a lookup costs. field must be a position of the index.
    bool Spells(size_t field, std::string_view name) const {
        const std::string& spelling = spellings_[field];
        const std::string& key = keys_[field];
        return name.size() == spelling.size() &&
               (SameBytes(name, spelling.data()) || SameBytes(name, key.data()));
    }

    size_t Size() const { return spellings_.size(); }

  private:
    // One slot of the open-addressed table; a slot without a field has field -1.
    struct Slot {
        const char* spelling;
        const char* key;
        uint32_t size;
        int32_t field;
    };
    std::vector<std::string> spellings_;
    std::vector<std::string> keys_;  // upper-cased
    std::vector<Slot> slots_;        // pointing into the names above, which never move
    const std::array<unsigned char, 256>* upper_;
    size_t mask_ = 0;
};

}  // namespace velmor
