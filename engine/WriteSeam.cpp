#include "WriteSeam.h"

namespace velmor::testing {

namespace detail {
std::atomic<BeforeWrite> beforeWrite{nullptr};
std::atomic<BeforeWrite> beforeCreate{nullptr};
}  // namespace detail

BeforeWrite SetBeforeWrite(BeforeWrite hook) {
    return detail::beforeWrite.exchange(hook);
}

BeforeWrite SetBeforeCreate(BeforeWrite hook) {
    return detail::beforeCreate.exchange(hook);
}

}  // namespace velmor::testing
