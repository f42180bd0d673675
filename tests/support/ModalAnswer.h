#pragma once
// Answers the next modal window of a given type once it is shown, so that a test never blocks
// on exec(): the action runs on the window (for example clicking a button or closing it).

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace jov::test {

template <typename Window>
void AnswerNextModal(std::function<void(Window*)> action, int attempts = 500) {
    QTimer::singleShot(10, [action = std::move(action), attempts] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
            action(window);
            return;
        }
        if (attempts > 0) AnswerNextModal<Window>(action, attempts - 1);
    });
}

}  // namespace jov::test
