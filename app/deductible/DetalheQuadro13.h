#pragma once
// The detail of the "Outras" lines in Quadro 13: loading a locality's items into the detail
// window's boxes, and the confirm's store: the locality's items, then the side's remittance,
// other-operations and total values recomputed over every locality of the side. The store is
// one operation: every value is computed and checked to fit its field before the first write,
// so that a refusal leaves the detail and the side row as they were, and the writes are one
// save, so that a crash or a failure part way does too.

#include <QString>
#include <vector>

#include "Velmor.h"
#include "core/Amount.h"
#include "core/gravacao/TransacaoGravacao.h"
#include "core/tables/ChaveDeclaracao.h"
#include "declaration/CatalogoQuadro13.h"

namespace jov::quadro13 {

// The three amounts of an item: box texts on the window side, stored texts on the table side.
struct ValoresItem {
    QString base;
    QString isentas;
    QString outras;
};
// Item N at index N - 1.
using ItensDetalhe = std::vector<ValoresItem>;

// The boxes of a detail window (ItensDaJanela of the side) filled from the locality's stored
// items, "#,##0.00" or empty. Item codes outside the window's are passed over; several lines of
// one item show as their sum. Throws AmountError for a stored amount that is not a number.
ItensDetalhe CarregaDetalhes(const ChaveDeclaracao& chave, const QString& modo, TipoLado lado,
                             const QString& codLocalidade);

// The locality code stored for a combo text in a mode; empty for an empty text.
QString CodigoLocalidade(TipoLado lado, const QString& textoLocal, const QString& modo);

struct TotaisDetalhe {
    Amount remessa;  // TotalRemessa
    Amount outras;   // TotalOutrasOperacoes
};

// The side's remittance and other-operations totals over the stored detail of every locality.
TotaisDetalhe TotalizaDetalhes(const ChaveDeclaracao& chave, const QString& modo, TipoLado lado);

// Writes the totals into the side's row, adding the row when missing. Throws ValorForaDoLimite,
// before writing, when a value would not fit.
void GravaTotaisDedutiveis(const ChaveDeclaracao& chave, TipoLado lado,
                           const TotaisDetalhe& totais);

// The confirm's store: the locality of the combo text gets one record per item, its further
// records removed (items beyond the locality's layout are not read), in the detail table of
// the mode; then the side's row
// gets the totals over every locality. False, and nothing opened, for an unknown mode or an
// empty locality. Throws AmountError for a box or stored amount that is not a number and
// ValorForaDoLimite for a value that would not fit, in both cases before anything is written.
bool GravaDetalhes(const ChaveDeclaracao& chave, const QString& modo, TipoLado lado,
                   const QString& textoLocal, const ItensDetalhe& caixas);

// The tables a save of the detail writes: the side rows, and the detail table of the mode when
// given.
std::vector<TabelaGravada> TabelasDoDetalhe(const ChaveDeclaracao& chave,
                                            const TabelaDetalhe* detalhe);
// Keeps the side row, when there is one, before it is rewritten.
void GuardaLinha(velmor::Velmor& linhas, const ChaveDeclaracao& chave, TipoLado lado,
                 TransacaoGravacao& transacao);

}  // namespace jov::quadro13
