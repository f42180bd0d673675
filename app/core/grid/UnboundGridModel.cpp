/*
 * Serves the owner window's rows to a table view: the row count and every cell are read from the
 * window's handlers on demand, and the cells buffered for the one pending row override the
 * window's values for that row. The grid buffers cells with markPending and setPendingCell, moves
 * the buffer with movePending when the window's rows shift, and clears it with dropPending; each
 * of these repaints only rows within the current count. The row count changes only when refresh is
 * called. Locked, caption and foreground state per column live here and feed flags, headerData and
 * data.
 */
#include "UnboundGridModel.h"

#include <QDebug>

#include "core/Amount.h"

namespace jov {

UnboundGridModel::UnboundGridModel(std::vector<GridColumn> columns, const GridHandlers& handlers,
                                   QObject* parent)
    : QAbstractTableModel(parent),
      m_columns(std::move(columns)),
      m_foregrounds(m_columns.size()),
      m_handlers(handlers) {}

int UnboundGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int UnboundGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

// A missing cellValue handler shows every cell empty, and an exception from the window is logged
// and shown as an empty cell, so one bad cell cannot stop the view from painting.
QString UnboundGridModel::ownerCell(int row, int column) const {
    if (!m_handlers.cellValue) return {};
    try {
        return m_handlers.cellValue(row, column);
    } catch (const std::exception& e) {
        // Painting must go on; the failure shows as an empty cell.
        qWarning("grid cell %d,%d unreadable: %s", row, column, e.what());
        return {};
    }
}

// Only buffered columns of the pending row override. For example, with pending row 2 holding {1:
// "x"}, cell (2,1) shows "x" while (2,0) and (3,1) show the window's values.
QString UnboundGridModel::cellText(int row, int column) const {
    if (row == m_pendingRow) {
        const auto it = m_pendingCells.find(column);
        if (it != m_pendingCells.end()) return it->second;
    }
    return ownerCell(row, column);
}

QStringList UnboundGridModel::rowValues(int row) const {
    QStringList values;
    for (int c = 0; c < columnCount(); ++c) values << cellText(row, c);
    return values;
}

QVariant UnboundGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const GridColumn& col = m_columns.at(index.column());
    switch (role) {
        case Qt::DisplayRole: {
            if (col.mark) return {};
            const QString text = cellText(index.row(), index.column());
            if (!col.amount) return text;
            // An amount that parses as a number shows in its display form; anything else, such as
            // a half-typed value, shows as it was typed.
            const Amount::Parsed p = Amount::parse(text);
            return p.reading == Amount::Reading::Number ? p.value.display() : text;
        }
        case Qt::EditRole:
            return cellText(index.row(), index.column());
        case Qt::CheckStateRole:
            if (!col.mark) return {};
            // A mark is checked only when its trimmed text is exactly "1"; any other text, empty
            // included, reads as unchecked.
            return int(cellText(index.row(), index.column()).trimmed() == QLatin1String("1")
                           ? Qt::Checked
                           : Qt::Unchecked);
        case Qt::TextAlignmentRole:
            return col.amount ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        case Qt::ForegroundRole: {
            const QColor& fg = m_foregrounds.at(index.column());
            return fg.isValid() ? QVariant(fg) : QVariant();
        }
        default:
            return {};
    }
}

QVariant UnboundGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < columnCount() ? m_columns[section].caption : QString();
    return QString();  // record selectors carry no text
}

Qt::ItemFlags UnboundGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A mark is changed by the grid itself, never in an editor.
    if (isEditable(index.row(), index.column()) && !m_columns[index.column()].mark)
        f |= Qt::ItemIsEditable;
    return f;
}

int UnboundGridModel::columnOf(const QString& field) const {
    // Fields match regardless of case, and the first matching column wins.
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].field.compare(field, Qt::CaseInsensitive) == 0) return int(c);
    return -1;
}

void UnboundGridModel::setColumnLocked(int column, bool locked) {
    m_columns.at(column).locked = locked;
    // Locking changes the editable flag of every cell in the column, so the whole column repaints;
    // with no rows, nothing is emitted.
    if (m_rows > 0) emit dataChanged(index(0, column), index(m_rows - 1, column));
}

void UnboundGridModel::setColumnCaption(int column, const QString& caption) {
    m_columns.at(column).caption = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void UnboundGridModel::setColumnForeground(int column, const QColor& color) {
    m_foregrounds.at(column) = color;
    if (m_rows > 0) emit dataChanged(index(0, column), index(m_rows - 1, column));
}

void UnboundGridModel::setHasTotalRow(bool hasTotal) {
    m_hasTotalRow = hasTotal;
    // Only the last row repaints, since it is the one that becomes, or stops being, the Total row.
    if (m_rows > 0) emit dataChanged(index(m_rows - 1, 0), index(m_rows - 1, columnCount() - 1));
}

bool UnboundGridModel::isEditable(int row, int column) const {
    // Out-of-range rows and columns, -1 included, are never editable, so callers need no bounds
    // check of their own.
    return row >= 0 && row < m_rows && column >= 0 && column < columnCount() &&
           !m_columns[column].locked && !isTotalRow(row);
}

void UnboundGridModel::markPending(int row) {
    // Marking the row that is already pending keeps its buffer; marking another row discards the
    // buffered cells.
    if (m_pendingRow == row) return;
    m_pendingRow = row;
    m_pendingCells.clear();
}

void UnboundGridModel::setPendingCell(int row, int column, const QString& text) {
    markPending(row);
    m_pendingCells[column] = text;
    if (row < m_rows) emit dataChanged(index(row, column), index(row, column));
}

void UnboundGridModel::dropPending() {
    // The row is kept before clearing, so that the repaint covers the row that was pending.
    const int row = m_pendingRow;
    m_pendingRow = -1;
    m_pendingCells.clear();
    if (row >= 0 && row < m_rows) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void UnboundGridModel::movePending(int row) {
    // The buffered cells stay as they are. The old row and the new row both repaint, skipping -1
    // and any row past the end.
    const int from = m_pendingRow;
    m_pendingRow = row;
    for (int r : {from, row})
        if (r >= 0 && r < m_rows) emit dataChanged(index(r, 0), index(r, columnCount() - 1));
}

bool UnboundGridModel::refresh() {
    int rows = 0;
    try {
        // A missing handler, a negative count or a handler that throws all give zero rows.
        rows = m_handlers.rowCount ? std::max(0, m_handlers.rowCount()) : 0;
    } catch (const std::exception& e) {
        qWarning("grid rows unreadable: %s", e.what());
    }
    // A new count needs a model reset so that views rebuild; the false result tells the caller
    // that the reset happened. With the same count, every cell is only repainted.
    if (rows != m_rows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return false;
    }
    if (m_rows > 0) emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
    return true;
}

}  // namespace jov
