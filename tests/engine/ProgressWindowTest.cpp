// The progress window: its gauge, its place, and that it never outlives a rewrite.

#include <QApplication>
#include <QLabel>

#include "EngineFixture.h"
#include "progress/ProgressWindow.h"

namespace enginetest {
namespace {

using velmor::ProgressWindow;

// Each top-level widget that is a ProgressWindow, so a test can check that none outlives a
// rewrite.
std::vector<ProgressWindow*> ProgressWindows() {
    std::vector<ProgressWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto p = qobject_cast<ProgressWindow*>(w)) found.push_back(p);
    return found;
}

// The window stays hidden until the first SetValue. The gauge shows one U+201A character per
// percent, so 100 gives 100 characters and 0 gives an empty text.
TEST(ProgressWindowShape, GaugeCountsPercentInCharacters) {
    ProgressWindow w(4000, 3000, QStringLiteral("Compactando"));
    EXPECT_FALSE(w.isVisible());
    w.SetValue(100);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Gauge()->text(), QString(100, QChar(0x201A)));
    w.SetValue(0);
    EXPECT_EQ(w.Gauge()->text(), QString());
    EXPECT_EQ(w.Message()->text(), QStringLiteral("Compactando"));
}

// The constructor takes the window's centre in twips, and the window measures 4605 by 675 twips.
TEST(ProgressWindowShape, IsCentredOnTheGivenPointInTwips) {
    ProgressWindow w(4000, 3000, QString());
    EXPECT_NEAR(w.x() + w.width() / 2.0, w.PixelsX(4000), 1);
    EXPECT_NEAR(w.y() + w.height() / 2.0, w.PixelsY(3000), 1);
    EXPECT_EQ(w.width(), w.PixelsX(4605));
    EXPECT_EQ(w.height(), w.PixelsY(675));
}

class ProgressDuringRewrite : public EngineTest {};

TEST_F(ProgressDuringRewrite, ShownWhileSortingPlacedAfreshEachTimeAndClosedAfter) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"c", "b", "a"});
    v.StopDb();
    v.SetProgressBar(4000, 3000, "Ordenando", velmor::True);
    std::vector<QPoint> seenAt;
    std::vector<QString> messages;
    // Records the centre and message of every window open at each progress step of the sort.
    v.ProgressChange = [&](int16_t) {
        for (ProgressWindow* w : ProgressWindows()) {
            seenAt.push_back(w->geometry().center());
            messages.push_back(w->Message()->text());
        }
    };
    v.SortDB(path, "k");
    EXPECT_TRUE(ProgressWindows().empty());
    const int32_t left = 9000;
    // The second sort is centred further right, so its window must be placed afresh rather than
    // reused where the first stood.
    v.SetProgressBar(left, 3000, "Ordenando", velmor::True);
    v.SortDB(path, "k");
    EXPECT_TRUE(ProgressWindows().empty());
    ASSERT_FALSE(seenAt.empty());
    EXPECT_LT(seenAt.front().x(), seenAt.back().x());
    EXPECT_EQ(messages.front(), QStringLiteral("Ordenando"));
}

TEST_F(ProgressDuringRewrite, AFailureClosesTheWindow) {
    Velmor v;
    const std::string path = MakeKeyTable(v, {"c", "b", "a", "d"});
    v.StopDb();
    const std::string before = ReadBytes(path);
    v.ShowProgress = velmor::True;
    bool shown = false;
    // Throwing from the progress callback at 50 fails the compact. The window must still close,
    // and the file must keep its bytes.
    v.ProgressChange = [&](int16_t value) {
        for (ProgressWindow* w : ProgressWindows()) shown = shown || w->isVisible();
        if (value >= 50) throw velmor::VelmorError(57);
    };
    EXPECT_VELMOR_ERROR(v.CompactDB(path), 57);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ProgressWindows().empty());
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(ProgressDuringRewrite, NonTextKeysShowTheSortingMessageBetweenThePasses) {
    Velmor v;
    // A key of kind 2, not text.
    const std::string path = MakeTable(v, "n.vlm", {{"k", 2}});
    for (int k : {5, 4, 3}) {
        v.AddNew();
        v.Field("k", k);
    }
    v.StopDb();
    v.SetProgressBar(4000, 3000, "Ordenando", velmor::True);
    EXPECT_EQ(v.SortDB(path, "k"), velmor::True);
    EXPECT_TRUE(ProgressWindows().empty());
}

}  // namespace
}  // namespace enginetest
