#include "UnboundGrid.h"

#include <QApplication>
#include <QDebug>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyle>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "UnboundGridDelegate.h"
#include "UnboundGridModel.h"
#include "core/Amount.h"

namespace jov {
namespace {

// Ctrl+Tab and Ctrl+Shift+Tab take the focus out of a grid, as in the toolkit's other widgets
// that keep Tab for themselves. The keys are taken before anything else sees them: the
// multiple-document area watches every key of the program and would switch windows instead.
class SaidaComCtrlTab : public QObject {
  public:
    explicit SaidaComCtrlTab(UnboundGrid* grid) : QObject(grid), m_grid(grid) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
            !(key->modifiers() & Qt::ControlModifier))
            return false;
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || (widget != m_grid && !m_grid->isAncestorOf(widget))) return false;
        if (event->type() == QEvent::KeyPress)
            m_grid->focusOutOfGrid(key->key() == Qt::Key_Tab &&
                                   !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }

  private:
    UnboundGrid* m_grid;
};

}  // namespace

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
    new SaidaComCtrlTab(this);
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

void UnboundGrid::fitColumnWidth(int column, const QString& widestValue) {
    const QFontMetrics cells(font());
    int text = cells.horizontalAdvance(widestValue);
    if (m_model->column(column).amount)
        text = std::max(text,
                        cells.horizontalAdvance(Amount::fromCents(Amount::kLimitCents).display()));
    for (int row = 0; row < m_model->rowCount(); ++row)
        text =
            std::max(text, cells.horizontalAdvance(m_model->index(row, column).data().toString()));
    // The cell's text margins as the style draws them, and the grid line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int cell = text + 2 * margin + 2;
    setColumnWidth(column, std::max(cell, horizontalHeader()->sectionSizeHint(column)));
}

