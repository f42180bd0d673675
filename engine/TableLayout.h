#pragma once
// What a control makes of an open table's header: the field list with each field's offset,
// the index of the names, where the records start, how long one is, and the blank record an
// append writes. Making it costs an allocation or more for every name, and a program opens
// tables of a few dozen headers thousands of times over (the fourteen tables of each of its
// registrations share theirs), so each distinct header is decoded once per process and its
// layout shared by every control that opens a table with the same header bytes. Being keyed
// by the bytes themselves, a table rewritten, replaced or grown is never seen through a stale
// layout: another header is another layout, and the records are never part of the key.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FieldIndex.h"
#include "Velmor.h"

namespace velmor {

class TableLayout {
  public:
    // The layout of the header at the start of a file of fileLength bytes (bytes holds at
    // least min(fileLength, the header's length)). A damaged header fails as
    // format::TableHeader::Decode fails; two fields of one name fail with 457.
    static std::shared_ptr<const TableLayout> Of(const unsigned char* bytes, uint64_t fileLength);

    std::vector<velmor::Fieldtype> fields;  // DELETED first, names upper-cased
    FieldIndex names;                       // the names as the table spells them
    uint64_t first = 0;                     // where record 0 starts: the header's length
    int32_t recordLength = 0;
    std::string blankRecord;  // a live status byte and blanks

  private:
    TableLayout(std::vector<velmor::Fieldtype> f, std::vector<std::string> spellings,
                uint64_t headerLength);
};

}  // namespace velmor
