// The sections of the summary one by one: their short shapes, their sums, the figures too wide
// for their room, the pages of the CS-JOV and the failures that stop the report.

#include <QDir>
#include <QFile>

#include "FixtureResumo.h"
#include "summary/GeraResumo.h"
#include "summary/SecoesResumo.h"
#include "summary/TarefaResumo.h"

namespace jov::test {
namespace {

using namespace resumo;

// Adds nothing to FixtureResumo: the tables, the step counter `passos`, `flagCS`, `mensagens` and
// helpers such as Secao, Declaracao and Reinicia all come from it.
class SecoesResumoTest : public FixtureResumo {};

// Keeps, in their order, the lines that begin with `inicio`, and gives an empty list when none
// does; comparing the whole result therefore also checks how many such lines there are.
QStringList Com(const QStringList& linhas, const QString& inicio) {
    QStringList achadas;
    for (const QString& l : linhas)
        if (l.startsWith(inicio)) achadas << l;
    return achadas;
}

TEST_F(SecoesResumoTest, WithoutItsRegisterRecordTheHeaderCarriesEmptyValuesAndNoCsPages) {
    // Builds the whole summary for the current declaration with no record written, and counts each
    // step the builder reports in `passos`.
    const QStringList linhas = MontaResumo(Atual(), [this] { ++passos; });
    // The first ten lines are the header. With the register record missing, the municipality, the
    // flags, the activity code and the month/year come out empty, and only the fixed labels and
    // the version remain.
    EsperaLinhas(linhas.mid(0, 10),
                 {"RESUMO DA JOV", ReguaTitulo(), "",
                  B(25) + "R E S U M O   P A R A   A C O M P A N H A M E N T O", ReguaTitulo(), "",
                  "MUNICIPIO: " + B(40) + " VERSÃO:5.1.2W",
                  "RETIFICADORA: " + B(2) + "MUD.CONDIÇÃO: " + B(2) + "MOT.BAIXA: " + B(2) +
                      "CS-JOV: " + B(2) + "CONSOLID.ANUAL: ",
                  "ATIVIDADE: -" + B(51) + "MÊS/ANO:", ReguaFim()});
    // No page-break line appears anywhere in this summary. The CS-JOV pages, which would begin
    // with one, are not written.
    EXPECT_FALSE(linhas.contains(kQuebraPagina));
    EXPECT_TRUE(linhas.contains("DATA DO ENCERRAMENTO DO BALANÇO: "));
    // Two steps of the frame are made by the writer of the file around these.
    EXPECT_EQ(passos, 27);
}

TEST_F(SecoesResumoTest, ADescriptionOrANameWiderThanItsRoomIsPrintedWhole) {
    // A description of 60 characters, longer than the room the header gives it.
    const QString longa(60, QLatin1Char('d'));
    Registra({{"cod_atividade", "1"}, {"cod_municipio", "5"}, {"dtr_referencia_jov", "201201"}});
    Generica("atividade_economica", {{{"cod_atividade", "1"}, {"des_atividade", longa}}});
    // Defines a municipality of 45 characters under code "5", the code the register record above
    // points to.
    BasGeral::ScopedListas::Define({}, {{QString(45, QLatin1Char('m')), "5", "ZT"}});
    const QStringList linhas = Secao(ResumoCabecalho);
    // The name is printed uncut and the version label is pushed right. Compare the empty header,
    // where the name's room is filled out with B(40).
    EXPECT_TRUE(linhas.contains("MUNICIPIO: " + QString(45, QLatin1Char('m')) + "  VERSÃO:5.1.2W"));
    // Activity code "1", then a dash, then all 60 characters. The reference 201201 is printed as
    // month/year, 01/2012.
    EXPECT_TRUE(linhas.contains("ATIVIDADE: 1-" + longa + " MÊS/ANO:01/2012"));
}

TEST_F(SecoesResumoTest, UfTablesWithoutAnyRecordHaveNoTotalLine) {
    // Drops the first two lines of the section. Only the column heads, the rules and the closing
    // blank are left, with no TOTAL line between the table rule and the end rule.
    EsperaLinhas(Secao(ResumoQuadro08).mid(2),
                 {"UF" + B(7) + "Valor Contábil" + B(10) + "Base Cálculo" + B(12) + "Outras" +
                      B(5) + "Subst. Petr/Energ" + B(5) + "Subst. Outros",
                  ReguaTabela(), ReguaFim(), ""});
    // Quadro 08 alone counted one step.
    EXPECT_EQ(passos, 1);
    // Quadro 09 with no records is seven lines, likewise without a total.
    EXPECT_EQ(Secao(ResumoQuadro09).size(), 7);
    EXPECT_EQ(passos, 2);
}

TEST_F(SecoesResumoTest, TotalsAreExactSumsPrintedWhole) {
    // 100000000000,035 has 16 characters: a cut to 15 would print ,03; the exact sum rounds
    // half to even.
    Declaracao("jov_entrada_sinief", {{{"sig_unid_federacao", "ZT"},
                                       {"val_contabil_sinief", "0,1"},
                                       {"val_basecalc_sinief", "99999999999,9"},
                                       {"val_outras_sinief", "5,1"}},
                                      {{"sig_unid_federacao", "SP"},
                                       {"val_contabil_sinief", "0,2"},
                                       {"val_basecalc_sinief", "0,135"},
                                       {"val_outras_sinief", "4,9"}}});
    // The exit non-contributor column sums to 999999999999 + 1 = 1.000.000.000.000,00. That is 20
    // characters, wider than the column's field.
    Declaracao("jov_saida_sinief",
               {{{"sig_unid_federacao", "ZT"}, {"val_contabil_ncontrb", "999999999999"}},
                {{"sig_unid_federacao", "SP"}, {"val_contabil_ncontrb", "1"}}});
    // Names the two UFs so that both rows can be printed.
    BasGeral::ScopedListas::Define({{"ZT", "Zeta"}, {"SP", "São Paulo"}}, {});
    EXPECT_EQ(Com(Secao(ResumoQuadro08), "TOTAL"),
              QStringList{"TOTAL " + B(15) + "0,30" + B(1) + "100.000.000.000,04" + B(14) +
                          "10,00" + B(15) + "0,00" + B(15) + "0,00"});
    // A total wider than its field stands one blank after the label; the rest moves right.
    const QString zeros = B(14) + "0,00";
    EXPECT_EQ(Com(Secao(ResumoQuadro09), "TOTAL"),
              QStringList{"TOTAL 1.000.000.000.000,00" + zeros + zeros + zeros + zeros + zeros});
}

TEST_F(SecoesResumoTest, CsJovTotalsKeepEveryCent) {
    // The CS-JOV section is written only with this flag set.
    flagCS = "Sim";
    Declaracao("jov_anexo", {{{"cod_entrada_saida", "E"},
                              {"cod_municipio", "123"},
                              {"val_basecalc_anexo", "6000000000,25"}},
                             {{"cod_entrada_saida", "E"},
                              {"cod_municipio", "456"},
                              {"val_basecalc_anexo", "6000000000,3"}}});
    const QStringList totais = Com(Secao(ResumoCSJOV), "TOTAL");
    // Two TOTAL lines are expected, and the first holds the entry sum. The exit columns stay at
    // 0,00 because no exit record exists.
    ASSERT_EQ(totais.size(), 2);
    EXPECT_EQ(totais[0], "TOTAL" + B(38) + "12.000.000.000,55" + B(16) + "0,00" + B(16) + "0,00");
    EXPECT_EQ(passos, 1);
}

TEST_F(SecoesResumoTest, CsJovPagesBreakAfterSixtyEightLinesTheFirstExitCountingEight) {
    struct Caso {
        int entradas, saidas;
        std::vector<int>
            quebrasAposLinha;  // municipality lines (entries then exits) before a break
    };
    // Traced expectations: 70 entries give one break after the 69th municipality line; 60 entries
    // and 2 exits give one break after 62; 60 and 1 give none; 1 entry and 70 exits give one break
    // after 62.
    const Caso casos[] = {{70, 0, {69}}, {60, 2, {62}}, {60, 1, {}}, {1, 70, {62}}};
    for (const Caso& c : casos) {
        // Reinicia runs before each case, and flagCS is set again after it.
        Reinicia();
        flagCS = "Sim";
        std::vector<CamposTeste> registros;
        for (int i = 0; i < c.entradas; ++i)
            registros.push_back({{"cod_entrada_saida", "E"},
                                 {"cod_municipio", "123"},
                                 {"val_basecalc_anexo", "1"}});
        for (int i = 0; i < c.saidas; ++i)
            registros.push_back({{"cod_entrada_saida", "S"},
                                 {"cod_municipio", "456"},
                                 {"val_basecalc_anexo", "1"}});
        Declaracao("jov_anexo", registros);
        std::vector<int> quebras;
        int municipios = 0;
        bool primeira = true;
        for (const QString& l : Secao(ResumoCSJOV)) {
            // The test expects codes 123 and 456 to print as these two names, so each match is one
            // municipality line.
            if (l.startsWith("Primeira Cidade") || l.startsWith("Porto Azul")) ++municipios;
            if (l == kQuebraPagina) {
                // The first page-break line is not counted: it opens the CS-JOV pages themselves.
                if (!primeira) quebras.push_back(municipios);
                primeira = false;
            }
        }
        EXPECT_EQ(quebras, c.quebrasAposLinha) << c.entradas << " + " << c.saidas;
        // One municipality line is expected for each record, whether it is an entry or an exit.
        EXPECT_EQ(municipios, c.entradas + c.saidas);
    }
}

TEST_F(SecoesResumoTest, DetailItemsOutsideTheirGroupAreLeftOutAndTheRestIsWritten) {
    // Five entry records. Only item 10 at localidade 0 (value 16) is expected in a total; items
    // 11, "x" and 0 and the record at localidade 2 reach none.
    Declaracao("jov_detalhe_val_dedutiveis_dig", {{{"cod_entrada_saida", "E"},
                                                   {"cod_localidade", "0"},
                                                   {"cod_tipo_detalhe_linha", "11"},
                                                   {"val_outras", "1"}},
                                                  {{"cod_entrada_saida", "E"},
                                                   {"cod_localidade", "2"},
                                                   {"cod_tipo_detalhe_linha", "6"},
                                                   {"val_outras", "2"}},
                                                  {{"cod_entrada_saida", "E"},
                                                   {"cod_localidade", "0"},
                                                   {"cod_tipo_detalhe_linha", "x"},
                                                   {"val_outras", "4"}},
                                                  {{"cod_entrada_saida", "E"},
                                                   {"cod_localidade", "0"},
                                                   {"cod_tipo_detalhe_linha", "0"},
                                                   {"val_outras", "8"}},
                                                  {{"cod_entrada_saida", "E"},
                                                   {"cod_localidade", "0"},
                                                   {"cod_tipo_detalhe_linha", "10"},
                                                   {"val_outras", "16"}}});
    // One TOTAL line for each of the three entry tables. Only the first table's third column shows
    // 16,00.
    const QStringList totais = Com(Secao(ResumoDetalheEntradas), "TOTAL");
    EXPECT_EQ(totais, (QStringList{"TOTAL" + B(48) + "0,00" + B(16) + "0,00" + B(15) + "16,00",
                                   "TOTAL" + B(48) + "0,00" + B(16) + "0,00" + B(16) + "0,00",
                                   "TOTAL" + B(48) + "0,00" + B(16) + "0,00" + B(16) + "0,00"}));
}

TEST_F(SecoesResumoTest, AnImportedDeclarationReadsTheImportedDetailByItsLineCode) {
    // Switches the declaration to import mode before any detail is stored.
    Atual().ModoAtual = kModoImportacao;
    // Typed detail of the same declaration is not read in this mode.
    Declaracao("jov_detalhe_val_dedutiveis_dig", {{{"cod_entrada_saida", "S"},
                                                   {"cod_localidade", "0"},
                                                   {"cod_tipo_detalhe_linha", "1"},
                                                   {"val_outras", "99"}}});
    // The imported detail: line code 1 with item 7 (123456789,5), then line codes 5 and 1 with
    // item 2 (3 and 4). The typed 99 must appear nowhere.
    Declaracao("jov_detalhe_val_dedutiveis", {{{"cod_entrada_saida", "S"},
                                               {"cod_detalhe_linha", "1"},
                                               {"cod_tipo_detalhe_linha", "7"},
                                               {"val_base_calculo", "123456789,5"}},
                                              {{"cod_entrada_saida", "S"},
                                               {"cod_detalhe_linha", "5"},
                                               {"cod_tipo_detalhe_linha", "2"},
                                               {"val_base_calculo", "3"}},
                                              {{"cod_entrada_saida", "S"},
                                               {"cod_detalhe_linha", "1"},
                                               {"cod_tipo_detalhe_linha", "2"},
                                               {"val_base_calculo", "4"}}});
    const QStringList linhas = Secao(ResumoDetalheSaidas);
    // Code "1" and any code but "0" and "2" go to the other UFs; a 14-character figure after
    // the 44-character label stands one blank after it (the abroad table has no such item);
    // the two records of item 2 print as their sum.
    const QString rotulo = "bens para vendas fora do estabelecimento ...";
    // Two lines with this label: the first all zeros, the second holding the item-7 figure.
    EXPECT_EQ(Com(linhas, rotulo),
              (QStringList{rotulo + B(9) + "0,00" + B(16) + "0,00" + B(16) + "0,00",
                           rotulo + " 123.456.789,50" + B(16) + "0,00" + B(16) + "0,00"}));
    // The second "ICMS Art. 6" line shows 3 + 4 = 7,00, although its two records carry different
    // line codes.
    EXPECT_EQ(Com(linhas, "ICMS Art. 6")[1], "ICMS Art. 6º ao 9º do RICMS/Zt/97 ..." + B(16) +
                                                 "7,00" + B(16) + "0,00" + B(16) + "0,00");
}

TEST_F(SecoesResumoTest, QuadroValueSectionsWithoutTheirRecordAreFourLines) {
    // With no record stored, each of these four sections is four lines, and its third line is the
    // closing rule.
    for (auto secao : {ResumoQuadro14, ResumoQuadro19, ResumoQuadro20, ResumoQuadro21}) {
        const QStringList linhas = Secao(secao);
        EXPECT_EQ(linhas.size(), 4);
        EXPECT_EQ(linhas.value(2), ReguaFim());
    }
    EXPECT_EQ(passos, 1);  // Quadro 21
    Secao(ResumoQuadro14);
    EXPECT_EQ(passos, 2);
}

TEST_F(SecoesResumoTest, TheCreditSubTotalOfQuadro14IsTheSumOfItsThreeCredits) {
    // Only two of the three credits are stored. The missing one adds nothing, so 1000 + 234,56
    // gives a sub-total of 1.234,56.
    Declaracao("jov_apuracao",
               {{{"val_entrada_tributada", "1000"}, {"val_outros_creditos", "234,56"}}});
    // On failure, the whole section is printed to show where the sub-total went.
    EXPECT_TRUE(Secao(ResumoQuadro14).contains(B(27) + "Sub-Total: " + B(9) + "1.234,56"))
        << Secao(ResumoQuadro14).join("\n").toStdString();
}

TEST_F(SecoesResumoTest, WithoutCreditsTheSubTotalOfQuadro14IsZero) {
    // Only a debit field is set, so the credit sub-total still prints, as 0,00.
    Declaracao("jov_apuracao", {{{"val_saida_tributada", "1"}}});
    EXPECT_TRUE(Secao(ResumoQuadro14).contains(B(27) + "Sub-Total: " + B(13) + "0,00"));
}

TEST_F(SecoesResumoTest, Quadro21QuantitiesAreWholeNumbersAndNothingForZero) {
    // Stored quantity against printed text: thousands are grouped with dots, zero prints nothing,
    // and halves round to even (2,5 gives 2, 3,5 gives 4).
    const std::pair<const char*, QString> casos[] = {{"1500", "1.500"}, {"0", ""},
                                                     {"7", "7"},        {"1234567", "1.234.567"},
                                                     {"2,5", "2"},      {"3,5", "4"}};
    const QString rotulo = Pontilhado("Número de empregados no último dia do mês", 12, ": ");
    for (const auto& [guardado, impresso] : casos) {
        Reinicia();
        Declaracao("jov_informacoes_comp", {{{"qtd_empreg_contrb", guardado}}});
        // The figure is right-aligned in 17 characters after the label. For example, "1.500" is
        // preceded by B(12), and the empty text for zero by B(17).
        EXPECT_EQ(Com(Secao(ResumoQuadro21), "Número"),
                  QStringList{rotulo + B(17 - impresso.size()) + impresso})
            << guardado;
    }
}

TEST_F(SecoesResumoTest, Quadro13ShowsItsFieldsBlankWithOnlyOtherDeclarations) {
    // The record belongs to reference 201112, a declaration other than the current one.
    Declaracao("jov_val_dedutiveis", {{{"cod_entrada_saida", "E"}, {"val_total", "1"}}}, "201112");
    const QStringList linhas = Secao(ResumoQuadro13);
    ASSERT_EQ(linhas.size(), 15);
    EXPECT_EQ(linhas[12], B(47) + "Total:" + B(40));
    EXPECT_EQ(passos, 1);
}

TEST_F(SecoesResumoTest, FailuresStopTheReportWithAMessageNamingWhatWasMet) {
    struct Caso {
        std::function<void()> prepara;
        QString mensagem;
    };
    const Caso casos[] = {
        {[] { QFile::remove(ChaveDeclaracao::Atual().caminho("jov_estoque")); },
         "A tabela jov_estoque não pôde ser aberta"},
        {[] {
             Declaracao("jov_apuracao", {{{"val_total_deb", "12a"}}});
         },
         "O campo val_total_deb da tabela jov_apuracao guarda \"12a\", que não é um valor."},
        {[] { QDir(AppFolder::Doc()).removeRecursively(); },
         "Não foi possível gravar o arquivo ResumoJOV.txt: arquivo ou pasta não encontrado."},
        // A table without a field the summary reads.
        {[] {
             // Replaces jov_icms with a table holding only the two reference fields, then stores
             // one empty record in it. Only the "Erro " prefix of the message is checked.
             const QString icms = ChaveDeclaracao::Atual().caminho("jov_icms");
             QFile::remove(icms);
             velmor::Velmor t;
             t.StartCreate();
             t.AddField("dtr_referencia_jov", int16_t{0}, int16_t{6});
             t.AddField("sts_consolidada_jov", int16_t{0}, int16_t{1});
             t.CreateDb(CaminhoMotor(icms));
             Declaracao("jov_icms", {{}});
         },
         "Erro "},
    };
    for (const Caso& c : casos) {
        Reinicia();
        c.prepara();
        mensagens.Clear();
        // The task reports failure instead of writing the summary.
        EXPECT_FALSE(TarefaResumo());
        ASSERT_EQ(mensagens.Requests().size(), 1u);
        // Exactly one critical message. It starts with the fixed heading, and the cause follows on
        // the next line.
        EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(
            mensagens.Requests()[0].text.startsWith("O Resumo da JOV não pôde ser gerado.\n"));
        EXPECT_TRUE(mensagens.Requests()[0].text.contains(c.mensagem)) << c.mensagem.toStdString();
        // Nothing half written is left for the viewer.
        EXPECT_TRUE(QDir(home.File("doc")).entryList(QDir::Files).isEmpty());
    }
}

}  // namespace
}  // namespace jov::test
