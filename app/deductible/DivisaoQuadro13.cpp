/*
 * Splits an entries line's amount between a pair of Quadro 13 boxes, chosen by the window's
 * legend. SaiCaixa1 and SaiCaixa2 fill the other box when one is left. ConfereDivisao checks the
 * pair against the line's total. PlanejaDivisao computes and checks every value to be written.
 * GravaDivisao writes the pair into the typed line and into the entries row of the lines table,
 * where each line's split is added, inside one transaction.
 */
#include "DivisaoQuadro13.h"

#include <optional>
#include <vector>

#include "core/gravacao/TransacaoGravacao.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "declaration/CorrecaoLinha.h"
#include "declaration/LadoOperacoes.h"
#include "declaration/ValDedutiveis.h"

namespace jov::quadro13 {

namespace {

// The text a zero box shows after formatting; SaiCaixa2 treats it like an empty box.
const QString kZeroMostrado = QStringLiteral("0,00");

// A box's amount: blank counts 0. Throws AmountError when it is not a number.
Amount Valor(const QString& texto) {
    return Amount::orZero(texto);
}

QString ZeroVazio(const Amount& valor) {
    // A zero is stored as an empty field, not as "0".
    return valor.isZero() ? QString() : valor.text();
}

}  // namespace

std::optional<ParDivisao> ParDaLegenda(const QString& legenda) {
    // Each refusal text ends with an open parenthesis, which ConfereDivisao closes after the
    // total. Any other legend has no pair.
    if (legenda == QStringLiteral("Ativo Imobilizado"))
        return ParDivisao{CampoLinha::CompraAtivo, CampoLinha::TransfAtivo,
                          "Valor de Compras somado ao de Transferências não está igual ao total "
                          "de Valores Fiscais das Operações ("};
    if (legenda == QStringLiteral("Materiais para Uso ou Consumo"))
        return ParDivisao{CampoLinha::AquisicaoMat, CampoLinha::TransfMaterial,
                          "Valor de Aquisições somado ao de Transferências não está igual ao "
                          "total de Valores Fiscais das Operações ("};
    return std::nullopt;
}

std::optional<Complemento> SaiCaixa1(const QString& caixa1, const Amount& total) {
    const Amount::Parsed lido = Amount::parse(caixa1);
    // A box that does not read as a number fills nothing.
    if (lido.reading != Amount::Reading::Number) return std::nullopt;
    Complemento c{lido.value.display(), std::nullopt};
    // Box 2 gets the rest only when box 1 is within the total to the cent. With a total of
    // 1000,00, box 1 at 300,00 gives 700,00, while 1200,00 leaves box 2 as it is.
    if (lido.value.roundedToCents() <= total.roundedToCents())
        c.outra = (total - lido.value).roundedToCents().text();
    return c;
}

std::optional<Complemento> SaiCaixa2(const QString& caixa1, const QString& caixa2,
                                     const Amount& total) {
    const Amount::Parsed lido = Amount::parse(caixa2);
    if (lido.reading != Amount::Reading::Number) return std::nullopt;
    Complemento c{lido.value.display(), std::nullopt};
    // Box 1 is filled only while it is empty or zero, so a split typed there is not overwritten.
    // This comparison is not rounded to cents.
    if ((caixa1.isEmpty() || caixa1 == kZeroMostrado) && total >= lido.value)
        c.outra = (total - lido.value).text();
    return c;
}

std::optional<RecusaDivisao> ConfereDivisao(const ParDivisao& par, const QString& caixa1,
                                            const QString& caixa2, const Amount& total) {
    Amount soma;
    int n = 1;
    // n numbers the boxes, 1 then 2, to name the one to focus; blank boxes add nothing.
    for (const QString& caixa : {caixa1, caixa2}) {
        if (!caixa.isEmpty()) {
            const Amount::Parsed lido = Amount::parse(caixa);
            if (lido.reading == Amount::Reading::NotANumber)
                return RecusaDivisao{QStringLiteral("Dado não numérico"), n};
            if (lido.reading == Amount::Reading::TooLarge || lido.value.exceedsLimit())
                return RecusaDivisao{QString::fromUtf8(Amount::kLimitMessage), n};
            soma += lido.value;
        }
        ++n;
    }
    // A mismatch focuses box 1. Example: a total of 1000,00 against 600,00 and 300,00 is refused.
    if (soma.roundedToCents() != total.roundedToCents())
        return RecusaDivisao{QString::fromUtf8(par.recusa) + total.display() + QStringLiteral(")"),
                             1};
    return std::nullopt;
}

PlanoDivisao PlanejaDivisao(const ParDivisao& par, bool tabelaVazia, const LinhaQuadro13& linhaE,
                            const QString& anterior1, const QString& anterior2,
                            const QString& caixa1, const QString& caixa2) {
    PlanoDivisao plano;
    // An entries row is appended when the table is empty or has no entries row.
    plano.acrescenta = tabelaVazia || !linhaE.existe;
    Amount p1, p2, t;
    // With an empty table, the row holds just this split.
    if (tabelaVazia) {
        p1 = Valor(caixa1);
        p2 = Valor(caixa2);
        t = p1 + p2;
    } else {
        // A missing row starts from zero values.
        if (linhaE.existe) {
            p1 = Valor(linhaE[par.primeiro]);
            p2 = Valor(linhaE[par.segundo]);
            t = Valor(linhaE[CampoLinha::Total]);
        }
        // The line's previous split leaves the row and the new one enters it.
        const Amount a1 = Valor(anterior1), a2 = Valor(anterior2);
        const Amount n1 = Valor(caixa1), n2 = Valor(caixa2);
        p1 = p1 - a1 + n1;
        p2 = p2 - a2 + n2;
        // The total moves by the same amounts as the pair. Example: a pair of 500 and 200 with
        // total 900, previous split 100 and 50, new split 150 and 0. The pair becomes 550 and 150,
        // and the total stays 900.
        t = t - a1 + n1 - a2 + n2;
    }
    plano.valores = {{par.primeiro, ZeroVazio(p1)},
                     {par.segundo, ZeroVazio(p2)},
                     {CampoLinha::Total, ZeroVazio(t)}};
    plano.linha1 = Amount::storedForm(caixa1);
    plano.linha2 = Amount::storedForm(caixa2);
    // These throws reach the caller before GravaDivisao creates its transaction.
    ExigeCaberLinha(plano.valores);
    ExigeCaber(plano.linha1);
    ExigeCaber(plano.linha2);

    plano.resultado = linhaE;
    // An appended row starts blank apart from the values planned here.
    if (plano.acrescenta) plano.resultado = LinhaQuadro13{true, {}};
    for (const auto& [campo, valor] : plano.valores) plano.resultado[campo] = valor;
    // The normaliser that follows must be able to store its total too.
    if (!CorrigeLinha(plano.resultado, TipoLado::Entradas).totalCabe) throw ValorForaDoLimite();
    return plano;
}

void GravaDivisao(const ChaveDeclaracao& chave, const ParDivisao& par, velmor::Velmor& linhas,
                  velmor::Velmor& temp, const QString& caixa1, const QString& caixa2) {
    // The line's split as stored before this write, read from the current record of `linhas`.
    const QString anterior1 = LeCampo(linhas, NomeCampo(par.primeiro));
    const QString anterior2 = LeCampo(linhas, NomeCampo(par.segundo));
    // The split on the typed line and the entries row it is summed into are stored together or
    // not at all, normalised row included: a row that kept a split the line no longer holds
    // would be taken out again by the line's next split.
    std::optional<TransacaoGravacao> transacao;
    {
        // The temp cursor is reused for the lines table, so it is closed first when already open.
        if (temp.DBOpen) temp.StopDb();
        TabelaAberta tabela(temp, chave.caminho(kTabelaLinhas));
        // RecordCount below 1 means no row at all, so the plan builds the entries row from the
        // boxes alone.
        const bool vazia = tabela->RecordCount() < 1;
        const LinhaQuadro13 linhaE =
            vazia ? LinhaQuadro13{} : LeLinha(*tabela, chave, TipoLado::Entradas);
        const PlanoDivisao plano =
            PlanejaDivisao(par, vazia, linhaE, anterior1, anterior2, caixa1, caixa2);
        // Every check has passed: from here on the writes run.
        transacao.emplace(std::vector<TabelaGravada>{
            TabelaGravada::DaInscricao(chave, kTabelaLinhas),
            TabelaGravada::DaInscricao(chave, LadoEntradas().tabelaDigitada)});
        // The entries row, when it is there, is the table's current record.
        if (!plano.acrescenta) transacao->Guarda(*tabela);
        // The line is kept too; both are kept before any field changes.
        transacao->Guarda(linhas);
        if (plano.acrescenta) {
            // The split's own row is not reported to the self-check counters.
            const Campos chaveLinha = {"dtr_referencia_jov", "sts_consolidada_jov",
                                       "cod_entrada_saida"};
            const Valores valores = chave.valores({CodigoLado(TipoLado::Entradas)});
            tabela->AddNew();
            for (size_t i = 0; i < chaveLinha.size(); ++i) tabela->Field(chaveLinha[i], valores[i]);
        }
        // The row is written before the line's own two fields.
        for (const auto& [campo, valor] : plano.valores)
            GravaCampo(*tabela, NomeCampo(campo), valor);
        GravaCampo(linhas, NomeCampo(par.primeiro), plano.linha1);
        GravaCampo(linhas, NomeCampo(par.segundo), plano.linha2);
    }
    // Runs after the block and before the confirm, so it falls within the open transaction.
    pendencias::RecalculaTotalQuadro13Entradas(chave);
    transacao->Confirma();
}

}  // namespace jov::quadro13
