// Records 12 (stock), 13 (deductible values), 14 and 15 (tax calculation and balances).

#include "AnalisadorTeste.h"

namespace jov::test {
namespace {

// The fixture adds nothing; the record builders below are free functions.
class Tipos12a15 : public AnalisadorTeste {};

// Tributadas, Isentas, Outras, Total.
std::string L12(const std::string& naturezaTipo, const std::vector<std::string>& valores,
                const std::string& referencia = "201203") {
    // A record 12 is the common prefix, then the three-character nature and type such as I01, then
    // each value through Val. A blank value string still takes its field's width.
    return Prefixo("12", kInscricao, referencia) + naturezaTipo + [&] {
        std::string v;
        for (const std::string& x : valores) v += Val(x);
        return v;
    }();
}
// Record 13 is built like the other value records, with the movement letter in place of the
// nature.
std::string L13(const std::string& movimento, const std::vector<std::string>& valores) {
    return LinhaValores("13", movimento, valores);
}

// The expected log texts shared by several cases below.
const char* kFormula12 =
    "A fórmula Tributadas + Isentas + outras não corresponde ao Total informado na linha.";
const char* kSemInicial = "A linha de totalização do estoque inicial não foi informada.";
const char* kSemFinal = "A linha de totalização do estoque final não foi informada.";
const char* kNatureza = "Tipo de natureza inválido.";

TEST_F(Tipos12a15, Record12Cases) {
    std::vector<std::string> completo;
    for (const char* n : {"I", "F"}) {
        for (int t = 1; t <= 7; ++t)
            completo.push_back(L12(std::string(n) + "0" + std::to_string(t), {"1", "2", "3", "6"}));
        completo.push_back(L12(std::string(n) + "99", {"7", "14", "21", "42"}));
    }
    // Each of these small lines balances, since 1 + 2 + 3 = 6, so only the feature under test can
    // produce entries.
    const std::string i1 = L12("I01", {"1", "2", "3", "6"});
    const std::string i99 = L12("I99", {"1", "2", "3", "6"});
    const std::string f1 = L12("F01", {"1", "2", "3", "6"});
    const std::string f99 = L12("F99", {"1", "2", "3", "6"});
    struct Caso {
        const char* nome;
        std::vector<std::string> corpo;
        std::vector<QString> entradas;
    };
    const std::vector<Caso> casos = {
        {"start and end stock complete", completo, {}},
        {"blank Total against a value: the line formula",
         {L12("I03", {"5", "", "", ""}), L12("I99", {"5", "", "", ""}), f1, f99},
         {E(3, "12", kFormula12)}},
        {"a repeated type is neither stored nor summed",
         {i1, L12("I01", {"9", "9", "9", "27"}), i99, f1, f99},
         {E(4, "12", "Tipo de natureza duplicado.")}},
        {"a type line after the total line",
         {L12("I99", {"1", "2", "3", "6"}), i1, f1, f99},
         {E(7, "12", "A linha de total do estoque inicial não está na posição correta.")}},
        {"no end-stock total line", {i1, i99, f1}, {E(6, "12", kSemFinal)}},
        {"no record of either total line", {i1}, {E(4, "12", kSemInicial), E(4, "12", kSemFinal)}},
        {"a nature other than I and F, lower case included",
         {L12("i01", {"1", "2", "3", "6"}), L12("X99", {"1", "1", "1", "3"}), i1, i99, f1, f99},
         {E(3, "12", kNatureza), E(4, "12", kNatureza)}},
        {"stock types outside 1 to 7 and no number",
         {i1, L12("I08", {"1", "2", "3", "6"}), L12("I0A", {"1", "2", "3", "6"}), i99, f1, f99},
         {E(4, "12", kNatureza), E(5, "12", kNatureza)}},
        {"a year that is no number: reported, the line not stored",
         {i1, L12("I02", {"1", "2", "3", "6"}, "20A203"), i99, f1, f99},
         {E(4, "12", "Ano de referência inválido.")}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AnalisaRegistros(Declaracao(c.corpo)), c.entradas) << c.nome;
    // A block of 1997 or earlier is only checked for values and nature: nothing is stored, so
    // no total line is asked of it.
    EXPECT_EQ(AnalisaRegistros({Tipo00(), Tipo01(kInscricao, "199712"),
                                L12("I01", {"1", "2", "3", "9"}, "199712"),
                                L12("Q99", {"1", "", "", "X"}, "199712"), Trailer(1)}),
              (std::vector<QString>{QStringLiteral("Linha: 4   Registro Tipo 12 - Valor Total "
                                                   "inválido."),
                                    E(4, "12", kNatureza)}));
}

// On an E line all six values must add up to the seventh. On an S line only the fifth and sixth
// count.
TEST_F(Tipos12a15, Record13Cases) {
    const char* kFormulaE =
        "A fórmula Compra Ativo + Aquisição Material + Transferência Ativo + Transferência "
        "Material + Remessa Simbólicas + Outras Operações não corresponde ao total informado.";
    const char* kFormulaS =
        "A fórmula Remessa Simbólicas + Outras Operações não corresponde ao total informado.";
    struct Caso {
        const char* nome;
        std::vector<std::string> corpo;
        std::vector<QString> entradas;
    };
    // Worked sums: E is 1+2+3+4+5+6 = 21, and S is 5+6 = 11 with the nines in its first four
    // fields ignored. A lower-case e line is not compared at all, so 99 passes.
    const std::vector<Caso> casos = {
        {"E and S lines whose totals match",
         {L13("E", {"1", "2", "3", "4", "5", "6", "21"}),
          L13("S", {"", "", "", "", "5", "6", "11"})},
         {}},
        {"E total blank: not compared", {L13("E", {"1", "2", "3", "4", "5", "6", ""})}, {}},
        {"S total counts only columns 67 and 79",
         {L13("S", {"9", "9", "9", "9", "5", "6", "11"})},
         {}},
        {"formula mismatches",
         {L13("E", {"1", "2", "3", "4", "5", "6", "20"}),
          L13("S", {"", "", "", "", "5", "6", "12"})},
         {E(3, "13", kFormulaE), E(4, "13", kFormulaS)}},
        {"lower-case e passes the movement test and adds nothing",
         {L13("e", {"1", "2", "3", "4", "5", "6", "99"})},
         {}},
        {"another movement",
         {L13("X", {"", "", "", "", "", "", ""})},
         {E(3, "13", "Tipo de movimento inválido.")}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AnalisaRegistros(Declaracao(c.corpo)), c.entradas) << c.nome;
}

// A record 14 and its record 15 with the given fields of each (blank for the others).
std::vector<std::string> Apuracao(const std::vector<std::string>& v14,
                                  const std::vector<std::string>& v15) {
    // The movement is left blank for both records, and the fields not given are blank.
    return {LinhaValores("14", "", v14), LinhaValores("15", "", v15)};
}

TEST_F(Tipos12a15, Record14And15TotalsAndBalances) {
    const char* kSD =
        "O Saldo Devedor não corresponde a fórmula Total de Débito - Total de Crédito.";
    const char* kSC =
        "O Saldo Credor não corresponde a fórmula Total de Crédito - Total de Débito.";
    const char* kAmbos =
        "O Saldo Credor e o Saldo Devedor não podem ser informados simultaneamente.";
    const char* kSDConsolidado =
        "O Saldo Devedor não corresponde a fórmula Total de Débito - Total de Crédito + Saldo "
        "Credor.";
    // 14: debits 600 + 300 + 100 = 1000, credits 100 + 100 + 50 + 50 = 300.
    const std::vector<std::string> v14 = {"600", "300", "100", "100", "100", "50", "50"};
    // The record 15 repeats the 14's totals, 1000 debit and 300 credit, then takes the debit and
    // credit balances in fifth and sixth place.
    auto v15 = [](const std::string& sd, const std::string& sc) {
        return std::vector<std::string>{"", "", "1000", "300", sd, sc, ""};
    };
    struct Caso {
        const char* nome;
        bool consolidada;
        std::vector<std::string> v14, v15;
        std::vector<QString> entradas;
    };
    auto B = [](const char* texto) { return E(4, "15", texto); };
    // Not consolidated: the debit balance must be 1000 - 300 = 700, and with both balances given
    // the 50 credit also fails. Consolidated: 1000 - 300 + 200 = 900 passes, while a credit
    // balance of 400 is above the 300 of credits.
    const std::vector<Caso> casos = {
        {"not consolidated: debit balance right", false, v14, v15("700", ""), {}},
        {"not consolidated: debit balance wrong", false, v14, v15("600", ""), {B(kSD)}},
        {"not consolidated: both balances", false, v14, v15("700", "50"), {B(kAmbos), B(kSC)}},
        {"not consolidated: credit balance missing",
         false,
         {"100", "", "", "300", "", "", ""},
         {"", "", "100", "300", "", "", ""},
         {B(kSC)}},
        {"not consolidated: debit balance zero while due", false, v14, v15("0", ""), {B(kSD)}},
        {"consolidated: right", true, v14, v15("900", "200"), {}},
        {"consolidated: credit balance above the credits",
         true,
         v14,
         v15("1100", "400"),
         {B("O Saldo Credor para o período seguinte é superior ao Total de Créditos informado.")}},
        {"consolidated: negative formula",
         true,
         {"100", "", "", "300", "", "", ""},
         {"", "", "100", "300", "", "", ""},
         {B("O Total de Débito - Total de Crédito + Saldo Credor está negativo.")}},
        {"consolidated: debit balance missing while due",
         true,
         v14,
         v15("", ""),
         {B(kSDConsolidado)}},
        {"a negative balance is refused, read and reported",
         false,
         {"100", "", "", "300", "", "", ""},
         {"", "", "100", "300", "", "-200", ""},
         {B("Valor Saldo Credor inválido."), B("O Saldo Credor informado está negativo.")}},
        {"totals that are not the sums",
         false,
         v14,
         {"", "", "999", "299", "700", "", "1"},
         {E(4, "14 e 15",
            "O Total de Débitos não corresponde a soma dos valores: Saídas Tributadas+ Outros "
            "Débitos + Estorno de Crédito + Diferença de Alíquota."),
          E(4, "14 e 15",
            "O Total de Créditos não corresponde a soma dos valores: Entradas Tributadas+ Outros "
            "Créditos + Estorno de Débitos + Saldo Credor do Período Anterior.")}},
    };
    // For every case, record 01 gets S or N at position 94. In the consolidated cases, records 01,
    // 14 and 15 are all moved into 12/1998.
    for (const Caso& c : casos) {
        // A consolidated declaration is one of 12/1998.
        auto periodo = [&](std::string l) {
            return c.consolidada ? Poe(Poe(l, 3, "1998"), 7, "12") : l;
        };
        std::vector<std::string> linhas = {Tipo00(),
                                           periodo(Poe(Tipo01(), 94, c.consolidada ? "S" : "N"))};
        for (const std::string& l : Apuracao(c.v14, c.v15)) linhas.push_back(periodo(l));
        linhas.push_back(Trailer(1));
        EXPECT_EQ(AnalisaRegistros(linhas), c.entradas) << c.nome;
    }
}

TEST_F(Tipos12a15, MissingRecord14Or15) {
    const QString falta15 = QStringLiteral("   Registro Tipo 14 e 15 - A linha 15 está faltando.");
    EXPECT_EQ(AnalisaRegistros(Declaracao({LinhaValores("14", "", {}), Prefixo("16")})),
              std::vector<QString>{QStringLiteral("Linha: 4") + falta15});
    EXPECT_EQ(AnalisaRegistros({Tipo00(), Tipo01(), LinhaValores("14", "", {})}),
              (std::vector<QString>{QStringLiteral("Linha: 3") + falta15,
                                    QStringLiteral("Linha: 3   Registro Tipo 99 - A linha 99 não "
                                                   "foi informada.")}));
    EXPECT_EQ(AnalisaRegistros(Declaracao({LinhaValores("15", "", {"1X"})})),
              Q({"Linha: 3   Registro Tipo 15 - Valor Deduções inválido.",
                 "Linha: 3   Registro Tipo 14 e 15 - A linha 14 está faltando."}));
}

}  // namespace
}  // namespace jov::test
