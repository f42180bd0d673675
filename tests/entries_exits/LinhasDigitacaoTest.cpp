// Typed lines and what each stored line derives, driven without a window.

#include <QFile>

#include "DeclaracaoTeste.h"
#include "VelmorError.h"
#include "core/tables/CaminhoMotor.h"
#include "entries_exits/ModoDigitacao.h"
#include "entries_exits/TabelasDeclaracao.h"

namespace jov::test {
namespace {

using Linha = std::vector<QString>;

// Fixture for driving a typing mode with no window: each test opens one through Abre and reads the
// stored tables back as '|'-joined records with the base's helpers.
class LinhasDigitacaoTest : public DeclaracaoTeste {
  protected:
    // Returned as an owning pointer, so a test can drop the mode and open a fresh one that must
    // rebuild its state from the tables alone.
    std::unique_ptr<ModoDigitacao> Abre(const Lado& lado) {
        return std::make_unique<ModoDigitacao>(lado, ChaveDeclaracao::Atual());
    }
};

TEST_F(LinhasDigitacaoTest,
       FirstStoredLineOfAHomeStateCreatesAllItsLinesAndDerivesTheTypedAmounts) {
    auto modo = Abre(LadoEntradas());
    modo->CarregaLocal("do Estado (Zanti)");
    EXPECT_EQ(modo->NumLinhas(), 10);
    // Linha(4) is four empty strings, so with nothing stored the Total has four blank cells rather
    // than zeros.
    EXPECT_EQ(modo->operacoes().linhaTotal(), Linha(4)) << "no record at all: an empty Total";

    modo->GravaLinha(1, {"100", "", "", ""});

    const QStringList digitadas = Registros("jov_entrada_dig");
    ASSERT_EQ(digitadas.size(), 10);
    EXPECT_EQ(digitadas[0], "0|1|100|||||||||||");
    EXPECT_EQ(digitadas[4], "0|5||||||||||||");
    // Fields in the table's order: contábil, base, outras, isentas, then the eight others.
    EXPECT_EQ(digitadas[9], "0|10|100|0|0|0||||||||");
    EXPECT_EQ(Registros("jov_entrada_saida"), QStringList({"0|1|E|100|||"}));
    EXPECT_TRUE(Registros("jov_entrada_sinief").isEmpty());
    EXPECT_EQ(modo->operacoes().linhaTotal(), Linha({"100", "0", "0", "0"}));
    // Ten records written and none removed; after a UF is removed below, the second count shows
    // its ten lines.
    EXPECT_EQ(Contadores("jov_entrada_dig"), std::make_pair(10, 0));
    EXPECT_EQ(Contadores("jov_entrada_saida"), std::make_pair(1, 0));

    // Abroad has its own seven lines and never touches the other-UF sums.
    modo->CarregaLocal("do Exterior");
    EXPECT_EQ(modo->NumLinhas(), 7);
    // Typed in grid order (contábil, base, isentas, outras), the second 5 is outras, hence
    // "2|6|E|5||5|" in table order.
    modo->GravaLinha(6, {"5", "", "", "5"});
    EXPECT_EQ(Registros("jov_entrada_dig", "2|").size(), 7);
    EXPECT_EQ(Registros("jov_entrada_saida", "2|"), QStringList({"2|6|E|5||5|"}));
    EXPECT_FALSE(modo->operacoes().somaOutrasUF(6)[0].has_value());
    EXPECT_TRUE(Registros("jov_entrada_sinief").isEmpty());
}

TEST_F(LinhasDigitacaoTest, AmountsAreStoredInTheirTextFormAndTotalsRoundedAfterEachStep) {
    auto modo = Abre(LadoEntradas());
    modo->CarregaLocal("do Estado (Zanti)");
    // The third typed cell is isentas: "0,10" is stored as "0,1" in the table's fourth amount
    // field.
    modo->GravaLinha(1, {"0001,50", "  ", "0,10", ""});
    modo->GravaLinha(2, {"", "", "0,1", ""});
    modo->GravaLinha(3, {"", "", "0,100", ""});
    // 1,5 typed as 0001,50; a blank cell stays empty, never "0".
    EXPECT_EQ(Registros("jov_entrada_dig", "0|1|")[0], "0|1|1,5|||0,1||||||||");
    // The Total's isentas is 0,1 + 0,1 + 0,1 = 0,3, since "0,10", "0,1" and "0,100" all store as
    // 0,1.
    EXPECT_EQ(Registros("jov_entrada_dig", "0|10|")[0], "0|10|1,5|0|0|0,3||||||||");
    EXPECT_EQ(Registros("jov_entrada_saida", "0|1|"), QStringList({"0|1|E|1,5|||0,1"}));

    // Emptying a line keeps its records with empty amounts; the Total drops by the old ones.
    modo->GravaLinha(1, {"", "", "", ""});
    EXPECT_EQ(Registros("jov_entrada_dig", "0|1|")[0], "0|1||||||||||||");
    EXPECT_EQ(Registros("jov_entrada_saida", "0|1|"), QStringList({"0|1|E||||"}));
    // The Total is in grid order: contábil 1,5 − 1,5 = 0 and isentas 0,3 − 0,1 = 0,2.
    EXPECT_EQ(modo->operacoes().linhaTotal(), Linha({"0", "0", "0,2", "0"}));
}

TEST_F(LinhasDigitacaoTest, TheStoredTotalLineIsNeverTrustedWhenALocalityLoads) {
    {
        auto modo = Abre(LadoEntradas());
        modo->CarregaLocal("do Estado (Zanti)");
        modo->GravaLinha(2, {"10", "10", "", ""});
        modo->GravaLinha(4, {"2,5", "", "", "2,5"});
    }
    velmor::Velmor t;
    t.StartDb(CaminhoMotor(Caminho("jov_entrada_dig")));
    t.Record(9);
    t.Field("val_contabil", std::string("999"));
    t.StopDb();

    auto modo = Abre(LadoEntradas());
    modo->CarregaLocal("do Estado (Zanti)");
    EXPECT_TRUE(modo->operacoes().ExistemLinhas());
    EXPECT_EQ(modo->operacoes().linha(4), Linha({"2,5", "", "", "2,5"}));
    EXPECT_EQ(modo->operacoes().linhaTotal(), Linha({"12,5", "10", "0", "2,5"}));
}

TEST_F(LinhasDigitacaoTest, TwoUFsOnOneLineAddUpInTheOtherUFsLineAndEachKeepsItsUFRow) {
    auto modo = Abre(LadoEntradas());
    modo->CarregaLocal("São Paulo");
    modo->GravaLinha(1, {"100", "", "", ""});
    // The callable is the warning hook run when a UF is removed; an empty one is passed where no
    // warning is expected.
    modo->AposGravarLinha({});
    EXPECT_EQ(Registros("jov_entrada_saida"), QStringList({"1|1|E|100|0|0|0"}));
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"SP|100|0|0||"}));

    modo->CarregaLocal("Rio de Janeiro");
    modo->GravaLinha(1, {"50,5", "", "", ""});
    modo->AposGravarLinha({});
    // Isentas of a UF reach the derived line but no field of the UF row.
    modo->GravaLinha(2, {"7", "", "7", ""});
    modo->AposGravarLinha({});
    EXPECT_EQ(Registros("jov_entrada_saida"), QStringList({"1|1|E|150,5|0|0|0", "1|2|E|7|0|0|7"}));
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"SP|100|0|0||", "RJ|57,5|0|0||"}));
    ASSERT_EQ(modo->NumLinhasUF(), 2);
    EXPECT_EQ(modo->CelulaUF(1, 0), "RJ");
    EXPECT_EQ(modo->CelulaUF(1, 3), "7");
    // The first UF total is contábil over both rows: 100 + 57,5 = 157,50.
    EXPECT_EQ(modo->TotaisUF()[0].display(), "157,50");
    EXPECT_EQ(modo->TotaisUF()[2].display(), "7,00");

    // Emptying São Paulo's only line removes the UF: its lines and UF row go, after the
    // warning; the other-UF line keeps Rio de Janeiro's amount.
    modo->CarregaLocal("São Paulo");
    modo->GravaLinha(1, {"", "", "", ""});
    int avisos = 0;
    // Exactly one warning, for São Paulo's removal.
    modo->AposGravarLinha([&] { ++avisos; });
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(Registros("jov_entrada_saida", "1|1|"), QStringList({"1|1|E|50,5|0|0|0"}));
    EXPECT_TRUE(Registros("jov_entrada_dig", "SP|").isEmpty());
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"RJ|57,5|0|0||"}));
    EXPECT_FALSE(modo->operacoes().ExistemLinhas());
    ASSERT_EQ(modo->NumLinhasUF(), 1);
    EXPECT_EQ(modo->TotaisUF()[0].display(), "57,50");
    EXPECT_EQ(Contadores("jov_entrada_dig"), std::make_pair(20, 10));
    EXPECT_EQ(Contadores("jov_entrada_sinief"), std::make_pair(2, 1));
    EXPECT_EQ(Contadores("jov_entrada_saida"), std::make_pair(2, 0));

    // A new window builds its other-UF sums from the table.
    modo.reset();
    modo = Abre(LadoEntradas());
    modo->CarregaLocal("Minas Gerais");
    modo->GravaLinha(1, {"10", "", "", ""});
    EXPECT_EQ(Registros("jov_entrada_saida", "1|1|"), QStringList({"1|1|E|60,5|0|0|0"}));
}

