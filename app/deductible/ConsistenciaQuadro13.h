#pragma once
// The figures of the Quadro 13 consistency views, without the windows: the Quadro 10 and 11
// lines that Quadro 13 details (SomaLinhaOperacoes); the non-deductible part of the side's
// detail; the Quadro 13 amounts from the totals window's boxes; the differences from the
// amounts as displayed.

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "ConfereDetalhe.h"
#include "DetalheQuadro13.h"
#include "core/Amount.h"
#include "core/tables/ChaveDeclaracao.h"
#include "declaration/CatalogoQuadro13.h"
#include "declaration/SomaLinhaOperacoes.h"

namespace jov::quadro13 {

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
