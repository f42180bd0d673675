#pragma once
// The one walk the application makes over a table open on a cursor: from the first record,
// RecordCount times, visiting every record not flagged deleted and testing EOF before each
// move (moving past the last record is an error of the engine).

#include <cstdint>
#include <type_traits>

#include "Velmor.h"

namespace BasVelmor {

// `visita` runs with the cursor on each live record; when it returns bool, false ends the walk.
template <typename F>
void PercorreVivos(velmor::Velmor& tabela, F&& visita) {
    const int32_t total = tabela.RecordCount();
    if (total > 0) tabela.MoveFirst();
    for (int32_t i = 0; i < total; ++i) {
        if (!tabela.Deleted) {
            if constexpr (std::is_same_v<std::invoke_result_t<F&>, bool>) {
                if (!visita()) return;
            } else {
                visita();
            }
        }
        if (tabela.EOF_) return;
        tabela.MoveNext();
    }
}

}  // namespace BasVelmor
