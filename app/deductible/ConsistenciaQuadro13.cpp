/*
 * Computes the consistency views' figures from stored tables and box texts. The Quadro 10 and 11
 * amounts come from the Soma helpers and SomaNaoDedutivel, and the Quadro 13 amounts come from the
 * totals boxes through SomaPar. Every difference goes through Diferenca, which reads the displayed
 * texts back, so a shown difference always agrees with the shown operands.
 */
#include "ConsistenciaQuadro13.h"

#include "core/tables/BuscaChave.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"

namespace jov::quadro13 {

namespace {

// Adds the current record's kColunasOperacoes fields, each blank one as 0.
Amount SomaCampos(velmor::Velmor& tabela) {
    Amount soma;
    for (const char* campo : kColunasOperacoes) soma += Amount::orZero(LeCampo(tabela, campo));
    return soma;
}

// The amount a box shows; blank and (in a view only) text that is not a number count 0.
Amount Mostrado(const QString& texto) {
    const Amount::Parsed lido = Amount::parse(texto);
    // Anything not read as a Number, blank included, gives zero instead of throwing.
    return lido.reading == Amount::Reading::Number ? lido.value : Amount();
}

}  // namespace

Amount SomaNaoDedutivel(const ChaveDeclaracao& chave, const QString& modo, TipoLado lado) {
    const auto tabela = TabelaDetalheDoModo(modo);
    // An unknown mode has no detail table, so the sum is zero.
    if (!tabela) return Amount();
    const bool saidas = lado == TipoLado::Saidas;
    velmor::Velmor cursor;
    TabelaAberta detalhe(cursor, chave.caminho(tabela->tabela));
    Amount soma;
    // Walks every record matching the given fields and values and adds each one's operation
    // columns.
    const auto passa = [&](const Campos& campos, const Valores& valores) {
        for (bool achou = Localiza(*detalhe, campos, valores); achou;
             achou = BasVelmor::SuperFindNext(*detalhe, campos, valores))
            soma += SomaCampos(*detalhe);
    };
    // First pass: item "11" on exits or "10" on entries. The search has no locality field, so that
    // item's record counts in every locality.
    passa({"dtr_referencia_jov", "sts_consolidada_jov", "cod_entrada_saida",
           "cod_tipo_detalhe_linha"},
          chave.valores({CodigoLado(lado), saidas ? QStringLiteral("11") : QStringLiteral("10")}));
    // Second pass: item "6" on exits or "5" on entries, only under locality "2".
    passa({"dtr_referencia_jov", "sts_consolidada_jov", "cod_entrada_saida",
           "cod_tipo_detalhe_linha", tabela->campoLocal},
          chave.valores({CodigoLado(lado), saidas ? QStringLiteral("6") : QStringLiteral("5"),
                         QStringLiteral("2")}));
    return soma;
}

QString SomaPar(const QString& primeira, const QString& segunda) {
    return (Amount::orZero(primeira) + Amount::orZero(segunda)).display();
}

QString Diferenca(const QString& de, const QString& menos1, const QString& menos2) {
    // Example: de "500,00", menos1 "200,00" and an empty menos2 give "300,00".
    return (Mostrado(de) - Mostrado(menos1) - Mostrado(menos2)).display();
}

ConsistenciaEntradas CalculaConsEntrada(const ChaveDeclaracao& chave, const QString& modo,
                                        const CaixasTotais& e) {
    ConsistenciaEntradas c;
    c.ativo10 = SomaAtivo(chave).display();
    c.uso10 = SomaUsoConsumo(chave).display();
    c.outras10 = SomaOutras(chave, TipoLado::Entradas).display();
    c.ativo13 = SomaPar(e.compraAtivo, e.transfAtivo);
    c.uso13 = SomaPar(e.aquisicaoMat, e.transfMaterial);
    c.outras13 = SomaPar(e.remessa, e.outras);
    c.outras10NaoDedut = SomaNaoDedutivel(chave, modo, TipoLado::Entradas).display();
    // The differences use the texts just displayed, so they come from the two-decimal figures the
    // view shows, not from unrounded sums.
    c.ativoDif = Diferenca(c.ativo10, c.ativo13);
    c.usoDif = Diferenca(c.uso10, c.uso13);
    // On the Outras line the non-deductible part is taken off as well as the Quadro 13 amount.
    c.outrasDif = Diferenca(c.outras10, c.outras13, c.outras10NaoDedut);
    return c;
}

ConsistenciaSaidas CalculaConsSaida(const ChaveDeclaracao& chave, const QString& modo,
                                    const CaixasTotais& s) {
    ConsistenciaSaidas c;
    c.outras11 = SomaOutras(chave, TipoLado::Saidas).display();
    c.outSaidas13 = SomaPar(s.remessa, s.outras);
    c.outras11NaoDedut = SomaNaoDedutivel(chave, modo, TipoLado::Saidas).display();
    c.outSaidasDif = Diferenca(c.outras11, c.outSaidas13, c.outras11NaoDedut);
    return c;
}

ConsistenciaDetalhe CalculaConsDetalhe(const LinhaOutras& linha, const ItensDetalhe& caixas) {
    ConsistenciaDetalhe c;
    c.base10 = linha.base.display();
    c.isentas10 = linha.isentas.display();
    c.outras10 = linha.outras.display();
    Amount b, i, o;
    // Every box of the window counts here, with no item limit and no stop on a bad box, unlike
    // ConfereDetalhe.
    for (const ValoresItem& item : caixas) {
        b += Mostrado(item.base);
        i += Mostrado(item.isentas);
        o += Mostrado(item.outras);
    }
    c.base13 = b.display();
    c.isentas13 = i.display();
    c.outras13 = o.display();
    c.baseDif = Diferenca(c.base10, c.base13);
    c.isentasDif = Diferenca(c.isentas10, c.isentas13);
    c.outrasDif = Diferenca(c.outras10, c.outras13);
    return c;
}

}  // namespace jov::quadro13
