// The Quadro 13 detail: loading a locality's items, and the confirm's store of the items and
// of the side's totals, records checked byte for byte.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "Quadro13Teste.h"
#include "core/tables/CamposTabela.h"
#include "declaration/LinhaQuadro13.h"
#include "deductible/DetalheQuadro13.h"
#include "deductible/RetiradaQuadro13.h"
#include "support/EscritaFalha.h"
#include "support/GravacaoInterrompida.h"

namespace jov::quadro13 {
namespace {

using test::Acrescenta;

// The typing-mode detail table, the import-mode detail table and the table of per-side rows.
const char* const kDig = "jov_detalhe_val_dedutiveis_dig";
const char* const kImp = "jov_detalhe_val_dedutiveis";
const char* const kLinhas = "jov_val_dedutiveis";
const QString kEstadoSaidas = QStringLiteral("para o Estado (Zanti)");
const QString kExteriorSaidas = QStringLiteral("para o Exterior");

class DetalheQuadro13 : public test::Quadro13Teste {
  protected:
    // n items with every box empty.
    static ItensDetalhe Caixas(int n) { return ItensDetalhe(size_t(n)); }
};

TEST_F(DetalheQuadro13, FirstStoreOfAHomeStateExitsDetailAppendsEveryItemAndTheSideRow) {
    ItensDetalhe caixas = Caixas(11);
    caixas[0].base = "1.234,50";
    caixas[1].isentas = "0,00";
    caixas[2].outras = "100";
    caixas[6].isentas = "0,5";
    caixas[10].outras = "50";  // not deductible
    // The home-state text is stored under locality code 0.
    ASSERT_TRUE(GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, kEstadoSaidas, caixas));

    std::vector<std::string> esperado;
    for (int i = 1; i <= 11; ++i) {
        const ValoresItem& c = caixas[size_t(i - 1)];
        // Mirrors how amounts are stored: grouping dots and trailing zeros are dropped, so
        // 1.234,50 becomes 1234,5 and 0,00 becomes 0. Other texts are stored as typed.
        const auto gravado = [](const QString& s) {
            return s == "1.234,50" ? "1234,5" : s == "0,00" ? "0" : s.toStdString();
        };
        esperado.push_back(Detalhe("S", "0", std::to_string(i), gravado(c.base), gravado(c.outras),
                                   gravado(c.isentas)));
    }
    EXPECT_EQ(Brutos(kDig), esperado);
    EXPECT_EQ(Contadores(kDig).first, 11);
    // Remessa: items 3 and 7; outras operações: the rest but 11.
    EXPECT_EQ(Brutos(kLinhas), std::vector<std::string>{
                                   Lado_("S", {"0", "0", "0", "0", "100,5", "1234,5", "1335"})});
    // Only one side row is written, and the import table is not touched.
    EXPECT_EQ(Contadores(kLinhas).first, 1);
    EXPECT_TRUE(Brutos(kImp).empty());
}

TEST_F(DetalheQuadro13, AStoreAgainUpdatesInPlaceAndAnErasedBoxIsStoredEmpty) {
    ItensDetalhe caixas = Caixas(11);
    caixas[3] = {"1", "2", "3"};
    ASSERT_TRUE(GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, kEstadoSaidas, caixas));
    caixas[3].outras.clear();
    // The second store must rewrite the same eleven records rather than append more.
    ASSERT_TRUE(GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, kEstadoSaidas, caixas));
    const auto registros = Brutos(kDig);
    ASSERT_EQ(registros.size(), 11u);
    EXPECT_EQ(registros[3], Detalhe("S", "0", "4", "1", "", "2"));
    EXPECT_EQ(Contadores(kDig).first, 11);
    // Item 4 counts as other operations: base 1 + isentas 2 = 3, and the cleared outras adds
    // nothing.
    EXPECT_EQ(Brutos(kLinhas),
              std::vector<std::string>{Lado_("S", {"0", "0", "0", "0", "0", "3", "3"})});
}

