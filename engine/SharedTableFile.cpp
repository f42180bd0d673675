#include "SharedTableFile.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "TableLocks.h"
#include "VelmorError.h"

namespace velmor {
namespace {

// Mapping ahead of the file's end lets appends grow it without remapping each time;
// pages past the end are never touched until the file has grown over them.
constexpr uint64_t kMinimumMap = uint64_t{1} << 20;

// How many closed files stay open and mapped for the next StartDb.
constexpr size_t kKept = 32;

// The process's id, asked of the kernel once: every open and close compares a file's owner
// with it, and each question is a system call. A forked child asks again.
std::atomic<pid_t> processId{0};

void ForgetProcessId() {
    processId.store(0, std::memory_order_relaxed);
}

pid_t ThisProcess() {
    static const int watched = pthread_atfork(nullptr, nullptr, ForgetProcessId);
    (void)watched;
    pid_t pid = processId.load(std::memory_order_relaxed);
    if (pid == 0) {
        pid = getpid();
        processId.store(pid, std::memory_order_relaxed);
    }
    return pid;
}

uint64_t PageRound(uint64_t n) {
    const auto page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    return (n + page - 1) / page * page;
}

bool IsBoundary(uint64_t offset, uint64_t first, size_t size) {
    return offset >= first && (offset - first) % size == 0;
}

// The record boundary at or before offset; never before the first record.
uint64_t LastBoundary(uint64_t offset, uint64_t first, size_t size) {
    return offset <= first ? first : offset - (offset - first) % size;
}

// Held while the end of the file is found and written at: every appending program takes
// it before writing anywhere but at the very end, so no two of them pick one place.
class AppendLock {
  public:
    explicit AppendLock(int fd) : fd_(fd) { tablelock::LockEnd(fd_); }
    ~AppendLock() { tablelock::UnlockEnd(fd_); }
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

  private:
    int fd_;
};

// Cuts what lies past the last record boundary, the remains of a failed append. Called
// under the lock: less than a record past a boundary is never anyone's whole record.
void DropPartialRecord(int fd, uint64_t first, size_t size) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return;
    const auto length = static_cast<uint64_t>(st.st_size);
    if (length > first && !IsBoundary(length, first, size)) {
        const int undone = ftruncate(fd, static_cast<off_t>(LastBoundary(length, first, size)));
        (void)undone;  // the write's own error is the one to report
    }
}

// Writes the bytes at the end of the file, wherever it is then, and gives where they
// landed. A failed or short write is cleaned up by clean and raised.
template <class Clean>
uint64_t WriteAtEnd(int fd, const void* data, size_t size, Clean&& clean) {
    iovec piece{const_cast<void*>(data), size};
    ssize_t n;
    do {
        n = pwritev2(fd, &piece, 1, -1, RWF_APPEND);
    } while (n < 0 && errno == EINTR);
    if (n != static_cast<ssize_t>(size)) {
        const int e = n < 0 ? errno : ENOSPC;
        clean();
        ThrowSystemError(e);
    }
    // The write left this descriptor's offset at the end of what it wrote.
    const off_t end = lseek(fd, 0, SEEK_CUR);
    if (end < 0) ThrowSystemError(errno);
    return static_cast<uint64_t>(end) - size;
}

}  // namespace

auto& SharedTableFile::Registry() {
    struct Files {
        std::mutex lock;
        std::map<Key, std::weak_ptr<SharedTableFile>> open;
        // Files every control has closed, the most recent last, kept open and mapped.
        std::deque<std::shared_ptr<SharedTableFile>> kept;
    };
    static Files files;
    return files;
}

SharedTableFile::SharedTableFile(int fd, Key key, uint64_t length, pid_t owner, std::string path)
    : fd_(fd), key_(key), length_(length), owner_(owner), path_(std::move(path)) {}

