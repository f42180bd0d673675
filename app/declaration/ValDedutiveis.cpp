/*
 * Works on the Quadro 13 side row through a cursor opened for each call: reading, correcting and
 * rewriting the entries row, or reading a side's total.
 */
#include "ValDedutiveis.h"

#include "CorrecaoLinha.h"
#include "LinhaQuadro13.h"
#include "Velmor.h"
#include "core/tables/CaminhoMotor.h"

namespace jov::pendencias {

using quadro13::CampoLinha;

void RecalculaTotalQuadro13Entradas(const ChaveDeclaracao& chave) {
    velmor::Velmor cursor;
    TabelaAberta linhas(cursor, chave.caminho(quadro13::kTabelaLinhas));
    const quadro13::LinhaQuadro13 linha = quadro13::LeLinha(*linhas, chave, TipoLado::Entradas);
    // A missing row is left missing rather than created.
    if (!linha.existe) return;
    const quadro13::CorrecaoLinha c = quadro13::CorrigeLinha(linha, TipoLado::Entradas);
    // Writes only when the correction lists fields to change.
    if (!c.gravar.empty()) quadro13::GravaLinha(*linhas, chave, TipoLado::Entradas, c.gravar);
}

Amount TotalValDedutiveis(const ChaveDeclaracao& chave, TipoLado lado) {
    velmor::Velmor cursor;
    TabelaAberta linhas(cursor, chave.caminho(quadro13::kTabelaLinhas));
    // An empty table gives zero without reading a row.
    if (linhas->RecordCount() == 0) return Amount();
    return Amount::orZero(quadro13::LeLinha(*linhas, chave, lado)[CampoLinha::Total]);
}

}  // namespace jov::pendencias
