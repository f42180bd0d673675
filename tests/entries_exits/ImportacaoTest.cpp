// An imported declaration's lines and UF rows edited without a window.

#include "DeclaracaoImportadaTeste.h"
#include "core/tables/ListasReferencia.h"
#include "entries_exits/ModoImportacao.h"
#include "entries_exits/TabelasDeclaracao.h"
#include "support/EscritaFalha.h"
#include "support/GravacaoInterrompida.h"

namespace jov::test {
namespace {

using Linha = LinhasImportacao::Linha;

// Abre opens the import-mode editor for one side over the current declaration key.
class ImportacaoTest : public DeclaracaoImportadaTeste {
  protected:
    static std::unique_ptr<ModoImportacao> Abre(const Lado& lado) {
        return std::make_unique<ModoImportacao>(lado, ChaveDeclaracao::Atual());
    }
};

TEST_F(ImportacaoTest, LinesAreStoredInTheirRecordsAndTheTotalRowFollowsWithoutAStoredTotal) {
    auto modo = Abre(LadoEntradas());
    modo->CarregaLocal("do Estado (Zanti)");
    auto& linhas = modo->operacoes();
    ASSERT_EQ(modo->NumLinhas(), 10);
    EXPECT_TRUE(linhas.ExistemLinhas());
    EXPECT_EQ(linhas.linha(1), Linha({"100", "60", "0", "40"}));
    EXPECT_EQ(linhas.linha(2), Linha());
    EXPECT_EQ(linhas.linhaTotal(), Linha({"110", "60", "0", "50"}));

    // Fields in the table's order: contábil, base, outras, isentas.
    modo->GravaLinha(1, {"0001,50", "  ", "", "1,5"});
    // Leading zeros and a trailing zero are dropped ("0001,50" is stored as 1,5), and blank cells
    // are stored empty.
    EXPECT_EQ(Registros("jov_entrada_saida", "0|1|E"), QStringList({"0|1|E|1,5||1,5|"}));
    // 1,5 + 10 = 11,5 in both the first and last columns; the base is now blank + 0 = 0.
    EXPECT_EQ(linhas.linhaTotal(), Linha({"11,5", "0", "0", "11,5"}));
    // Rewriting an existing record changes neither counter, while appending a record raises the
    // first counter to 1.
    EXPECT_EQ(Contadores("jov_entrada_saida"), std::make_pair(0, 0));

    // A line without a record gets one; the Total line is never created.
    modo->GravaLinha(3, {"20", "20", "", ""});
    EXPECT_EQ(Registros("jov_entrada_saida", "0|3|E"), QStringList({"0|3|E|20|20||"}));
    EXPECT_EQ(Contadores("jov_entrada_saida"), std::make_pair(1, 0));
    // The locality's Total line (10) never gets a record.
    EXPECT_TRUE(Registros("jov_entrada_saida", "0|10|").isEmpty());
    // 11,5 + 20 = 31,5 in the first column.
    EXPECT_EQ(linhas.linhaTotal(), Linha({"31,5", "20", "0", "11,5"}));
    EXPECT_EQ(linhas.totais()[0].text(), "31,5");

    modo->CarregaLocal("de Outras Unidades da Federação");
    EXPECT_EQ(linhas.linha(2), Linha({"50", "50", "0", "0"}));
    EXPECT_EQ(linhas.linhaTotal(), Linha({"50", "50", "0", "0"}));
    modo->CarregaLocal("do Exterior");
    ASSERT_EQ(modo->NumLinhas(), 7);
    EXPECT_EQ(linhas.linhaTotal(), Linha({"7", "7", "0", "0"}));
    // Without a Total line a total beyond a field's width is only shown.
    modo->GravaLinha(2, {"9999999999,99", "", "", ""});
    EXPECT_EQ(linhas.linhaTotal()[0], "10000000006,99");
    EXPECT_EQ(Registros("jov_entrada_saida", "2|").size(), 2);
}

TEST_F(ImportacaoTest, ExitsLinesUseOneColumnOfEachPairAndAStoredTotalLineFollowsTheSum) {
    Acrescenta(Caminho("jov_entrada_saida"),
               {Importada("S", "2", "1", "7", "7", "0", "0"),
                Importada("S", "2", "5", "999", "999", "999", "999")});
    auto modo = Abre(LadoSaidas());
    modo->CarregaLocal("para o Exterior");
    ASSERT_EQ(modo->NumLinhas(), 5);
    // The stored Total line is not trusted: the grid shows the sum.
    const QStringList linha1 = {modo->CelulaOperacao(1, 0), modo->CelulaOperacao(1, 1),
                                modo->CelulaOperacao(1, 2), modo->CelulaOperacao(1, 3),
                                modo->CelulaOperacao(1, 4), modo->CelulaOperacao(1, 5)};
    // Exits have a column pair per amount, and the record's value goes in one column of each pair
    // with the other left blank. Cell (5, 0) shows the sum, 7, not the stored 999.
    EXPECT_EQ(linha1, QStringList({"7", "", "7", "", "0", "0"}));
    EXPECT_EQ(modo->CelulaOperacao(5, 0), "7");

    // The contribuinte columns are not the record's.
    modo->GravaLinha(2, {"30", "5", "20", "5", "", "10"});
    // Only columns 0, 2 and 5 reach the record (30, 20, 10). The Total record becomes 7 + 30 = 37,
    // 7 + 20 = 27 and 0 + 10 = 10.
    EXPECT_EQ(Registros("jov_entrada_saida", "2|2|S"), QStringList({"2|2|S|30|20|10|"}));
    EXPECT_EQ(Registros("jov_entrada_saida", "2|5|S"), QStringList({"2|5|S|37|27|10|0"}));

    // A total that would not fit the stored Total line refuses the line before it is written.
    EXPECT_THROW(modo->GravaLinha(3, {"9999999999,99", "", "", "", "", ""}), ValorForaDoLimite);
    EXPECT_TRUE(Registros("jov_entrada_saida", "2|3|S").isEmpty());
    EXPECT_EQ(Registros("jov_entrada_saida", "2|5|S"), QStringList({"2|5|S|37|27|10|0"}));
    EXPECT_EQ(modo->CelulaOperacao(5, 0), "37");
    EXPECT_EQ(modo->CelulaOperacao(3, 0), "");
}

TEST_F(ImportacaoTest, TheUFGridListsEveryOtherUFAndARowGetsItsRecordOnFirstWrite) {
    auto modo = Abre(LadoEntradas());
    // 26 rows are the 27 UFs minus ZT, the home state, in the list's order.
    ASSERT_EQ(modo->NumLinhasUF(), 26);
    QStringList codigos;
    for (int i = 0; i < 26; ++i) codigos << modo->CelulaUF(i, 0);
    EXPECT_EQ(codigos, CodigosGrade());
    const int sp = LinhaUF("SP"), mg = LinhaUF("MG");
    QStringList celulasSP;
    for (int c = 1; c <= 6; ++c) celulasSP << modo->CelulaUF(sp, c);
    // SP's row shows the fixture's values with the isentas column blank. The total boxes are
    // formatted with thousand separators and two decimals.
    EXPECT_EQ(celulasSP, QStringList({"100", "100", "", "0", "2,5", ""}));
    EXPECT_EQ(modo->CelulaUF(mg, 1), "");
    EXPECT_EQ(modo->CaixasTotaisUF(),
              std::vector<QString>({"100,00", "100,00", "0,00", "0,00", "2,50", "0,00"}));

    // Isentas are typed nowhere in the UF table.
    modo->GravaUF(mg, {"1234,50", "", "9", "", "", ""});
    // The 9 typed in the third cell is not stored. MG had no record, so one is appended and the
    // first counter becomes 1; rewriting SP leaves it at 1.
    EXPECT_EQ(Registros("jov_entrada_sinief", "MG"), QStringList({"MG|1234,5||||"}));
    EXPECT_EQ(Contadores("jov_entrada_sinief"), std::make_pair(1, 0));
    EXPECT_EQ(modo->CelulaUF(mg, 1), "1234,5");
    EXPECT_EQ(modo->CelulaUF(mg, 3), "");
    modo->GravaUF(sp, {"100", "100", "", "", "", ""});
    EXPECT_EQ(Registros("jov_entrada_sinief", "SP"), QStringList({"SP|100|100|||"}));
    EXPECT_EQ(Contadores("jov_entrada_sinief"), std::make_pair(1, 0));
    // 1234,50 + 100 = 1.334,50. SP was rewritten without 2,5, so the fifth total falls to 0,00.
    EXPECT_EQ(modo->CaixasTotaisUF(),
              std::vector<QString>({"1.334,50", "100,00", "0,00", "0,00", "0,00", "0,00"}));
}

TEST_F(ImportacaoTest, ExitsUFTotalsShowPlainNumbersOnceARowIsEdited) {
    auto modo = Abre(LadoSaidas());
    EXPECT_EQ(modo->CaixasTotaisUF(),
              std::vector<QString>({"10,00", "20,00", "10,00", "20,00", "0,00", "0,00", "5,00"}));
    modo->GravaUF(LinhaUF("SP"), {"1234,50", "20", "10", "20", "", "0", "5"});
    EXPECT_EQ(Registros("jov_saida_sinief"), QStringList({"SP|1234,5|20|10|20|0|5"}));
    // After an edit the totals show plain numbers, not the formatted ones shown before. A row
    // written blank, as AC is, still gets a record.
    EXPECT_EQ(modo->CaixasTotaisUF(),
              std::vector<QString>({"1234,5", "20", "10", "20", "0", "0", "5"}));
    modo->GravaUF(LinhaUF("AC"), {"", "", "", "", "", "", ""});
    EXPECT_EQ(Registros("jov_saida_sinief", "AC"), QStringList({"AC||||||"}));
}

TEST_F(ImportacaoTest, TheShippedUFTableGivesTheGridTheTwentySixOtherUFs) {
    // The import tree's own unidade_federacao table, not the fixture's list.
    ASSERT_TRUE(home.CopyInstallTree());
    BasGeral::ScopedListas listas;
    velmor::Velmor cursor;
    BasGeral::CarregaUF(cursor);
    ASSERT_EQ(BasGeral::TabelaUF().size(), 27u);
    for (const Lado* lado : {&LadoEntradas(), &LadoSaidas()}) {
        auto modo = Abre(*lado);
        UFImportacao& uf = modo->ufs();
        ASSERT_EQ(uf.NumLinhasUF(), 26) << lado->codigo.toStdString();
        for (int i = 0; i < uf.NumLinhasUF(); ++i) EXPECT_NE(uf.linha(i).codigo, "ZT");
    }
}

TEST_F(ImportacaoTest, EntriesRoundAfterTakingTheOldAmountAwayAndExitsOnlyAtTheEnd) {
    // Contábil totals 100 (entries) and 10 (exits); MG, stored by other software with 0,005
    // (a typed amount is stored in cents), is typed 0,01.
    Acrescenta(Caminho("jov_entrada_sinief"),
               {UF({{"sig_unid_federacao", "MG"}, {"val_contabil_sinief", "0,005"}})});
    Acrescenta(Caminho("jov_saida_sinief"),
               {UF({{"sig_unid_federacao", "MG"}, {"val_contabil_ncontrb", "0,005"}})});
    const std::vector<std::pair<const Lado*, QString>> casos = {{&LadoEntradas(), "100,01"},
                                                                {&LadoSaidas(), "10"}};
    for (const auto& [lado, esperado] : casos) {
        auto modo = Abre(*lado);
        // Cells are sized to the side's UF field list, and only the first one is typed.
        std::vector<QString> celulas(lado->camposUFImportacao.size());
        celulas[0] = "0,01";
        modo->GravaUF(LinhaUF("MG"), celulas);
        EXPECT_EQ(modo->CaixasTotaisUF()[0], esperado) << lado->codigo.toStdString();
    }
}

TEST_F(ImportacaoTest, AnICMSSTAmountOnAnEntriesUFRowNeedsAnotherValue) {
    struct Caso {
        std::vector<QString> textos;  // contábil, base, isentas, outras, petróleo, outros
        bool recusa;
    };
    // An ICMS ST amount (the last two cells) needs another value: isentas alone is not enough, but
    // outras of 1 is. A zero or blank ST amount is never refused.
    const std::vector<Caso> casos = {
        {{"", "", "", "", "5", ""}, true},         {{"", "", "3", "", "", "5"}, true},
        {{"0,00", "", "", "0,00", "5", ""}, true}, {{"0", "", "", "", "5", ""}, false},
        {{"", "", "", "", "0,00", ""}, false},     {{"", "", "", "1", "", "5"}, false},
        {{"", "", "", "", "", ""}, false},
    };
    auto entradas = Abre(LadoEntradas());
    for (const Caso& caso : casos) {
        const auto recusa = entradas->RecusaUF(caso.textos);
        EXPECT_EQ(recusa.has_value(), caso.recusa)
            << QStringList(caso.textos.begin(), caso.textos.end()).join('|').toStdString();
        if (recusa) {
            EXPECT_EQ(*recusa, kMensagemICMSSemValor);
        }
    }
    // Exits have no such rule: an ST amount alone passes.
    EXPECT_FALSE(Abre(LadoSaidas())->RecusaUF({"", "", "", "", "", "", "5"}));
}

// An imported declaration's line whose save is cut short: killed before each of its writes in
// turn and undone at the next start, or failing at each write in turn and undone at once. The
// line and the Total line that sums it are the old ones or the new ones, whole, and the window's
// lines as stored.
struct CasoInterrompido {
    const char* nome;
    const Lado& lado;
    const char* local;
    int linha;
    std::vector<QString> valores;
    QStringList depois;  // jov_entrada_saida afterwards
    int escritas;        // at least
};

// Each case runs from the same table bytes, which Restaura writes back.
class ImportacaoInterrompida : public ImportacaoTest {
  protected:
    // Abroad exits with a stored Total line beside the fixture's lines.
    ImportacaoInterrompida() {
        Acrescenta(Caminho("jov_entrada_saida"), {Importada("S", "2", "1", "7", "7", "0", "0"),
                                                  Importada("S", "2", "5", "7", "7", "0", "0")});
        inicio_ = LeBytes(Caminho("jov_entrada_saida"));
    }
    static const std::vector<CasoInterrompido>& Casos() {
        // The records as stored: the fixture's six, then the two added here.
        static const QStringList antes = {
            "0|1|E|100|60|40|0",  "0|9|E|10|0|10|0", "1|2|E|50|50|0|0", "2|1|E|7|7|0|0",
            "0|1|S|200|150|50|0", "1|7|S|30|0|0|30", "2|1|S|7|7|0|0",   "2|5|S|7|7|0|0"};
        // com replaces record i, or appends when i is past the end, since a new record is stored
        // last.
        const auto com = [](int i, const QString& registro) {
            QStringList r = antes;
            if (i < r.size())
                r[i] = registro;
            else
                r << registro;
            return r;
        };
        static const std::vector<CasoInterrompido> casos = {
            {"a line rewritten, the locality without a Total line",
             LadoEntradas(),
             "do Estado (Zanti)",
             1,
             {"250", "200", "", "50"},
             com(0, "0|1|E|250|200|50|"),
             4},
            {"a line appended",
             LadoEntradas(),
             "do Estado (Zanti)",
             3,
             {"20", "20", "", ""},
             com(8, "0|3|E|20|20||"),
             9},
            {"a line appended and the stored Total line rewritten",
             LadoSaidas(),
             "para o Exterior",
             2,
             {"30", "5", "20", "5", "", "10"},
             com(7, "2|5|S|37|27|10|0") << "2|2|S|30|20|10|",
             13},
        };
        return casos;
    }
    void Restaura() const { GravaBytes(Caminho("jov_entrada_saida"), inicio_); }
    static std::unique_ptr<ModoImportacao> AbreEm(const CasoInterrompido& c) {
        auto modo = Abre(c.lado);
        modo->CarregaLocal(c.local);
        return modo;
    }
    // What the window shows: the locality's lines, the Total row last, and the totals.
    static QStringList Tela(ModoImportacao& modo) {
        const LinhasImportacao& linhas = modo.operacoes();
        // The first entry records whether any line exists, so an emptied locality is told apart
        // from an unchanged one.
        QStringList tela = {linhas.ExistemLinhas() ? "with lines" : "without lines"};
        for (int n = 1; n <= linhas.NumLinhas(); ++n)
            tela << QStringList(linhas.linha(n).begin(), linhas.linha(n).end()).join('|');
        for (const Amount& t : linhas.totais()) tela << t.text();
        return tela;
    }

