#pragma once
// Answers the next modal window of a given type once it is shown, so that a test never blocks
// on exec(): the action runs on the window (for example clicking a button or closing it).
//
// The answer is a timer that looks for the window every 10 ms, a given number of times. It ends
// once it has answered, once its looks run out, or when the test is over: the test runner ends
// every answer still waiting as each test ends (EndPendingAnswers), so that none outlives its
// test to answer another test's window or touch a flag of a test that has returned. A test
// that checks a window is not shown needs no wait for its answer to run out.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace jov::test {

inline const QString kPendingAnswer = QStringLiteral("jov.test.pendingAnswer");

template <typename Window>
void AnswerNextModal(std::function<void(Window*)> action, int attempts = 500) {
    auto* timer = new QTimer(qApp);
    timer->setObjectName(kPendingAnswer);
    timer->setInterval(10);
    auto looks = std::make_shared<int>(attempts + 1);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action), looks] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (window || --*looks == 0) {
            timer->stop();
            timer->setObjectName(QString());  // answered or given up: no longer pending
            timer->deleteLater();
        }
        if (window) action(window);
    });
    timer->start();
}

// Ends every answer still waiting for its window.
inline void EndPendingAnswers() {
    for (QTimer* timer : qApp->findChildren<QTimer*>(kPendingAnswer, Qt::FindDirectChildrenOnly))
        delete timer;
}

// For a test that checks a window was not shown: lets the events the action posted run (a
// window one of them shows is answered meanwhile), then ends the answers still waiting.
inline void SettlePendingAnswers() {
    QCoreApplication::processEvents();
    EndPendingAnswers();
}

}  // namespace jov::test
