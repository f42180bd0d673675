#include "TableLocks.h"

#include <fcntl.h>

#include <cerrno>

#include "VelmorError.h"

namespace velmor::tablelock {
namespace {

// Far past the end of any table, and below the largest offset a lock can name.
constexpr off_t kLockBytes = off_t{1} << 62;
constexpr off_t kWriters = kLockBytes;
constexpr off_t kTurnstile = kLockBytes + 1;

// Waits as long as it takes; a signal does not end the wait. Letting go never waits and
// cannot fail in a way worth reporting.
void Set(int fd, short type, off_t start, off_t length) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    const bool wait = type != F_UNLCK;
    int rc;
    do {
        rc = fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &range);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0 && wait) ThrowSystemError(errno);
}

}  // namespace

void LockEnd(int fd) {
    Set(fd, F_WRLCK, 0, kLockBytes);
}

void UnlockEnd(int fd) noexcept {
    Set(fd, F_UNLCK, 0, kLockBytes);
}

void LockForWriting(int fd) {
    // The turnstile and the writers' byte in one step: a rewrite waiting at the turnstile
    // keeps this writer out until it is done.
    Set(fd, F_RDLCK, kWriters, 2);
    Set(fd, F_UNLCK, kTurnstile, 1);
}

void UnlockForWriting(int fd) noexcept {
    Set(fd, F_UNLCK, kWriters, 1);
}

void LockForRewrite(int fd) {
    Set(fd, F_WRLCK, kTurnstile, 1);
    try {
        Set(fd, F_WRLCK, kWriters, 1);
    } catch (...) {
        Set(fd, F_UNLCK, kTurnstile, 1);
        throw;
    }
}

void UnlockForRewrite(int fd) noexcept {
    Set(fd, F_UNLCK, kWriters, 2);
}

}  // namespace velmor::tablelock
