// The split of an Ativo or Material line: the entries row arithmetic, the box rules, the
// confirm's checks and the store, the window over a typed line, and the split stored or cleared
// by a save cut short.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Quadro13Teste.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "deductible/DivisaoQuadro13.h"
#include "deductible/JOV_Quadro13Entradas.h"
#include "deductible/RetiradaQuadro13.h"
#include "support/CliqueEDigita.h"
#include "support/EscritaFalha.h"
#include "support/GravacaoInterrompida.h"
#include "support/WaitUntil.h"

namespace jov::quadro13 {
namespace {

using test::Acrescenta;

// Both pairs are looked up once by the legend the window carries; the dereference relies on
// ParDaLegenda knowing each legend.
const ParDivisao kAtivo = *ParDaLegenda(QStringLiteral("Ativo Imobilizado"));
const ParDivisao kMaterial = *ParDaLegenda(QStringLiteral("Materiais para Uso ou Consumo"));

// Builds an entries row marked as found (the leading true) whose value fields take v in order, the
// rest left default; as the sums in the cases below show, the Ativo pair sits at positions 0 and 2
// and the Material pair at 1 and 3.
LinhaQuadro13 LinhaE(std::vector<QString> v) {
    LinhaQuadro13 l{true, {}};
    for (size_t i = 0; i < v.size(); ++i) l.valores[i] = v[i];
    return l;
}

// One PlanejaDivisao case: the pair, whether the deductibles table is empty, the entries row found
// for it, the line's previous pair (anterior1, anterior2), the two typed boxes, then the expected
// append flag, row fields and plain amounts written back to the line.
struct CasoPlano {
    const char* nome;
    const ParDivisao* par;
    bool tabelaVazia;
    LinhaQuadro13 linhaE;
    QString anterior1, anterior2, caixa1, caixa2;
    bool acrescenta;
    std::vector<QString> par_total;  // first pair field, second pair field, total
    QString linha1, linha2;
};

TEST(DivisaoQuadro13, TheEntriesRowTakesTheOldSplitOutAndTheNewOneIn) {
    // The row keeps old minus previous plus typed. With the row found: 300 - 100 + 150 = 350, 40 -
    // 20 + 0 = 20, and total 500 - 120 + 150 = 530, with the 7 elsewhere untouched. With an empty
    // table the previous 999s are not subtracted. With the row missing from a table that is not
    // empty, the row is appended from nothing: 0 - 100 + 30 = -70. Material: 2,5 + 1000,5 = 1003;
    // 4 - 4 = 0 is stored empty; and 10,5 - 4 + 1000,5 = 1007.
    const std::vector<CasoPlano> casos = {
        {"no record at all: the typed amounts",
         &kAtivo,
         true,
         {},
         "999",
         "999",
         "100,00",
         "50,00",
         true,
         {"100", "50", "150"},
         "100",
         "50"},
        {"row found",
         &kAtivo,
         false,
         LinhaE({"300", "", "40", "", "7", "", "500"}),
         "100",
         "20",
         "150,00",
         "",
         false,
         {"350", "20", "530"},
         "150",
         ""},
        {"row missing among other records",
         &kAtivo,
         false,
         {},
         "100",
         "",
         "30",
         "",
         true,
         {"-70", "", "-70"},
         "30",
         ""},
        {"the same split again changes nothing",
         &kAtivo,
         false,
         LinhaE({"300", "", "40", "", "", "", "500"}),
         "100",
         "20",
         "100,00",
         "20,00",
         false,
         {"300", "40", "500"},
         "100",
         "20"},
        {"zero parts stored empty, 0,00 stored 0 on the line",
         &kAtivo,
         false,
         LinhaE({"100", "", "", "", "", "", "100"}),
         "100",
         "",
         "0,00",
         "",
         false,
         {"", "", ""},
         "0",
         ""},
        {"material pair",
         &kMaterial,
         false,
         LinhaE({"1", "2,5", "3", "4", "", "", "10,5"}),
         "",
         "4",
         "1.000,50",
         "0",
         false,
         {"1003", "", "1007"},
         "1000,5",
         "0"},
    };
    for (const CasoPlano& c : casos) {
        SCOPED_TRACE(c.nome);
        const PlanoDivisao p = PlanejaDivisao(*c.par, c.tabelaVazia, c.linhaE, c.anterior1,
                                              c.anterior2, c.caixa1, c.caixa2);
        EXPECT_EQ(p.acrescenta, c.acrescenta);
        // Only the pair's two fields and the total are planned, in that order; no other field of
        // the row appears in the plan.
        EXPECT_EQ(p.valores, (ValoresLinha{{c.par->primeiro, c.par_total[0]},
                                           {c.par->segundo, c.par_total[1]},
                                           {CampoLinha::Total, c.par_total[2]}}));
        // The line receives the boxes as plain amounts, with thousands points and trailing zeros
        // dropped ("1.000,50" becomes "1000,5"). A box of 0,00 is kept as "0" on the line, though
        // a zero row field is stored empty.
        EXPECT_EQ(p.linha1, c.linha1);
        EXPECT_EQ(p.linha2, c.linha2);
    }
}

TEST(DivisaoQuadro13, ATotalOrANormalisedTotalThatWouldNotFitIsRefused) {
    EXPECT_THROW(PlanejaDivisao(kAtivo, false, LinhaE({"", "", "", "", "", "", "9999999999,99"}),
                                "", "", "1,001", ""),
                 ValorForaDoLimite);
    EXPECT_THROW(PlanejaDivisao(kAtivo, false,
                                LinhaE({"", "", "", "", "9999999999,99", "9999999999,99", ""}), "",
                                "", "1", ""),
                 ValorForaDoLimite);
}

TEST(DivisaoQuadro13, LeavingABoxGivesTheOtherItsComplement) {
    // Amounts are held in cents, so 100000 is 1.000,00.
    const Amount total = Amount::fromCents(100000);  // 1.000,00
    // Leaving box 1 returns the box reformatted with thousands points and two decimals, plus the
    // other box's complement as a plain amount: 1.000,00 - 300,50 = 699,5.
    auto c = SaiCaixa1("300,5", total);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->caixa, "300,50");
    EXPECT_EQ(c->outra, std::optional<QString>("699,5"));
    c = SaiCaixa1("1000,01", total);  // above the total: box 2 unchanged
    ASSERT_TRUE(c);
    EXPECT_EQ(c->caixa, "1.000,01");
    EXPECT_FALSE(c->outra);
    // When nothing parses, nothing is returned and neither box is touched.
    EXPECT_FALSE(SaiCaixa1("", total));
    EXPECT_FALSE(SaiCaixa1(",", total));  // no complement from a lone comma
    // Eleven integer digits with three decimals round up to a whole amount; formatting on leave
    // does not apply the limit, which the confirm checks.
    c = SaiCaixa1("99999999999,999", total);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->caixa, "100.000.000.000,00");
    // Box 2 fills box 1 only when box 1 is empty or exactly 0,00.
    c = SaiCaixa2("", "250", total);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->caixa, "250,00");
    EXPECT_EQ(c->outra, std::optional<QString>("750"));
    // "0,00" counts as empty, so box 1 is filled; the complement keeps the third decimal of box 2.
    c = SaiCaixa2("0,00", "0,001", total);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->outra, std::optional<QString>("999,999"));  // unrounded
    // "0" is not the literal 0,00, so box 1 is left alone.
    c = SaiCaixa2("0", "250", total);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->outra);
    c = SaiCaixa2("", "1000,01", total);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->outra);
}

