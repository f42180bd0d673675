/*
 * Tests that ScopedFixedClock pins Clock::Now and Clock::Today, can be advanced, yields to an
 * inner scope and hands back the real time when it ends.
 */
#include <gtest/gtest.h>

#include "core/platform/Clock.h"

namespace jov {
namespace {

TEST(Clock, FixedClockHoldsUntilItsScopeEnds) {
    const QDateTime at(QDate(2012, 3, 31), QTime(23, 59, 30));
    {
        ScopedFixedClock clock(at);
        EXPECT_EQ(Clock::Now(), at);
        // 45 seconds past 23:59:30 crosses midnight into 1 April.
        clock.Advance(45);
        EXPECT_EQ(Clock::Today(), QDate(2012, 4, 1));
        {
            ScopedFixedClock inner(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
            EXPECT_EQ(Clock::Today(), QDate(2000, 1, 1));
        }
        EXPECT_EQ(Clock::Now(), at.addSecs(45));
    }
    // Back to the real time.
    EXPECT_LE(qAbs(Clock::Now().secsTo(QDateTime::currentDateTime())), 5);
}

}  // namespace
}  // namespace jov
