#pragma once
// One column of an unbound grid, as the owner window designs it.

#include <QString>

namespace jov {

struct GridColumn {
    QString caption;
    // The data field the column shows: a cell of the current row is read by this name.
    QString field;
    // An amount cell: the amount key filter, at most 16 characters typed, shown "#,##0.00".
    bool amount = false;
    // A locked column shows its cells but never opens an editor.
    bool locked = false;
    // A mark of 1 or 0 shown as a check box: a click or Space ticks or clears it, the keys 1
    // and 0 set it; no editor opens. The value goes through the commit as a typed cell does.
    bool mark = false;
};

}  // namespace jov