TEST_F(DetalheQuadro13, AbroadWritesItsSixItemsOnlyAndClassesItemsByLocality) {
    ItensDetalhe caixas = Caixas(11);
    caixas[2].base = "10";  // abroad item 3: remessa
    caixas[5].base = "20";  // abroad item 6: not deductible
    for (size_t i = 6; i < 11; ++i) caixas[i] = {"99", "99", "99"};  // beyond the layout
    // Item 7 of the home state is remessa; item 6 there is outras operações.
    Acrescenta(Caminho(kDig), {Dig("S", "0", "7", "5"), Dig("S", "0", "6", "1")});
    // Items 7 to 11 hold 99 but lie beyond the abroad layout, so they are not written.
    ASSERT_TRUE(GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, kExteriorSaidas, caixas));
    const auto registros = Brutos(kDig);
    ASSERT_EQ(registros.size(), 8u);
    // The two existing home records stay first, so abroad item i lands at index i + 1.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(registros[size_t(i + 1)], Detalhe("S", "2", std::to_string(i),
                                                    i == 3   ? "10"
                                                    : i == 6 ? "20"
                                                             : "",
                                                    "", ""));
    // Remittance = abroad item 3 (10) + home item 7 (5) = 15. Other operations = home item 6 (1).
    // Abroad item 6's 20 is in neither, so the total is 16.
    EXPECT_EQ(Brutos(kLinhas),
              std::vector<std::string>{Lado_("S", {"0", "0", "0", "0", "15", "1", "16"})});
}

TEST_F(DetalheQuadro13, TwoUFsKeepTwoDetailsInTypingModeAndTheTotalsCoverBoth) {
    ItensDetalhe sp = Caixas(10);
    sp[1].base = "12,5";  // entries item 2: remessa
    ItensDetalhe rj = Caixas(10);
    rj[1].outras = "7,5";
    rj[0].isentas = "3";
    // In typing mode each state's name maps to its own code (SP, RJ), and each keeps its own ten
    // records.
    ASSERT_TRUE(GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Entradas,
                              QStringLiteral("São Paulo"), sp));
    const auto antesRJ = Brutos(kDig);
    ASSERT_TRUE(GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Entradas, "Rio de Janeiro", rj));
    const auto registros = Brutos(kDig);
    ASSERT_EQ(registros.size(), 20u);
    // Storing RJ leaves SP's ten records byte for byte as they were.
    EXPECT_EQ(std::vector<std::string>(registros.begin(), registros.begin() + 10), antesRJ);
    EXPECT_EQ(registros[1], Detalhe("E", "SP", "2", "12,5", "", ""));
    EXPECT_EQ(registros[11], Detalhe("E", "RJ", "2", "", "7,5", ""));
    // A new entries row leaves its purchases empty; 12,5 + 7,5 is stored 20.
    EXPECT_EQ(Brutos(kLinhas),
              std::vector<std::string>{Lado_("E", {"", "", "", "", "20", "3", "23"})});
}

TEST_F(DetalheQuadro13, ImportModeSharesOneOtherStatesDetailUnderCodeOne) {
    // The current mode is switched so the store runs as import mode does.
    Atual().ModoAtual = kModoImportacao;
    const std::string digAntes = test::LeBytes(Caminho(kDig));
    ItensDetalhe caixas = Caixas(11);
    caixas[0].base = "8";
    const QString outras = QStringLiteral("para Outras Unidades da Federação");
    // In import mode the other-states text is stored under code 1 in the import table.
    ASSERT_TRUE(GravaDetalhes(Chave(), kModoImportacao, TipoLado::Saidas, outras, caixas));
    const auto registros = Brutos(kImp);
    ASSERT_EQ(registros.size(), 11u);
    EXPECT_EQ(registros[0], Detalhe("S", "1", "1", "8", "", ""));
    EXPECT_EQ(Contadores(kImp).first, 11);
    // The typing table's bytes are unchanged.
    EXPECT_EQ(test::LeBytes(Caminho(kDig)), digAntes);
}

