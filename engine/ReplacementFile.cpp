#include "ReplacementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FileIo.h"
#include "VelmorError.h"

namespace velmor {
namespace {

constexpr size_t kBufferSize = size_t{1} << 20;

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& target) : target_(target) {
    char resolved[PATH_MAX];
    if (realpath(target.c_str(), resolved)) target_ = resolved;
    struct stat st {};
    if (stat(target_.c_str(), &st) == 0) mode_ = st.st_mode & 07777;
    // A hidden name in the same folder: the rename stays within one file system.
    temporary_ = FolderOf(target_) + "/." + NameOf(target_) + ".XXXXXX";
    fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        temporary_.clear();
        ThrowSystemError(errno);
    }
    buffer_.reserve(kBufferSize);
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) close(fd_);
    if (!committed_ && !temporary_.empty()) unlink(temporary_.c_str());
}

void ReplacementFile::Flush() {
    WriteAll(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
}

void ReplacementFile::Write(const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    if (buffer_.size() + size > kBufferSize) Flush();
    if (size > kBufferSize) {
        buffer_.assign(bytes, bytes + size);
        Flush();
        return;
    }
    buffer_.insert(buffer_.end(), bytes, bytes + size);
}

void ReplacementFile::Finish(bool flush) {
    Flush();
    if (fchmod(fd_, mode_) != 0 || (flush && fsync(fd_) != 0)) ThrowSystemError(errno);
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0) ThrowSystemError(errno);
}

void ReplacementFile::Commit() {
    Finish(true);
    if (rename(temporary_.c_str(), target_.c_str()) != 0) ThrowSystemError(errno);
    committed_ = true;
    // Until the folder is on the disk a power cut may bring the old table back.
    const int folder = open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) ThrowSystemError(errno);
    const int error = fsync(folder) == 0 ? 0 : errno;
    close(folder);
    if (error != 0) ThrowSystemError(error);
}

void ReplacementFile::CommitNew(bool flush) {
    Finish(flush);
    if (renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0) {
        committed_ = true;
        return;
    }
    // A file system that cannot rename without replacing (NFS, say) can still refuse to link
    // over a name that is taken.
    if (errno != EINVAL && errno != ENOSYS) ThrowSystemError(errno);
    if (link(temporary_.c_str(), target_.c_str()) != 0) ThrowSystemError(errno);
    committed_ = true;
    // The table is whole under its name; a second name that a crash leaves is the owner's
    // to remove.
    unlink(temporary_.c_str());
}

}  // namespace velmor