    std::string inicio_;
};

TEST_F(ImportacaoInterrompida, AKillAnywhereLeavesTheOldLineOrTheNewWithItsTotalLine) {
    for (const CasoInterrompido& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Restaura();
        const std::string antes = LeBytes(Caminho("jov_entrada_saida"));
        const int mortes =
            VarreGravacao([&] { AbreEm(c)->GravaLinha(c.linha, c.valores); },
                          [&](bool concluida) {
                              if (concluida)
                                  EXPECT_EQ(Registros("jov_entrada_saida"), c.depois);
                              else
                                  EXPECT_EQ(LeBytes(Caminho("jov_entrada_saida")), antes);
                          });
        // escritas is a lower bound on how many kill points a save of that case has.
        EXPECT_GE(mortes, c.escritas);
    }
}

TEST_F(ImportacaoInterrompida, AFailingWriteLeavesTheTableAndTheWindowsLinesAsTheyWere) {
    for (const CasoInterrompido& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Restaura();
        const QStringList antes = Registros("jov_entrada_saida");
        // One window through every failure: each must leave it as a failure found it.
        const auto modo = AbreEm(c);
        const QStringList telaAntes = Tela(*modo);
        const int falhas = VarreFalhas([&] { modo->GravaLinha(c.linha, c.valores); },
                                       [&](bool concluida) {
                                           if (concluida) {
                                               EXPECT_EQ(Registros("jov_entrada_saida"), c.depois);
                                               // After a save, the window must match one freshly
                                               // loaded from the table.
                                               EXPECT_EQ(Tela(*modo), Tela(*AbreEm(c)));
                                               return;
                                           }
                                           EXPECT_EQ(Registros("jov_entrada_saida"), antes);
                                           EXPECT_EQ(Tela(*modo), telaAntes);
                                       });
        EXPECT_GE(falhas, c.escritas);
        // This proves each case really changes the view; otherwise the comparisons with telaAntes
        // would prove nothing.
        EXPECT_NE(Tela(*AbreEm(c)), telaAntes) << "the save changes what the window shows";
    }
}

}  // namespace
}  // namespace jov::test