TEST_F(DetalheQuadro13, FlaggedAndOtherDeclarationsRecordsAreNeitherUpdatedNorCounted) {
    // The first record is built flagged, the second belongs to another period, and the third is an
    // entries record.
    Acrescenta(Caminho(kDig),
               {Linha("cod_localidade", "S", "0", "1", "500", "", "", "201203", true),
                Linha("cod_localidade", "S", "0", "2", "700", "", "", "201202"),
                Dig("E", "0", "1", "900")});
    const auto antes = Brutos(kDig);
    ItensDetalhe caixas = Caixas(11);
    caixas[0].base = "1";
    ASSERT_TRUE(GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, kEstadoSaidas, caixas));
    const auto registros = Brutos(kDig);
    // None of the three is rewritten, so the eleven new home exits records are appended after
    // them.
    ASSERT_EQ(registros.size(), 14u);
    EXPECT_EQ(std::vector<std::string>(registros.begin(), registros.begin() + 3), antes);
    EXPECT_EQ(registros[3], Detalhe("S", "0", "1", "1", "", ""));
    // Only the new item 1 (1) is totalled; the flagged 500 and the other period's 700 are not.
    EXPECT_EQ(Brutos(kLinhas),
              std::vector<std::string>{Lado_("S", {"0", "0", "0", "0", "0", "1", "1"})});
}

TEST_F(DetalheQuadro13, AnEntriesRowKeepsItsPurchasesAndItsTotalIncludesThem) {
    // The existing entries row has purchases 100, empty, 0,25, empty, and old totals 9, 9 and 500.
    // The exits row beside it must stay as it is.
    Acrescenta(Caminho(kLinhas), {LinhaLado("E", {"100", "", "0,25", "", "9", "9", "500"}),
                                  LinhaLado("S", {"", "", "", "", "1", "1", "2"})});
    // A line whose item lies outside the catalogue counts as outras operações.
    Acrescenta(Caminho(kDig), {Dig("E", "2", "12", "2")});
    ItensDetalhe caixas = Caixas(10);
    caixas[5] = {"1", "", "0,5"};  // item 6: remessa
    caixas[9].base = "1000";       // item 10: not deductible
    ASSERT_TRUE(
        GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Entradas, "do Estado (Zanti)", caixas));
    // Purchases are kept and the totals replaced. Remittance is item 6 (1 + 0,5) = 1,5. Other
    // operations is the abroad item 12 line (2). Item 10's 1000 is not counted. The total is 100 +
    // 0,25 + 1,5 + 2 = 103,75.
    EXPECT_EQ(Brutos(kLinhas),
              (std::vector<std::string>{Lado_("E", {"100", "", "0,25", "", "1,5", "2", "103,75"}),
                                        Lado_("S", {"", "", "", "", "1", "1", "2"})}));
    // Totals computed again without change: the same values.
    const TotaisDetalhe totais = TotalizaDetalhes(Chave(), kModoDigitacao, TipoLado::Entradas);
    // Totals come back as stored text, without forced cents.
    EXPECT_EQ(totais.remessa.text(), "1,5");
    EXPECT_EQ(totais.outras.text(), "2");
}

// The exits detail of the home state and of abroad stored, then a second save of the home
// state's detail cut short: killed before each of its writes in turn and started again, or failing
// at each write in turn and undone at once. The detail and the side row are the first store's or
// the second save's, never a mix; the side row's remittance and other-operations values are the
// totals of the detail stored either way.
struct CasoInterrompido {
    const char* nome;
    // Runs the save being interrupted; the Velmor is the fixture's temp, which the deletion case
    // needs.
    std::function<void(velmor::Velmor& temp)> grava;
    // Receives the home and abroad details as loaded after a run that finished.
    std::function<void(const ItensDetalhe& estado, const ItensDetalhe& exterior)> confereNovo;
    int escritas;  // at least
};

