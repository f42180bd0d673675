/*
 * Tests the routines that remove the data of one declaration, keyed by registration, month and
 * consolidated flag. The fixture fills every table with rows of that declaration, of the monthly
 * declaration of the same month, and of the month before. A matrix pairs each routine with the
 * rows it must remove from each table and says whether its removals are counted. Each routine runs
 * inside a TransacaoGravacao over TabelasDaDeclaracao(chave) that is then confirmed. Further tests
 * cover Quadro 21's kept row, a repeated removal, the register record, and deletions killed or
 * torn partway through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "FixtureDeclaracoes.h"
#include "core/declarations/RemocaoDados.h"
#include "core/platform/MessageService.h"
#include "core/tables/DeclaracaoAtual.h"
#include "support/DescargaRasgada.h"
#include "support/GravacaoInterrompida.h"
#include "support/TempAppHome.h"

namespace {

using namespace jov;
using namespace jov::test;

// The registration used by every row the fixture writes.
const std::string kInscricao = "123456789";
constexpr int kTodas = 3;  // each table holds three rows of the declaration removed

// One routine and the rows it removes from each table (absent: none).
struct Rotina {
    const char* nome;
    // executa receives the cursor, the declaration's key and the open transaction, so every
    // routine is called the same way.
    std::function<void(velmor::Velmor&, const ChaveDeclaracao&, TransacaoGravacao&)> executa;
    // The expected number of removed consolidated rows per table; a table absent from the map
    // loses none.
    std::map<std::string, int> removidas;
    // Whether the second counter returned by Contadores must rise by the removed count; for
    // ExcluiMovimentoJOV it is expected to stay zero.
    bool contaRemocoes;
};

// Built once and shared, including by the deletion-kill test, which merges the entries of the
// LimpaTabelas routines.
const std::vector<Rotina>& Matriz() {
    static const std::vector<Rotina> rotinas = {
        {"ExcluiMovimentoJOV",
         ExcluiMovimentoJOV,
         {{"jov_entrada_saida", kTodas},
          {"jov_entrada_sinief", kTodas},
          {"jov_saida_sinief", kTodas},
          {"jov_val_dedutiveis", kTodas},
          {"jov_detalhe_val_dedutiveis", kTodas},
          {"jov_detalhe_val_dedutiveis_dig", kTodas}},
         false},
        {"LimpaMovimento",
         LimpaMovimento,
         {{"jov_entrada_dig", kTodas},
          {"jov_saida_dig", kTodas},
          {"jov_apuracao", kTodas},
          {"jov_icms", kTodas},
          {"jov_credito_fiscal_diversos", kTodas},
          {"jov_anexo", kTodas}},
         true},
        {"LimpaEstoque", LimpaEstoque, {{"jov_estoque", kTodas}}, true},
        {"LimpaCSJOV", LimpaCSJOV, {{"jov_anexo", kTodas}}, true},
        {"LimpaTabelasQuadros",
         LimpaTabelasQuadros,
         {{"jov_val_dedutiveis", 2},
          {"jov_estoque", kTodas},
          {"jov_apuracao", 1},
          {"jov_icms", 1},
          {"jov_credito_fiscal_diversos", 1},
          {"jov_informacoes_comp", 1},
          {"jov_anexo", kTodas}},
         true},
        {"LimpaTabelasDigitacao",
         LimpaTabelasDigitacao,
         {{"jov_detalhe_val_dedutiveis_dig", kTodas},
          {"jov_entrada_dig", kTodas},
          {"jov_saida_dig", kTodas}},
         true},
        {"LimpaTabelasImportacao",
         LimpaTabelasImportacao,
         {{"jov_entrada_saida", kTodas},
          {"jov_entrada_sinief", kTodas},
          {"jov_saida_sinief", kTodas},
          {"jov_detalhe_val_dedutiveis", kTodas}},
         true},
    };
    return rotinas;
}

// December 1997: three rows of the consolidated declaration, two of the monthly one, and a row
// of November, in every table.
void PreparaDezembro() {
    CriaPasta(kInscricao);
    // Per table, the rows are one monthly December row, three consolidated rows, a November row
    // and a second monthly December row. That gives two monthly December rows, and it puts the
    // consolidated rows between others, so a routine must pick rows by month and flag rather than
    // by position.
    for (const std::string& t : kTabelas) {
        AcrescentaLinhas(kInscricao, t, "199712", "N", 1);
        AcrescentaLinhas(
            kInscricao, t, "199712", "S", kTodas,
            t == "jov_informacoes_comp"
                ? std::vector<std::pair<std::string, std::string>>{{"qtd_empreg_contrb", "12"},
                                                                   {"qtd_energia_consum", "340"},
                                                                   {"val_compra_ativo_7", "10"},
                                                                   {"val_compra_uso_17", "5,5"}}
                : std::vector<std::pair<std::string, std::string>>{});
        AcrescentaLinhas(kInscricao, t, "199711", "N", 1);
        AcrescentaLinhas(kInscricao, t, "199712", "N", 1);
    }
    ControleZerado({kInscricao});
}

class RemocaoDados : public ::testing::Test {
  protected:
    // The member home already exists when SetUp runs, so the fixture is written into it.
    void SetUp() override {
        LimpaEstadoGlobal();
        PreparaDezembro();
    }

    TempAppHome home;
    ScopedMessageRecorder mensagens;
    const ChaveDeclaracao chave{QString::fromStdString(kInscricao), QStringLiteral("199712"),
                                QStringLiteral("S")};
};

TEST_F(RemocaoDados, EachRoutineRemovesTheRowsOfItsMatrixAndReportsEachRemoval) {
    // Each routine gets a fresh TempAppHome filled again by PreparaDezembro, so it starts from the
    // full counts and not from what the previous routine left.
    for (const Rotina& rotina : Matriz()) {
        SCOPED_TRACE(rotina.nome);
        TempAppHome casa;
        PreparaDezembro();
        velmor::Velmor cursor;
        TransacaoGravacao transacao(TabelasDaDeclaracao(chave));
        rotina.executa(cursor, chave, transacao);
        transacao.Confirma();
        // The routine must close the cursor it was handed.
        EXPECT_FALSE(cursor.DBOpen) << "the cursor is left closed";
        for (const std::string& t : kTabelas) {
            SCOPED_TRACE(t);
            const auto it = rotina.removidas.find(t);
            const int removidas = it == rotina.removidas.end() ? 0 : it->second;
            // For example, LimpaTabelasQuadros on jov_apuracao must leave 3 − 1 = 2 consolidated
            // rows.
            EXPECT_EQ(Linhas(kInscricao, t, "199712", "S"), kTodas - removidas);
            // The monthly declaration of the same month and the other month keep every row.
            EXPECT_EQ(Linhas(kInscricao, t, "199712", "N"), 2);
            EXPECT_EQ(Linhas(kInscricao, t, "199711", "N"), 1);
            EXPECT_EQ(Contadores(kInscricao, t).second, rotina.contaRemocoes ? removidas : 0);
        }
        // No routine asks for a message box.
        EXPECT_TRUE(mensagens.Requests().empty());
    }
}

// LimpaMovimento does not list jov_informacoes_comp in its matrix, so all six rows stay; only the
// purchase fields of the first consolidated row are emptied.
TEST_F(RemocaoDados, WithoutMovementQuadro21KeepsItsRowWithTheSixPurchasesEmptied) {
    velmor::Velmor cursor;
    TransacaoGravacao transacao(TabelasDaDeclaracao(chave));
    LimpaMovimento(cursor, chave, transacao);
    transacao.Confirma();
    velmor::Velmor t;
    t.StartDb(CaminhoMotor(Tabela(kInscricao, "jov_informacoes_comp")));
    ASSERT_EQ(t.RecordCount(), 6);
    t.Record(1);  // the first row of the consolidated declaration
    EXPECT_EQ(velmor::ToText(t.Field("sts_consolidada_jov")), "S");
    EXPECT_EQ(velmor::ToText(t.Field("qtd_empreg_contrb")), "12");
    EXPECT_EQ(velmor::ToText(t.Field("qtd_energia_consum")), "340");
    for (const char* campo : {"val_compra_ativo_7", "val_compra_ativo_12", "val_compra_ativo_17",
                              "val_compra_uso_7", "val_compra_uso_12", "val_compra_uso_17"})
        EXPECT_EQ(velmor::ToText(t.Field(campo)), "") << campo;
    t.Record(2);  // the second row of the declaration keeps its values
    EXPECT_EQ(velmor::ToText(t.Field("val_compra_uso_17")), "5,5");
    t.StopDb();
    // Both counters are compared: (1, 0), so this change is not counted as a removal.
    EXPECT_EQ(Contadores(kInscricao, "jov_informacoes_comp"), std::make_pair(1, 0));
}

TEST_F(RemocaoDados, RemovingTwiceFindsNothingTheSecondTime) {
    velmor::Velmor cursor;
    // The same cursor serves both passes. The second pass finds nothing, so jov_apuracao's removal
    // counter stays at 3 rather than 6.
    for (int vez = 0; vez < 2; ++vez) {
        TransacaoGravacao transacao(TabelasDaDeclaracao(chave));
        ExcluiMovimentoJOV(cursor, chave, transacao);
        LimpaMovimento(cursor, chave, transacao);
        transacao.Confirma();
    }
    EXPECT_EQ(Contadores(kInscricao, "jov_apuracao").second, kTodas);
    EXPECT_EQ(Linhas(kInscricao, "jov_apuracao", "199712", "N"), 2);
}

TEST_F(RemocaoDados, LimpaJOVFlagsOnlyTheChosenRegisterRecordAndHasTheControlFileRebuilt) {
    // Register records for both December declarations, so the check can show that only the
    // consolidated one is flagged.
    GravaRegistro({{kInscricao, "199712", "N"}, {kInscricao, "199712", "S"}});
    velmor::Velmor registro;
    registro.StartDb(CaminhoMotor(registro::Caminho()));
    // No rebuild of the control file is pending before LimpaJOV, and one is pending after it.
    EXPECT_FALSE(BasSelfCheck::RecriarControle());
    TransacaoGravacao transacao(TabelasDaDeclaracao(chave));
    LimpaJOV(registro, chave, transacao);
    transacao.Confirma();
    registro.StopDb();
    EXPECT_TRUE(BasSelfCheck::RecriarControle());
    velmor::Velmor leitura;
    leitura.StartDb(CaminhoMotor(registro::Caminho()));
    EXPECT_TRUE(registro::Procura(leitura, chave.inscricao, "199712", "N"));
    EXPECT_FALSE(registro::Procura(leitura, chave.inscricao, "199712", "S"));
    leitura.StopDb();
    // The registration's folder stays.
    EXPECT_TRUE(QFileInfo(Tabela(kInscricao, "jov_anexo")).isFile());
}

// Deleting a declaration killed before each of its writes in turn, then started again: the
// declaration is there whole, register record and rows, or gone whole.
TEST_F(RemocaoDados, AKillAnywhereInADeletionLeavesTheDeclarationWholeOrGone) {
    GravaRegistro({{kInscricao, "199712", "N"}, {kInscricao, "199712", "S"}});
    // Merges the LimpaTabelas entries, whose tables do not overlap, into the rows a whole deletion
    // removes. Tables that none of them names read as 0 through operator[], so all 3 rows stay.
    std::map<std::string, int> removidas;
    for (const Rotina& r : Matriz())
        if (std::string_view(r.nome).starts_with("LimpaTabelas"))
            for (const auto& [tabela, n] : r.removidas) removidas[tabela] = n;
    // VarreGravacao runs the deletion, then calls the check with whether that run completed, and
    // returns how many kills it made.
    const int mortes = VarreGravacao(
        [&] {
            velmor::Velmor geral;
            velmor::Velmor selecao;
            selecao.StartDb(CaminhoMotor(registro::Caminho()));
            // The general cursor goes in unopened, while the selection cursor is opened on the
            // register file.
            ExcluiDeclaracao(geral, selecao, chave, true);
        },
        [&](bool concluida) {
            for (const std::string& t : kTabelas) {
                SCOPED_TRACE(t);
                EXPECT_EQ(Linhas(kInscricao, t, "199712", "S"),
                          concluida ? kTodas - removidas[t] : kTodas);
                EXPECT_EQ(Linhas(kInscricao, t, "199712", "N"), 2);
                EXPECT_EQ(Linhas(kInscricao, t, "199711", "N"), 1);
            }
            velmor::Velmor leitura;
            leitura.StartDb(CaminhoMotor(registro::Caminho()));
            EXPECT_EQ(registro::Procura(leitura, chave.inscricao, "199712", "S"), !concluida);
            EXPECT_TRUE(registro::Procura(leitura, chave.inscricao, "199712", "N"));
            leitura.StopDb();
        });
    // More than 30 kills shows the scan reached many writes, not just a few.
    EXPECT_GT(mortes, 30);
}

// A power cut in the middle of any flush of a deletion's journal, that flush's sectors left stale
// in any way: the flushes before it are undone, and the declaration is there whole again.
TEST_F(RemocaoDados, AFlushTornByAPowerCutLeavesTheDeclarationWhole) {
    JOV_PRECISA_RASTREIO();
    GravaRegistro({{kInscricao, "199712", "N"}, {kInscricao, "199712", "S"}});
    // Takes the app home, the deletion, and a check run after each torn flush. That check expects
    // every consolidated row and the register record at full count.
    const int descargas = VarreDescargasRasgadas(
        home.Path(),
        [&] {
            velmor::Velmor geral;
            velmor::Velmor selecao;
            selecao.StartDb(CaminhoMotor(registro::Caminho()));
            ExcluiDeclaracao(geral, selecao, chave, true);
        },
        [&] {
            for (const std::string& t : kTabelas) {
                SCOPED_TRACE(t);
                EXPECT_EQ(Linhas(kInscricao, t, "199712", "S"), kTodas);
                EXPECT_EQ(Linhas(kInscricao, t, "199712", "N"), 2);
            }
            velmor::Velmor leitura;
            leitura.StartDb(CaminhoMotor(registro::Caminho()));
            EXPECT_TRUE(registro::Procura(leitura, chave.inscricao, "199712", "S"));
            leitura.StopDb();
        });
    // The journal's header, then the records of each table the deletion flags.
    EXPECT_GT(descargas, 5);
}

}  // namespace
