// Group 3: Quadro 12 (stock), and the stock totals it shares with the stock window.

#include "VerificacaoTeste.h"
#include "declaration/TotaisEstoque.h"

namespace jov::test {
namespace {

CamposTeste L(const char* natureza, const char* tipo, const char* trib, const char* isenta = "",
              const char* outras = "", const char* total = "") {
    return {{"sts_natureza", natureza},     {"cod_tipo_estoque", tipo},
            {"val_tributada_estoq", trib},  {"val_isenta_estoque", isenta},
            {"val_outras_estoque", outras}, {"val_total", total}};
}

// kM1 is given when stock lines exist but Quadro 12 is not due. kM2 is given when Quadro 12 is due
// but the initial or final stock has no lines.
const QString kM1 = QStringLiteral(
    "Os dados do quadro 12 (Demonstrativo do Estoque) não podem ser informados, uma vez que a "
    "JOV não é de Baixa, nem de Mudança de Condição, nem o período é válido. Acesse o Quadro 01 "
    "- Informações JOV e confime seus dados.");
const QString kM2 = QStringLiteral(
    "Os dados do quadro 12 (Demonstrativo do Estoque) devem ser informados tanto para Estoque "
    "Inicial como Final");

class Estoque : public VerificacaoTeste {
  protected:
    // A declaration of the period, typed or imported, with its stock lines.
    QString Texto(const char* referencia, const char* modo, std::vector<CamposTeste> linhas,
                  CamposTeste registro = {}) {
        // sts_modo is set on the caller's register fields before writing. The result is group 3's
        // raw text, in which each message is followed by "\r\n\r\n".
        chave.referencia = QString::fromLatin1(referencia);
        registro["sts_modo"] = modo;
        Registro(registro);
        Linhas("jov_estoque", std::move(linhas));
        return Verifica().grupos[3].texto;
    }
};

// Without a motive, only "200012" and "200202" of these references are due. A baixa or mudança
// flag makes May and June 2001 due as well.
TEST_F(Estoque, DueByMotiveOrByTheInventoryMonth) {
    const struct {
        const char* referencia;
        CamposTeste registro;
        bool devido;
    } casos[] = {
        {"200012", {}, true},
        {"200202", {}, true},
        {"200002", {}, false},
        {"200212", {}, false},
        {"200112", {}, false},
        {"200102", {}, false},
        {"200105", {{"sts_baixa_jov", "S"}}, true},
        {"200106", {{"sts_mudanca_cond_jov", "S"}}, true},
    };
    for (const auto& c : casos) {
        // Lines in both stocks: not due gives one M1 and nothing else; due passes.
        const QString t =
            Texto(c.referencia, "D", {L("I", "1", "5"), L("F", "1", "5")}, c.registro);
        // When not due, the stock lines give exactly one kM1 and nothing else.
        EXPECT_EQ(t, c.devido ? QString() : kM1 + "\r\n\r\n") << c.referencia;
    }
}

TEST_F(Estoque, BothStocksWhereDue) {
    // With no lines at all where due, the only finding is kM2.
    EXPECT_EQ(Texto("200012", "D", {}), kM2 + "\r\n\r\n");
    // Zeros are given.
    EXPECT_EQ(
        Texto("200212", "D", {L("I", "1", "0"), L("F", "2", "", "0")}, {{"sts_baixa_jov", "S"}}),
        QString());
    // The initial stock's findings come before the missing final stock.
    EXPECT_EQ(Texto("200202", "D", {L("I", "1", "5", "", "", "99999999999")}),
              QStringLiteral("ESTOQUE INICIAL - O valor total da linha 1(99.999.999.999,00) "
                             "ultrapassa o limite máximo (9.999.999.999,99).\r\n\r\n") +
                  kM2 + "\r\n\r\n");
}

TEST_F(Estoque, SumsOfAnImportedDeclaration) {
    const struct {
        std::vector<CamposTeste> linhas;
        QStringList esperadas;
    } casos[] = {
        {{L("I", "1", "10", "5,004", "", "15"), L("F", "1", "1", "", "", "1")}, {}},
        {{L("I", "1", "10", "5", "", ""), L("F", "1", "1", "", "", "1")},
         {QStringLiteral("O valor total informado () não corresponde à soma dos campos (15) .")}},
        {{L("I", "1", "1000", "5", "", "1000"), L("F", "1", "1000", "0,5", "", "3")},
         {QStringLiteral("O valor total informado (1.000,00) não corresponde à soma dos campos "
                         "(1.005,00) ."),
          QStringLiteral("O valor total informado (3,00) não corresponde à soma dos campos "
                         "(1000,5) .")}},
        {{L("I", "1", "10", "", "", "10"), L("I", "2", "5", "", "", "5"),
          L("I", "99", "", "", "", "16"), L("F", "1", "1", "", "", "1"),
          L("F", "99", "", "", "", "2,0")},
         {QStringLiteral("O valor total informado para o estoque inicial(16,00) não corresponde "
                         "à soma dos campos (15) ."),
          QStringLiteral("O valor total informado para o Estoque Final(2,0) não corresponde à "
                         "soma dos campos (1) .")}},
        {{L("I", "1", "10", "", "", "10"), L("I", "99", "", "", "", ""),
          L("F", "1", "1", "", "", "1")},
         {QStringLiteral("O valor total informado para o Estoque Inicial () não corresponde à "
                         "soma dos campos (10) .")}},
    };
    int n = 0;
    for (const auto& c : casos) {
        ++n;
        // n gives each case its own reference: n = 1 builds "20" + "11" + "02" = "201102", and n =
        // 5 builds "201502". For example, 10 + 5,004 rounds to the stated total 15 and passes,
        // while an empty total is reported against 15.
        EXPECT_EQ(
            Mensagens(Texto(QString("20%1").arg(n + 10).append("02").toLatin1(), "I", c.linhas)),
            c.esperadas)
            << n;
    }
}

TEST_F(Estoque, ATypedDeclarationIsOnlyLimited) {
    EXPECT_EQ(Texto("200202", "D",
                    {L("I", "1", "10", "", "", "3"), L("I", "99", "", "", "", "10000000000"),
                     L("F", "8", "1"), L("F", "1", "1", "", "", "1")}),
              QStringLiteral("O valor total informado para o Estoque Inicial (10.000.000.000,00) "
                             "ultrapassa o limite máximo (9.999.999.999,99).\r\n\r\n"));
}

TEST_F(Estoque, RecordChecksOfAnImportedDeclaration) {
    const QString t =
        Texto("200202", "I",
              {L("X", "1", ""), L("I", "3", "1", "", "", "1"), L("I", "3", "", "", "", ""),
               L("I", "8", ""), L("F", "1", "1", "", "", "1"), L("F", "0", "")});
    // The duplicate type 3 is reported once, even though a third initial line repeats it. The two
    // invalid-type messages end in "\n\r\n", not "\r\n\r\n".
    EXPECT_EQ(
        t, QStringLiteral("O tipo de Natureza está inválido (X) . Só são permitidos I (Estoque "
                          "Inicial) ou F (Estoque Final).\r\n\r\n"
                          "O Tipo de Demonstrativo (3) no estoque inicial está duplicado.\r\n\r\n"
                          "O tipo de Demonstrativo está inválido (8) no estoque inicial . Só "
                          "são permitidos valores de 1 a 7 ou 99.\n\r\n"
                          "O tipo de Demonstrativo está inválido (0) no Estoque Final. Só são "
                          "permitidos valores de 1 a 7 ou 99.\n\r\n"));
    // Before 1998 neither the total lines nor the line types are checked.
    EXPECT_EQ(Texto("199712", "I",
                    {L("I", "1", "1", "", "", "1"), L("I", "99", "", "", "", "7"), L("I", "1", "1"),
                     L("F", "1", "1", "", "", "1")}),
              QString());
}

TEST(TotaisEstoque, LineAndColumnTotals) {
    using quadros::PartesEstoque;
    const std::vector<PartesEstoque> linhas = {
        {Amount::fromCents(1000), Amount::fromCents(250), Amount()},
        {Amount::fromCents(1), Amount::fromCents(2), Amount::fromCents(3)},
    };
    // Row total 1000 + 250 + 0 = 1250 cents. The column sums are 1001, 252 and 3, and the grand
    // total 1256 is 1250 plus the second row's 6.
    EXPECT_EQ(quadros::TotalLinhaEstoque(linhas[0]), Amount::fromCents(1250));
    const quadros::TotaisEstoque t = quadros::TotaisColunasEstoque(linhas);
    EXPECT_EQ(t.tributada, Amount::fromCents(1001));
    EXPECT_EQ(t.isenta, Amount::fromCents(252));
    EXPECT_EQ(t.outras, Amount::fromCents(3));
    EXPECT_EQ(t.total, Amount::fromCents(1256));
}

}  // namespace
}  // namespace jov::test
