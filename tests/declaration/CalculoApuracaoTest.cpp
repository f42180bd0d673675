// Quadro 14's figures without a window: the table of the tax calculation's cases.

#include <gtest/gtest.h>

#include "declaration/CalculoApuracao.h"

namespace jov::apuracao {
namespace {

// One row of the Quadro 14 table: the typed input, whether the declaration is consolidated, the
// deduction stored on load, and every figure the window should show as text. An empty expected
// string means that result field must be an empty QString, as some consolidated rows expect for
// the deductions box or the next credit balance.
struct Caso {
    const char* nome;
    bool consolidada;
    DigitadoApuracao digitado;
    // Left empty ({}), the typed deduction is used as it stands. Engaged, it overrides the box on
    // load: "200" over a typed 0,00 gives 200,00 and tax 300,00. An engaged null QString gives an
    // empty deduction and tax 500,00. With no debit balance, either way the deduction shows 0,00.
    std::optional<QString> deducaoGravada;
    // Expected: total debits, subtotal, total credits, debit balance, next credit balance,
    // deductions, tax to pay, deductions enabled, warning.
    const char* totDeb;
    const char* subtotal;
    const char* totCred;
    const char* saldoDevedor;
    const char* seguinte;
    const char* deducoes;
    const char* imposto;
    bool habilitadas;
    bool aviso;
};

// Lets gtest name a failing parameter by its row name instead of dumping the struct's bytes.
void PrintTo(const Caso& caso, std::ostream* out) {
    *out << caso.nome;
}

// Fills only the outgoing and incoming amounts, plus optionally the next credit balance and
// deductions. Every other field keeps its default, which the rows expect to count as zero.
DigitadoApuracao Debitos(const char* saidas, const char* entradas, const char* seguinte = "",
                         const char* deducoes = "") {
    DigitadoApuracao d;
    d.saidas = QString::fromUtf8(saidas);
    d.entradas = QString::fromUtf8(entradas);
    d.saldoCredorSeguinte = QString::fromUtf8(seguinte);
    d.deducoes = QString::fromUtf8(deducoes);
    return d;
}

class CalculoApuracaoTest : public ::testing::TestWithParam<Caso> {};

TEST_P(CalculoApuracaoTest, FiguresOfTheWindow) {
    const Caso& c = GetParam();
    // Every figure comes back as formatted text, with a dot for thousands and a comma for cents,
    // so the checks compare strings rather than amounts.
    const ResultadoApuracao r = Calcula(c.digitado, c.consolidada, c.deducaoGravada);
    EXPECT_EQ(r.totalDebitos, QString::fromUtf8(c.totDeb));
    EXPECT_EQ(r.subtotalCreditos, QString::fromUtf8(c.subtotal));
    EXPECT_EQ(r.totalCreditos, QString::fromUtf8(c.totCred));
    EXPECT_EQ(r.saldoDevedor, QString::fromUtf8(c.saldoDevedor));
    EXPECT_EQ(r.saldoCredorSeguinte, QString::fromUtf8(c.seguinte));
    EXPECT_EQ(r.deducoes, QString::fromUtf8(c.deducoes));
    EXPECT_EQ(r.impostoRecolher, QString::fromUtf8(c.imposto));
    EXPECT_EQ(r.deducoesHabilitadas, c.habilitadas);
    EXPECT_EQ(r.deducaoAcimaDoDebito, c.aviso);
}

// Only a previous credit balance of 300,00. With no movement, a monthly declaration carries it
// whole into total credits and the next credit balance, leaving the debit balance and the tax at
// 0,00.
DigitadoApuracao SoSaldoAnterior() {
    DigitadoApuracao d;
    d.saldoCredorAnterior = QStringLiteral("300,00");
    return d;
}

// Worked figures for the row: debits 1.000,10 + 200,20 + 30,30 + 4,40 = 1.235,00. The credit
// subtotal is 500,00 + 50,05 + 5,00 = 555,05, plus the previous 100,00 = 655,05. The debit balance
// is 1.235,00 − 655,05 = 579,95, and the tax is 579,95 − 10,00 = 569,95.
DigitadoApuracao TodosOsCampos() {
    DigitadoApuracao d;
    d.saidas = QStringLiteral("1.000,10");
    d.outrosDebitos = QStringLiteral("200,20");
    d.estornoCredito = QStringLiteral("30,30");
    d.diferencaAliquota = QStringLiteral("4,40");
    d.entradas = QStringLiteral("500,00");
    d.outrosCreditos = QStringLiteral("50,05");
    d.estornoDebito = QStringLiteral("5,00");
    d.saldoCredorAnterior = QStringLiteral("100,00");
    d.deducoes = QStringLiteral("10,00");
    return d;
}

// Non-numeric text in the outgoing box counts as zero, so the debits come from outrosDebitos
// alone: 0 + 100,00 = 100,00. That sum becomes both the debit balance and the tax.
DigitadoApuracao Danificado() {
    DigitadoApuracao d = Debitos("abc", "");
    d.outrosDebitos = QStringLiteral("100,00");
    return d;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Quadro14, CalculoApuracaoTest, ::testing::Values(
    Caso{"MensalCredorSeguinte", false, Debitos("1.000,00", "1.500,00"), {},
         "1.000,00", "1.500,00", "1.500,00", "0,00", "500,00", "0,00", "0,00", false, false},
    Caso{"MensalComDeducao", false, Debitos("1.500,00", "1.000,00", "", "200,00"), {},
         "1.500,00", "1.000,00", "1.000,00", "500,00", "0,00", "200,00", "300,00", true, false},
    Caso{"ConsolidadaComSeguinte", true, Debitos("1.500,00", "1.000,00", "100,00"), {},
         "1.500,00", "1.000,00", "1.000,00", "600,00", "100,00", "", "600,00", true, false},
    Caso{"ConsolidadaSemSeguinte", true, Debitos("1.500,00", "1.000,00"), {},
         "1.500,00", "1.000,00", "1.000,00", "500,00", "", "", "500,00", true, false},
    Caso{"ConsolidadaSemDebito", true, Debitos("1.000,00", "1.500,00", "500,00", "50,00"), {},
         "1.000,00", "1.500,00", "1.500,00", "0,00", "500,00", "0,00", "0,00", false, false},
    Caso{"MensalSemMovimento", false, SoSaldoAnterior(), {},
         "0,00", "0,00", "300,00", "0,00", "300,00", "0,00", "0,00", false, false},
    Caso{"DeducaoAcimaDoSaldo", false, Debitos("1.500,00", "1.000,00", "", "600,00"), {},
         "1.500,00", "1.000,00", "1.000,00", "500,00", "0,00", "600,00", "-100,00", true, true},
    Caso{"NovaMensal", false, DigitadoApuracao{}, {},
         "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", false, false},
    Caso{"NovaConsolidada", true, DigitadoApuracao{}, {},
         "0,00", "0,00", "0,00", "0,00", "", "0,00", "0,00", false, false},
    // A load shows the stored deduction again although an earlier pass zeroed the box.
    Caso{"CargaMantemDeducao", false, Debitos("1.500,00", "1.000,00", "", "0,00"),
         QStringLiteral("200"),
         "1.500,00", "1.000,00", "1.000,00", "500,00", "0,00", "200,00", "300,00", true, false},
    Caso{"CargaSemDeducaoGravada", false, Debitos("1.500,00", "1.000,00", "", "0,00"),
         QString(),
         "1.500,00", "1.000,00", "1.000,00", "500,00", "0,00", "", "500,00", true, false},
    Caso{"CargaSemSaldoZeraDeducao", false, Debitos("1.000,00", "1.500,00", "", ""),
         QStringLiteral("200"),
         "1.000,00", "1.500,00", "1.500,00", "0,00", "500,00", "0,00", "0,00", false, false},
    Caso{"TodasAsParcelas", false, TodosOsCampos(), {},
         "1.235,00", "555,05", "655,05", "579,95", "0,00", "10,00", "569,95", true, false},
    Caso{"TextoNaoNumericoContaZero", false, Danificado(), {},
         "100,00", "0,00", "0,00", "100,00", "0,00", "", "100,00", true, false}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

TEST(CalculoApuracao, SharedFiguresOnAmounts) {
    const Amount mil = Amount::fromCents(100000);
    EXPECT_EQ(TotalDebitos(mil, mil, mil, mil), Amount::fromCents(400000));
    // A default-constructed Amount adds as zero: 1.000,00 + 1.000,00 + 0 = 2.000,00.
    EXPECT_EQ(SubtotalCreditos(mil, mil, Amount()), Amount::fromCents(200000));
    EXPECT_EQ(TotalCreditos(mil, Amount::fromCents(1)), Amount::fromCents(100001));
    // The tax to pay exists only with a debit balance.
    EXPECT_EQ(ImpostoRecolher(Amount(), mil), Amount());
    // Once there is a debit balance, the tax is the balance minus the deductions with no floor:
    // 1.000,00 − 1.500,00 = −500,00. This is the same negative result the DeducaoAcimaDoSaldo row
    // shows.
    EXPECT_EQ(ImpostoRecolher(mil, Amount::fromCents(150000)), Amount::fromCents(-50000));
    // Monthly: debits 1.000,00 against credits 1.500,00 leave no debit balance and carry the
    // 500,00 excess forward.
    const Saldo mensal = CalculaSaldo(false, mil, Amount::fromCents(150000), Amount());
    EXPECT_EQ(mensal.devedor, Amount());
    EXPECT_EQ(mensal.credorSeguinte, Amount::fromCents(50000));
    // Consolidated: the third amount is added to the debit balance (1.000,00 − 0 + 0,01 =
    // 1.000,01), and no next credit balance is produced at all.
    const Saldo consolidado = CalculaSaldo(true, mil, Amount(), Amount::fromCents(1));
    EXPECT_EQ(consolidado.devedor, Amount::fromCents(100001));
    EXPECT_FALSE(consolidado.credorSeguinte.has_value());
}

}  // namespace
}  // namespace jov::apuracao
