#include "WriteSeam.h"

namespace velmor::testing {

namespace detail {
std::atomic<BeforeWrite> beforeWrite{nullptr};
}

BeforeWrite SetBeforeWrite(BeforeWrite hook) {
    return detail::beforeWrite.exchange(hook);
}

}  // namespace velmor::testing
