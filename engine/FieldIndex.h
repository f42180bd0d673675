#pragma once
// The field names of an open table, looked up by name with letter case ignored. Callers
// read fields by name record after record: a lookup hashes a few bytes of the name and
// compares it with one key or two, whatever the number of fields; a name spelled as the
// table or as its upper-cased key is recognised without folding letter case.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

class FieldIndex {
  public:
    // The field names as the table spells them, in field order.
    explicit FieldIndex(std::vector<std::string> spellings);
    FieldIndex(const FieldIndex&) = delete;  // the slots point into this object's names
    FieldIndex& operator=(const FieldIndex&) = delete;

    // The position of the field named name (any letter case), or -1.
    int Find(std::string_view name) const;

    bool IsOf(const std::vector<std::string>& spellings) const { return spellings == spellings_; }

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
