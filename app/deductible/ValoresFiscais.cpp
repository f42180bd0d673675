#include "ValoresFiscais.h"

#include <optional>

#include "core/Amount.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"

namespace jov::quadro13 {

namespace {

// The corrections a row needs on load, worked out before any write.
struct Correcao {
    LinhaQuadro13 mostrada;
    ValoresLinha gravar;
};

Correcao Corrige(const LinhaQuadro13& linha, const std::vector<CampoLinha>& campos,
                 bool esvaziaNegativos) {
    Correcao c{linha, {}};
    if (!linha.existe) return c;
    Amount soma;
    for (CampoLinha campo : campos) {
        if (linha[campo].isEmpty()) continue;
        const Amount valor = Amount::orZero(linha[campo]);
        if (esvaziaNegativos && valor < Amount()) {
            c.mostrada[campo].clear();
            c.gravar.push_back({campo, QString()});
            continue;
        }
        soma += valor;
    }
    const Amount total = Amount::orZero(linha[CampoLinha::Total]);
    if (soma != total) {
        c.mostrada[CampoLinha::Total] = soma.text();
        // A sum that would not fit stays on screen only: the field keeps what it held.
        if (soma.fitsField()) c.gravar.push_back({CampoLinha::Total, soma.text()});
    }
    return c;
}

void Aplica(velmor::Velmor& linhas, const ChaveDeclaracao& chave, TipoLado lado,
            const Correcao& c) {
    if (!c.gravar.empty()) GravaLinha(linhas, chave, lado, c.gravar);
}

}  // namespace

ValoresFiscais CarregaValores(const ChaveDeclaracao& chave) {
    velmor::Velmor cursor;
    TabelaAberta linhas(cursor, chave.caminho(kTabelaLinhas));
    const Correcao entradas =
        Corrige(LeLinha(*linhas, chave, TipoLado::Entradas),
                {CampoLinha::CompraAtivo, CampoLinha::AquisicaoMat, CampoLinha::TransfAtivo,
                 CampoLinha::TransfMaterial, CampoLinha::Remessa, CampoLinha::Outras},
                true);
    const Correcao saidas = Corrige(LeLinha(*linhas, chave, TipoLado::Saidas),
                                    {CampoLinha::Remessa, CampoLinha::Outras}, false);
    Aplica(*linhas, chave, TipoLado::Entradas, entradas);
    Aplica(*linhas, chave, TipoLado::Saidas, saidas);
    return {entradas.mostrada, saidas.mostrada};
}

ValoresFiscais GravaValores(const ChaveDeclaracao& chave, const std::array<QString, 4>& digitados) {
    velmor::Velmor cursor;
    TabelaAberta linhas(cursor, chave.caminho(kTabelaLinhas));
    LinhaQuadro13 entradas = LeLinha(*linhas, chave, TipoLado::Entradas);
    ValoresLinha valores;
    Amount total = Amount::orZero(entradas[CampoLinha::Remessa]) +
                   Amount::orZero(entradas[CampoLinha::Outras]);
    for (size_t i = 0; i < kCamposDigitados.size(); ++i) {
        const QString gravado = Amount::storedForm(digitados[i]);
        valores.push_back({kCamposDigitados[i], gravado});
        total += Amount::orZero(gravado);
    }
    valores.push_back({CampoLinha::Total, total.text()});
    ExigeCaberLinha(valores);

    GravaLinha(*linhas, chave, TipoLado::Entradas, valores);
    if (!LeLinha(*linhas, chave, TipoLado::Saidas).existe)
        GravaLinha(*linhas, chave, TipoLado::Saidas, {});
    return {LeLinha(*linhas, chave, TipoLado::Entradas), LeLinha(*linhas, chave, TipoLado::Saidas)};
}

}  // namespace jov::quadro13
