/*
 * Drives an UnboundGrid through a window whose GridHandlers append each event to a log and refuse
 * a step when its name is in a set, then compares that log and the stored rows with the expected
 * order. Keys and clicks go through QTest to whatever widget has the focus, so each fixture shows
 * its window, activates it and waits before typing. The path under test runs from typing, which
 * makes the row pending, to the cell check on leaving a cell, then BeforeUpdate, Write and
 * AfterUpdate on leaving the row, then RowColChange. A refusal at any step stops the later ones. A
 * second window checks a column of check-box marks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>

#include "core/Amount.h"
#include "core/grid/AmountKeyFilter.h"
#include "core/grid/UnboundGrid.h"
#include "core/grid/UnboundGridModel.h"
#include "support/WaitUntil.h"

using jov::UnboundGrid;

// Google Test finds PrintTo by argument-dependent lookup in QString's namespace, so a failing
// comparison prints the text in quotes instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// A window holding the rows of an operation grid, whose hooks record every
// event and refuse on request.
class GridWindow : public QWidget {
  public:
    GridWindow() {
        // The tests below find columns 0 and 1 not editable and columns 2 and 3 taking amounts;
        // the fourth row, "Total", is the total row set further down.
        grid = new UnboundGrid({{"", "linha", false, true},
                                {"Operação", "des", false, true},
                                {"Valor", "val_a", true, false},
                                {"Outras", "val_b", true, false}},
                               this);
        button = new QPushButton("cmd", this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(grid);
        layout->addWidget(button);
        rows = {{"1", "Compras", "10", ""},
                {"2", "Transferências", "", "5"},
                {"3", "Outras", "", ""},
                {"4", "Total", "10", "5"}};
        jov::GridHandlers h;
        // Both handlers read rows as it is at call time, so refresh() sees rows edited directly by
        // a test.
        h.rowCount = [this] { return int(rows.size()); };
        h.cellValue = [this](int r, int c) { return rows.at(r).at(c); };
        h.change = [this](int r, int c) { record(QString("Change %1,%2").arg(r).arg(c)); };
        // With skipCheckWhenLeaving set, a cell left for a widget outside the grid passes
        // unchecked. Otherwise the cell is refused when "cell" is in refuse or Amount::checkCell
        // finds the text over the limit; "10000000000" is one such text.
        h.beforeColUpdate = [this](const jov::CellEdit& e) {
            record(QString("BeforeColUpdate %1,%2 %3%4")
                       .arg(e.row)
                       .arg(e.column)
                       .arg(e.text, e.leavingFor ? " leaving" : ""));
            if (skipCheckWhenLeaving && e.leavingFor) return true;
            return !refuse.contains("cell") &&
                   jov::Amount::checkCell(e.text) != jov::Amount::CellVerdict::OverLimit;
        };
        h.beforeUpdate = [this](int r, const QStringList&) {
            record(QString("BeforeUpdate %1").arg(r));
            return !refuse.contains("row");
        };
        // "throw" is checked before "write": the exception reaches the grid's failure handler as a
        // fifth event, "Failure disk full". Only a successful write changes rows, so a refused
        // write leaves the old value in place.
        h.writeRow = [this](int r, const QStringList& values) {
            record(QString("Write %1 %2").arg(r).arg(values.join('|')));
            if (refuse.contains("throw")) throw std::runtime_error("disk full");
            if (refuse.contains("write")) return false;
            rows[r] = values;
            return true;
        };
        h.afterUpdate = [this](int r) { record(QString("AfterUpdate %1").arg(r)); };
        // With totalRule on, arriving on the last row moves the cursor one row up, which logs a
        // second RowColChange from the total row.
        h.rowColChange = [this](int r, int c, int fr, int fc) {
            record(QString("RowColChange %1,%2<-%3,%4").arg(r).arg(c).arg(fr).arg(fc));
            if (totalRule && r == int(rows.size()) - 1) grid->setCurrentCell(r - 1, c);
        };
        h.failure = [this](const std::exception& e) { record(QString("Failure ") + e.what()); };
        grid->setHandlers(std::move(h));
        // reload() comes after the handlers and the total-row flag are set, since it reads the
        // rows through rowCount and cellValue.
        grid->setHasTotalRow(true);
        grid->reload();
        resize(600, 300);
    }
    // The rows die before QWidget deletes its children: the grid must go first, or a late
    // repaint would read rows that are gone.
    ~GridWindow() override { delete grid; }

    // Typing "800" into cell 0,2 logs a single "Change 0,2", because only an identical Change that
    // immediately follows is dropped.
    void record(const QString& event) {
        // Every keystroke is a Change; one entry per typed cell reads better.
        if (!log.isEmpty() && log.last() == event && event.startsWith("Change")) return;
        log << event;
    }

    QWidget* focused() const { return QApplication::focusWidget(); }
    // A null widget makes QTest send each key to the focus widget: first the grid, then the cell
    // editor once typing has opened one.
    void type(const char* keys) {
        for (const char* k = keys; *k; ++k) QTest::keyClick(static_cast<QWidget*>(nullptr), *k);
    }
    void press(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
    void clickCell(int row, int column) {
        // Clicks the middle of the cell's rectangle, in viewport coordinates.
        const QRect r = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The way a button that stores the row works: the press takes the focus
    // (leaving the cell), then its click commits.
    void clickCommitButton() {
        QTest::mouseClick(button, Qt::LeftButton);
        // The click has already left the cell with leavingFor set; commitRow then stores the row
        // without moving the cursor, so the Way logs RowColChange 0,2<-0,2.
        grid->commitRow();
    }
    void clickRowHeader(int row) {
        QHeaderView* header = grid->verticalHeader();
        // The point is in the middle of the row's header section, in the header viewport's
        // coordinates.
        const QPoint at(header->width() / 2,
                        header->sectionViewportPosition(row) + header->sectionSize(row) / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    QString editorText() const {
        auto* editor = qobject_cast<QLineEdit*>(focused());
        // "<no editor>" shows that typing opened no line edit, as on the total row or a locked
        // column.
        return editor ? editor->text() : QString("<no editor>");
    }

    UnboundGrid* grid;
    QPushButton* button;
    std::vector<QStringList> rows;
    QStringList log;
    // Step names the hooks refuse on: "cell", "row", "write" and "throw".
    std::set<QString> refuse;
    bool skipCheckWhenLeaving = false;
    bool totalRule = false;
};

class UnboundGridTest : public ::testing::Test {
  protected:
    // Loops call SetUp again for each case: assigning w destroys the previous window and builds a
    // new one. The cursor starts on 0,2, the first amount cell, and the log is cleared so setup
    // events are not counted.
    void SetUp() override {
        w = std::make_unique<GridWindow>();
        w->show();
        QApplication::setActiveWindow(w.get());
        jov::test::WaitUntilActive(w.get());
        w->grid->setFocus();
        w->grid->setCurrentCell(0, 2);
        w->log.clear();
    }

    // Types 7 into an amount cell of the first row: the row becomes pending.
    void typeInFirstRow(int column = 2) {
        // The log is cleared after the move so that it starts with the Change of the typed cell.
        if (column != 2) w->grid->setCurrentCell(0, column);
        w->log.clear();
        w->type("7");
        ASSERT_EQ(w->editorText(), "7");
        ASSERT_TRUE(w->grid->isPending());
    }

    std::unique_ptr<GridWindow> w;
};

struct Way {
    const char* name;
    std::function<void(GridWindow&)> leave;
    // How the Way leaves row 0 is recognised by the last event it logs.
    QString arrivedAt;  // the RowColChange entry
    bool leavingFor;    // the cell is left for a widget outside the grid
    int column = 2;     // the amount cell typed into
};

// The list is static and is shared by both loop tests. In the enter case the text is typed into
// column 3, the row's last editable cell, and Enter goes on to 1,2. The button case arrives back
// on 0,2 because committing does not move the cursor.
const std::vector<Way>& waysOfLeavingARow() {
    static const std::vector<Way> ways = {
        {"mouse", [](GridWindow& w) { w.clickCell(1, 3); }, "RowColChange 1,3<-0,2", false},
        {"arrow", [](GridWindow& w) { w.press(Qt::Key_Down); }, "RowColChange 1,2<-0,2", false},
        // Enter leaves the row from its last editable cell, for the next row's first.
        {"enter", [](GridWindow& w) { w.press(Qt::Key_Return); }, "RowColChange 1,2<-0,3", false,
         3},
        {"button", [](GridWindow& w) { w.clickCommitButton(); }, "RowColChange 0,2<-0,2", true},
        {"program", [](GridWindow& w) { w.grid->setCurrentCell(2, 3); }, "RowColChange 2,3<-0,2",
         false},
    };
    return ways;
}

TEST_F(UnboundGridTest, EveryWayOfLeavingARowRunsTheEventsInOrder) {
    for (const Way& way : waysOfLeavingARow()) {
        // A fresh window for each way, so no log, refusal or pending row carries over.
        SetUp();
        typeInFirstRow(way.column);
        way.leave(*w);
        QStringList stored = {"1", "Compras", "10", ""};
        stored[way.column] = "7";
        const QStringList expected = {
            QString("Change 0,%1").arg(way.column),
            QString("BeforeColUpdate 0,%1 7").arg(way.column) + (way.leavingFor ? " leaving" : ""),
            "BeforeUpdate 0",
            "Write 0 " + stored.join('|'),
            "AfterUpdate 0",
            way.arrivedAt,
        };
        EXPECT_EQ(w->log, expected) << way.name;
        EXPECT_EQ(w->rows[0], stored) << way.name;
        EXPECT_FALSE(w->grid->isPending()) << way.name;
    }
}

TEST_F(UnboundGridTest, ARefusalAtAnyStepStopsTheLaterStepsAndStoresNothing) {
    struct Refusal {
        const char* step;
        int events;  // how many events run, the refusing one included
    };
    // Counts include every earlier event: "cell" stops after Change and BeforeColUpdate (2), "row"
    // after BeforeUpdate (3), "write" after Write (4), and "throw" adds the Failure entry (5).
    const Refusal refusals[] = {{"cell", 2}, {"row", 3}, {"write", 4}, {"throw", 5}};
    for (const Way& way : waysOfLeavingARow()) {
        for (const Refusal& refusal : refusals) {
            SetUp();
            w->refuse = {refusal.step};
            typeInFirstRow(way.column);
            const QString before = w->rows[0].at(way.column);
            way.leave(*w);
            const QString what = QString("%1 refused on %2").arg(refusal.step, way.name);
            ASSERT_EQ(w->log.size(), refusal.events) << what.toStdString() << "\n"
                                                     << w->log.join('\n').toStdString();
            if (refusal.step == QString("throw")) {
                EXPECT_EQ(w->log.last(), "Failure disk full") << what.toStdString();
            }
            EXPECT_EQ(w->rows[0].at(way.column), before) << what.toStdString();
            EXPECT_TRUE(w->grid->isPending()) << what.toStdString();
            EXPECT_EQ(w->grid->currentRow(), 0) << what.toStdString();
            EXPECT_EQ(w->grid->cellText(way.column), "7") << what.toStdString();

            // Once nothing refuses, the same edit is stored by leaving the row again.
            w->refuse.clear();
            w->log.clear();
            // Moving to row 1 leaves row 0 again; the Write entry shows the held 7 in the typed
            // column and the old values elsewhere.
            w->grid->setCurrentCell(1, 2);
            QStringList stored = {"1", "Compras", "10", ""};
            stored[way.column] = "7";
            EXPECT_TRUE(w->log.contains("Write 0 " + stored.join('|'))) << what.toStdString();
            EXPECT_EQ(w->rows[0].at(way.column), "7") << what.toStdString();
        }
    }
}

TEST_F(UnboundGridTest, MovingWithinARowChecksTheCellAndKeepsTheRowPending) {
    typeInFirstRow();
    // The cell is checked and the cursor moves, but with no BeforeUpdate or Write. The model
    // already shows the held edit formatted as "7,00" while rows still holds "10".
    w->press(Qt::Key_Right);  // a cell entered by typing is left by the arrow
    EXPECT_EQ(w->grid->currentColumn(), 3);
    EXPECT_EQ(w->log,
              QStringList({"Change 0,2", "BeforeColUpdate 0,2 7", "RowColChange 0,3<-0,2"}));
    EXPECT_TRUE(w->grid->isPending());
    EXPECT_EQ(w->rows[0].at(2), "10");
    EXPECT_EQ(w->grid->model()->index(0, 2).data().toString(), "7,00");

    w->type("3");
    w->log.clear();
    w->press(Qt::Key_Up);  // the first row has none above: the cell stays open
    EXPECT_TRUE(w->log.isEmpty());
    w->press(Qt::Key_Down);
    // Leaving the row stores both held edits at once: 7 from column 2 and 3 from column 3.
    EXPECT_EQ(w->log,
              QStringList({"BeforeColUpdate 0,3 3", "BeforeUpdate 0", "Write 0 1|Compras|7|3",
                           "AfterUpdate 0", "RowColChange 1,3<-0,3"}));
}

// The keys typed right after a click all land in the clicked cell, replacing what it shows,
// however soon they come: on another row (left through the commit), on the cell under the
// cursor, and after the time a double-click could have taken.
TEST_F(UnboundGridTest, KeysTypedRightAfterAClickAllLandInTheClickedCell) {
    struct Case {
        const char* name;
        int row, column;
        int waitMs;
        const char* keys;
    };
    // Waiting longer than a double-click can take checks that the pause does not lose the keys.
    const int later = QApplication::doubleClickInterval() + 200;
    const Case cases[] = {
        {"another row at once", 1, 3, 0, "50000"},
        {"the cursor's cell, holding 10, at once", 0, 2, 0, "123"},
        {"another row after a pause", 2, 2, later, "789"},
    };
    for (const Case& c : cases) {
        SetUp();
        // Clicking another row first commits row 0, which still holds its original values.
        w->clickCell(c.row, c.column);
        if (c.waitMs) QTest::qWait(c.waitMs);
        w->type(c.keys);
        EXPECT_EQ(w->editorText(), c.keys) << c.name;
        w->press(Qt::Key_Down);
        EXPECT_EQ(w->rows[size_t(c.row)].at(c.column), c.keys) << c.name;
        EXPECT_FALSE(w->grid->isPending()) << c.name;
    }
}

TEST_F(UnboundGridTest, TheKeyboardAloneFillsTheRowsThroughTheCommit) {
    // Typed into, the arrows leave the cell; Enter goes on along the row and then down.
    w->type("800");
    w->press(Qt::Key_Right);
    w->type("5");
    EXPECT_EQ(w->editorText(), "5");
    w->press(Qt::Key_Return);
    EXPECT_EQ(w->rows[0], QStringList({"1", "Compras", "800", "5"}));
    EXPECT_EQ(w->grid->currentRow(), 1);
    EXPECT_EQ(w->grid->currentColumn(), 2);
    w->type("12");
    w->press(Qt::Key_Return);
    EXPECT_EQ(w->grid->currentColumn(), 3);
    EXPECT_TRUE(w->grid->isPending()) << "the row is not stored before it is left";
    EXPECT_EQ(w->rows[1].at(2), "") << "the row is not stored before it is left";

    // Opened with F2, the arrows move the caret inside the text and leave at its ends.
    w->press(Qt::Key_F2);
    EXPECT_EQ(w->editorText(), "5");
    w->press(Qt::Key_Home);
    w->press(Qt::Key_Right);
    EXPECT_EQ(w->grid->currentColumn(), 3);
    w->type("05");
    EXPECT_EQ(w->editorText(), "505");
    w->press(Qt::Key_Right);
    EXPECT_EQ(w->grid->currentColumn(), 3) << "no cell further right";
    EXPECT_EQ(w->editorText(), "505");
    // The caret goes from 3 back to 0 with three Lefts; the fourth, at the start of the text,
    // leaves for column 2.
    w->press(Qt::Key_Left);
    w->press(Qt::Key_Left);
    w->press(Qt::Key_Left);
    EXPECT_EQ(w->grid->currentColumn(), 3);
    w->press(Qt::Key_Left);
    EXPECT_EQ(w->grid->currentColumn(), 2);
    w->press(Qt::Key_Down);
    EXPECT_EQ(w->rows[1], QStringList({"2", "Transferências", "12", "505"}));
    EXPECT_EQ(w->grid->currentRow(), 2);
}

TEST_F(UnboundGridTest, CtrlTabTakesTheFocusOutOfTheGridAfterTheCellCheck) {
    typeInFirstRow();
    w->refuse = {"cell"};
    // Ctrl+Tab runs the cell check with leavingFor set; while "cell" is refused, the editor keeps
    // the focus.
    QTest::keyClick(w->focused(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w->editorText(), "7") << "a refused cell keeps the focus";
    w->refuse.clear();
    w->log.clear();
    QTest::keyClick(w->focused(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w->focused(), w->button);
    // Only the cell check runs: the row stays pending, because leaving the grid is not leaving the
    // row.
    EXPECT_EQ(w->log, QStringList({"BeforeColUpdate 0,2 7 leaving"}));
    EXPECT_TRUE(w->grid->isPending());
    w->grid->setFocus();
    // Ctrl+Shift+Tab also leaves the grid and lands on the button, the window's only other focus
    // widget.
    QTest::keyClick(w->grid, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->focused(), w->button);
}

TEST_F(UnboundGridTest, CancelDropsThePendingEdit) {
    typeInFirstRow();
    // Moving within the row holds the 7 as pending, not stored.
    w->grid->setCurrentCell(0, 3);  // the 7 goes into the edit buffer
    w->type("9");                   // and 9 is being typed
    w->grid->cancelPending();
    EXPECT_FALSE(w->grid->isPending());
    EXPECT_EQ(w->grid->cellText(2), "10");
    EXPECT_EQ(w->grid->cellText(3), "");
    w->log.clear();
    w->grid->setCurrentCell(1, 2);
    // After the cancel, leaving the row runs no checks and writes nothing.
    EXPECT_EQ(w->log, QStringList({"RowColChange 1,2<-0,3"}));
    EXPECT_EQ(w->rows[0], QStringList({"1", "Compras", "10", ""}));
}

TEST_F(UnboundGridTest, TabNeverMovesTheCellNorTheFocus) {
    w->press(Qt::Key_Tab);
    EXPECT_EQ(w->grid->currentColumn(), 2);
    EXPECT_EQ(w->focused(), w->grid);
    typeInFirstRow();
    w->press(Qt::Key_Tab);
    w->press(Qt::Key_Backtab);
    EXPECT_EQ(w->grid->currentColumn(), 2);
    EXPECT_EQ(w->editorText(), "7");
    EXPECT_EQ(w->log, QStringList({"Change 0,2"}));
}

TEST_F(UnboundGridTest, AmountCellsTakeDigitsOneCommaAndBackspaceOnly) {
    // Only digits and the first comma get through: "1,2,3a.-x 4" becomes "1,234", and two
    // Backspaces leave "1,2".
    w->type("1,2,3a.-x 4");
    EXPECT_EQ(w->editorText(), "1,234");
    w->press(Qt::Key_Backspace);
    w->press(Qt::Key_Backspace);
    EXPECT_EQ(w->editorText(), "1,2");
    QApplication::clipboard()->setText("abc");
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_V,
                    Qt::ControlModifier);  // no paste around the filter
    EXPECT_EQ(w->editorText(), "1,2");
    // Typing 16 more digits onto "1,2" stops at 16 characters in all.
    w->type("5678901234567890");  // at most 16 characters
    EXPECT_EQ(w->editorText().size(), 16);
}

TEST(AmountKeyFilter, PassesDigitsOneCommaAndBackspace) {
    struct Case {
        const char16_t* key;
        const char16_t* cell;
        bool passes;
    };
    // A second comma fails only when the cell already holds one ("1,2"); an empty key passes.
    const Case cases[] = {
        {u"0", u"", true},    {u"9", u"1,5", true},  {u",", u"12", true}, {u",", u"1,2", false},
        {u"\b", u"1,", true}, {u"a", u"", false},    {u".", u"1", false}, {u"-", u"", false},
        {u" ", u"", false},   {u"\x16", u"", false}, {u"\t", u"", false}, {u"", u"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jov::amountKeyPasses(QStringView(c.key), QStringView(c.cell)), c.passes)
            << QString::fromUtf16(c.key).toStdString() << " in "
            << QString::fromUtf16(c.cell).toStdString();
}

TEST_F(UnboundGridTest, TheTotalLineAndLockedColumnsCannotBeEdited) {
    const auto* model = w->grid->gridModel();
    EXPECT_TRUE(model->isTotalRow(3));
    for (int c = 0; c < 4; ++c) EXPECT_FALSE(model->isEditable(3, c)) << c;
    EXPECT_FALSE(model->isEditable(0, 0));
    EXPECT_FALSE(model->isEditable(0, 1));
    EXPECT_TRUE(model->isEditable(0, 2));

    // The total row and the locked description column open no editor and leave nothing pending.
    w->grid->setCurrentCell(3, 2);
    w->type("5");
    EXPECT_EQ(w->editorText(), "<no editor>");
    EXPECT_FALSE(w->grid->isPending());
    w->grid->setCurrentCell(0, 1);
    w->type("5");
    EXPECT_EQ(w->editorText(), "<no editor>");
    EXPECT_FALSE(w->grid->isPending());
    EXPECT_EQ(w->grid->currentRow(), 0);  // typing never searches for a row either
}

TEST_F(UnboundGridTest, RowChangeRulesMayMoveTheCursorOffTheTotalLine) {
    w->totalRule = true;
    typeInFirstRow();
    w->clickCell(3, 2);
    // The click first stores row 0 and arrives on the total row; totalRule then moves the cursor
    // to row 2, which logs a second RowColChange.
    EXPECT_EQ(w->log, QStringList({"Change 0,2", "BeforeColUpdate 0,2 7", "BeforeUpdate 0",
                                   "Write 0 1|Compras|7|", "AfterUpdate 0", "RowColChange 3,2<-0,2",
                                   "RowColChange 2,2<-3,2"}));
    EXPECT_EQ(w->grid->currentRow(), 2);
}

TEST_F(UnboundGridTest, AValueLetThroughWhenLeavingForAButtonIsCheckedAgainBeforeItIsStored) {
    w->skipCheckWhenLeaving = true;
    // Eleven nines are over the limit, but the click on the button lets them through unchecked
    // because leavingFor is set.
    w->type("99999999999");
    QTest::mouseClick(w->button, Qt::LeftButton);  // the cell is left for the button unchecked
    EXPECT_TRUE(w->grid->isPending());
    w->log.clear();
    w->grid->setCurrentCell(1, 2);
    // Leaving the row checks the cell again, this time not as leaving; the over-limit value is
    // refused, so no BeforeUpdate or Write follows.
    EXPECT_EQ(w->log, QStringList({"BeforeColUpdate 0,2 99999999999"}));
    EXPECT_EQ(w->rows[0].at(2), "10");
    EXPECT_TRUE(w->grid->isPending());
    EXPECT_EQ(w->grid->currentRow(), 0);
}

TEST_F(UnboundGridTest, RefreshingTheRowsKeepsWhatIsBeingTyped) {
    typeInFirstRow();
    w->grid->setCurrentCell(0, 3);
    w->type("4");
    // The window changes its rows (another row was rebuilt): nothing typed is lost,
    // even when the number of rows changes under the open cell.
    w->rows[1][2] = "8";
    // A row is added before the total row, so there are five rows under the open cell.
    w->rows.insert(w->rows.begin() + 3, QStringList{"4", "Nova", "", ""});
    w->grid->refresh();
    EXPECT_EQ(w->grid->gridModel()->rowCount(), 5);
    EXPECT_EQ(w->grid->model()->index(1, 2).data().toString(), "8,00");
    EXPECT_TRUE(w->grid->isPending());
    EXPECT_EQ(w->grid->currentRow(), 0);
    EXPECT_EQ(w->grid->cellText(2), "7");
    // The cell can also be read by its field name; "val_b" is column 3.
    EXPECT_EQ(w->grid->cellText("val_b"), "4");

    // Replaced rows (another locality) start clean on the first row.
    w->grid->reload();
    EXPECT_FALSE(w->grid->isPending());
    EXPECT_EQ(w->grid->currentRow(), 0);
    EXPECT_EQ(w->grid->cellText(2), "10");
}

TEST_F(UnboundGridTest, AnOverLimitCellKeepsItsTextAndTheFocus) {
    w->type("10000000000");
    w->press(Qt::Key_Down);
    // The check is the last event: the refused cell blocks the move, and neither BeforeUpdate nor
    // RowColChange runs.
    EXPECT_EQ(w->log.last(), "BeforeColUpdate 0,2 10000000000");
    EXPECT_EQ(w->editorText(), "10000000000");
    EXPECT_EQ(w->grid->currentRow(), 0);
}

TEST_F(UnboundGridTest, ARowHeaderSelectsTheWholeRowOnlyOnceTheCursorIsThere) {
    w->clickRowHeader(1);
    // With row selection off, a header click neither selects the row nor moves the cursor.
    EXPECT_EQ(w->grid->selectedRow(), -1) << "rows are not selectable unless the window asks";
    EXPECT_EQ(w->grid->currentRow(), 0);

    w->grid->setRowsSelectable(true);
    typeInFirstRow();
    w->refuse = {"row"};
    w->clickRowHeader(2);
    EXPECT_EQ(w->grid->selectedRow(), -1) << "a refused row keeps the cursor and selects nothing";
    EXPECT_EQ(w->grid->currentRow(), 0);
    EXPECT_TRUE(w->grid->isPending());

    w->refuse.clear();
    w->log.clear();
    w->clickRowHeader(2);
    // A header click leaving a pending row runs no cell check (the typed cell was not left through
    // the editor), only the row steps, and then selects the row it arrives on.
    EXPECT_EQ(w->log, QStringList({"BeforeUpdate 0", "Write 0 1|Compras|7|", "AfterUpdate 0",
                                   "RowColChange 2,2<-0,2"}));
    EXPECT_EQ(w->grid->currentRow(), 2);
    EXPECT_EQ(w->grid->selectedRow(), 2);
    EXPECT_TRUE(w->grid->selectionModel()->isRowSelected(2, {}));

    // Any move of the cursor drops the selection: the row shown selected is the cursor's.
    w->press(Qt::Key_Up);
    EXPECT_EQ(w->grid->currentRow(), 1);
    EXPECT_EQ(w->grid->selectedRow(), -1);
    EXPECT_FALSE(w->grid->selectionModel()->isRowSelected(2, {}));
    w->clickRowHeader(1);
    EXPECT_EQ(w->grid->selectedRow(), 1);
    w->clickCell(0, 3);
    EXPECT_EQ(w->grid->selectedRow(), -1);
    EXPECT_FALSE(w->grid->selectionModel()->isRowSelected(1, {}));
    w->clickRowHeader(0);
    w->grid->reload();
    EXPECT_EQ(w->grid->selectedRow(), -1) << "new rows start unselected";
}

}  // namespace

namespace {

// A list with a mark column, as the delivery and import windows show their declarations.
class MarkWindow : public QWidget {
  public:
    MarkWindow() {
        // The tests find the second column shown as check boxes and holding "0" or "1" in rows.
        grid = new UnboundGrid(
            {{"Inscrição", "num", false, true}, {"Seleciona", "seleciona", false, false, true}},
            this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(grid);
        jov::GridHandlers h;
        h.rowCount = [this] { return int(rows.size()); };
        h.cellValue = [this](int r, int c) { return rows.at(r).at(c); };
        // Each Change logs the cell's text right after the toggle, so the log shows the new mark.
        h.change = [this](int r, int c) {
            log << QString("Change %1,%2 %3").arg(r).arg(c).arg(grid->cellText(c));
        };
        h.writeRow = [this](int r, const QStringList& values) {
            log << QString("Write %1 %2").arg(r).arg(values.join('|'));
            rows[r] = values;
            return true;
        };
        grid->setHandlers(std::move(h));
        grid->reload();
        resize(400, 200);
    }
    ~MarkWindow() override { delete grid; }

    Qt::CheckState state(int row) const {
        // Reads the tick from CheckStateRole, since the display text of a mark cell is empty.
        return Qt::CheckState(grid->model()->index(row, 1).data(Qt::CheckStateRole).toInt());
    }
    void clickMark(int row) {
        const QRect r = grid->visualRect(grid->model()->index(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }

    UnboundGrid* grid;
    std::vector<QStringList> rows{{"111111111", "0"}, {"222222222", "1"}, {"333333333", "0"}};
    QStringList log;
};

TEST(UnboundGridMark, AClickOrAKeyTicksTheMarkAndTheRowIsStoredWhenLeft) {
    MarkWindow w;
    w.show();
    QApplication::setActiveWindow(&w);
    jov::test::WaitUntilActive(&w);
    w.grid->setFocus();

    // Shown as check boxes, not as the digits.
    EXPECT_EQ(w.grid->model()->index(1, 1).data().toString(), "");
    EXPECT_EQ(w.state(0), Qt::Unchecked);
    EXPECT_EQ(w.state(1), Qt::Checked);

    // A click ticks: the window sees the new mark at once, the row is stored when left.
    w.clickMark(0);
    EXPECT_EQ(w.state(0), Qt::Checked);
    EXPECT_TRUE(w.grid->isPending());
    EXPECT_EQ(w.log, QStringList({"Change 0,1 1"}));
    // A click on another row's mark stores the first row, then ticks its own.
    w.clickMark(1);
    // Row 0 is stored with its tick as "1"; row 1 then flips from "1" to "0", its new text.
    EXPECT_EQ(w.log, QStringList({"Change 0,1 1", "Write 0 111111111|1", "Change 1,1 0"}));
    EXPECT_EQ(w.state(1), Qt::Unchecked);

    // From the keyboard: Space flips, 1 and 0 set; letters change nothing.
    w.log.clear();
    QTest::keyClick(w.grid, Qt::Key_Space);
    EXPECT_EQ(w.state(1), Qt::Checked);
    QTest::keyClick(w.grid, Qt::Key_0);
    EXPECT_EQ(w.state(1), Qt::Unchecked);
    // A second 0 keeps the mark unticked and a letter does nothing; then 1 ticks it, and Down
    // stores row 1 as "222222222|1".
    QTest::keyClick(w.grid, Qt::Key_0);
    QTest::keyClick(w.grid, Qt::Key_A);
    EXPECT_EQ(w.state(1), Qt::Unchecked);
    QTest::keyClick(w.grid, Qt::Key_1);
    QTest::keyClick(w.grid, Qt::Key_Down);
    EXPECT_EQ(w.grid->currentRow(), 2);
    EXPECT_EQ(w.log.last(), "Write 1 222222222|1");
    EXPECT_EQ(w.rows[1].at(1), "1");

    // A locked mark stays as it is.
    w.grid->setColumnLocked(1, true);
    // With the column locked, neither the click nor Space changes row 2's mark, and nothing
    // becomes pending.
    w.clickMark(2);
    QTest::keyClick(w.grid, Qt::Key_Space);
    EXPECT_EQ(w.state(2), Qt::Unchecked);
    EXPECT_FALSE(w.grid->isPending());
}

}  // namespace
