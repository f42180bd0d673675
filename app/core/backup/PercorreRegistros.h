#pragma once
// The walk of a table open on a cursor: every record not flagged deleted, in stored order.

#include "Velmor.h"

namespace BasBackup {

template <typename F>
void PercorreVivos(velmor::Velmor& tabela, F&& registro) {
    if (tabela.RecordCount() == 0) return;
    tabela.MoveFirst();
    while (true) {
        if (!tabela.Deleted) registro();
        if (tabela.EOF_) break;
        tabela.MoveNext();
    }
}

}  // namespace BasBackup
