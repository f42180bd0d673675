/*
 * Loads and stores the two Quadro 13 side rows for the totals window, each call opening the lines
 * table on its own local cursor. Loading reads and corrects both rows first, and only then writes
 * back the corrections that need storing. Storing builds the entries row's new values and total
 * and checks that they fit. Only then does it open the save that writes the entries row and, when
 * it is absent, the exits row.
 */
#include "ValoresFiscais.h"

#include "DetalheQuadro13.h"
#include "core/Amount.h"
#include "core/gravacao/TransacaoGravacao.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "declaration/CorrecaoLinha.h"

namespace jov::quadro13 {

namespace {

// An empty gravar means the correction left nothing to store, so no write happens for that side.
void Aplica(velmor::Velmor& linhas, const ChaveDeclaracao& chave, TipoLado lado,
            const CorrecaoLinha& c) {
    if (!c.gravar.empty()) GravaLinha(linhas, chave, lado, c.gravar);
}

}  // namespace

ValoresFiscais CarregaValores(const ChaveDeclaracao& chave) {
    velmor::Velmor cursor;
    TabelaAberta linhas(cursor, chave.caminho(kTabelaLinhas));
    // Both rows are read and corrected before either is written, so a failure on the exits row
    // stops the load with the entries row untouched too.
    const CorrecaoLinha entradas =
        CorrigeLinha(LeLinha(*linhas, chave, TipoLado::Entradas), TipoLado::Entradas);
    const CorrecaoLinha saidas =
        CorrigeLinha(LeLinha(*linhas, chave, TipoLado::Saidas), TipoLado::Saidas);
    Aplica(*linhas, chave, TipoLado::Entradas, entradas);
    Aplica(*linhas, chave, TipoLado::Saidas, saidas);
    return {entradas.corrigida, saidas.corrigida};
}

ValoresFiscais GravaValores(const ChaveDeclaracao& chave, const std::array<QString, 4>& digitados) {
    velmor::Velmor cursor;
    TabelaAberta linhas(cursor, chave.caminho(kTabelaLinhas));
    LinhaQuadro13 entradas = LeLinha(*linhas, chave, TipoLado::Entradas);
    ValoresLinha valores;
    // The total starts from the remittance and other-operations values the row holds now, a blank
    // counting as zero: 100,00 and blank give 100,00.
    Amount total = Amount::orZero(entradas[CampoLinha::Remessa]) +
                   Amount::orZero(entradas[CampoLinha::Outras]);
    for (size_t i = 0; i < kCamposDigitados.size(); ++i) {
        // The stored form of each box is both what is written and what is summed, so the total
        // always agrees with the stored fields.
        const QString gravado = Amount::storedForm(digitados[i]);
        valores.push_back({kCamposDigitados[i], gravado});
        total += Amount::orZero(gravado);
    }
    valores.push_back({CampoLinha::Total, total.text()});
    // Checked before the save opens, so a value too wide for its field leaves nothing written.
    ExigeCaberLinha(valores);

    // The entries row and the exits row added beside it are one save: a declaration is never
    // left with the typed values half written, or with them and without its exits row.
    TransacaoGravacao transacao({TabelaGravada::DaInscricao(chave, kTabelaLinhas)});
    GuardaLinha(*linhas, chave, TipoLado::Entradas, transacao);
    GravaLinha(*linhas, chave, TipoLado::Entradas, valores);
    // An existing exits row is left as it is; only a missing one is added, with no values.
    if (!LeLinha(*linhas, chave, TipoLado::Saidas).existe)
        GravaLinha(*linhas, chave, TipoLado::Saidas, {});
    transacao.Confirma();
    // Both rows are read back after Confirma, so the caller gets what was stored, including the
    // recomputed total.
    return {LeLinha(*linhas, chave, TipoLado::Entradas), LeLinha(*linhas, chave, TipoLado::Saidas)};
}

}  // namespace jov::quadro13
