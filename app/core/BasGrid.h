#pragma once
// Bookmark arithmetic of the unbound grids, the module BasGrid. A row's bookmark is its row
// number, 1 to RowCount; a null or empty bookmark (an invalid QVariant, the number 0, the empty
// text) stands before the first row reading forward and after the last reading backward.

#include <QVariant>
#include <cstdint>
#include <vector>

namespace BasGrid {

// The row a bookmark names: RowCount + 1 or 0 for an empty one (reading backward or forward),
// -9999 for one outside 1 .. RowCount.
int32_t IndiceDoMarcador(const QVariant& marcador, bool lerAnteriores, int32_t totalLinhas);

// The bookmark Offset rows from StartLocation, or a null QVariant when that leaves the rows.
QVariant MarcadorRelativo(const QVariant& inicio, int16_t deslocamento, int32_t totalLinhas);

// The bookmarks a grid reads for display: up to `linhas` rows from `inicio`, backward or
// forward, stopping at the first null bookmark.
std::vector<int32_t> MarcadoresParaLeitura(const QVariant& inicio, int32_t linhas, bool paraTras,
                                           int32_t totalLinhas);

}  // namespace BasGrid
