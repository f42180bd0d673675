#pragma once
// One open table file, shared by every control of the process that has it open.
//
// Controls must see each other's writes at once and keep no records between calls, yet
// a walk over a table must not cost a system call per field. So each file is opened once
// per process: reads and in-place writes go through one shared memory map of the file,
// and appends are written to the file, which on Linux lands in the same page cache as the
// map. The file length is kept here and updated by every append of any control, so it is
// never stale within the process; records another program appended are seen once the
// length is asked of the file system again (Refresh), and appends never overwrite them.

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FieldIndex.h"

namespace velmor {

class SharedTableFile {
  public:
    SharedTableFile(const SharedTableFile&) = delete;
    SharedTableFile& operator=(const SharedTableFile&) = delete;
    ~SharedTableFile();

    uint64_t Length() const { return length_; }

    // Asks the file system for the length again: another program may have appended.
    void Refresh();

    // The file's bytes; valid for [0, Length()) until the next Append.
    const unsigned char* Bytes() const { return map_; }
    unsigned char* MutableBytes() { return map_; }

    // Appends one record of size bytes to a table whose records start at first, and gives
    // where it landed. Safe against other programs appending at the same time: the end
    // is found and written in one step, so two appends never land on one place. Only
    // whole records count: bytes of a partial record at the end are overwritten. A failed
    // append leaves no partial record behind.
    uint64_t AppendRecord(uint64_t first, const void* data, size_t size);

    // The index of the table's field names, made once for every control that opens the
    // file, from the names as the table spells them in field order.
    const FieldIndex& Names() const { return *names_; }
    void IndexNames(const std::vector<std::string>& spellings) {
        if (!names_ || !names_->IsOf(spellings)) names_ = std::make_unique<FieldIndex>(spellings);
    }

    // Opens an existing regular file for reading and writing; never creates one.
    static std::shared_ptr<SharedTableFile> Open(const std::string& path);

    // Closes a control's file. When no other control has it open, the file stays open
    // and mapped for a while, so that opening it again finds its pages mapped: the first
    // touch of each page of a fresh map costs far more than reading it.
    static void Release(std::shared_ptr<SharedTableFile> file);

    // Lets go of the file at path if it is only kept, before it is deleted.
    static void Forget(const std::string& path);

    // True when some control of this process has the file at path open.
    static bool IsOpen(const std::string& path);

  private:
    struct Key {
        dev_t device;
        ino_t inode;
        auto operator<=>(const Key&) const = default;
    };
    SharedTableFile(int fd, Key key, uint64_t length, pid_t owner);
    void MapAtLeast(uint64_t length);
    void Grow(uint64_t length);
    static auto& Registry();

    int fd_;
    Key key_;
    uint64_t length_;
    pid_t owner_;  // the process that opened it
    unsigned char* map_ = nullptr;
    size_t mapped_ = 0;
    std::unique_ptr<FieldIndex> names_;
};

}  // namespace velmor
