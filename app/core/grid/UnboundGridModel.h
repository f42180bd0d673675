#pragma once
// The table model of an unbound grid: the owner window's rows, read through its
// handlers, overlaid by the edit buffer of the one pending row.

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <map>
#include <vector>

#include "GridColumn.h"
#include "GridHandlers.h"

namespace jov {

class UnboundGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    UnboundGridModel(std::vector<GridColumn> columns, const GridHandlers& handlers,
                     QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const GridColumn& column(int column) const { return m_columns.at(column); }
    int columnOf(const QString& field) const;  // -1 when no column has the field
    void setColumnLocked(int column, bool locked);
    void setColumnCaption(int column, const QString& caption);
    void setColumnForeground(int column, const QColor& color);
    // The last row is the Total line: shown, never editable.
    void setHasTotalRow(bool hasTotal);
    bool isTotalRow(int row) const { return m_hasTotalRow && row >= 0 && row == m_rows - 1; }
    bool isEditable(int row, int column) const;

    // The cell as the grid shows it: the pending value where one is buffered.
    QString cellText(int row, int column) const;
    QStringList rowValues(int row) const;

    // The pending row (DataChanged): set by the first edit, dropped when the row
    // is stored or cancelled.
    bool isPending() const { return m_pendingRow >= 0; }
    int pendingRow() const { return m_pendingRow; }
    const std::map<int, QString>& pendingCells() const { return m_pendingCells; }
    void markPending(int row);
    void setPendingCell(int row, int column, const QString& text);
    void dropPending();
    // The pending row's cells now belong to row `row` of the window's rows.
    void movePending(int row);

    // Asks the window for its rows again. Returns false when the number of rows
    // changed, which resets the model.
    bool refresh();

  private:
    QString ownerCell(int row, int column) const;

    std::vector<GridColumn> m_columns;
    std::vector<QColor> m_foregrounds;
    const GridHandlers& m_handlers;
    int m_rows = 0;
    bool m_hasTotalRow = false;
    int m_pendingRow = -1;
    std::map<int, QString> m_pendingCells;
};

}  // namespace jov
