/*
 * Clock::Now reads one process-wide optional time. ScopedFixedClock sets it and restores the
 * earlier value on destruction, so nested fixes unwind in reverse order.
 */
#include "Clock.h"

namespace jov {

std::optional<QDateTime>& Clock::Fixed() {
    static std::optional<QDateTime> fixed;
    return fixed;
}

QDateTime Clock::Now() {
    return Fixed() ? *Fixed() : QDateTime::currentDateTime();
}

ScopedFixedClock::ScopedFixedClock(const QDateTime& at) : previous_(Clock::Fixed()) {
    Clock::Fixed() = at;
}

ScopedFixedClock::~ScopedFixedClock() {
    Clock::Fixed() = previous_;
}

}  // namespace jov