class DetalheInterrompido : public DetalheQuadro13 {
  protected:
    // Stores the first home detail (item 3 outras 100, item 4 1/2/3) and the abroad detail (item 2
    // base 40). It then snapshots both tables' bytes.
    DetalheInterrompido() {
        ItensDetalhe caixas = Caixas(11);
        caixas[2].outras = "100";
        caixas[3] = {"1", "2", "3"};
        EXPECT_TRUE(
            GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, kEstadoSaidas, caixas));
        ItensDetalhe exterior = Caixas(6);
        exterior[1].base = "40";
        EXPECT_TRUE(
            GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, kExteriorSaidas, exterior));
        // The map is keyed by the constants' pointers, so lookups must use kDig and kLinhas
        // themselves.
        for (const char* t : {kDig, kLinhas}) inicio_[t] = test::LeBytes(Caminho(t));
    }
    static std::vector<CasoInterrompido> Casos() {
        // The new save sets item 3 outras to 250, item 7 isentas to 7, and leaves item 4 empty.
        ItensDetalhe caixas = Caixas(11);
        caixas[2].outras = "250";
        caixas[6].isentas = "7";
        return {
            {"the home state's detail stored again",
             [caixas](velmor::Velmor&) {
                 GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, kEstadoSaidas, caixas);
             },
             [](const ItensDetalhe& estado, const ItensDetalhe&) {
                 // Loaded amounts come back formatted with cents.
                 EXPECT_EQ(estado[2].outras, "250,00");
                 EXPECT_EQ(estado[3].base, "");
                 EXPECT_EQ(estado[6].isentas, "7,00");
             },
             30},
            {"the home state's detail deleted as its Outras line was emptied",
             [](velmor::Velmor& temp) {
                 // Code 0 is the home state, so only its detail is removed.
                 ExcluiDetalheOutras(Chave(), kModoDigitacao, TipoLado::Saidas, "0", temp);
             },
             [](const ItensDetalhe& estado, const ItensDetalhe& exterior) {
                 for (const ValoresItem& item : estado) {
                     EXPECT_EQ(item.base + item.isentas + item.outras, "");
                 }
                 // The abroad detail must survive the home detail's deletion.
                 EXPECT_EQ(exterior[1].base, "40,00");
             },
             14},
        };
    }
    void Restaura() const {
        // Writes the snapshot back so each case starts from the same first store.
        for (const auto& [tabela, bytes] : inicio_) test::GravaBytes(Caminho(tabela), bytes);
    }
    static void ConfereNovo(const CasoInterrompido& c) {
        // Code 0 loads the home state and code 2 loads abroad.
        c.confereNovo(CarregaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, "0"),
                      CarregaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, "2"));
    }
    // The side row holds the totals of the detail stored.
    static void ConfereTotais() {
        velmor::Velmor cursor;
        TabelaAberta linhas(cursor, Caminho(kLinhas));
        const LinhaQuadro13 linha = LeLinha(*linhas, Chave(), TipoLado::Saidas);
        const TotaisDetalhe totais = TotalizaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas);
        // orZero lets an empty field compare as zero. The check holds whether or not the run
        // finished.
        EXPECT_EQ(Amount::orZero(linha[CampoLinha::Remessa]), totais.remessa);
        EXPECT_EQ(Amount::orZero(linha[CampoLinha::Outras]), totais.outras);
        EXPECT_EQ(Amount::orZero(linha[CampoLinha::Total]), totais.remessa + totais.outras);
    }

    std::map<const char*, std::string> inicio_;
    velmor::Velmor temp;
};

TEST_F(DetalheInterrompido, AKillAnywhereInASaveLeavesTheOldDetailOrTheNewWithItsTotals) {
    for (const CasoInterrompido& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Restaura();
        const auto detalheAntes = Brutos(kDig);
        const auto linhasAntes = Brutos(kLinhas);
        // The callback learns whether the save finished. An unfinished run must leave both tables'
        // raw records as before, a finished one must hold the new detail, and the totals must
        // match in both.
        const int mortes = test::VarreGravacao([&] { c.grava(temp); },
                                               [&](bool concluida) {
                                                   if (concluida) {
                                                       ConfereNovo(c);
                                                   } else {
                                                       EXPECT_EQ(Brutos(kDig), detalheAntes);
                                                       EXPECT_EQ(Brutos(kLinhas), linhasAntes);
                                                   }
                                                   ConfereTotais();
                                               });
        EXPECT_GE(mortes, c.escritas);
    }
}

TEST_F(DetalheInterrompido, AFailingWriteLeavesTheDetailAndItsTotalsAsTheyWere) {
    for (const CasoInterrompido& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Restaura();
        const QStringList detalheAntes = Registros(kDig);
        const QStringList linhasAntes = Registros(kLinhas);
        // As above with writes that fail instead of being killed. Here the tables are compared
        // with Registros rather than raw bytes.
        const int falhas = test::VarreFalhas([&] { c.grava(temp); },
                                             [&](bool concluida) {
                                                 if (concluida) {
                                                     ConfereNovo(c);
                                                 } else {
                                                     EXPECT_EQ(Registros(kDig), detalheAntes);
                                                     EXPECT_EQ(Registros(kLinhas), linhasAntes);
                                                 }
                                                 ConfereTotais();
                                             });
        EXPECT_GE(falhas, c.escritas);
    }
}

