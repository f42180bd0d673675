#pragma once
// The Quadro 13 item catalogue: for each side and kind of locality, the numbered items into
// which an "Outras" line is split, with the label the detail windows show, how the item counts
// in the side's row and the declaration-file record that carries it. Every user of Quadro 13
// (the detail windows, the totals, the removal of an emptied Outras line, the views and the
// checks) classifies an item through this one table.

#include <QString>
#include <optional>
#include <vector>

#include "LadoOperacoes.h"
#include "Localidade.h"

namespace jov::quadro13 {

// How the three amounts of an item count in the side's row.
enum class TipoItem {
    Remessa,          // val_remessa_simbl
    OutrasOperacoes,  // val_outras_operacoes
    NaoDedutivel,     // in neither
};

enum class TipoLocal { Estado, OutrasUF, Exterior };

struct ItemQuadro13 {
    int numero;  // 1 to 11, stored without leading zero in cod_tipo_detalhe_linha
    TipoItem tipo;
    int tipoRegistro;  // record type of the declaration file (40 to 92)
    QString rotulo;    // shown as it is, trailing blanks included
};

// The items of a side and kind of locality, in item order.
const std::vector<ItemQuadro13>& Itens(TipoLado lado, TipoLocal local);

// The item codes whose boxes a detail window has, whatever its layout: 11 exits, 10 entries.
int ItensDaJanela(TipoLado lado);

// The kind of locality a combo text names (Localidade::De): one UF or all other UFs alike.
TipoLocal TipoLocalDe(const Localidade& local);

// The kind of the catalogue's item whose number is exactly `codigoItem` ("2", never "02"), by
// the side and whether the locality is abroad; none for a code the catalogue does not list.
std::optional<TipoItem> TipoListado(TipoLado lado, bool exterior, const QString& codigoItem);
// How a stored detail line counts by its side, whether it is abroad (locality code "2") and its
// item code. A code outside the locality's catalogue counts as other operations.
TipoItem Classifica(TipoLado lado, bool exterior, const QString& codigoItem);

// cod_entrada_saida of a side.
QString CodigoLado(TipoLado lado);
const Lado& LadoDe(TipoLado lado);

// The detail table of a declaration's mode and its locality field; none for an unknown mode.
struct TabelaDetalhe {
    const char* tabela;
    const char* campoLocal;
};
std::optional<TabelaDetalhe> TabelaDetalheDoModo(const QString& modo);

inline constexpr const char* kTabelaLinhas = "jov_val_dedutiveis";

}  // namespace jov::quadro13
