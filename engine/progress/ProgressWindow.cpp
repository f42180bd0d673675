/*
 * Builds the engine's progress display. When a QApplication is running, LoadProgressWindow returns
 * a wrapper around a ProgressWindow dialog; otherwise it returns a display that does nothing. The
 * wrapper converts the engine's code page 1252 strings to Unicode before passing them on. The
 * dialog lays out its labels from twip constants, converted at the screen's logical resolution.
 * Each SetValue redraws the gauge, shows the window and handles pending events.
 */
#include "ProgressWindow.h"

#include <QApplication>
#include <QLabel>

#include "Cp1252.h"
#include "ProgressDisplay.h"

namespace velmor {
namespace {

constexpr int kTwipsPerInch = 1440;
constexpr unsigned char kGaugeCharacter = 130;

// Window geometry, in twips.
constexpr int kClientWidth = 4605, kClientHeight = 675;
constexpr int kMessageLeft = 120, kMessageTop = 60, kMessageWidth = 4335, kMessageHeight = 255;
constexpr int kGaugeLeft = 0, kGaugeTop = 360, kGaugeWidth = 4575, kGaugeHeight = 255;

QString FromCp1252(const std::string& text) {
    return QString::fromStdString(cp1252::ToUtf8(text));
}

class QtProgressDisplay : public ProgressDisplay {
  public:
    QtProgressDisplay(int32_t left, int32_t top, const std::string& message)
        : window_(left, top, FromCp1252(message)) {}
    void SetMessage(const std::string& text) override { window_.SetMessage(FromCp1252(text)); }
    void SetValue(int16_t value) override { window_.SetValue(value); }

  private:
    ProgressWindow window_;
};

// Without a Qt application there is no screen to show anything on.
class NoProgressDisplay : public ProgressDisplay {
  public:
    void SetMessage(const std::string&) override {}
    void SetValue(int16_t) override {}
};

}  // namespace

ProgressWindow::ProgressWindow(int left, int top, const QString& message)
    : QDialog(nullptr, Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      message_(new QLabel(message, this)),
      gauge_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Velmor"));
    setFixedSize(PixelsX(kClientWidth), PixelsY(kClientHeight));
    message_->setGeometry(PixelsX(kMessageLeft), PixelsY(kMessageTop), PixelsX(kMessageWidth),
                          PixelsY(kMessageHeight));
    gauge_->setGeometry(PixelsX(kGaugeLeft), PixelsY(kGaugeTop), PixelsX(kGaugeWidth),
                        PixelsY(kGaugeHeight));
    gauge_->setFrameStyle(QFrame::Box | QFrame::Plain);
    gauge_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    // Placed once, when loaded: its centre on the given point.
    move(PixelsX(left) - width() / 2, PixelsY(top) - height() / 2);
}

int ProgressWindow::PixelsX(int twips) const {
    // Multiplying before dividing keeps the one integer division last: at 96 dpi, 4605 twips give
    // 4605*96/1440 = 307 pixels and 255 twips give 17.
    return twips * logicalDpiX() / kTwipsPerInch;
}
int ProgressWindow::PixelsY(int twips) const {
    return twips * logicalDpiY() / kTwipsPerInch;
}

void ProgressWindow::SetMessage(const QString& text) {
    message_->setText(text);
}

void ProgressWindow::SetValue(int value) {
    // A negative value is clamped to an empty gauge, and the code page 1252 gauge character is
    // mapped to its Unicode form before being repeated.
    gauge_->setText(QString(std::max(value, 0), QChar(cp1252::ToUnicode(kGaugeCharacter))));
    show();
    // Handling events here lets the window paint while the engine's loop keeps the thread busy.
    QCoreApplication::processEvents();
}

std::unique_ptr<ProgressDisplay> LoadProgressWindow(int32_t left, int32_t top,
                                                    const std::string& message) {
    // qobject_cast gives null both when there is no application object and when it is only a
    // QCoreApplication, so neither case makes a window.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return std::make_unique<NoProgressDisplay>();
    return std::make_unique<QtProgressDisplay>(left, top, message);
}

}  // namespace velmor
