#include "SharedTableFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

#include "VelmorError.h"

namespace velmor {
namespace {

// Mapping ahead of the file's end lets appends grow it without remapping each time;
// pages past the end are never touched until the file has grown over them.
constexpr uint64_t kMinimumMap = uint64_t{1} << 20;

uint64_t PageRound(uint64_t n) {
    const auto page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    return (n + page - 1) / page * page;
}

}  // namespace

auto& SharedTableFile::Registry() {
    struct Files {
        std::mutex lock;
        std::map<Key, std::weak_ptr<SharedTableFile>> open;
    };
    static Files files;
    return files;
}

SharedTableFile::SharedTableFile(int fd, Key key, uint64_t length)
    : fd_(fd), key_(key), length_(length) {}

SharedTableFile::~SharedTableFile() {
    if (map_) munmap(map_, mapped_);
    close(fd_);
    auto& files = Registry();
    std::lock_guard guard(files.lock);
    auto it = files.open.find(key_);
    if (it != files.open.end() && it->second.expired()) files.open.erase(it);
}

void SharedTableFile::MapAtLeast(uint64_t length) {
    if (map_ && length <= mapped_) return;
    const uint64_t size = PageRound(std::max(length + length / 2, kMinimumMap));
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (p == MAP_FAILED) ThrowSystemError(errno);
    if (map_) munmap(map_, mapped_);
    map_ = static_cast<unsigned char*>(p);
    mapped_ = size;
}

void SharedTableFile::Refresh() {
    const off_t end = lseek(fd_, 0, SEEK_END);
    if (end < 0) ThrowSystemError(errno);
    const auto length = static_cast<uint64_t>(end);
    if (length > length_) {
        MapAtLeast(length);
        length_ = length;
    }
}

void SharedTableFile::Append(uint64_t offset, const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = pwrite(fd_, bytes + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int e = n < 0 ? errno : ENOSPC;
            // No partial record may stay behind at the end of the table.
            if (offset + done > length_) {
                const int undone = ftruncate(fd_, static_cast<off_t>(length_));
                (void)undone;  // the write's own error is the one to report
            }
            ThrowSystemError(e);
        }
        done += static_cast<size_t>(n);
    }
    if (offset + size > length_) {
        MapAtLeast(offset + size);
        length_ = offset + size;
    }
}

std::shared_ptr<SharedTableFile> SharedTableFile::Open(const std::string& path) {
    int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) ThrowSystemError(errno);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        throw VelmorError(err::PathFileAccess);
    }
    const Key key{st.st_dev, st.st_ino};
    std::shared_ptr<SharedTableFile> fresh(
        new SharedTableFile(fd, key, static_cast<uint64_t>(st.st_size)));
    auto& files = Registry();
    {
        std::lock_guard guard(files.lock);
        if (auto existing = files.open[key].lock()) return existing;
    }
    fresh->MapAtLeast(fresh->length_);
    std::lock_guard guard(files.lock);
    files.open[key] = fresh;
    return fresh;
}

bool SharedTableFile::IsOpen(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return false;
    auto& files = Registry();
    std::lock_guard guard(files.lock);
    auto it = files.open.find(Key{st.st_dev, st.st_ino});
    return it != files.open.end() && !it->second.expired();
}

}  // namespace velmor