TEST_F(LinhasDigitacaoTest, ExitsAddBothKindsOfRecipientWhileTheUFRowKeepsThemApart) {
    auto modo = Abre(LadoSaidas());
    modo->CarregaLocal("para o Estado (Zanti)");
    EXPECT_EQ(modo->NumLinhas(), 8);
    // Exits type six cells; the derived record adds contábil 200, base 150 and outras 50.
    modo->GravaLinha(1, {"200", "", "150", "", "", "50"});
    EXPECT_EQ(Registros("jov_saida_dig").size(), 8);
    EXPECT_EQ(Registros("jov_entrada_saida"), QStringList({"0|1|S|200|150|50|"}));

    modo->CarregaLocal("São Paulo");
    // The first two cells are non-contributor and contributor contábil, the fourth the contributor
    // base, so the derived line sums 50 + 100 = 150 and keeps base 80.
    modo->GravaLinha(1, {"50", "100", "", "80", "", ""});
    modo->AposGravarLinha({});
    EXPECT_EQ(Registros("jov_entrada_saida", "1|"), QStringList({"1|1|S|150|80|0|0"}));
    // contábil não contribuinte, contribuinte, base não contribuinte, contribuinte, outras, ST
    EXPECT_EQ(Registros("jov_saida_sinief"), QStringList({"SP|50|100|0|80|0|"}));
    EXPECT_EQ(Registros("jov_saida_dig", "SP|8|")[0], "SP|8|100|50|80|0|0|0|||");
    EXPECT_EQ(modo->operacoes().somaOutrasUF(1)[0]->text(), "150");
    // Sixteen typed records: eight for the home state and eight for São Paulo.
    EXPECT_EQ(Contadores("jov_saida_dig"), std::make_pair(16, 0));
    EXPECT_EQ(Contadores("jov_saida_sinief"), std::make_pair(1, 0));

    modo->CarregaLocal("para o Exterior");
    EXPECT_EQ(modo->NumLinhas(), 5);
}

