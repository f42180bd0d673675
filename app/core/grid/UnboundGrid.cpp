#include "UnboundGrid.h"

#include <QDebug>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "UnboundGridDelegate.h"
#include "UnboundGridModel.h"
#include "core/Amount.h"

namespace jov {

UnboundGrid::UnboundGrid(std::vector<GridColumn> columns, QWidget* parent)
    : QTableView(parent),
      m_model(new UnboundGridModel(std::move(columns), m_handlers, this)),
      m_delegate(new UnboundGridDelegate(this)) {
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setAcceptDrops(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    // Columns can neither be moved nor resized, rows not resized, and a header
    // click selects nothing: the cursor moves only through the commit.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setSectionsMovable(false);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
}

UnboundGrid::~UnboundGrid() {
    // The model reads the handlers, which die with this object: let it go first.
    m_editor = nullptr;
    setModel(nullptr);
    delete m_model;
}

void UnboundGrid::setHandlers(GridHandlers handlers) {
    m_handlers = std::move(handlers);
}

int UnboundGrid::currentRow() const {
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int UnboundGrid::currentColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

bool UnboundGrid::isPending() const {
    return m_model->isPending() || (m_editor && m_editor->isModified());
}

QString UnboundGrid::cellText(int column) const {
    const int row = currentRow();
    if (row < 0 || column < 0 || column >= m_model->columnCount()) return {};
    if (m_editor && m_editorRow == row && m_editorColumn == column) return m_editor->text();
    return m_model->cellText(row, column);
}

QString UnboundGrid::cellText(const QString& field) const {
    return cellText(m_model->columnOf(field));
}

void UnboundGrid::setColumnLocked(int column, bool locked) {
    m_model->setColumnLocked(column, locked);
}

void UnboundGrid::setColumnCaption(int column, const QString& caption) {
    m_model->setColumnCaption(column, caption);
}

void UnboundGrid::setColumnForeground(int column, const QColor& color) {
    m_model->setColumnForeground(column, color);
}

void UnboundGrid::setHasTotalRow(bool hasTotal) {
    m_model->setHasTotalRow(hasTotal);
}

// ---- moving and committing -------------------------------------------------

bool UnboundGrid::setCurrentCell(int row, int column) {
    return leave({true, row, column}, nullptr);
}

bool UnboundGrid::commitRow() {
    if (!isPending()) return true;
    // The press of the button that commits has just left the cell and had it
    // refused: the user has seen why, once is enough.
    if (m_editor && m_cellRefusedOnLeaving) return false;
    return leave({false, -1, -1}, nullptr);
}

bool UnboundGrid::commitCell(QWidget* leavingFor) {
    if (m_busy) return true;
    const QScopedValueRollback busy(m_busy, true);
    const bool accepted = commitOpenEditor(leavingFor);
    m_cellRefusedOnLeaving = !accepted && leavingFor;
    return accepted;
}

void UnboundGrid::cancelPending() {
    if (m_editor) closeOpenEditor();
    m_model->dropPending();
}

bool UnboundGrid::leave(Target target, QWidget* leavingFor) {
    if (m_busy) {
        // A hook moving the cursor: the commit under way decides what is stored.
        if (target.move) placeCursor(target.row, target.column, true);
        return true;
    }
    const QScopedValueRollback busy(m_busy, true);
    const int fromRow = currentRow();

    if (!commitOpenEditor(leavingFor)) return false;

    const bool leavesRow = !target.move || target.row != fromRow;
    if (leavesRow && m_model->isPending()) {
        if (!recheckPendingCells()) return false;
        const int row = m_model->pendingRow();
        const QStringList values = m_model->rowValues(row);
        if (m_handlers.beforeUpdate &&
            !guarded([&] { return m_handlers.beforeUpdate(row, values); }))
            return false;
        if (!m_handlers.writeRow || !guarded([&] { return m_handlers.writeRow(row, values); }))
            return false;
        // Stored: the window's rows now hold the values.
        m_model->dropPending();
        refresh();
        if (m_handlers.afterUpdate && !guarded([&] {
                m_handlers.afterUpdate(row);
                return true;
            }))
            return false;
    }

    if (target.move) {
        placeCursor(target.row, target.column, true);
    } else {
        const int r = currentRow(), c = currentColumn();
        runRowColChange(r, c, r, c);
    }
    return true;
}

bool UnboundGrid::commitOpenEditor(QWidget* leavingFor) {
    if (!m_editor) return true;
    if (!m_editor->isModified()) {
        closeOpenEditor();
        return true;
    }
    const CellEdit edit{m_editorRow, m_editorColumn, m_editor->text(), leavingFor};
    if (m_handlers.beforeColUpdate && !guarded([&] { return m_handlers.beforeColUpdate(edit); })) {
        // Refused: the typed value stays in its cell and the cell keeps the focus.
        if (m_editor) m_editor->setFocus();
        return false;
    }
    m_model->setPendingCell(edit.row, edit.column, edit.text);
    closeOpenEditor();
    // The window's figures that follow the accepted cell (a row's total).
    if (m_handlers.afterColUpdate && !guarded([&] {
            m_handlers.afterColUpdate(edit);
            return true;
        }))
        return false;
    return true;
}

bool UnboundGrid::recheckPendingCells() {
    // A cell let through without its check (the focus left for Cancel or Close)
    // must still never be stored when it cannot be: the check runs again and the
    // row is refused whatever it answers.
    const auto cells = m_model->pendingCells();
    for (const auto& [column, text] : cells) {
        if (!m_model->column(column).amount) continue;
        const Amount::CellVerdict verdict = Amount::checkCell(text);
        if (verdict != Amount::CellVerdict::NotANumber && verdict != Amount::CellVerdict::OverLimit)
            continue;
        const CellEdit edit{m_model->pendingRow(), column, text, nullptr};
        if (m_handlers.beforeColUpdate) guarded([&] { return m_handlers.beforeColUpdate(edit); });
        return false;
    }
    return true;
}

void UnboundGrid::closeOpenEditor() {
    QLineEdit* editor = m_editor;
    m_editor = nullptr;
    m_cellRefusedOnLeaving = false;
    m_editorRow = m_editorColumn = -1;
    if (editor) closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void UnboundGrid::placeCursor(int row, int column, bool runRules) {
    const int rows = m_model->rowCount(), columns = m_model->columnCount();
    const QModelIndex from = currentIndex();
    if (rows == 0 || columns == 0) {
        selectionModel()->clearCurrentIndex();
        return;
    }
    const QModelIndex to =
        m_model->index(std::clamp(row, 0, rows - 1), std::clamp(column, 0, columns - 1));
    if (to == from) return;
    selectionModel()->setCurrentIndex(to, QItemSelectionModel::ClearAndSelect);
    scrollTo(to);
    if (runRules) runRowColChange(to.row(), to.column(), from.row(), from.column());
}

void UnboundGrid::runRowColChange(int row, int column, int fromRow, int fromColumn) {
    if (m_handlers.rowColChange)
        guarded([&] {
            m_handlers.rowColChange(row, column, fromRow, fromColumn);
            return true;
        });
}

template <typename F>
bool UnboundGrid::guarded(F&& step) {
    const auto report = [this](const std::exception& e) {
        if (!m_handlers.failure) {
            qWarning("grid event failed: %s", e.what());
            return;
        }
        try {
            m_handlers.failure(e);
        } catch (...) {
            qWarning("grid failure report failed: %s", e.what());
        }
    };
    try {
        return step();
    } catch (const std::exception& e) {
        report(e);
    } catch (...) {
        report(std::runtime_error("unknown failure"));
    }
    return false;
}

void UnboundGrid::refresh() {
    const int row = currentRow(), column = currentColumn();
    if (m_model->refresh()) return;
    // The number of rows changed and the model was reset.
    if (m_model->pendingRow() >= m_model->rowCount()) m_model->dropPending();
    placeCursor(row, column, false);
}

void UnboundGrid::refreshPendingAt(int row) {
    if (!m_model->isPending() || row == m_model->pendingRow()) {
        refresh();
        return;
    }
    if (row < 0) {
        cancelPending();
        refresh();
        return;
    }
    m_model->movePending(row);
    const int column = currentColumn();
    refresh();
    placeCursor(row, column, false);
}

void UnboundGrid::reload() {
    if (m_editor) closeOpenEditor();
    m_model->dropPending();
    const int column = std::max(0, currentColumn());
    m_model->refresh();
    selectionModel()->clearCurrentIndex();
    placeCursor(0, column, false);
}

// ---- the editor -------------------------------------------------------------

void UnboundGrid::editorOpened(QLineEdit* editor, const QModelIndex& index) {
    m_editor = editor;
    m_editorRow = index.row();
    m_editorColumn = index.column();
}

void UnboundGrid::editorClosing(QWidget* editor) {
    if (editor != m_editor) return;
    // Closed by the view itself (its rows were reset): what was typed stays pending.
    if (m_editor->isModified() && m_editorRow >= 0)
        m_model->setPendingCell(m_editorRow, m_editorColumn, m_editor->text());
    m_editor = nullptr;
    m_editorRow = m_editorColumn = -1;
}

void UnboundGrid::editorEdited(const QPersistentModelIndex& index) {
    if (!index.isValid()) return;
    m_cellRefusedOnLeaving = false;
    m_model->markPending(index.row());
    if (m_handlers.change)
        guarded([&] {
            m_handlers.change(index.row(), index.column());
            return true;
        });
}

void UnboundGrid::editorLostFocus(QWidget* newFocus) {
    if (m_busy || !m_editor) return;
    // A click inside the grid is handled by the press that follows.
    if (newFocus && (newFocus == this || isAncestorOf(newFocus))) return;
    commitCell(newFocus);
}

void UnboundGrid::enterPressed() {
    const int row = currentRow();
    if (row < 0) return;
    if (row + 1 < m_model->rowCount())
        setCurrentCell(row + 1, currentColumn());
    else
        commitRow();
}

void UnboundGrid::revertEditor() {
    if (!m_editor) return;
    closeOpenEditor();
    if (m_model->isPending() && m_model->pendingCells().empty()) m_model->dropPending();
}

bool UnboundGrid::editorIsAmount() const {
    return m_editor && m_editorColumn >= 0 && m_model->column(m_editorColumn).amount;
}

// ---- input ------------------------------------------------------------------

bool UnboundGrid::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            event->accept();  // Tab moves neither the cell nor the focus
            return true;
        }
    }
    return QTableView::event(event);
}

void UnboundGrid::keyPressEvent(QKeyEvent* event) {
    static constexpr std::pair<int, CursorAction> kMoves[] = {
        {Qt::Key_Up, MoveUp},       {Qt::Key_Down, MoveDown},     {Qt::Key_Left, MoveLeft},
        {Qt::Key_Right, MoveRight}, {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown},
        {Qt::Key_Home, MoveHome},   {Qt::Key_End, MoveEnd}};
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        enterPressed();
        event->accept();
        return;
    }
    for (const auto& [moveKey, action] : kMoves) {
        if (key != moveKey) continue;
        // Every move goes through the commit, so a refusal keeps the cursor.
        const QModelIndex to = moveCursor(action, event->modifiers());
        if (to.isValid() && to != currentIndex()) setCurrentCell(to.row(), to.column());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void UnboundGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!at.isValid()) {
        if (m_editor) m_editor->setFocus();
        return;
    }
    if (at == currentIndex()) {
        QTableView::mousePressEvent(event);
        return;
    }
    if (leave({true, at.row(), at.column()}, nullptr) && currentIndex() == at)
        QTableView::mousePressEvent(event);
}

void UnboundGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (indexAt(event->position().toPoint()) != currentIndex()) {
        mousePressEvent(event);
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void UnboundGrid::keyboardSearch(const QString&) {
    // Typing in a cell that cannot be edited never moves the cursor.
}

}  // namespace jov
