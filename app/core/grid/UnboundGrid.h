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

    // A cell of the current row as shown, the cell being typed included.
    QString cellText(int column) const;
    QString cellText(const QString& field) const;

    void setColumnLocked(int column, bool locked);
    void setColumnCaption(int column, const QString& caption);
    void setColumnForeground(int column, const QColor& color);
    void setHasTotalRow(bool hasTotal);

    // The editor's wiring (used by the delegate).
    void editorOpened(QLineEdit* editor, const QModelIndex& index);
    void editorClosing(QWidget* editor);
    void editorEdited(const QPersistentModelIndex& index);
    void editorLostFocus(QWidget* newFocus);
    void enterPressed();
    void revertEditor();
    bool editorIsAmount() const;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString& search) override;

  private:
    struct Target {
        bool move = false;  // false: commit in place
        int row = -1;
        int column = -1;
    };
    bool leave(Target target, QWidget* leavingFor);
    bool commitOpenEditor(QWidget* leavingFor);
    bool recheckPendingCells();
    void closeOpenEditor();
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
    bool m_cellRefusedOnLeaving = false;
};

}  // namespace jov
