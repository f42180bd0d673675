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
//
// Another program may replace the table (a sort or compact renames a new file over it).
// Writers and rewrites take the table's locks (TableLocks.h): a rewrite holds them
// exclusively from before it reads the table until its new file is in place, and every
// writer holds them shared around its writes, then checks that the path still names the
// file it has open. A rewrite marks the file it replaced by changing its reserved integer
// (in the unlinked old file only), so readers notice the replacement with one look at
// the map rather than a system call per move.

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmor {

class SharedTableFile {
  public:
    SharedTableFile(const SharedTableFile&) = delete;
    SharedTableFile& operator=(const SharedTableFile&) = delete;
    ~SharedTableFile();

    uint64_t Length() const { return length_; }

    // The path the file was opened by, made absolute: the name a rewrite replaces.
    const std::string& Path() const { return path_; }

    // Asks the file system for the length again: another program may have appended.
    void Refresh();

    // The file's bytes; valid for [0, Length()) until the next Append.
    const unsigned char* Bytes() const { return map_; }
    unsigned char* MutableBytes() { return map_; }

    // Appends one record of size bytes to a table whose records start at first, and gives
    // where it landed. Safe against other programs appending at the same time: the end
    // is found and written in one step, so two appends never land on one place. Only
    // whole records count: bytes of a partial record at the end are overwritten, those of
    // a record another program is still writing never are. A failed append leaves no
    // partial record behind.
    uint64_t AppendRecord(uint64_t first, const void* data, size_t size);

    // True when the file may have been replaced since it was opened: a rewrite marked it,
    // or a writer found it replaced. Costs one load from the map.
    bool MayBeReplaced() const { return replaced_ || Marker() != stamp_; }

    // Asks the file system whether the path names another file now (or none). When it
    // still names this one, a changed reserved integer is taken as the file's own.
    bool Replaced();

    // Takes the file as it is: it stays in use although its path names another file.
    void Keep();

    // Called by a rewrite once the new table is in place, before the lock is let go:
    // every program that has this file mapped sees the mark. A file still reachable
    // by another name is not marked: its bytes are someone's table.
    void MarkReplaced();

    // The writers' lock, shared with every control of the process that writes and with
    // the writers of other programs; the first taker locks the file, the last lets go.
    void BeginWrite();
    void EndWrite();

    // The rewrite's lock: no writer of any program holds the writers' lock meanwhile.
    void BeginRewrite();
    void EndRewrite();

    // Opens an existing regular file for reading and writing; never creates one.
    static std::shared_ptr<SharedTableFile> Open(const std::string& path);

    // Closes a control's file. When no other control has it open, the file stays open
    // and mapped for a while, so that opening it again finds its pages mapped: the first
    // touch of each page of a fresh map costs far more than reading it.
    static void Release(std::shared_ptr<SharedTableFile> file);

    // Lets go of the file at path if it is only kept, before it is deleted.
    static void Forget(const std::string& path);

    // True when some control of this process (not of a parent it was forked from) has the
    // file at path open.
    static bool IsOpen(const std::string& path);

  private:
    struct Key {
        dev_t device;
        ino_t inode;
        auto operator<=>(const Key&) const = default;
    };
    SharedTableFile(int fd, Key key, uint64_t length, pid_t owner, std::string path);
    uint32_t Marker() const {
        return __atomic_load_n(reinterpret_cast<const uint32_t*>(map_), __ATOMIC_RELAXED);
    }
    void MapAtLeast(uint64_t length);
    void Grow(uint64_t length);
    static auto& Registry();

    int fd_;
    Key key_;
    uint64_t length_;
    pid_t owner_;  // the process that opened it
    unsigned char* map_ = nullptr;
    size_t mapped_ = 0;
    std::string path_;
    uint32_t stamp_ = 0;     // the reserved integer as this process last took it
    bool replaced_ = false;  // a writer of this process found the path naming another file
    int writers_ = 0;        // controls of this process holding the writers' lock
};

}  // namespace velmor
