/*
 * Turns grid bookmarks into row numbers and back: IndiceDoMarcador maps a bookmark to a row,
 * MarcadorRelativo adds an offset to it and checks the range, and MarcadoresParaLeitura repeats
 * single steps to collect the rows a grid shows.
 */
#include "BasGrid.h"

namespace BasGrid {
namespace {

// Far enough below 1 that adding an offset still leaves the rows, so the caller gets a null
// bookmark.
constexpr int32_t kForaDasLinhas = -9999;

// A QVariant that is neither text nor a number, such as a list, does not count as empty.
bool Vazio(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return true;
    if (v.typeId() == QMetaType::QString) return v.toString().isEmpty();
    bool numero = false;
    const double valor = v.toDouble(&numero);
    return numero && valor == 0;
}

}  // namespace

int32_t IndiceDoMarcador(const QVariant& marcador, bool lerAnteriores, int32_t totalLinhas) {
    // With 5 rows, an empty bookmark read backward gives 6, so an offset of -1 lands on row 5;
    // read forward it gives 0, so +1 lands on row 1.
    if (Vazio(marcador)) return lerAnteriores ? totalLinhas + 1 : 0;
    bool numero = false;
    const double valor = marcador.toDouble(&numero);
    if (!numero || valor < 1 || valor > totalLinhas) return kForaDasLinhas;
    // Any fraction is dropped: 2.7 names row 2.
    return static_cast<int32_t>(valor);
}

QVariant MarcadorRelativo(const QVariant& inicio, int16_t deslocamento, int32_t totalLinhas) {
    // Only a negative offset reads an empty start as lying after the last row.
    const int32_t i = IndiceDoMarcador(inicio, deslocamento < 0, totalLinhas) + deslocamento;
    if (i < 1 || i > totalLinhas) return {};
    return i;
}

std::vector<int32_t> MarcadoresParaLeitura(const QVariant& inicio, int32_t linhas, bool paraTras,
                                           int32_t totalLinhas) {
    std::vector<int32_t> marcadores;
    QVariant marcador = inicio;
    for (int32_t n = 0; n < linhas; ++n) {
        // Each step starts from the bookmark the previous step produced. With an empty start, 3
        // rows asked for forward and 2 rows in the grid, this gives {1, 2}.
        marcador = MarcadorRelativo(marcador, paraTras ? -1 : 1, totalLinhas);
        if (!marcador.isValid()) break;
        marcadores.push_back(marcador.toInt());
    }
    return marcadores;
}

}  // namespace BasGrid
