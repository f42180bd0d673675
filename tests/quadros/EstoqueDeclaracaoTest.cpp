// Quadro 12 rows against their records in jov_estoque: appends, rewrites, deletes, the Total
// record, the zero button's records, the reloads, and rows that must not be written.

#include "QuadroTeste.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "quadros/EstoqueDeclaracao.h"

namespace jov::test {
namespace {

using quadros::EstoqueDeclaracao;

class EstoqueTeste : public DeclaracaoTeste {
  protected:
    EstoqueTeste() { tabela.StartDb(CaminhoMotor(Caminho("jov_estoque"))); }
    ~EstoqueTeste() override { tabela.StopDb(); }

    // The row as held: the three parts and the total.
    static QStringList Linha(const EstoqueDeclaracao& e, int linha) {
        QStringList l;
        for (int k = 0; k < EstoqueDeclaracao::kColunas; ++k) l << e.Celula(linha, k);
        return l;
    }

    velmor::Velmor tabela;
};

// jov_estoque after the key: cod_tipo_estoque|sts_natureza|tributada|isenta|outras|total.
struct Edicao {
    int linha;                                     // 0-based nature row
    std::vector<std::pair<int, QString>> celulas;  // (value column, typed text), in order
    QStringList registros;                         // the table after the row is written
    QStringList linhaTotal;                        // the Total row as held afterwards
    bool informado;
};

TEST_F(EstoqueTeste, EditsOfRowsAgainstTheStoredRecords) {
    const std::vector<Edicao> edicoes = {
        // 100 and 50 in row 1 of an empty stock: the row and the Total record are appended.
        {0,
         {{0, "100"}, {2, "50"}},
         {"1|I|100||50|150", "99|I|100|0|50|150"},
         {"100", "0", "50", "150"},
         true},
        // 40 instead of 100: rewritten; the Total's total follows by difference (150-150+90).
        {0, {{0, "40"}}, {"1|I|40||50|90", "99|I|40|0|50|90"}, {"40", "0", "50", "90"}, true},
        // A typed number is stored in cents (half to even), and so are the totals.
        {2,
         {{1, "1,995"}},
         {"1|I|40||50|90", "99|I|40|2|50|92", "3|I||2||2"},
         {"40", "2", "50", "92"},
         true},
        // An emptied row is deleted; the Total record stays with the recomputed values.
        {0, {{0, ""}, {2, ""}}, {"99|I|0|2|0|2", "3|I||2||2"}, {"0", "2", "0", "2"}, true},
        // Only the Total record left: the stock is not informed.
        {2, {{1, " "}}, {"99|I|0|0|0|0"}, {"0", "0", "0", "0"}, false},
    };
    EstoqueDeclaracao inicial(QStringLiteral("I"));
    inicial.Carrega(tabela);
    EXPECT_FALSE(inicial.Informado());
    int passo = 0;
    for (const Edicao& e : edicoes) {
        SCOPED_TRACE(passo++);
        for (const auto& [coluna, texto] : e.celulas)
            inicial.AtualizaTotais(e.linha, coluna, texto);
        inicial.Grava(tabela, e.linha);
        EXPECT_EQ(Registros("jov_estoque"), e.registros);
        EXPECT_EQ(Linha(inicial, EstoqueDeclaracao::kLinhaTotal), e.linhaTotal);
        EXPECT_EQ(inicial.Informado(), e.informado);
        // What the window holds is what a fresh load gives.
        EstoqueDeclaracao relido(QStringLiteral("I"));
        relido.Carrega(tabela);
        for (int j = 0; j < EstoqueDeclaracao::kLinhas; ++j)
            EXPECT_EQ(Linha(relido, j), Linha(inicial, j)) << j;
    }
    // Three appends (1, 99, 3) and two deletes reported to the self-check.
    EXPECT_EQ(Contadores("jov_estoque"), std::make_pair(3, 2));
}

TEST_F(EstoqueTeste, RowTotalsWhileTypingFollowTheRowAndTheTotalRow) {
    EstoqueDeclaracao final_(QStringLiteral("F"));
    final_.Carrega(tabela);
    final_.AtualizaTotais(0, 0, QStringLiteral("100"));
    final_.AtualizaTotais(0, 2, QStringLiteral("50"));
    EXPECT_EQ(Linha(final_, 0), (QStringList{"100", "", "50", "150"}));
    EXPECT_EQ(Linha(final_, 7), (QStringList{"100", "0", "50", "150"}));
    final_.AtualizaTotais(4, 1, QStringLiteral("1.000,5"));
    EXPECT_EQ(Linha(final_, 7), (QStringList{"100", "1000,5", "50", "1150,5"}));
    // Emptying the only cell of a row empties its total, not to 0.
    final_.AtualizaTotais(4, 1, QString());
    EXPECT_EQ(Linha(final_, 4), (QStringList{"", "", "", ""}));
    EXPECT_EQ(Linha(final_, 7), (QStringList{"100", "0", "50", "150"}));
    EXPECT_TRUE(Registros("jov_estoque").isEmpty());
}

TEST_F(EstoqueTeste, ZeroButtonWritesZeroInEveryRecordOfItsStockOnly) {
    GravaQuadro("jov_estoque", {{"cod_tipo_estoque", "2"},
                                {"sts_natureza", "F"},
                                {"val_tributada_estoq", "5"},
                                {"val_total", "5"}});
    GravaQuadro("jov_estoque", {{"cod_tipo_estoque", "1"},
                                {"sts_natureza", "I"},
                                {"val_tributada_estoq", "7"},
                                {"val_total", "7"}});
    EstoqueDeclaracao final_(QStringLiteral("F"));
    final_.Carrega(tabela);
    final_.Zera(tabela);
    QStringList esperados{"2|F|0|0|0|0", "1|I|7|||7"};
    for (const char* c : {"1", "3", "4", "5", "6", "7", "99"})
        esperados << QStringLiteral("%1|F|0|0|0|0").arg(QLatin1String(c));
    EXPECT_EQ(Registros("jov_estoque"), esperados);
    EXPECT_TRUE(final_.Informado());
    for (int j = 0; j < EstoqueDeclaracao::kLinhas; ++j)
        EXPECT_EQ(Linha(final_, j), (QStringList{"0", "0", "0", "0"})) << j;
    EXPECT_EQ(Contadores("jov_estoque").first, 7);
}

TEST_F(EstoqueTeste, WhatCountsAsInformed) {
    // A Total record alone does not count; a blank nature record does not either.
    GravaQuadro("jov_estoque", {{"cod_tipo_estoque", "99"},
                                {"sts_natureza", "I"},
                                {"val_tributada_estoq", "10"},
                                {"val_total", "10"}});
    GravaQuadro("jov_estoque", {{"cod_tipo_estoque", "4"}, {"sts_natureza", "I"}});
    GravaQuadro("jov_estoque",
                {{"cod_tipo_estoque", "7"}, {"sts_natureza", "F"}, {"val_total", "0"}});
    EstoqueDeclaracao inicial(QStringLiteral("I"));
    EstoqueDeclaracao final_(QStringLiteral("F"));
    inicial.Carrega(tabela);
    final_.Carrega(tabela);
    EXPECT_FALSE(inicial.Informado());
    EXPECT_TRUE(final_.Informado());
    EXPECT_EQ(Linha(inicial, 7), (QStringList{"10", "", "", "10"}));
}

TEST_F(EstoqueTeste, StoredTextsThatAreNotNumbersShowAsStoredAndAreNeverWritten) {
    GravaQuadro("jov_estoque", {{"cod_tipo_estoque", "1"},
                                {"sts_natureza", "I"},
                                {"val_tributada_estoq", "abc"},
                                {"val_isenta_estoque", "3"},
                                {"val_total", "3"}});
    EstoqueDeclaracao inicial(QStringLiteral("I"));
    inicial.Carrega(tabela);
    EXPECT_EQ(Linha(inicial, 0), (QStringList{"abc", "3", "", "3"}));
    // The non-number counts 0 in the totals.
    inicial.AtualizaTotais(0, 2, QStringLiteral("2"));
    EXPECT_EQ(Linha(inicial, 0), (QStringList{"abc", "3", "2", "5"}));
    EXPECT_EQ(Linha(inicial, 7), (QStringList{"0", "3", "2", "5"}));
    const QStringList antes = Registros("jov_estoque");
    EXPECT_THROW(inicial.Grava(tabela, 0), AmountError);
    EXPECT_EQ(Registros("jov_estoque"), antes);
}

TEST_F(EstoqueTeste, TotalsTooWideForTheirFieldsRefuseTheWholeRow) {
    const QString limite = QStringLiteral("9999999999,99");
    EstoqueDeclaracao inicial(QStringLiteral("I"));
    inicial.Carrega(tabela);
    // One cell at the limit fits.
    inicial.AtualizaTotais(0, 0, limite);
    inicial.Grava(tabela, 0);
    EXPECT_EQ(Registros("jov_estoque"), (QStringList{"1|I|9999999999,99|||9999999999,99",
                                                     "99|I|9999999999,99|0|0|9999999999,99"}));
    // A second row at the limit makes the Total row too wide: neither record is written.
    const QStringList antes = Registros("jov_estoque");
    inicial.AtualizaTotais(1, 0, limite);
    EXPECT_THROW(inicial.Grava(tabela, 1), ValorForaDoLimite);
    EXPECT_EQ(Registros("jov_estoque"), antes);
    // A row total beyond the field, its cells each within the limit: refused the same way.
    EstoqueDeclaracao final_(QStringLiteral("F"));
    final_.Carrega(tabela);
    final_.AtualizaTotais(0, 0, limite);
    final_.AtualizaTotais(0, 1, QStringLiteral("1"));
    EXPECT_THROW(final_.Grava(tabela, 0), ValorForaDoLimite);
    EXPECT_EQ(Registros("jov_estoque"), antes);
}

}  // namespace
}  // namespace jov::test
