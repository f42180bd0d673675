/*
 * Adds a Quadro 10 or 11 line over origins 0, 1 and 2. The generic overload asks `primeira` for
 * the first record of each side, origin and line, and adds its three columns as `valor` reads
 * them. The table overload provides both callbacks over jov_entrada_saida on its own cursor, so
 * the other callers add the same records.
 */
#include "SomaLinhaOperacoes.h"

#include "core/tables/BuscaChave.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"

namespace jov::quadro13 {

namespace {

const char* const kTabelaOperacoes = "jov_entrada_saida";

}  // namespace

Amount SomaLinhaOperacoes(const LinhaOperacoes& linha, const PrimeiraLinhaOperacoes& primeira,
                          const ValorOperacoes& valor) {
    Amount soma;
    for (int origem = 0; origem < 3; ++origem) {
        const int numero = origem == 2 ? linha.linhaExterior : linha.linhaEstado;
        const auto colunas =
            primeira(CodigoLado(linha.lado), QString::number(origem), QString::number(numero));
        // An origin with no record adds nothing rather than failing the sum.
        if (!colunas) continue;
        for (size_t c = 0; c < kColunasOperacoes.size(); ++c)
            soma += valor((*colunas)[c], kColunasOperacoes[c]);
    }
    return soma;
}

Amount SomaLinhaOperacoes(const ChaveDeclaracao& chave, const LinhaOperacoes& linha) {
    velmor::Velmor cursor;
    TabelaAberta tabela(cursor, chave.caminho(kTabelaOperacoes));
    // Localiza matches these key fields against chave.valores for the side, origin and line, and
    // stops at the first record found.
    const Campos campos = {"dtr_referencia_jov", "sts_consolidada_jov", "cod_entrada_saida",
                           "cod_detalhe_linha", "cod_tipo_detalhe_linha"};
    return SomaLinhaOperacoes(
        linha,
        [&](const QString& lado, const QString& origem,
            const QString& numero) -> std::optional<ColunasOperacoes> {
            if (!Localiza(*tabela, campos, chave.valores({lado, origem, numero})))
                return std::nullopt;
            ColunasOperacoes colunas;
            for (size_t c = 0; c < kColunasOperacoes.size(); ++c)
                colunas[c] = LeCampo(*tabela, kColunasOperacoes[c]);
            return colunas;
        },
        [](const QString& texto, const char*) { return Amount::orZero(texto); });
}

Amount SomaAtivo(const ChaveDeclaracao& chave) {
    return SomaLinhaOperacoes(chave, kLinhaAtivo);
}
Amount SomaUsoConsumo(const ChaveDeclaracao& chave) {
    return SomaLinhaOperacoes(chave, kLinhaUsoConsumo);
}
Amount SomaOutras(const ChaveDeclaracao& chave, TipoLado lado) {
    // Any side other than Saidas takes the other-entries line.
    return SomaLinhaOperacoes(chave,
                              lado == TipoLado::Saidas ? kLinhaOutrasSaidas : kLinhaOutrasEntradas);
}

}  // namespace jov::quadro13