TEST_F(DetalheQuadro13, ATotalTooLongForItsFieldIsRefusedWithNothingWritten) {
    // The entries row already holds 9999999999,99 in three purchase fields. Adding item 1's amount
    // makes the total too long for its field.
    Acrescenta(
        Caminho(kLinhas),
        {LinhaLado("E", {"9999999999,99", "9999999999,99", "9999999999,99", "", "", "", ""})});
    Acrescenta(Caminho(kDig), {Dig("E", "0", "1", "5")});
    const auto detalheAntes = Brutos(kDig);
    const auto linhasAntes = Brutos(kLinhas);
    ItensDetalhe caixas = Caixas(10);
    caixas[0].base = "9.999.999.999,99";
    EXPECT_THROW(
        GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Entradas, "do Estado (Zanti)", caixas),
        ValorForaDoLimite);
    EXPECT_EQ(Brutos(kDig), detalheAntes);
    EXPECT_EQ(Brutos(kLinhas), linhasAntes);
    // The refusal comes before any write, so both tables are byte-equal to before and the detail
    // table's first counter stays at 0.
    EXPECT_EQ(Contadores(kDig).first, 0);
}

TEST_F(DetalheQuadro13, BadInputIsRefusedBeforeAnyWrite) {
    // A stored abroad exits amount that is not a number.
    Acrescenta(Caminho(kDig), {Dig("S", "2", "1", "abc")});
    const auto antes = Brutos(kDig);
    ItensDetalhe caixas = Caixas(11);
    caixas[0].base = "1";
    // A stored amount of another locality that is not a number.
    EXPECT_THROW(GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, kEstadoSaidas, caixas),
                 AmountError);
    caixas[0].base = ",";
    // A typed box that is only a comma is refused as well.
    EXPECT_THROW(GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, kExteriorSaidas, caixas),
                 AmountError);
    EXPECT_EQ(Brutos(kDig), antes);
    EXPECT_TRUE(Brutos(kLinhas).empty());
    // Neither mode, or no locality: nothing is opened or written.
    EXPECT_FALSE(GravaDetalhes(Chave(), "Outro", TipoLado::Saidas, kEstadoSaidas, caixas));
    EXPECT_FALSE(GravaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, "", caixas));
    EXPECT_EQ(Brutos(kDig), antes);
}

TEST_F(DetalheQuadro13, NoDetailLineGivesZeroTotals) {
    // Totals of a side with no detail lines, written back.
    GravaTotaisDedutiveis(Chave(), TipoLado::Saidas,
                          TotalizaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas));
    GravaTotaisDedutiveis(Chave(), TipoLado::Entradas,
                          TotalizaDetalhes(Chave(), kModoDigitacao, TipoLado::Entradas));
    // The exits row gets 0 everywhere. The entries row keeps its purchases empty, and its
    // remittance, other operations and total are 0.
    EXPECT_EQ(Brutos(kLinhas),
              (std::vector<std::string>{Lado_("S", {"0", "0", "0", "0", "0", "0", "0"}),
                                        Lado_("E", {"", "", "", "", "0", "0", "0"})}));
}

