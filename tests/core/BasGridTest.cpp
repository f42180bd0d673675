/*
 * Tests the row-marker helpers of BasGrid. A marker is a QVariant row number counted from 1, and
 * an invalid, empty or zero marker means no marker. IndiceDoMarcador turns a marker into a row
 * index, MarcadorRelativo moves a marker by an offset, and MarcadoresParaLeitura lists the rows to
 * read for display. All three are bounded by the row count.
 */
#include <gtest/gtest.h>

#include "core/BasGrid.h"

namespace BasGrid {
namespace {

// No marker maps to one past the last row when reading backward (6 for 5 rows) and to 0 otherwise.
// A row number within the rows, given as int or as text, maps to itself. A row outside the rows,
// or text that is not a number, gives -9999.
TEST(BasGrid, IndiceDoMarcador) {
    struct Case {
        QVariant marcador;
        bool anteriores;
        int32_t linhas, esperado;
    } cases[] = {
        {QVariant(), true, 5, 6},
        {QVariant(), false, 5, 0},
        {QVariant(0), true, 5, 6},
        {QVariant(QString()), false, 5, 0},
        {QVariant(3), false, 5, 3},
        {QVariant(QStringLiteral("4")), true, 5, 4},
        {QVariant(6), false, 5, -9999},
        {QVariant(-1), false, 5, -9999},
        {QVariant(QStringLiteral("x")), false, 5, -9999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IndiceDoMarcador(c.marcador, c.anteriores, c.linhas), c.esperado)
            << c.marcador.toString().toStdString() << " " << c.anteriores;
}

// Starting from no marker, -1 lands on the last row and +1 on the first. A move that would leave
// rows 1 to linhas, as 1-1 and 5+1 do, gives an invalid QVariant. So does any move over zero rows,
// or from a start already beyond the rows.
TEST(BasGrid, MarcadorRelativo) {
    struct Case {
        QVariant inicio;
        int16_t deslocamento;
        int32_t linhas;
        QVariant esperado;  // invalid: null
    } cases[] = {
        {QVariant(), -1, 5, 5}, {QVariant(5), 1, 5, QVariant()}, {QVariant(), 1, 0, QVariant()},
        {QVariant(), 1, 5, 1},  {QVariant(2), -1, 5, 1},         {QVariant(1), -1, 5, QVariant()},
        {QVariant(2), 3, 5, 5}, {QVariant(9), 1, 5, QVariant()},
    };
    for (const auto& c : cases) {
        const QVariant r = MarcadorRelativo(c.inicio, c.deslocamento, c.linhas);
        EXPECT_EQ(r.isValid(), c.esperado.isValid()) << c.inicio.toString().toStdString();
        if (c.esperado.isValid()) {
            EXPECT_EQ(r.toInt(), c.esperado.toInt());
        }
    }
}

// Backward reading with no marker starts at the last row (5, 4, 3). With a marker, forward reading
// starts after it (4 gives 5) and backward reading before it (2 gives 1). Reading stops at the
// ends, so the count asked for is only an upper bound.
TEST(BasGrid, ReadingRowsForDisplay) {
    using V = std::vector<int32_t>;
    EXPECT_EQ(MarcadoresParaLeitura(QVariant(), 3, true, 5), (V{5, 4, 3}));
    EXPECT_EQ(MarcadoresParaLeitura(QVariant(), 10, false, 3), (V{1, 2, 3}));
    EXPECT_EQ(MarcadoresParaLeitura(QVariant(4), 10, false, 5), (V{5}));
    EXPECT_EQ(MarcadoresParaLeitura(QVariant(2), 5, true, 5), (V{1}));
    EXPECT_EQ(MarcadoresParaLeitura(QVariant(), 3, false, 0), V{});
}

}  // namespace
}  // namespace BasGrid
