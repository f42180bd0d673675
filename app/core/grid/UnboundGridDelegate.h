#pragma once
// The cell editor of an unbound grid. It stores nothing itself: leaving the cell
// goes through the grid's commit, so no path skips the cell check.

#include <QStyledItemDelegate>

namespace jov {

class UnboundGrid;

class UnboundGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit UnboundGridDelegate(UnboundGrid* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    UnboundGrid* m_grid;
};

}  // namespace jov
