/*
 * Defines the four seam pointers the header declares, each starting empty, and their setters,
 * which swap in a new function atomically and hand back the one it replaces.
 */
#include "WriteSeam.h"

namespace velmor::testing {

namespace detail {
std::atomic<BeforeWrite> beforeWrite{nullptr};
std::atomic<BeforeWrite> beforeCreate{nullptr};
std::atomic<BeforeWrite> beforeEndChange{nullptr};
std::atomic<BeforeWrite> beforeRewriteWait{nullptr};
}  // namespace detail

// A test puts the previous seam back by passing this return value to the same setter.
BeforeWrite SetBeforeWrite(BeforeWrite hook) {
    return detail::beforeWrite.exchange(hook);
}

BeforeWrite SetBeforeCreate(BeforeWrite hook) {
    return detail::beforeCreate.exchange(hook);
}

BeforeWrite SetBeforeEndChange(BeforeWrite hook) {
    return detail::beforeEndChange.exchange(hook);
}

BeforeWrite SetBeforeRewriteWait(BeforeWrite hook) {
    return detail::beforeRewriteWait.exchange(hook);
}

}  // namespace velmor::testing