SharedTableFile::~SharedTableFile() {
    if (map_) munmap(map_, mapped_);
    // A child process may hold the same open file: closing would not end the lock. A
    // child's copy of its parent's file is not the one to let it go.
    if (writers_ > 0 && owner_ == ThisProcess()) tablelock::UnlockForWriting(fd_);
    close(fd_);
    auto& files = Registry();
    std::lock_guard guard(files.lock);
    auto it = files.open.find(key_);
    if (it != files.open.end() && it->second.expired()) files.open.erase(it);
}

void SharedTableFile::MapAtLeast(uint64_t length) {
    if (map_ && length <= mapped_) return;
    const uint64_t size = PageRound(std::max(length + length / 2, kMinimumMap));
    // The file's pages are entered into the map by the call that makes it: a fraction of the
    // cost of a fault for each group of them as a walk or a search first reaches it, and for a
    // table of one page less than the one fault its header's first read would take (on a
    // virtual machine a fault costs several system calls). Pages past the file's end stay out.
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd_, 0);
    if (p == MAP_FAILED) ThrowSystemError(errno);
    if (map_) munmap(map_, mapped_);
    map_ = static_cast<unsigned char*>(p);
    mapped_ = size;
}

void SharedTableFile::Grow(uint64_t length) {
    if (length > length_) {
        MapAtLeast(length);
        length_ = length;
    }
}

void SharedTableFile::Refresh() {
    const off_t end = lseek(fd_, 0, SEEK_END);
    if (end < 0) ThrowSystemError(errno);
    Grow(static_cast<uint64_t>(end));
}

bool SharedTableFile::Replaced() {
    struct stat st {};
    const bool same = stat(path_.c_str(), &st) == 0 && Key{st.st_dev, st.st_ino} == key_;
    replaced_ = !same;
    if (same) stamp_ = Marker();
    return replaced_;
}

void SharedTableFile::Keep() {
    replaced_ = false;
    stamp_ = Marker();
}

void SharedTableFile::MarkReplaced() {
    struct stat st {};
    if (fstat(fd_, &st) != 0 || st.st_nlink != 0 || length_ < sizeof(uint32_t)) return;
    __atomic_store_n(reinterpret_cast<uint32_t*>(map_), ~Marker(), __ATOMIC_RELAXED);
    replaced_ = true;
}

void SharedTableFile::BeginWrite() {
    if (writers_ == 0) tablelock::LockForWriting(fd_);
    ++writers_;
}

void SharedTableFile::EndWrite() {
    if (writers_ > 0 && --writers_ == 0) tablelock::UnlockForWriting(fd_);
}

void SharedTableFile::BeginRewrite() {
    // The lock belongs to the open file, which the controls of this process share: a
    // writer of this process would be let through.
    if (writers_ > 0) throw VelmorError(err::PathFileAccess);
    tablelock::LockForRewrite(fd_);
}

void SharedTableFile::EndRewrite() {
    tablelock::UnlockForRewrite(fd_);
}

uint64_t SharedTableFile::AppendRecord(uint64_t first, const void* data, size_t size) {
    // The usual case, the end known to be a record boundary, costs one appending write
    // and a look at where it landed: the kernel finds the end and writes in one step.
    std::optional<uint64_t> stray;
    if (IsBoundary(length_, first, size)) {
        const uint64_t at = WriteAtEnd(fd_, data, size, [&] {
            const AppendLock lock(fd_);
            DropPartialRecord(fd_, first, size);
        });
        if (IsBoundary(at, first, size)) {
            Grow(at + size);
            return at;
        }
        stray = at;  // past a partial record another program left: no record
    }
    // A partial record at the end is overwritten: cut and written again under the lock.
    // Whole records are never cut: every whole record of anyone ends on a boundary, and
    // the appending writes of others that land past a partial record are no records.
    const AppendLock lock(fd_);
    for (;;) {
        struct stat st {};
        if (fstat(fd_, &st) != 0) ThrowSystemError(errno);
        const auto end = static_cast<uint64_t>(st.st_size);
        // Cut short below its header by someone else: no place for a record is left.
        if (end < first) throw VelmorError(err::InvalidFileFormat);
        uint64_t cut = LastBoundary(end, first, size);
        // Nothing follows this program's own misplaced write: it goes with the partial
        // record before it.
        if (stray && end == *stray + size) cut = LastBoundary(*stray, first, size);
        if (cut != end && ftruncate(fd_, static_cast<off_t>(cut)) != 0) ThrowSystemError(errno);
        const uint64_t at =
            WriteAtEnd(fd_, data, size, [&] { DropPartialRecord(fd_, first, size); });
        if (IsBoundary(at, first, size)) {
            Grow(at + size);
            return at;
        }
        stray = at;
    }
}