TEST_F(DetalheQuadro13, AnItemImportedInSeveralRecordsShowsTheirSumAndIsStoredAsOne) {
    Atual().ModoAtual = kModoImportacao;
    const auto imp = [](std::string local, std::string item, std::string base,
                        std::string isentas = "") {
        return Linha("cod_detalhe_linha", "S", std::move(local), std::move(item), std::move(base),
                     "", std::move(isentas));
    };
    // Item 1 of the home state in three records, item 3 (remessa) in one, item 1 of the other
    // states in one.
    Acrescenta(Caminho(kImp), {imp("0", "1", "5"), imp("0", "3", "1"), imp("0", "1", "7", "0,5"),
                               imp("1", "1", "100"), imp("0", "1", "")});
    // Item 1's three home records sum to base 5 + 7 = 12 and isentas 0,5. Outras stays empty
    // because no record gave one.
    const ItensDetalhe caixas = CarregaDetalhes(Chave(), kModoImportacao, TipoLado::Saidas, "0");
    EXPECT_EQ(caixas[0].base, "12,00");
    EXPECT_EQ(caixas[0].isentas, "0,50");
    EXPECT_EQ(caixas[0].outras, "");
    EXPECT_EQ(caixas[2].base, "1,00");

    ASSERT_TRUE(GravaDetalhes(Chave(), kModoImportacao, TipoLado::Saidas, kEstadoSaidas, caixas));
    std::vector<std::string> vivos;
    // Only records whose first byte is zero are kept for the comparison.
    for (const std::string& r : Brutos(kImp))
        if (r[0] == '\0') vivos.push_back(r);
    // Item 1 becomes one record with the sums, while item 3 and the other states' item 1 are
    // unchanged. The nine missing home items are added empty.
    std::vector<std::string> esperado = {Detalhe("S", "0", "1", "12", "", "0,5"),
                                         Detalhe("S", "0", "3", "1", "", ""),
                                         Detalhe("S", "1", "1", "100", "", "")};
    for (const char* item : {"2", "4", "5", "6", "7", "8", "9", "10", "11"})
        esperado.push_back(Detalhe("S", "0", item, "", "", ""));
    EXPECT_EQ(vivos, esperado);
    EXPECT_EQ(Contadores(kImp), std::make_pair(9, 2));
    // The totals count the item once, with the sum the window showed.
    EXPECT_EQ(Brutos(kLinhas),
              std::vector<std::string>{Lado_("S", {"0", "0", "0", "0", "1", "112,5", "113,5"})});
    // Reloading after the merge shows the same sums.
    const ItensDetalhe depois = CarregaDetalhes(Chave(), kModoImportacao, TipoLado::Saidas, "0");
    EXPECT_EQ(depois[0].base, "12,00");
    EXPECT_EQ(depois[0].isentas, "0,50");
}

TEST_F(DetalheQuadro13, LoadingFillsTheBoxesOfTheLocalityByItemCode) {
    Acrescenta(Caminho(kDig), {Dig("S", "SP", "1", "1234,5", "", "0"),
                               Dig("S", "SP", "11", "", "9999999999,99"), Dig("S", "SP", "12", "7"),
                               Dig("S", "SP", "1", "2"),  // an item's lines show their sum
                               Dig("S", "RJ", "2", "3"), Dig("E", "SP", "3", "4"),
                               Linha("cod_localidade", "S", "SP", "4", "5", "", "", "201202")});
    const ItensDetalhe itens = CarregaDetalhes(Chave(), kModoDigitacao, TipoLado::Saidas, "SP");
    ASSERT_EQ(itens.size(), 11u);
    // Item 1's two lines sum to 1.234,50 + 2 = 1.236,50. Item 12 has no slot among eleven, and the
    // RJ, entries and 201202 records are not loaded.
    EXPECT_EQ(itens[0].base, "1.236,50");
    EXPECT_EQ(itens[0].isentas, "0,00") << "given in one line of the two";
    EXPECT_EQ(itens[0].outras, "");
    EXPECT_EQ(itens[10].outras, "9.999.999.999,99");
    for (size_t i = 1; i < 10; ++i)
        EXPECT_TRUE(itens[i].base.isEmpty() && itens[i].outras.isEmpty()) << i;
    // The entries window has ten items; an item 11 line is passed over.
    Acrescenta(Caminho(kDig), {Dig("E", "0", "11", "1"), Dig("E", "0", "10", "0", "", "")});
    const ItensDetalhe entradas = CarregaDetalhes(Chave(), kModoDigitacao, TipoLado::Entradas, "0");
    ASSERT_EQ(entradas.size(), 10u);
    // A stored 0 shows as 0,00, not as an empty box.
    EXPECT_EQ(entradas[9].base, "0,00");
    // Import mode reads its own table under cod_detalhe_linha.
    Acrescenta(Caminho(kImp), {Linha("cod_detalhe_linha", "S", "1", "5", "6", "", "")});
    // Import mode reads its own table, where locality 1 item 5 holds 6.
    EXPECT_EQ(CarregaDetalhes(Chave(), kModoImportacao, TipoLado::Saidas, "1")[4].base, "6,00");
}

}  // namespace
}  // namespace jov::quadro13
