#pragma once
// The unbound grid of the quadro windows: a table view over the owner window's
// rows with one commit pipeline for every way of leaving a row (mouse, arrow
// keys, Enter, a button that commits, a programmatic move). In order:
//   cell check (beforeColUpdate) -> accepted cell (afterColUpdate) -> row check
//   (beforeUpdate) -> row write (writeRow) -> after-write reaction (afterUpdate)
//   -> row-change rules (rowColChange) for the cell arrived at.
// A refusal at any step stops every later step: nothing is stored, the edit stays
// pending and the cursor stays on its row. The grid shows no message of its own
// and has no add-new row.

#include <QPointer>
#include <QTableView>
#include <vector>

#include "GridColumn.h"
#include "GridHandlers.h"

class QLineEdit;

namespace jov {

class UnboundGridModel;
class UnboundGridDelegate;

class UnboundGrid : public QTableView {
    Q_OBJECT
  public:
    explicit UnboundGrid(std::vector<GridColumn> columns, QWidget* parent = nullptr);
    ~UnboundGrid() override;

    // The window's hooks; call before reload().
    void setHandlers(GridHandlers handlers);
    UnboundGridModel* gridModel() const { return m_model; }

    // Asks the window for its rows again, keeping the cursor and a pending edit
    // (repaint after the window changed its rows).
    void refresh();
    // The window's rows were replaced: any pending edit is dropped and the cursor
    // goes to the first row without running the row-change rules.
    void reload();
    // The window's rows changed and the pending row is now its row `row` (-1: that row
    // is gone, and its edit with it): the rows show again with the edit and the cursor
    // on that row.
    void refreshPendingAt(int row);

    // The cursor (0-based; -1 when the grid has no rows).
    int currentRow() const;
    int currentColumn() const;
    // A programmatic move. Leaving a pending row commits it first; returns false
    // when a step refused and the cursor stayed. Called from inside a hook, it
    // just moves the cursor (and runs the row-change rules when it moved).
    bool setCurrentCell(int row, int column);
    // Commits the pending row in place, as a button that stores the row does; the
    // row-change rules then run for the current cell. True when nothing is pending.
    bool commitRow();
    // Commits the cell being typed into the edit buffer (cell check only).
    bool commitCell(QWidget* leavingFor = nullptr);
    // Drops the pending edit: the open cell and the buffered cells (DataChanged off).
    void cancelPending();
    // A row is pending: typed into and not yet stored.
    bool isPending() const;

    // A grid that adds rows (the UF grid in typing mode) shows no add-new row, but what would
    // leave a row for it writes the row back, as a row change does: Down from the last row, and
    // the user taking the focus to a control outside the grid (a click, Tab, a mnemonic), unless
    // it is one of `pendingKeptFor`, which deal with the pending row themselves (Cancel). A focus
    // the program moves leaves the row as it is.
    void setAddsRows(bool addsRows, const QList<QWidget*>& pendingKeptFor = {});

    // Whole rows selectable from the row header. A press on a row's header leaves the
    // current row through the commit and, once the cursor is on the pressed row, selects it
    // whole; any later move of the cursor drops the selection, so the row shown selected is
    // always the cursor's row.
    void setRowsSelectable(bool selectable);
    // The selected row (the cursor's); -1 when no row is selected.
    int selectedRow() const;
    // Selects the row from its header, as a press on it does.
    bool selectRow(int row);

    // A cell of the current row as shown, the cell being typed included.
    QString cellText(int column) const;
    QString cellText(const QString& field) const;

    void setColumnLocked(int column, bool locked);
    void setColumnCaption(int column, const QString& caption);
    void setColumnForeground(int column, const QColor& color);
    void setHasTotalRow(bool hasTotal);
    // Makes a column as wide as its caption and the widest value it can show: for an amount
    // column the largest amount, for any column the rows it holds now and widestValue.
    void fitColumnWidth(int column, const QString& widestValue = {});
    void fitColumnWidths();

    // The editor's wiring (used by the delegate).
    void editorOpened(QLineEdit* editor, const QModelIndex& index);
    void editorClosing(QWidget* editor);
    void editorEdited(const QPersistentModelIndex& index);
    void editorLostFocus(QWidget* newFocus, Qt::FocusReason reason);
    void enterPressed();
    // Escape in the open cell: the window's escape hook, or the cell reverted and then the
    // window's afterEscape hook.
    void escapePressed();
    bool editorIsAmount() const;
    // An arrow key in the open cell: Up and Down always leave the cell, Left and Right at the
    // start or the end of its text, or always when the cell was entered by typing. Returns
    // true when the key was taken as a move (through the commit, which may refuse it).
    bool editorArrowPressed(const QLineEdit* editor, int key);
    // Ctrl+Tab and Ctrl+Shift+Tab: the focus leaves the grid for the next or the previous
    // control of the window, the open cell checked first as when any control takes the focus.
    // The grid watches these keys itself.
    void focusOutOfGrid(bool next);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString& search) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

  private:
    struct Target {
        bool move = false;  // false: commit in place
        int row = -1;
        int column = -1;
    };
    bool leave(Target target, QWidget* leavingFor);
    bool moveByKey(int key, Qt::KeyboardModifiers modifiers);
    bool commitOpenEditor(QWidget* leavingFor);
    // Sets the mark of the current cell when it is an editable mark (a tick when `text` is
    // empty flips it); true when the key or click was taken as a mark.
    bool setMark(const QString& text);
    bool recheckPendingCells();
    // The focus left the grid for `to`: a grid that adds rows writes the pending row back.
    void focusLeftGrid(QWidget* to, Qt::FocusReason reason);
    void closeOpenEditor();
    // Closes the open cell without its typed text; a row with no other cell typed is no longer
    // pending.
    void revertEditor();
    void placeCursor(int row, int column, bool runRules);
    void runRowColChange(int row, int column, int fromRow, int fromColumn);
    template <typename F>
    bool guarded(F&& step);

    GridHandlers m_handlers;
    UnboundGridModel* m_model;
    UnboundGridDelegate* m_delegate;
    QPointer<QLineEdit> m_editor;
    int m_editorRow = -1;
    int m_editorColumn = -1;
    bool m_busy = false;
    bool m_rowsSelectable = false;
    bool m_addsRows = false;
    QList<QPointer<QWidget>> m_pendingKeptFor;
    bool m_cellRefusedOnLeaving = false;
    // The open cell was entered by typing into it, not by F2 or a click.
    bool m_editorTyped = false;
};

}  // namespace jov
