#pragma once
// The side rows of Quadro 13 (jov_val_dedutiveis): one row of deductible values for the
// entries and one for the exits of each declaration. The reader and the writer that the
// totals window, the detail windows and the entries and exits windows share.

#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "CatalogoQuadro13.h"
#include "Velmor.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov::quadro13 {

// The amount fields of a side row, in the table's order.
enum class CampoLinha {
    CompraAtivo,
    AquisicaoMat,
    TransfAtivo,
    TransfMaterial,
    Remessa,
    Outras,
    Total
};
inline constexpr int kCamposLinha = 7;
const char* NomeCampo(CampoLinha campo);

// A side row as stored: the amount texts (empty when not given), or none.
struct LinhaQuadro13 {
    bool existe = false;
    std::array<QString, kCamposLinha> valores;

    const QString& operator[](CampoLinha c) const { return valores[size_t(c)]; }
    QString& operator[](CampoLinha c) { return valores[size_t(c)]; }
};

// Values to store into a side row: each field and its stored text.
using ValoresLinha = std::vector<std::pair<CampoLinha, QString>>;

// "#,##0.00" of a stored amount text; empty for empty. Throws AmountError when it is not one.
QString Mostra(const QString& gravado);

// Reads the declaration's row of a side on a cursor open on jov_val_dedutiveis; the cursor
// stays on the row when there is one.
LinhaQuadro13 LeLinha(velmor::Velmor& linhas, const ChaveDeclaracao& chave, TipoLado lado);

// Throws ValorForaDoLimite when a value would not fit its field; nothing is written.
void ExigeCaberLinha(const ValoresLinha& valores);

// Writes values into the row of a side, appending it (counted for the self-check) when it is
// missing; `novaLinha` is written first into a row just appended. Every value is checked to fit
// before the first write. True when the row was appended.
bool GravaLinha(velmor::Velmor& linhas, const ChaveDeclaracao& chave, TipoLado lado,
                const ValoresLinha& valores, const ValoresLinha& novaLinha = {});

}  // namespace jov::quadro13
