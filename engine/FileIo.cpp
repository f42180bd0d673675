/*
 * Writes a whole buffer to a descriptor, looping over short and interrupted writes.
 */
#include "FileIo.h"

#include <unistd.h>

#include <cerrno>

#include "VelmorError.h"

namespace velmor {

void WriteAll(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, so ENOSPC is raised.
        if (n <= 0) ThrowSystemError(n < 0 ? errno : ENOSPC);
        done += static_cast<size_t>(n);
    }
}

}  // namespace velmor