TEST(DivisaoQuadro13, TheConfirmChecksEachBoxThenTheSum) {
    // 123450 cents is 1.234,50, the amount quoted at the end of the refusal text.
    const Amount total = Amount::fromCents(123450);
    const QString recusa = QStringLiteral(
        "Valor de Compras somado ao de Transferências não está igual ao total de Valores "
        "Fiscais das Operações (1.234,50)");
    struct Caso {
        QString c1, c2;
        // An absent message means the confirm passes; caixa names the box focus goes back to, and
        // is 0 when there is none.
        std::optional<QString> mensagem;
        int caixa;
    };
    // Each box is parsed and checked against the limit before the sum is compared. A lone comma is
    // refused in whichever box holds it, the limit is refused in box 2, and two empty boxes fail
    // only the sum. "1.000,004" counts as 1.000,00, so with 234,50 the sum equals the total, while
    // 234,49 falls a cent short.
    const std::vector<Caso> casos = {
        {"", "", recusa, 1},
        {"1.234,50", "", std::nullopt, 0},
        {"1.000,004", "234,50", std::nullopt, 0},
        {"1.000,00", "234,49", recusa, 1},
        {",", "1", QStringLiteral("Dado não numérico"), 1},
        {"1", ",", QStringLiteral("Dado não numérico"), 2},
        {"1", "10.000.000.000,00", QString::fromUtf8(Amount::kLimitMessage), 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.c1 + "|" + c.c2).toStdString());
        const auto r = ConfereDivisao(kAtivo, c.c1, c.c2, total);
        ASSERT_EQ(r.has_value(), c.mensagem.has_value());
        if (!r) continue;
        EXPECT_EQ(r->mensagem, *c.mensagem);
        EXPECT_EQ(r->caixa, c.caixa);
    }
    // A box right at the limit that matches the total passes.
    EXPECT_FALSE(
        ConfereDivisao(kAtivo, "9.999.999.999,99", "", Amount::fromCents(999'999'999'999)));
    // The refusal text depends on the pair; the Material one speaks of the acquisition value.
    EXPECT_TRUE(ConfereDivisao(kMaterial, "", "", total)->mensagem.startsWith("Valor de Aquisi"));
}

// Fixture that types one line into jov_entrada_dig and keeps a cursor on it for the window and the
// store; temp is the second cursor they are given, and it is expected closed again after each
// confirm or store.
class JanelaDivisao : public test::Quadro13Teste {
  protected:
    // The typed Ativo line of the home state with its split; the cursor stands on it.
    void Linha(const std::string& compra, const std::string& transf,
               const std::string& base = "1000") {
        // Line type 7 of reference 201203, not consolidated, locality 0, with the given base and
        // pair as raw values without thousands points.
        Acrescenta(Caminho("jov_entrada_dig"), {{{{"dtr_referencia_jov", "201203"},
                                                  {"sts_consolidada_jov", "N"},
                                                  {"cod_localidade", "0"},
                                                  {"cod_tipo_detalhe_linha", "7"},
                                                  {"val_base_calculo", base},
                                                  {"val_compra_ativo", compra},
                                                  {"val_transf_ativo", transf}}}});
        // The cursor is opened only after the record is appended, so the record is in the table it
        // reads.
        linhas.StartDb(CaminhoMotor(Caminho("jov_entrada_dig")));
        // A failed ASSERT here returns from Linha alone; the test goes on, but the failure is
        // still recorded.
        ASSERT_TRUE(Localiza(linhas, {"cod_tipo_detalhe_linha"}, {"7"}));
    }
    ~JanelaDivisao() override {
        // The cursor may already be closed, since Prepara stops it before rebuilding the tables.
        if (linhas.DBOpen) linhas.StopDb();
    }
    // The pair on the typed line the cursor stands on.
    QStringList ParDaLinha() {
        // Reads the current record, so it relies on the cursor still standing on the typed line
        // after a store.
        return {LeCampo(linhas, "val_compra_ativo"), LeCampo(linhas, "val_transf_ativo")};
    }
    velmor::Velmor linhas;
    velmor::Velmor temp;
};

TEST_F(JanelaDivisao, AConfirmedSplitMovesIntoTheRowWhichIsThenNormalised) {
    // The row holds 600 in the purchase field, 5 in another field and 605 as its total; the window
    // opens on 1.000,00 with box 1 showing the line's 600.
    Linha("600", "");
    Acrescenta(Caminho("jov_val_dedutiveis"),
               {LinhaLado("E", {"600", "", "", "", "", "5", "605"})});
    JOV_Quadro13Entradas janela(QStringLiteral("Ativo Imobilizado"), Amount::fromCents(100000),
                                linhas, temp);
    janela.show();
    EXPECT_EQ(janela.windowTitle(), "Ativo Imobilizado");
    EXPECT_EQ(janela.lblTitulo()->text(), "Do Total de 1.000,00 Informe:");
    EXPECT_EQ(janela.txt_valor1()->text(), "600,00");
    EXPECT_EQ(janela.txt_valor2()->text(), "");
    janela.txt_valor1()->setText("");
    janela.txt_valor2()->setText("1.000,00");
    janela.cmdConfirmar()->click();
    EXPECT_TRUE(mensagens.Texts().empty());
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    // The confirm must close temp again, whatever it opened.
    EXPECT_FALSE(temp.DBOpen);
    // 600 - 600 = 0 stored empty; 0 + 1000; 605 - 600 + 1000.
    EXPECT_EQ(Brutos("jov_val_dedutiveis"),
              std::vector<std::string>{Lado_("E", {"", "", "1000", "", "", "5", "1005"})});
    EXPECT_EQ(LeCampo(linhas, "val_compra_ativo"), "");
    EXPECT_EQ(LeCampo(linhas, "val_transf_ativo"), "1000");
}

TEST_F(JanelaDivisao, ARefusalWritesNothingAndATooLongTotalIsRefusedWithTheLimitText) {
    // The row's total is already at the limit, so any split of 1.000,00 would overflow it.
    Linha("", "");
    Acrescenta(Caminho("jov_val_dedutiveis"),
               {LinhaLado("E", {"", "", "", "", "9999999999,99", "", "9999999999,99"})});
    const auto antes = Brutos("jov_val_dedutiveis");
    JOV_Quadro13Entradas janela(QStringLiteral("Ativo Imobilizado"), Amount::fromCents(100000),
                                linhas, temp);
    janela.show();
    // 999,99 does not match the total, so the sum check refuses it and quotes the total.
    janela.txt_valor1()->setText("999,99");
    janela.cmdConfirmar()->click();
    ASSERT_EQ(mensagens.Texts().size(), 1u);
    EXPECT_TRUE(mensagens.Texts()[0].endsWith("(1.000,00)"));
    // The sum now matches, but adding 1.000,00 to the row's total passes the limit, so the plan is
    // refused with the limit text before any write.
    janela.txt_valor1()->setText("1.000,00");
    janela.cmdConfirmar()->click();
    ASSERT_EQ(mensagens.Texts().size(), 2u);
    EXPECT_EQ(mensagens.Texts()[1], QString::fromUtf8(Amount::kLimitMessage));
    EXPECT_NE(janela.result(), QDialog::Accepted);
    EXPECT_EQ(Brutos("jov_val_dedutiveis"), antes);
    EXPECT_EQ(LeCampo(linhas, "val_compra_ativo"), "");
    EXPECT_FALSE(temp.DBOpen);
}

// The boxes show "#,##0.00", thousands points included, when the window opens and when each box
// is left; the complement a box receives stays plain until that box is left.
TEST_F(JanelaDivisao, TheBoxesShowTheirAmountsWithThousandsPointsWhenShownAndWhenLeft) {
    // A base of 13000 gives the 13.000,00 total, and the typed pair 6000/7000 opens already
    // formatted.
    Linha("6000", "7000", "13000");
    JOV_Quadro13Entradas janela(QStringLiteral("Ativo Imobilizado"), Amount::fromCents(1'300'000),
                                linhas, temp);
    janela.show();
    // The window must be active for the focus, the click and Tab to reach the boxes.
    QApplication::setActiveWindow(&janela);
    test::WaitUntilActive(&janela);
    EXPECT_EQ(janela.lblTitulo()->text(), "Do Total de 13.000,00 Informe:");
    EXPECT_EQ(janela.txt_valor1()->text(), "6.000,00");
    EXPECT_EQ(janela.txt_valor2()->text(), "7.000,00");

    // A click into a box (which selects what it shows), the keys, then Tab; the boxes after.
    struct Passo {
        int caixa;
        const char* teclas;
        const char* caixa1;
        const char* caixa2;
    };
    // Step 1 leaves 13.000 - 7.000 as a plain 6000 in box 2. Step 2 types nothing, so leaving box
    // 2 only formats it. The last step again puts the plain complement 7000 in box 2.
    const Passo passos[] = {
        {1, "7000", "7.000,00", "6000"},
        {2, "", "7.000,00", "6.000,00"},
        // Box 1 holds an amount: leaving box 2 leaves it as it is.
        {2, "12500,5", "7.000,00", "12.500,50"},
        // Above the total: box 2 keeps what it holds.
        {1, "1234567", "1.234.567,00", "12.500,50"},
        {1, "6000", "6.000,00", "7000"},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.teclas);
        test::ClicaNaCaixaEDigita(p.caixa == 1 ? janela.txt_valor1() : janela.txt_valor2(),
                                  QString::fromLatin1(p.teclas));
        // Tab leaves the box that has focus, which is when that box is formatted and its
        // complement computed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(janela.txt_valor1()->text(), p.caixa1);
        EXPECT_EQ(janela.txt_valor2()->text(), p.caixa2);
    }

    // Confirmed, the line holds the plain amounts.
    QTest::mouseClick(janela.cmdConfirmar(), Qt::LeftButton);
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    // The line stores the amounts without thousands points or decimals.
    EXPECT_EQ(LeCampo(linhas, "val_compra_ativo"), "6000");
    EXPECT_EQ(LeCampo(linhas, "val_transf_ativo"), "7000");
}

// A line that held a purchase of 600 becomes a transfer of 1.000, or is emptied so that its
// split is cleared: the entries row either holds 600 and its other operations (5), or is missing
// from a table that holds the exits row, so that a split appends it with the line's old purchase
// taken out (-600) and then normalised, and a clearing leaves the table alone.
using Gravacao = void (*)(velmor::Velmor& linhas, velmor::Velmor& temp);

// Splits the typed line into an empty box 1 and 1.000,00 in box 2 for the current declaration.
void Divide(velmor::Velmor& linhas, velmor::Velmor& temp) {
    GravaDivisao(ChaveDeclaracao::Atual(), kAtivo, linhas, temp, QString(),
                 QStringLiteral("1.000,00"));
}
// Clears the split by taking the line's purchase of 600 (60000 cents) and an empty transfer out of
// the row.
void Retira(velmor::Velmor& linhas, velmor::Velmor& temp) {
    RetiraQuadro13Linha(ChaveDeclaracao::Atual(), kAtivo, linhas, temp, Amount::fromCents(60000),
                        Amount());
}

// One save to interrupt: the seeded entries row (empty when only the exits row is seeded), the
// save to run, the line's pair and the raw records expected once the save completes, and the least
// number of interruption points the sweep must find.
struct CasoInterrompido {
    const char* nome;
    std::vector<std::string> linhaE;  // none: only the exits row is there
    Gravacao grava;
    QStringList par;                  // the line's pair afterwards
    std::vector<std::string> depois;  // the raw records of jov_val_dedutiveis afterwards
    int escritas;                     // at least
};

class DivisaoInterrompida : public JanelaDivisao {
  protected:
    static std::vector<CasoInterrompido> Casos() {
        // Rewritten row: 600 - 600 = 0 is stored empty, the transfer is 1000, and the total is 605
        // - 600 + 1000 = 1005. Clearing leaves a total of 605 - 600 = 5. Without an entries row,
        // clearing leaves the table as seeded and changes only the line.
        return {
            {"the entries row rewritten",
             {"600", "", "", "", "", "5", "605"},
             Divide,
             {"", "1000"},
             {Lado_("E", {"", "", "1000", "", "", "5", "1005"})},
             5},
            {"the entries row appended, then normalised",
             {},
             Divide,
             {"", "1000"},
             {Lado_("S", {"", "", "", "", "", "3", "3"}),
              Lado_("E", {"", "", "1000", "", "", "", "1000"})},
             9},
            {"the split cleared: taken out of the entries row",
             {"600", "", "", "", "", "5", "605"},
             Retira,
             {"", ""},
             {Lado_("E", {"", "", "", "", "", "5", "5"})},
             5},
            {"the split cleared from a declaration without an entries row",
             {},
             Retira,
             {"", ""},
             {Lado_("S", {"", "", "", "", "", "3", "3"})},
             2},
        };
    }
    // The cases share one fixture, so each starts from fresh tables. The cursor is closed, both
    // files are removed and the inscription's tables recreated, and then the row and the line are
    // seeded.
    void Prepara(const CasoInterrompido& c) {
        if (linhas.DBOpen) linhas.StopDb();
        for (const char* t : {"jov_entrada_dig", "jov_val_dedutiveis"}) QFile::remove(Caminho(t));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasInscricao(cursor, test::kInscricao);
        Acrescenta(Caminho("jov_val_dedutiveis"),
                   {c.linhaE.empty() ? LinhaLado("S", {"", "", "", "", "", "3", "3"})
                                     : LinhaLado("E", c.linhaE)});
        Linha("600", "");
    }
};

TEST_F(DivisaoInterrompida, AKillAnywhereLeavesTheOldSplitOrTheNewOnTheLineAndInTheRow) {
    for (const CasoInterrompido& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Prepara(c);
        // Byte images are taken before the save, to compare against every interrupted run.
        const std::string linhaAntes = test::LeBytes(Caminho("jov_entrada_dig"));
        const std::string rowAntes = test::LeBytes(Caminho("jov_val_dedutiveis"));
        // The check runs at each stopping point. A completed run must show the new row and pair;
        // an interrupted one must leave both files byte for byte as before. The count returned is
        // compared with the case's least number of writes.
        const int mortes = test::VarreGravacao(
            [&] { c.grava(linhas, temp); },
            [&](bool concluida) {
                if (concluida) {
                    EXPECT_EQ(Brutos("jov_val_dedutiveis"), c.depois);
                    EXPECT_EQ(ParDaLinha(), c.par);
                    return;
                }
                EXPECT_EQ(test::LeBytes(Caminho("jov_entrada_dig")), linhaAntes);
                EXPECT_EQ(test::LeBytes(Caminho("jov_val_dedutiveis")), rowAntes);
            });
        EXPECT_GE(mortes, c.escritas);
    }
}

TEST_F(DivisaoInterrompida, AFailingWriteLeavesTheSplitWhereItWas) {
    for (const CasoInterrompido& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Prepara(c);
        // Failed attempts leave appended records in the file, so the record list is compared
        // rather than the bytes.
        const QStringList rowsAntes = Registros("jov_val_dedutiveis");
        const int falhas =
            test::VarreFalhas([&] { c.grava(linhas, temp); },
                              [&](bool concluida) {
                                  if (concluida) {
                                      EXPECT_EQ(ParDaLinha(), c.par);
                                      return;
                                  }
                                  EXPECT_EQ(Registros("jov_val_dedutiveis"), rowsAntes);
                                  // After any failure the line keeps its purchase of 600 and temp
                                  // is closed.
                                  EXPECT_EQ(ParDaLinha(), QStringList({"600", ""}));
                                  EXPECT_FALSE(temp.DBOpen);
                              });
        EXPECT_GE(falhas, c.escritas);
        // What the failures appended was flagged: the live records are the new ones.
        std::vector<std::string> vivos;
        for (const std::string& r : Brutos("jov_val_dedutiveis"))
            if (r[0] == '\0') vivos.push_back(r);
        EXPECT_EQ(vivos, c.depois);
    }
}

TEST_F(JanelaDivisao, AFailingWriteIsReportedAndTheWindowStaysOpenWithNothingStored) {
    Linha("600", "");
    Acrescenta(Caminho("jov_val_dedutiveis"),
               {LinhaLado("E", {"600", "", "", "", "", "5", "605"})});
    const QStringList rowsAntes = Registros("jov_val_dedutiveis");
    JOV_Quadro13Entradas janela(QStringLiteral("Ativo Imobilizado"), Amount::fromCents(100000),
                                linhas, temp);
    janela.show();
    janela.txt_valor1()->setText("");
    janela.txt_valor2()->setText("1.000,00");
    {
        // The row's transfer is written, then its total fails.
        const test::EscritaFalha falha(3);
        // The failure lasts only for this block, so the second click below writes normally.
        janela.cmdConfirmar()->click();
    }
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    // A failed write is shown as a critical error.
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Texts()[0], "Erro 61: Disk full");
    EXPECT_NE(janela.result(), QDialog::Accepted);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(Registros("jov_val_dedutiveis"), rowsAntes);
    EXPECT_EQ(LeCampo(linhas, "val_compra_ativo"), "600");
    // No journal file is left behind after the failed confirm.
    EXPECT_FALSE(QFile::exists(gravacao::CaminhoDiario()));

    // Once the disk has room, the same confirm stores the split.
    janela.cmdConfirmar()->click();
    // No further message appears; the retry stores the split as in the first window test.
    EXPECT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(Brutos("jov_val_dedutiveis"),
              std::vector<std::string>{Lado_("E", {"", "", "1000", "", "", "5", "1005"})});
    EXPECT_EQ(LeCampo(linhas, "val_transf_ativo"), "1000");
}

}  // namespace
}  // namespace jov::quadro13
