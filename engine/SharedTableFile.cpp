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
#include "WriteSeam.h"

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

// Held by a program while it cuts a partial record from the end of the file: no two
// programs cut on the strength of one partial record, and none cuts while another one
// takes away what its own failed append left.
class EndLock {
  public:
    explicit EndLock(int fd) : fd_(fd) { tablelock::LockEnd(fd_); }
    ~EndLock() { tablelock::UnlockEnd(fd_); }
    EndLock(const EndLock&) = delete;
    EndLock& operator=(const EndLock&) = delete;

  private:
    int fd_;
};

// The file's length as it stands now; none when it cannot be had.
std::optional<uint64_t> LengthOf(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

// Takes away the n bytes a failed append left at `at`, with the partial record they end,
// while they are still the last bytes of the file and leave it off a record boundary: then
// whatever lands behind them lands off a boundary too, and nothing from the boundary before
// them on is anyone's whole record. Called under the end lock.
void UndoPartialWrite(int fd, uint64_t at, size_t n, uint64_t first, size_t size) {
    const uint64_t end = at + n;
    if (n == 0 || IsBoundary(end, first, size) || LengthOf(fd) != end) return;
    const uint64_t cut = at < first ? at : LastBoundary(at, first, size);
    const int undone = ftruncate(fd, static_cast<off_t>(cut));
    (void)undone;  // the write's own error is the one to report
}

// Writes one record at the end of the file, wherever that is then, and gives where it
// landed: the kernel finds the end and writes there in one step, once every write begun
// before has ended. A write cut short (a full disk) has its bytes taken away under the end
// lock, which endLocked says this program holds already, and is raised.
uint64_t WriteAtEnd(int fd, const void* data, size_t size, uint64_t first, bool endLocked) {
    testing::NoteEndChange();
    iovec piece{const_cast<void*>(data), size};
    ssize_t n;
    do {
        n = pwritev2(fd, &piece, 1, -1, RWF_APPEND);
    } while (n < 0 && errno == EINTR);
    // The write left this descriptor's offset at the end of what it wrote.
    if (n != static_cast<ssize_t>(size)) {
        const int e = n < 0 ? errno : ENOSPC;
        const off_t end = n > 0 ? lseek(fd, 0, SEEK_CUR) : -1;
        if (end >= n && n > 0) {
            std::optional<EndLock> lock;
            if (!endLocked) lock.emplace(fd);
            UndoPartialWrite(fd, static_cast<uint64_t>(end - n), static_cast<size_t>(n), first,
                             size);
        }
        ThrowSystemError(e);
    }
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
    // The mark is read before the path is looked at, as when the file is opened: a rewrite
    // marks a file only once its path names the new one, so a mark read first and a path
    // found unchanged after are both the file's own. Read after, the mark of a rewrite that
    // came in between would be taken for the file's own, and the replacement never seen.
    const uint32_t mark = Marker();
    struct stat st {};
    const bool same = stat(path_.c_str(), &st) == 0 && Key{st.st_dev, st.st_ino} == key_;
    replaced_ = !same;
    if (same) stamp_ = mark;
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
    testing::NoteRewriteWait();
    tablelock::LockForRewrite(fd_);
}

void SharedTableFile::EndRewrite() {
    tablelock::UnlockForRewrite(fd_);
}

uint64_t SharedTableFile::AppendRecord(uint64_t first, const void* data, size_t size) {
    // One appending write, whatever this process takes the end to be. A length read
    // beforehand is no word on whether the file ends on a record boundary: it may catch
    // another program's append half copied (the kernel grows the file page by page as it
    // copies), or be out of date the moment after. Where the write lands is the sure word.
    uint64_t at = WriteAtEnd(fd_, data, size, first, false);
    if (IsBoundary(at, first, size)) {
        Grow(at + size);
        return at;
    }
    // It landed behind a partial record, the remains of a failed append: the partial record
    // and this write are cut and the write made again, under the end lock.
    const EndLock lock(fd_);
    for (bool writtenUnderLock = false;; writtenUnderLock = true) {
        if (at < first) {
            // Someone cut the file short inside its header: no place for a record is left.
            if (LengthOf(fd_) == at + size) {
                const int undone = ftruncate(fd_, static_cast<off_t>(at));
                (void)undone;
            }
            throw VelmorError(err::InvalidFileFormat);
        }
        // Whatever lands behind an end off a boundary lands off one too, so nothing from the
        // boundary before the write on is anyone's whole record, as long as no cut has come
        // since it landed. None has if it was written under this lock, which every cut is
        // made under, or if nothing has landed behind it yet: a cut would have taken it, and
        // the whole records appended since would end on a boundary. Otherwise the write is
        // made again under the lock to learn where the end stands now.
        if (writtenUnderLock || LengthOf(fd_) == at + size) {
            testing::NoteEndChange();
            if (ftruncate(fd_, static_cast<off_t>(LastBoundary(at, first, size))) != 0)
                ThrowSystemError(errno);
        }
        at = WriteAtEnd(fd_, data, size, first, true);
        if (IsBoundary(at, first, size)) {
            Grow(at + size);
            return at;
        }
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
