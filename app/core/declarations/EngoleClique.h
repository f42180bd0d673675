#pragma once
// Swallows the mouse press that moved the focus away from a field that refused it, so that the
// button pressed does not act; it goes once the press has been handled.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace jov {

class EngoleClique : public QObject {
  public:
    explicit EngoleClique(QWidget* alvo) : QObject(alvo) {
        alvo->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { deleteLater(); });
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    }
};

}  // namespace jov
