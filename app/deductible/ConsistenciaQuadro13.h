#pragma once
// The figures of the Quadro 13 consistency views, without the windows: the Quadro 10 and 11
// lines that Quadro 13 details, summed over the three origins; the non-deductible part of the
// side's detail; the Quadro 13 amounts from the totals window's boxes; the differences from the
// amounts as displayed. The verification's Quadro 13 checks reuse the line sums.

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "CatalogoQuadro13.h"
#include "ConfereDetalhe.h"
#include "DetalheQuadro13.h"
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

// The side's non-deductible item summed over every locality of the mode's detail table (home
// state and other states by their item, abroad by its own item under locality "2"); zero for an
// unknown mode.
Amount SomaNaoDedutivel(const ChaveDeclaracao& chave, const QString& modo, TipoLado lado);

// The Quadro 13 amount of a pair of totals-window boxes, "#,##0.00": "0,00" when both are
// empty. Throws AmountError for a box that is not a number.
QString SomaPar(const QString& primeira, const QString& segunda);

// A difference from displayed texts ("#,##0.00"; blank counts 0), minus `menos` when given,
// shown "#,##0.00" with a leading minus when negative.
QString Diferenca(const QString& de, const QString& menos1, const QString& menos2 = {});

// The entries view's ten boxes and the exits view's four.
struct ConsistenciaEntradas {
    QString ativo10, uso10, outras10, outras10NaoDedut;
    QString ativo13, uso13, outras13;
    QString ativoDif, usoDif, outrasDif;
};
struct ConsistenciaSaidas {
    QString outras11, outras11NaoDedut, outSaidas13, outSaidasDif;
};
// The totals window's boxes as they stand, in the order of CampoLinha's first six parts.
struct CaixasTotais {
    QString compraAtivo, transfAtivo, aquisicaoMat, transfMaterial, remessa, outras;
};
ConsistenciaEntradas CalculaConsEntrada(const ChaveDeclaracao& chave, const QString& modo,
                                        const CaixasTotais& entradas);
ConsistenciaSaidas CalculaConsSaida(const ChaveDeclaracao& chave, const QString& modo,
                                    const CaixasTotais& saidas);

// The detail view of an Outras line: line, detail and difference for each column.
struct ConsistenciaDetalhe {
    QString base10, isentas10, outras10;
    QString base13, isentas13, outras13;
    QString baseDif, isentasDif, outrasDif;
};
// The caller's Outras line (LeLinhaOutras) against every box of the detail window, hidden and
// non-deductible rows included; a box that is not a number counts 0.
ConsistenciaDetalhe CalculaConsDetalhe(const LinhaOutras& linha, const ItensDetalhe& caixas);

}  // namespace jov::quadro13
