#pragma once
// The Quadro 10 and 11 lines that Quadro 13 details, summed over the three origins. The
// consistency views and the verification's Quadro 13 checks add the same records through
// these, however each reads them.

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "CatalogoQuadro13.h"
#include "core/Amount.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov::quadro13 {

// A line of Quadro 10 or 11 by its numbers for the home state and other states and abroad.
struct LinhaOperacoes {
    TipoLado lado;
    int linhaEstado;
    int linhaExterior;
};
inline constexpr LinhaOperacoes kLinhaAtivo{TipoLado::Entradas, 7, 4};
inline constexpr LinhaOperacoes kLinhaUsoConsumo{TipoLado::Entradas, 8, 5};
inline constexpr LinhaOperacoes kLinhaOutrasEntradas{TipoLado::Entradas, 9, 6};
inline constexpr LinhaOperacoes kLinhaOutrasSaidas{TipoLado::Saidas, 7, 4};

// The columns a line adds, in the order of ColunasOperacoes.
inline constexpr std::array<const char*, 3> kColunasOperacoes = {
    "val_base_calculo", "val_isentas_ntribut", "val_outras"};
using ColunasOperacoes = std::array<QString, 3>;
// The stored texts of the first record of a side, origin and line codes; none when missing.
using PrimeiraLinhaOperacoes = std::function<std::optional<ColunasOperacoes>(
    const QString& lado, const QString& origem, const QString& linha)>;
// The amount a stored text of a column stands for.
using ValorOperacoes = std::function<Amount(const QString& texto, const char* campo)>;

// Base de cálculo + isentas + outras of the line's first record for each origin "0", "1", "2";
// the accounting value never counts. The records come from `primeira` and their texts are read
// by `valor`, so that the views and the checks add the same records however they read them.
Amount SomaLinhaOperacoes(const LinhaOperacoes& linha, const PrimeiraLinhaOperacoes& primeira,
                          const ValorOperacoes& valor);
// The same over jov_entrada_saida (both modes). Throws AmountError for a stored amount that is
// not a number.
Amount SomaLinhaOperacoes(const ChaveDeclaracao& chave, const LinhaOperacoes& linha);
Amount SomaAtivo(const ChaveDeclaracao& chave);
Amount SomaUsoConsumo(const ChaveDeclaracao& chave);
Amount SomaOutras(const ChaveDeclaracao& chave, TipoLado lado);

}  // namespace jov::quadro13
