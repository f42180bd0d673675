#pragma once
// Plain file writes that either complete or raise the system's error.

#include <cstddef>

namespace velmor {

void WriteAll(int fd, const void* data, size_t size);

}  // namespace velmor
