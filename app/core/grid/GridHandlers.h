#pragma once
// What an owner window plugs into an unbound grid. The grid holds no rows of its
// own: it asks the window for them and hands an edited row back when it is left.
// Every hook is optional; a check that is missing accepts, a missing writer
// refuses (an edit that nobody stores must not look stored).

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class QWidget;

namespace jov {

// A cell being left with a typed value (the cell check).
struct CellEdit {
    int row = -1;     // 0-based; the line number of an operation grid is row + 1
    int column = -1;  // 0-based grid column
    QString text;     // the value as typed
    // The widget taking the focus when the cell is left because the focus leaves
    // the grid (a button, the combo); nullptr when the cell is left inside the grid.
    QWidget* leavingFor = nullptr;
};

struct GridHandlers {
    // Unbound data: the window's rows.
    std::function<int()> rowCount;
    std::function<QString(int row, int column)> cellValue;

    // Each change of a cell's text while it is typed (the row becomes pending).
    std::function<void(int row, int column)> change;

    // The events of a left row, in the order they run. A check returns false to
    // refuse; a refusal stops every later step, stores nothing and keeps the edit
    // pending with the cursor on its row.
    std::function<bool(const CellEdit&)> beforeColUpdate;                  // cell check
    std::function<void(const CellEdit&)> afterColUpdate;                   // the cell was accepted
    std::function<bool(int row, const QStringList& values)> beforeUpdate;  // row check
    // Stores the row; values are the row's cells as shown, pending edits included.
    // Returns true when stored. After a true the grid drops its edit buffer and
    // shows the window's rows again.
    std::function<bool(int row, const QStringList& values)> writeRow;
    std::function<void(int row)> afterUpdate;  // after-write reaction
    // The cursor arrived at (row, column) from (fromRow, fromColumn).
    std::function<void(int row, int column, int fromRow, int fromColumn)> rowColChange;

    // Escape in an open cell drops what was typed in that cell only: a row with other cells
    // typed stays pending, one without is no longer. Then afterEscape runs, for the window to
    // show which (its buttons).
    std::function<void()> afterEscape;
    // A window whose Escape does more (drops every edit of the row) sets escape, which then
    // takes the place of both.
    std::function<void()> escape;

    // A hook that throws stops the commit like a refusal; the grid hands the
    // failure here for the window to report (an exception never leaves an event).
    std::function<void(const std::exception&)> failure;
};

}  // namespace jov