TEST_F(LinhasDigitacaoTest, TheUFTableFollowsStoredLinesInPlaceAndStoresICMSST) {
    auto modo = Abre(LadoEntradas());
    modo->CarregaLocal("São Paulo");
    modo->GravaLinha(1, {"100", "100", "", ""});
    modo->AposGravarLinha({});
    // UF input column 4 is the first ICMS-ST value; "0001,50" lands as "1,5" in São Paulo's Total
    // record and in its UF row.
    modo->GravaUF(0, {"", "", "", "", "0001,50", ""});
    EXPECT_EQ(Registros("jov_entrada_dig", "SP|10|")[0], "SP|10|100|100|0|0|||||||1,5|");
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"SP|100|100|0|1,5|"}));
    // Column 5 here matches input column 4 because column 0 of the UF table holds the UF code.
    EXPECT_EQ(modo->CelulaUF(0, 5), "1,5");

    // A later line changes the row and the totals; the ICMS-ST total stays.
    modo->GravaLinha(2, {"20,25", "20,25", "", ""});
    modo->AposGravarLinha({});
    EXPECT_EQ(modo->CelulaUF(0, 1), "120,25");
    EXPECT_EQ(modo->TotaisUF()[0].display(), "120,25");
    EXPECT_EQ(modo->TotaisUF()[4].display(), "1,50");

    // An ICMS-ST value edited while the state is loaded reaches the UF row just the same.
    modo->CarregaLocal("do Estado (Zanti)");
    // Row 0 is still São Paulo while the home state is loaded; the sixth value fills the row's
    // last field.
    modo->GravaUF(0, {"", "", "", "", "", "3"});
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"SP|120,25|120,25|0||3"}));
}

