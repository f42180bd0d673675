// The supplementary schedule blocks: records 30 (entries) and 31 (exits) by municipality.

#include "AnalisadorTeste.h"

namespace jov::test {
namespace {

// Each test gets the analyser fixture: a fresh application folder, settings, the fixed clock, and
// the ZT municipality list, which holds 3202 and 30500.
class BlocosCSJOV : public AnalisadorTeste {};

// Builds a record 30 line: after the prefix comes the operation letter (entries default to E),
// then a five-character municipality code, then one right-aligned 12-column amount per value.
std::string L30(const std::string& municipio, const std::vector<std::string>& valores,
                const std::string& operacao = "E") {
    return LinhaValores("30", operacao + municipio, valores);
}
// Builds a record 31 line with the same layout; exits default to operation S.
std::string L31(const std::string& municipio, const std::vector<std::string>& valores,
                const std::string& operacao = "S") {
    return LinhaValores("31", operacao + municipio, valores);
}

// A declaration of CS-JOV status "S" (unless told) with the blocks, then records 10 and 11 with
// an other-UF line without values each, so that the blocks draw no end-of-declaration rule.
std::vector<std::string> ComCSJOV(const std::vector<std::string>& blocos,
                                  const std::string& status = "S") {
    std::vector<std::string> corpo = blocos;
    // Record 10 gets movement E and record 11 movement S. Each block is a key 101 line with blank
    // amounts, closed by its 999 total of zeros, which matches the blank line's sum.
    for (const std::string tipo : {"10", "11"}) {
        const std::string movimento = tipo == "10" ? "E" : "S";
        corpo.push_back(LinhaValores(tipo, movimento + "101", {"", "", "", ""}));
        corpo.push_back(LinhaValores(tipo, movimento + "999", {"0", "0", "0", "0"}));
    }
    std::vector<std::string> linhas = AnalisadorTeste::Declaracao(corpo);
    // Column 20 of the record 01 is the third of its four flags, since type (2), reference (6) and
    // inscription (9) end at column 17. The CS-JOV status is written there.
    linhas[1] = Poe(linhas[1], 20, status);
    return linhas;
}

// These texts are compared verbatim with the log entries, so they must match the analyser's
// wording exactly.
const char* kPosicao = "A linha de total não está na posição correta.";
const char* kBase =
    "A totalização do Valor da Base de Cálculo não corresponde ao total do Valor da Base de "
    "Cálculo informado.";
const char* kIsentas =
    "A totalização do Valor das Isentas não corresponde ao total do Valor das Isentas "
    "informado.";
const char* kOutras =
    "A totalização do Valor de Outras não corresponde ao total do Valor de Outras informado.";

TEST_F(BlocosCSJOV, BlockCases) {
    // The two municipality lines add up to the total: 10+1=11, 20+2=22 and 30+3=33. Municipality
    // 99994 marks the total line.
    const std::string a = L30("03202", {"10", "20", "30"});
    const std::string b = L30("30500", {"1", "2", "3"});
    const std::string total = L30("99994", {"11", "22", "33"});
    struct Caso {
        const char* nome;
        std::vector<std::string> bloco;  // lines 3 on
        std::vector<QString> entradas;
    };
    const std::vector<Caso> casos = {
        {"two municipalities and their total", {a, b, total}, {}},
        {"total line first", {total, a, b}, {E(6, "30", kPosicao)}},
        {"no total line",
         {a, b},
         {E(5, "30", kPosicao), E(5, "30", kBase), E(5, "30", kIsentas), E(5, "30", kOutras)}},
        {"blank total after municipality lines: that entry alone",
         {a, b, L30("99994", {"", "", ""})},
         {E(6, "30", "A linha de total não foi informada.")}},
        {"record 30 counts a repeated municipality twice",
         {a, L30(" 3202", {"10", "20", "30"}), L30("99994", {"20", "40", "60"})},
         {E(4, "30", "Município está duplicado.")}},
        {"record 31 counts it once",
         {L31("03202", {"10", "20", "30"}), L31("3202 ", {"10", "20", "30"}),
          L31("99994", {"10", "20", "30"})},
         {E(4, "31", "Município está duplicado.")}},
        {"operation letters: lower-case s passes record 31, e fails record 30",
         {L30("03202", {"10", "20", "30"}, "e"), L30("99994", {"10", "20", "30"}),
          L31("03202", {"1", "", ""}, "s"), L31("99994", {"1", "", ""})},
         {E(3, "30", "Tipo de Operação inválido.")}},
        {"unknown municipality",
         {L30("12345", {"1", "", ""}), L30("99994", {"1", "", ""})},
         {E(3, "30", "Município inválido.")}},
        {"values that are no number add nothing; such a total counts 0",
         {L30("03202", {"1A", "5", ""}), L30("99994", {"", "X", ""})},
         {QStringLiteral("Linha: 3   Registro Tipo 30 - Valor Base de Cálculo inválido."),
          QStringLiteral("Linha: 4   Registro Tipo 30 - Valor Isentas ou Não Tributadas "
                         "inválido."),
          E(5, "30", kIsentas)}},
    };
    // Each case writes its own file. A true result must go with an empty entry list, since none of
    // these entries is a warning.
    for (const Caso& c : casos) {
        bool resultado = true;
        const std::vector<std::string> linhas = ComCSJOV(c.bloco);
        EXPECT_EQ(AnalisaRegistros(linhas, &resultado), c.entradas) << c.nome;
        EXPECT_EQ(resultado, c.entradas.empty()) << c.nome;
    }
}

// Status N draws the unexpected-information entry only on the first record 30 line. The X
// operation and the repeated 03202 are still reported, and the total 2 equals 1+1, so no sum entry
// appears.
TEST_F(BlocosCSJOV, StatusNotSIsReportedOnceAndTheBlockStillChecked) {
    const std::vector<std::string> linhas =
        ComCSJOV({L30("03202", {"1", "", ""}, "X"), L30("03202", {"1", "", ""}),
                  L30("99994", {"2", "", ""})},
                 "N");
    EXPECT_EQ(AnalisaRegistros(linhas),
              (std::vector<QString>{E(3, "30", "Não deveria ter informação para a CS-JOV."),
                                    E(3, "30", "Tipo de Operação inválido."),
                                    E(4, "30", "Município está duplicado.")}));
}

// Each block is summed alone. If the record 30 sum of 5 carried over, the record 31 total of 7
// would be compared with 12 and draw sum entries.
TEST_F(BlocosCSJOV, SumsDoNotCarryOverToTheNextBlock) {
    EXPECT_TRUE(
        AnalisaRegistros(ComCSJOV({L30("03202", {"5", "", ""}), L30("99994", {"5", "", ""}),
                                   L31("03202", {"7", "", ""}), L31("99994", {"7", "", ""})}))
            .empty());
}

}  // namespace
}  // namespace jov::test
