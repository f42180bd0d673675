#pragma once
// "Now" and "today" come from this one clock, which tests fix with ScopedFixedClock.

#include <QDate>
#include <QDateTime>
#include <optional>

namespace jov {

class Clock {
  public:
    static QDateTime Now();
    static QDate Today() { return Now().date(); }

  private:
    friend class ScopedFixedClock;
    static std::optional<QDateTime>& Fixed();
};

// Fixes the clock for its lifetime, then puts back what was there.
class ScopedFixedClock {
  public:
    explicit ScopedFixedClock(const QDateTime& at);
    ~ScopedFixedClock();
    ScopedFixedClock(const ScopedFixedClock&) = delete;
    ScopedFixedClock& operator=(const ScopedFixedClock&) = delete;

    void Set(const QDateTime& at) { Clock::Fixed() = at; }
    void Advance(qint64 seconds) { Clock::Fixed() = Clock::Fixed()->addSecs(seconds); }

  private:
    std::optional<QDateTime> previous_;
};

}  // namespace jov