std::shared_ptr<SharedTableFile> SharedTableFile::Open(const std::string& path) {
    std::error_code ec;
    std::string absolute = std::filesystem::absolute(path, ec).string();
    if (ec) absolute = path;
    for (;;) {
        int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) ThrowSystemError(errno);
        struct stat st {};
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            close(fd);
            throw VelmorError(err::PathFileAccess);
        }
        const Key key{st.st_dev, st.st_ino};
        const auto length = static_cast<uint64_t>(st.st_size);
        const pid_t self = ThisProcess();
        std::shared_ptr<SharedTableFile> fresh(
            new SharedTableFile(fd, key, length, self, absolute));
        std::shared_ptr<SharedTableFile> dropped;  // closed only once the registry is free again
        auto& files = Registry();
        {
            std::lock_guard guard(files.lock);
            if (auto existing = files.open[key].lock()) {
                const auto kept = std::find(files.kept.begin(), files.kept.end(), existing);
                // A child process must not share its parent's file offset, which appends
                // rely on; a kept file that another program cut short is mapped afresh.
                if (existing->owner_ == self &&
                    (kept == files.kept.end() || length >= existing->length_)) {
                    if (kept != files.kept.end()) files.kept.erase(kept);
                    existing->Grow(length);
                    return existing;
                }
                if (kept != files.kept.end()) {
                    dropped = std::move(*kept);
                    files.kept.erase(kept);
                }
            }
        }
        fresh->MapAtLeast(fresh->length_);
        // The mark read is the file's own only if no rewrite had replaced the file by
        // then: a rewrite marks a file only once it is unlinked, and one replaced is
        // followed to the new file.
        if (length >= sizeof(uint32_t)) {
            fresh->stamp_ = fresh->Marker();
            if (fstat(fd, &st) != 0 || st.st_nlink == 0) continue;
        }
        std::lock_guard guard(files.lock);
        files.open[key] = fresh;
        return fresh;
    }
}

void SharedTableFile::Release(std::shared_ptr<SharedTableFile> file) {
    if (!file || file.use_count() > 1 || file->owner_ != ThisProcess()) return;
    // A file deleted or replaced since is not worth keeping.
    struct stat st {};
    if (fstat(file->fd_, &st) != 0 || st.st_nlink == 0) return;
    std::shared_ptr<SharedTableFile> oldest;  // closed only once the registry is free again
    auto& files = Registry();
    std::lock_guard guard(files.lock);
    files.kept.push_back(std::move(file));
    if (files.kept.size() > kKept) {
        oldest = std::move(files.kept.front());
        files.kept.pop_front();
    }
}

void SharedTableFile::Forget(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return;
    std::shared_ptr<SharedTableFile> forgotten;  // closed only once the registry is free again
    auto& files = Registry();
    std::lock_guard guard(files.lock);
    const Key key{st.st_dev, st.st_ino};
    const auto kept = std::find_if(files.kept.begin(), files.kept.end(),
                                   [&](const auto& f) { return f->key_ == key; });
    if (kept != files.kept.end()) {
        forgotten = std::move(*kept);
        files.kept.erase(kept);
    }
}

bool SharedTableFile::IsOpen(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return false;
    auto& files = Registry();
    std::lock_guard guard(files.lock);
    auto it = files.open.find(Key{st.st_dev, st.st_ino});
    if (it == files.open.end()) return false;
    const auto file = it->second.lock();
    // A child process's copy of its parent's controls is no control of its own.
    return file && file->owner_ == ThisProcess() &&
           std::find(files.kept.begin(), files.kept.end(), file) == files.kept.end();
}

}  // namespace velmor