TEST_F(LinhasDigitacaoTest, ATotalThatWouldNotFitItsFieldRefusesTheLineAndStoresNothing) {
    auto modo = Abre(LadoEntradas());
    modo->CarregaLocal("do Estado (Zanti)");
    modo->GravaLinha(1, {"9999999999,99", "", "", ""});
    const QStringList antes = Registros("jov_entrada_dig");
    // 10000000000,99 needs 14 characters.
    EXPECT_THROW(modo->GravaLinha(2, {"1", "", "", ""}), ValorForaDoLimite);
    EXPECT_EQ(Registros("jov_entrada_dig"), antes);
    EXPECT_EQ(modo->operacoes().linha(2), Linha(4));
    EXPECT_EQ(modo->operacoes().linhaTotal(), Linha({"9999999999,99", "0", "0", "0"}));
    // A typed value within the limit fits; a longer stored text never reaches a field.
    EXPECT_THROW(modo->GravaLinha(3, {"1,0000000000001", "", "", ""}), ValorForaDoLimite);
}

TEST_F(LinhasDigitacaoTest, ALineMissingWhenItsRowIsStoredIsAppendedAndCounted) {
    auto modo = Abre(LadoEntradas());
    modo->CarregaLocal("do Estado (Zanti)");
    modo->GravaLinha(1, {"1", "1", "", ""});
    velmor::Velmor t;
    t.StartDb(CaminhoMotor(Caminho("jov_entrada_dig")));
    t.Record(2);  // line 3
    t.Delete();
    t.StopDb();

    // Storing the missing line appends it: eleven records written, and the Total becomes 1 + 4 = 5
    // in both contábil and base.
    modo->GravaLinha(3, {"4", "4", "", ""});
    EXPECT_EQ(Registros("jov_entrada_dig", "0|3|"), QStringList({"0|3|4|4||||||||||"}));
    EXPECT_EQ(Registros("jov_entrada_dig", "0|10|"), QStringList({"0|10|5|5|0|0||||||||"}));
    EXPECT_EQ(Contadores("jov_entrada_dig"), std::make_pair(11, 0));
}

TEST_F(LinhasDigitacaoTest, AnEngineErrorStopsTheLineBeforeAnythingIsWritten) {
    auto modo = Abre(LadoEntradas());
    modo->CarregaLocal("do Estado (Zanti)");
    // With the derived table's file gone, the engine fails on it.
    ASSERT_TRUE(QFile::remove(Caminho("jov_entrada_saida")));
    EXPECT_THROW(modo->GravaLinha(1, {"1", "1", "", ""}), velmor::VelmorError);
    EXPECT_TRUE(Registros("jov_entrada_dig").isEmpty());
    EXPECT_FALSE(modo->operacoes().ExistemLinhas());
    EXPECT_EQ(modo->operacoes().linha(1), Linha(4));
}

}  // namespace
}  // namespace jov::test
