#pragma once
// Waits that end when their condition holds, however long that takes: a condition that events
// of the program, or another process, make true is met on a busy machine as on an idle one, so
// no test fails for having waited too short. A program that never gets there is ended by the
// test run's own time limit.

#include <QTest>
#include <QWidget>

namespace jov::test {

// Runs the event loop (deferred deletions included) until the condition holds.
template <class Condition>
void WaitUntil(Condition condition) {
    while (!QTest::qWaitFor(condition, 1000)) {
    }
}

// Until the window of the widget is the active one, as QTest::qWaitForWindowActive tells it.
inline void WaitUntilActive(QWidget* widget) {
    while (!QTest::qWaitForWindowActive(widget, 1000)) QTest::qWait(10);
}

// Until the window of the widget is on screen, as QTest::qWaitForWindowExposed tells it.
inline void WaitUntilExposed(QWidget* widget) {
    while (!QTest::qWaitForWindowExposed(widget, 1000)) QTest::qWait(10);
}

}  // namespace jov::test
