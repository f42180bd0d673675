#include "UnboundGridDelegate.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "AmountKeyFilter.h"
#include "UnboundGrid.h"
#include "UnboundGridModel.h"

namespace jov {

namespace {
// The widest value a cell takes.
constexpr int kMaxCellLength = 16;
}  // namespace

UnboundGridDelegate::UnboundGridDelegate(UnboundGrid* grid)
    : QStyledItemDelegate(grid), m_grid(grid) {}

QWidget* UnboundGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // Nothing may reach a cell around the key filter: no paste menu, no drops.
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->setAcceptDrops(false);
    if (m_grid->gridModel()->column(index.column()).amount) {
        editor->setMaxLength(kMaxCellLength);
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    const QPersistentModelIndex at(index);
    connect(editor, &QLineEdit::textEdited, m_grid,
            [grid = m_grid, at] { grid->editorEdited(at); });
    m_grid->editorOpened(editor, index);
    return editor;
}

void UnboundGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    if (line->isModified()) return;  // a refresh must not overwrite what is being typed
    line->setText(index.data(Qt::EditRole).toString());
}

void UnboundGridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
    // Cells reach the edit buffer only through the grid's cell check.
}

void UnboundGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    m_grid->editorClosing(editor);
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool UnboundGridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (!editor) return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                return true;  // Tab never moves the cell
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                if (key->modifiers() & ~Qt::KeypadModifier) break;  // Shift selects the text
                return m_grid->editorArrowPressed(editor, key->key());
            case Qt::Key_Return:
            case Qt::Key_Enter:
                m_grid->enterPressed();
                return true;
            case Qt::Key_Escape:
                m_grid->escapePressed();
                return true;
            default:
                break;
        }
        if (key->matches(QKeySequence::Paste)) return true;  // nothing around the filter
        if (m_grid->editorIsAmount() && !key->text().isEmpty() &&
            !amountKeyPasses(key->text(), editor->text()))
            return true;
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or another window taking the focus leaves the cell as it is.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_grid->editorLostFocus(QApplication::focusWidget(), reason);
        return false;
    }
    return false;
}

}  // namespace jov
