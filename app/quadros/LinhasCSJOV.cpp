/*
 * Reads, checks, writes and deletes the jov_anexo records of one CS-JOV side. A side's records are
 * found by the declaration key plus the side code, and one row's record by the municipality code
 * as well. CarregaLado walks every record of the side, and names each row through an
 * IndiceMunicipios the caller builds once. ChecaLinha tests a row's typed amounts before
 * GravaLinha writes them to the record LocalizaLinha finds. ExcluiMunicipio finds that same record
 * and deletes it.
 */
#include "LinhasCSJOV.h"

#include "core/Amount.h"
#include "core/gravacao/GravaRegistro.h"
#include "core/platform/Texto.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/BuscaChave.h"
#include "core/tables/CamposTabela.h"

namespace jov::csjov {

namespace {

// The fields that pick out one side's records; ValoresLado must give its values in this same
// order.
const Campos kCamposLado = {"num_inscricao_estad", "dtr_referencia_jov", "sts_consolidada_jov",
                            "cod_entrada_saida"};

Valores ValoresLado(const ChaveDeclaracao& chave, const QString& lado) {
    return {ToCp1252(chave.inscricao), ToCp1252(chave.referencia), ToCp1252(chave.consolidada),
            ToCp1252(lado)};
}

// The record of one row: the side's key and the code.
bool LocalizaLinha(velmor::Velmor& anexo, const ChaveDeclaracao& chave, const QString& lado,
                   const QString& codigo) {
    // Extends a copy of the side's fields with the code, so the search stops on that
    // municipality's record rather than the side's first.
    Campos campos = kCamposLado;
    campos.push_back("cod_municipio");
    Valores valores = ValoresLado(chave, lado);
    // Trimmed, so blanks around the code do not stop the match.
    valores.push_back(ToCp1252(codigo.trimmed()));
    return Localiza(anexo, campos, valores);
}

// A stored code as the municipality list writes it: the number without leading zeros; a text
// that is not a number stays as stored, so its record can still be found and deleted.
QString CodigoSemZeros(const QString& gravado) {
    bool ok = false;
    // For "0042" the parse succeeds with 42 and the row holds "42"; for "A1" ok stays false and
    // the text comes back unchanged.
    const qlonglong numero = gravado.toLongLong(&ok);
    return ok ? QString::number(numero) : gravado;
}

bool NaoNumerico(const QString& texto) {
    // Only the NotANumber reading fails a field; every other reading of Amount::parse passes.
    return Amount::parse(texto).reading == Amount::Reading::NotANumber;
}

}  // namespace

IndiceMunicipios::IndiceMunicipios(const BasGeral::ListaMunicipios& lista) {
    // Only rows of the home state enter; the contains test keeps a repeated code's first name,
    // since insert would replace it.
    for (const BasGeral::Municipio& m : lista)
        if (m.uf.trimmed() == QLatin1String("ZT") && !nomes_.contains(m.codigo.trimmed()))
            nomes_.insert(m.codigo.trimmed(), m.nome.trimmed());
}

std::vector<LinhaCSJOV> CarregaLado(velmor::Velmor& anexo, const ChaveDeclaracao& chave,
                                    const QString& lado, const IndiceMunicipios& indice) {
    std::vector<LinhaCSJOV> linhas;
    const Valores valores = ValoresLado(chave, lado);
    // No record for the side gives an empty list; otherwise the loop reads the record Localiza
    // stopped on before asking SuperFindNext for the next one with the same four values.
    if (!Localiza(anexo, kCamposLado, valores)) return linhas;
    do {
        LinhaCSJOV linha;
        linha.codigo = CodigoSemZeros(LeCampo(anexo, "cod_municipio"));
        // Empty when the list lacks the code; the row still keeps its code, so it can be deleted.
        linha.municipio = indice.Nome(linha.codigo);
        linha.base = LeCampo(anexo, "val_basecalc_anexo");
        linha.isentas = LeCampo(anexo, "val_isenta_anexo");
        linha.outras = LeCampo(anexo, "val_outras_anexo");
        linhas.push_back(std::move(linha));
    } while (BasVelmor::SuperFindNext(anexo, kCamposLado, valores));
    return linhas;
}

ChecagemLinha ChecaLinha(const LinhaCSJOV& linha) {
    // The tests run in column order and stop at the first failure: a row with a bad base and bad
    // outras reports column 1 only.
    if (NaoNumerico(linha.base)) return {kDadoInvalido, 1};
    if (NaoNumerico(linha.isentas)) return {kDadoInvalido, 2};
    if (NaoNumerico(linha.outras)) return {kDadoInvalido, 3};
    // A row with all three amounts blank passes with no municipality; once any amount is filled,
    // the municipality is required (column 0).
    const bool algum = !linha.base.trimmed().isEmpty() || !linha.isentas.trimmed().isEmpty() ||
                       !linha.outras.trimmed().isEmpty();
    if (algum && linha.municipio.trimmed().isEmpty()) return {kInformarMunicipio, 0};
    return {};
}

bool GravaLinha(velmor::Velmor& anexo, const ChaveDeclaracao& chave, const QString& lado,
                const LinhaCSJOV& linha) {
    // All three are converted, and ExigeCaber checks that each fits, before GravaRegistro runs, so
    // a ValorForaDoLimite leaves the record untouched.
    const QString base = Amount::storedForm(linha.base);
    const QString isentas = Amount::storedForm(linha.isentas);
    const QString outras = Amount::storedForm(linha.outras);
    for (const QString* texto : {&base, &isentas, &outras}) ExigeCaber(*texto);
    // The row's three values are one save: a row half new would not add up to what was typed.
    return GravaRegistro(
        anexo, TabelaGravada::DaInscricao(chave, "jov_anexo"),
        [&] { return LocalizaLinha(anexo, chave, lado, linha.codigo); },
        [&] {
            // The writer stores the converted texts computed above, not the row's typed ones.
            GravaCampo(anexo, "val_basecalc_anexo", base);
            GravaCampo(anexo, "val_isenta_anexo", isentas);
            GravaCampo(anexo, "val_outras_anexo", outras);
        });
}

bool ExcluiMunicipio(velmor::Velmor& anexo, const ChaveDeclaracao& chave, const QString& lado,
                     const QString& codigo) {
    // A blank code is refused before any search; false also when the side has no record of that
    // code.
    if (codigo.trimmed().isEmpty() || !LocalizaLinha(anexo, chave, lado, codigo)) return false;
    // Marks the declaration's jov_anexo table for compaction, since the delete below only flags
    // the record.
    BasSelfCheck::MarcaCompact(chave.contador("jov_anexo"));
    // Acts on the current record, so it must follow the LocalizaLinha that positioned anexo.
    anexo.Delete();
    return true;
}

}  // namespace jov::csjov
