/*
 * Checks an inclusion request in a fixed order and only then appends its jov_anexo records.
 * ConfirmaInclusao refuses an empty request, one without amounts, one without a municipality, any
 * box ChecaValor rejects and a municipality already on a side being filled; each refusal names
 * where the focus goes. After every check has passed, a TransacaoGravacao wraps one InsereDados
 * per filled side. MunicipioLivre is the duplicate check, keyed on the declaration plus side and
 * municipality code.
 */
#include "InclusaoMunicipioCSJOV.h"

#include "MunicipiosCSJOV.h"
#include "core/Amount.h"
#include "core/ChecagemValor.h"
#include "core/gravacao/TransacaoGravacao.h"
#include "core/platform/Texto.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/CamposTabela.h"

namespace jov::csjov {

namespace {

bool Preenchida(const QString& texto) {
    return !texto.trimmed().isEmpty();
}

// A side counts as filled when any one of its three boxes holds something other than whitespace.
bool LadoPreenchido(const std::array<QString, 3>& caixas) {
    return Preenchida(caixas[0]) || Preenchida(caixas[1]) || Preenchida(caixas[2]);
}

void InsereDados(velmor::Velmor& anexo, const ChaveDeclaracao& chave, const QString& lado,
                 const QString& codigo, const std::array<QString, 3>& caixas) {
    // Every stored text is made before the record exists: a refusal leaves no half record.
    std::array<QString, 3> gravados;
    for (size_t i = 0; i < caixas.size(); ++i) {
        gravados[i] = Amount::storedForm(caixas[i]);
        ExigeCaber(gravados[i]);
    }
    BasSelfCheck::MarcaSort(chave.contador("jov_anexo"));
    anexo.AddNew();
    // With an empty code the municipality field is left as AddNew created it.
    if (!codigo.isEmpty()) GravaCampo(anexo, "cod_municipio", codigo);
    GravaCampo(anexo, "dtr_referencia_jov", chave.referencia);
    GravaCampo(anexo, "sts_consolidada_jov", chave.consolidada);
    GravaCampo(anexo, "cod_entrada_saida", lado);
    GravaCampo(anexo, "num_inscricao_estad", chave.inscricao);
    GravaCampo(anexo, "val_basecalc_anexo", gravados[0]);
    GravaCampo(anexo, "val_isenta_anexo", gravados[1]);
    GravaCampo(anexo, "val_outras_anexo", gravados[2]);
}

}  // namespace

bool MunicipioLivre(velmor::Velmor& anexo, const ChaveDeclaracao& chave, const QString& lado,
                    const QString& codigo) {
    return !Localiza(
        anexo, {"dtr_referencia_jov", "sts_consolidada_jov", "cod_entrada_saida", "cod_municipio"},
        chave.valores({lado, codigo}));
}

ResultadoInclusao ConfirmaInclusao(velmor::Velmor& anexo, const ChaveDeclaracao& chave,
                                   const PedidoInclusao& pedido) {
    const bool escolhido = Preenchida(pedido.municipio);
    const bool entrada = LadoPreenchido(pedido.entradas);
    const bool saida = LadoPreenchido(pedido.saidas);
    // Example: no municipality and no amounts gives kSemDados; a municipality chosen with all six
    // boxes blank gives kSemValores, with the focus on entry box 0.
    if (!escolhido && !entrada && !saida) return {kSemDados, FocoInclusao::Lista};
    if (!entrada && !saida) return {kSemValores, FocoInclusao::Caixa, 0};
    if (!escolhido) return {kEscolherMunicipio, FocoInclusao::Lista};

    // Indices 0-2 are the entry boxes and 3-5 the exit boxes, matching ResultadoInclusao::caixa;
    // the first rejected box is the one reported.
    for (int i = 0; i < 6; ++i) {
        const QString& texto = i < 3 ? pedido.entradas[size_t(i)] : pedido.saidas[size_t(i - 3)];
        const ChecagemValor checagem = ChecaValor(texto);
        if (!checagem.aceito) return {checagem.mensagem, FocoInclusao::Caixa, i};
    }

    const QString codigo = CodigoDoMunicipio(pedido.municipio);
    // Only a side that will be written is checked, so an exits-only request is not refused over an
    // existing entries record.
    if (entrada && !MunicipioLivre(anexo, chave, QStringLiteral("E"), codigo))
        return {kJaCadastradoEntradas, FocoInclusao::Lista};
    if (saida && !MunicipioLivre(anexo, chave, QStringLiteral("S"), codigo))
        return {kJaCadastradoSaidas, FocoInclusao::Lista};

    // The two sides of a municipality are stored together or not at all.
    TransacaoGravacao transacao({TabelaGravada::DaInscricao(chave, "jov_anexo")});
    if (entrada) InsereDados(anexo, chave, QStringLiteral("E"), codigo, pedido.entradas);
    if (saida) InsereDados(anexo, chave, QStringLiteral("S"), codigo, pedido.saidas);
    transacao.Confirma();
    // The message stays empty, so aceito() is true and the window can tell from entrada and saida
    // which sides were appended.
    ResultadoInclusao feito;
    feito.entrada = entrada;
    feito.saida = saida;
    return feito;
}

}  // namespace jov::csjov
