#pragma once
// The engine's progress window: a message line and a gauge drawn with characters,
// centred where the control's ProgressLeft and ProgressTop say. Sizes are in twips, as
// the control's coordinates are.

#include <QDialog>

class QLabel;

namespace velmor {

class ProgressWindow : public QDialog {
    Q_OBJECT

  public:
    ProgressWindow(int left, int top, const QString& message);

    void SetMessage(const QString& text);
    // The gauge becomes value characters of code 130; the window is shown and pending
    // events are handled.
    void SetValue(int value);

    QLabel* Message() const { return message_; }
    QLabel* Gauge() const { return gauge_; }

    // Twips to pixels at this window's screen resolution.
    int PixelsX(int twips) const;
    int PixelsY(int twips) const;

  private:
    QLabel* message_;
    QLabel* gauge_;
};

}  // namespace velmor
