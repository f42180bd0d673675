/*
 * Reads and writes the Quadro 13 side rows: a row is found by the declaration key plus the side
 * code, NomeCampo maps its seven amount fields to column names, and GravaLinha checks every value
 * against its field before locating or appending the row and writing.
 */
#include "LinhaQuadro13.h"

#include "core/Amount.h"
#include "core/tables/CamposTabela.h"

namespace jov::quadro13 {

namespace {

const Campos kChaveLinha = {"dtr_referencia_jov", "sts_consolidada_jov", "cod_entrada_saida"};

}  // namespace

const char* NomeCampo(CampoLinha campo) {
    // Same order as CampoLinha, so a CampoLinha used as an index picks its column name.
    static constexpr const char* nomes[kCamposLinha] = {
        "val_compra_ativo",  "val_aquisicao_mat",    "val_transf_ativo", "val_transf_material",
        "val_remessa_simbl", "val_outras_operacoes", "val_total"};
    return nomes[size_t(campo)];
}

QString Mostra(const QString& gravado) {
    return gravado.trimmed().isEmpty() ? QString() : Amount::orZero(gravado).display();
}

LinhaQuadro13 LeLinha(velmor::Velmor& linhas, const ChaveDeclaracao& chave, TipoLado lado) {
    LinhaQuadro13 linha;
    // On a missing row every text stays empty and existe stays false.
    if (!Localiza(linhas, kChaveLinha, chave.valores({CodigoLado(lado)}))) return linha;
    linha.existe = true;
    for (int c = 0; c < kCamposLinha; ++c)
        linha.valores[size_t(c)] = LeCampo(linhas, NomeCampo(CampoLinha(c)));
    return linha;
}

void ExigeCaberLinha(const ValoresLinha& valores) {
    for (const auto& [campo, valor] : valores) ExigeCaber(valor);
}

bool GravaLinha(velmor::Velmor& linhas, const ChaveDeclaracao& chave, TipoLado lado,
                const ValoresLinha& valores, const ValoresLinha& novaLinha) {
    ExigeCaberLinha(valores);
    ExigeCaberLinha(novaLinha);
    const bool nova = LocalizaOuAcrescenta(linhas, kChaveLinha, chave.valores({CodigoLado(lado)}),
                                           chave.contador(kTabelaLinhas));
    // On an appended row novaLinha is written before valores, so a field named in both ends with
    // the valores text.
    if (nova)
        for (const auto& [campo, valor] : novaLinha) GravaCampo(linhas, NomeCampo(campo), valor);
    for (const auto& [campo, valor] : valores) GravaCampo(linhas, NomeCampo(campo), valor);
    return nova;
}

}  // namespace jov::quadro13