void UnboundGrid::fitColumnWidths() {
    for (int column = 0; column < m_model->columnCount(); ++column) fitColumnWidth(column);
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

void UnboundGrid::setAddsRows(bool addsRows, const QList<QWidget*>& pendingKeptFor) {
    m_addsRows = addsRows;
    m_pendingKeptFor.clear();
    for (QWidget* w : pendingKeptFor) m_pendingKeptFor.append(w);
}

void UnboundGrid::focusLeftGrid(QWidget* to, Qt::FocusReason reason) {
    const bool byUser = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                        reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (!m_addsRows || m_busy || !byUser || !to || !m_model->isPending()) return;
    for (const QPointer<QWidget>& kept : m_pendingKeptFor)
        if (kept == to) return;
    commitRow();
}

void UnboundGrid::setRowsSelectable(bool selectable) {
    if (selectable == m_rowsSelectable) return;
    m_rowsSelectable = selectable;
    // The header's own clicks stay off: a press reaches the commit through the filter.
    if (selectable)
        verticalHeader()->viewport()->installEventFilter(this);
    else
        verticalHeader()->viewport()->removeEventFilter(this);
    verticalHeader()->setHighlightSections(selectable);
    if (!selectable && selectedRow() >= 0) selectionModel()->clearSelection();
}

int UnboundGrid::selectedRow() const {
    const int row = currentRow();
    return row >= 0 && selectionModel()->isRowSelected(row, {}) ? row : -1;
}

bool UnboundGrid::selectRow(int row) {
    if (!m_rowsSelectable || row < 0 || row >= m_model->rowCount()) return false;
    const int column = std::max(0, currentColumn());
    if (!leave({true, row, column}, nullptr) || currentRow() != row) return false;
    const QItemSelection whole(m_model->index(row, 0),
                               m_model->index(row, m_model->columnCount() - 1));
    selectionModel()->select(whole, QItemSelectionModel::ClearAndSelect);
    return true;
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

bool UnboundGrid::setMark(const QString& text) {
    const int row = currentRow(), column = currentColumn();
    if (row < 0 || column < 0 || !m_model->column(column).mark || !m_model->isEditable(row, column))
        return false;
    const QString now = m_model->cellText(row, column).trimmed();
    const QString value = !text.isEmpty()             ? text
                          : now == QLatin1String("1") ? QStringLiteral("0")
                                                      : QStringLiteral("1");
    if (m_busy || value == now) return true;
    const QScopedValueRollback busy(m_busy, true);
    // The same steps as a cell typed and left: its check, the buffer, then the window's
    // reactions; the row is stored when it is left.
    const CellEdit edit{row, column, value, nullptr};
    if (m_handlers.beforeColUpdate && !guarded([&] { return m_handlers.beforeColUpdate(edit); }))
        return true;
    m_cellRefusedOnLeaving = false;
    m_model->setPendingCell(row, column, value);
    if (m_handlers.change)
        guarded([&] {
            m_handlers.change(row, column);
            return true;
        });
    if (m_handlers.afterColUpdate)
        guarded([&] {
            m_handlers.afterColUpdate(edit);
            return true;
        });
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

void UnboundGrid::editorLostFocus(QWidget* newFocus, Qt::FocusReason reason) {
    if (m_busy || !m_editor) return;
    // A click inside the grid is handled by the press that follows.
    if (newFocus && (newFocus == this || isAncestorOf(newFocus))) return;
    if (commitCell(newFocus)) focusLeftGrid(newFocus, reason);
}

void UnboundGrid::enterPressed() {
    // Enter walks the editable cells of the row, then goes on to the next row: the row check
    // runs when the row is left, not after its first value.
    const int row = currentRow();
    if (row < 0) return;
    const int rows = m_model->rowCount(), columns = m_model->columnCount();
    for (int c = currentColumn() + 1; c < columns; ++c)
        if (!isColumnHidden(c) && m_model->isEditable(row, c)) {
            setCurrentCell(row, c);
            return;
        }
    for (int r = row + 1; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (!isColumnHidden(c) && m_model->isEditable(r, c)) {
                setCurrentCell(r, c);
                return;
            }
    commitRow();
}

bool UnboundGrid::editorArrowPressed(const QLineEdit* editor, int key) {
    if (!editor || editor != m_editor) return false;
    const bool atStart = editor->cursorPosition() == 0 && !editor->hasSelectedText();
    const bool atEnd =
        editor->cursorPosition() == editor->text().size() && !editor->hasSelectedText();
    switch (key) {
        case Qt::Key_Left:
            if (!m_editorTyped && !atStart) return false;
            break;
        case Qt::Key_Right:
            if (!m_editorTyped && !atEnd) return false;
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            break;
        default:
            return false;
    }
    moveByKey(key, Qt::NoModifier);
    return true;
}

void UnboundGrid::focusOutOfGrid(bool next) {
    QWidget* to = this;
    do {
        to = next ? to->nextInFocusChain() : to->previousInFocusChain();
    } while (to != this && (isAncestorOf(to) || !(to->focusPolicy() & Qt::TabFocus) ||
                            !to->isEnabled() || !to->isVisible()));
    if (to == this) return;
    if (m_editor && !commitCell(to)) return;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool UnboundGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A click on the cell under the cursor opens its editor at once. The toolkit waits a
    // double-click's time first, and refuses every key typed meanwhile: the first digits typed
    // right after a click were lost and the rest stored as if they were the whole amount.
    if (trigger == SelectedClicked) {
        trigger = EditKeyPressed;
        event = nullptr;
    }
    const bool opened = QTableView::edit(index, trigger, event);
    if (opened && m_editor) m_editorTyped = trigger == AnyKeyPressed;
    return opened;
}

void UnboundGrid::revertEditor() {
    if (!m_editor) return;
    closeOpenEditor();
    if (m_model->isPending() && m_model->pendingCells().empty()) m_model->dropPending();
}

void UnboundGrid::escapePressed() {
    if (m_handlers.escape) {
        guarded([this] {
            m_handlers.escape();
            return true;
        });
        return;
    }
    revertEditor();
    if (m_handlers.afterEscape)
        guarded([this] {
            m_handlers.afterEscape();
            return true;
        });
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

bool UnboundGrid::eventFilter(QObject* watched, QEvent* event) {
    if (m_rowsSelectable && watched == verticalHeader()->viewport() &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const int row = verticalHeader()->logicalIndexAt(mouse->position().toPoint());
            if (row >= 0) {
                setFocus(Qt::MouseFocusReason);
                selectRow(row);
            }
        }
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void UnboundGrid::keyPressEvent(QKeyEvent* event) {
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
    // On a mark: Space flips it (an empty text), 1 and 0 set it.
    const bool markKey = key == Qt::Key_Space || key == Qt::Key_1 || key == Qt::Key_0;
    if (markKey && setMark(key == Qt::Key_Space ? QString() : event->text())) {
        event->accept();
        return;
    }
    if (moveByKey(key, event->modifiers())) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool UnboundGrid::moveByKey(int key, Qt::KeyboardModifiers modifiers) {
    const int row = currentRow();
    if (key == Qt::Key_Down && m_addsRows && row >= 0 && row == m_model->rowCount() - 1) {
        // Down to where the add-new row would be leaves the row: it is written back.
        commitRow();
        return true;
    }
    static constexpr std::pair<int, CursorAction> kMoves[] = {
        {Qt::Key_Up, MoveUp},       {Qt::Key_Down, MoveDown},     {Qt::Key_Left, MoveLeft},
        {Qt::Key_Right, MoveRight}, {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown},
        {Qt::Key_Home, MoveHome},   {Qt::Key_End, MoveEnd}};
    for (const auto& [moveKey, action] : kMoves) {
        if (key != moveKey) continue;
        // Every move goes through the commit, so a refusal keeps the cursor.
        const QModelIndex to = moveCursor(action, modifiers);
        if (to.isValid() && to != currentIndex()) setCurrentCell(to.row(), to.column());
        return true;
    }
    return false;
}

void UnboundGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!at.isValid()) {
        if (m_editor) m_editor->setFocus();
        return;
    }
    if (at == currentIndex()) {
        QTableView::mousePressEvent(event);
    } else if (leave({true, at.row(), at.column()}, nullptr) && currentIndex() == at) {
        QTableView::mousePressEvent(event);
    } else {
        return;
    }
    if (event->button() == Qt::LeftButton) setMark({});
}

void UnboundGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Tabbed into while the cursor rests where nothing can be typed (where a load left it), the
    // row-change rules take it to a cell that takes typing, as a move onto that cell would: the
    // first digits typed are not lost.
    const bool tabbed =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    const int row = currentRow(), column = currentColumn();
    if (tabbed && !m_busy && !m_editor && row >= 0 && column >= 0 &&
        !m_model->isEditable(row, column))
        runRowColChange(row, column, row, column);
}

void UnboundGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // With a cell open the focus is in its editor, which sees the focus leave.
    QWidget* to = QApplication::focusWidget();
    if (!m_editor && to && to != this && !isAncestorOf(to)) focusLeftGrid(to, event->reason());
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
