// The blocks of records 10 and 11.

#include "AnalisadorTeste.h"

namespace jov::test {
namespace {

// Each test gets the analyser fixture with its fresh folder, settings, fixed clock and
// municipality list.
class BlocosOrigem : public AnalisadorTeste {};

// Builds a record 10 line: the movement letter and a three-character key (origin digit, then
// two-digit type) precede the four amounts, in the order accounting, base, exempt, other. Key 999
// marks the total line.
std::string L10(const std::string& chave, const std::vector<std::string>& valores,
                const std::string& movimento = "E") {
    return LinhaValores("10", movimento + chave, valores);
}
// Builds a record 11 line with the same layout; exits default to S.
std::string L11(const std::string& chave, const std::vector<std::string>& valores,
                const std::string& movimento = "S") {
    return LinhaValores("11", movimento + chave, valores);
}

// These texts are compared verbatim with the log entries.
const char* kSemTotal = "A linha de totalização não foi informada.";
const char* kPosicao = "A linha de total não está na posição correta.";
const char* kSequencia = "Sequência de informações inválida.";
const char* kTipo = "Tipo de detalhamento inválido.";
const char* kOrigem = "Número de detalhamento inválido.";
const char* kDuplicado = "Número de detalhamento e tipo de detalhamento duplicados.";
const char* kContabil =
    "A totalização do Valor Contábil não corresponde ao total do Valor Contábil informado.";
const char* kBase =
    "A totalização da Base de Cálculo não corresponde ao total do Base de Cálculo informado.";
const char* kIsentas =
    "A totalização do Valor de Isentas ou Não Tributadas não corresponde ao total do Valor de "
    "Isentas ou Não Tributadas informado.";
const char* kOutras =
    "A totalização do Valor Outras não corresponde ao total do Valor Outras informado.";

TEST_F(BlocosOrigem, EveryLineTypeOfEveryOriginWithItsTotalPasses) {
    std::vector<std::string> corpo10, corpo11;
    long long soma10 = 0, soma11 = 0;
    // Record 10 accepts types 1 to 9 for origins 0 and 1, and 1 to 6 for origin 2. That gives 24
    // lines with keys 001 to 009, 101 to 109 and 201 to 206.
    for (const auto& [origem, ultimo] :
         std::vector<std::pair<char, int>>{{'0', 9}, {'1', 9}, {'2', 6}})
        for (int t = 1; t <= ultimo; ++t) {
            corpo10.push_back(
                L10(std::string(1, origem) + "0" + std::to_string(t), {"30", "10", "10", "10"}));
            soma10 += 10;
        }
    // Record 11 accepts 7, 7 and 4 types per origin, 18 lines in all. The lower-case s on even
    // types shows that letter passes record 11.
    for (const auto& [origem, ultimo] :
         std::vector<std::pair<char, int>>{{'0', 7}, {'1', 7}, {'2', 4}})
        for (int t = 1; t <= ultimo; ++t) {
            corpo11.push_back(L11(std::string(1, origem) + "0" + std::to_string(t),
                                  {"3", "1", "1", "1"}, t % 2 ? "S" : "s"));
            soma11 += 1;
        }
    // Worked totals: 24 lines of 10 give 240 in each fiscal column and 720 in accounting. 18 lines
    // of 1 give 18 and 54.
    const std::string s10 = std::to_string(soma10), s11 = std::to_string(soma11);
    corpo10.push_back(L10("999", {std::to_string(soma10 * 3), s10, s10, s10}));
    corpo11.push_back(L11("999", {std::to_string(soma11 * 3), s11, s11, s11}));
    std::vector<std::string> corpo = corpo10;
    corpo.insert(corpo.end(), corpo11.begin(), corpo11.end());
    // Starting from false shows that AnalisaRegistros wrote true.
    bool resultado = false;
    EXPECT_TRUE(AnalisaRegistros(Declaracao(corpo), &resultado).empty());
    EXPECT_TRUE(resultado);
}

TEST_F(BlocosOrigem, LineChecksAndEndOfBlockCases) {
    // Lines 3, 4, ...; the total of two lines of 10/10/10/10 is 20 in every column.
    const std::string a = L10("001", {"10", "10", "10", "10"});
    const std::string b = L10("002", {"10", "10", "10", "10"});
    const std::string total = L10("999", {"20", "20", "20", "20"});
    struct Caso {
        const char* nome;
        std::vector<std::string> corpo;
        std::vector<QString> entradas;
        // True only where every entry left is a warning, that is, a text starting "Existe
        // informação de Valor".
        bool resultado;
    };
    // Worked sums: in the signed and comma case the refused values still count: -10+30=20,
    // 10,5+9,5=20, 30, and 30-10=20. These match the total, so only the invalid-value entries
    // show. A value such as "2 0" adds nothing, leaving 10 against 20. Type 10 of origin 0 and
    // type 7 of origin 2 exceed record 10's limits. Types 8 and 5 exceed record 11's limits of 7
    // and 4.
    const std::vector<Caso> casos = {
        {"a late line after the total: sequence, position and sums",
         {a, total, L10("005", {"1", "", "", ""})},
         {E(5, "10", kSequencia),
          E(5, "10",
            "Existe informação de Valor Contábil e não existe "
            "informação de Valor Fiscal."),
          E(6, "10", kPosicao), E(6, "10", kContabil), E(6, "10", kBase), E(6, "10", kIsentas),
          E(6, "10", kOutras)},
         false},
        {"no total line: that entry alone", {a, b}, {E(5, "10", kSemTotal)}, false},
        {"blank total line: that entry alone",
         {a, b, L10("999", {"", "", "", ""})},
         {E(6, "10", kSemTotal)},
         false},
        {"total fields with letters count 0 (the value check skips the total line)",
         {L10("001", {"0", "5", "", ""}), L10("999", {"0", "5", "X", " A"})},
         {},
         true},
        {"a total with letters where the sum is not 0",
         {a, b, L10("999", {"20", "2O", "20", "20"})},
         {E(6, "10", kBase)},
         false},
        {"lines out of order: sequence on the second",
         {b, a, total},
         {E(4, "10", kSequencia)},
         false},
        {"same key twice: duplicate only, both summed",
         {L10("105", {"10", "10", "10", "10"}), L10("105", {"10", "10", "10", "10"}), total},
         {E(4, "10", kDuplicado)},
         false},
        {"lower-case movement in record 10",
         {L10("001", {"20", "20", "20", "20"}, "e"), total},
         {E(3, "10", "Status de entrada inválido.")},
         false},
        {"origin 3: stored and summed",
         {a, L10("302", {"10", "10", "10", "10"}), total},
         {E(4, "10", kOrigem)},
         false},
        {"blank origin",
         {a, L10(" 02", {"10", "10", "10", "10"}), total},
         {E(4, "10", kOrigem)},
         false},
        {"type out of range per origin",
         {L10("010", {"5", "5", "5", "5"}), L10("207", {"5", "5", "5", "5"}),
          L10("999", {"10", "10", "10", "10"})},
         {E(3, "10", kTipo), E(4, "10", kTipo)},
         false},
        {"a type that is no number: one entry, no sequence test",
         {b, L10("0A1", {"10", "10", "10", "10"}), total},
         {E(4, "10", kTipo)},
         false},
        {"an origin and type that are no number",
         {a, L10("X01", {"10", "10", "10", "10"}), total},
         {E(4, "10", kTipo), E(4, "10", kOrigem)},
         false},
        {"a bad origin-9 line after the total shifts the count",
         {a, b, total, L10("998", {"", "", "", ""})},
         {E(6, "10", kSequencia), E(6, "10", kTipo), E(7, "10", kPosicao)},
         false},
        {"fiscal value without accounting value: a warning",
         {L10("001", {"", "20", "20", "20"}), L10("999", {"", "20", "20", "20"})},
         {E(3, "10",
            "Existe informação de Valor Fiscal e não existe informação de Valor "
            "Contábil.")},
         true},
        {"signed and comma values are refused yet summed",
         {L10("001", {"-10", "10,5", "30", "30"}), L10("002", {"30", "9,5", "", "-10"}),
          L10("999", {"20", "20", "30", "20"})},
         {QStringLiteral("Linha: 3   Registro Tipo 10 - Valor Contábil inválido."),
          QStringLiteral("Linha: 3   Registro Tipo 10 - Valor Base de Cálculo inválido."),
          QStringLiteral("Linha: 4   Registro Tipo 10 - Valor Base de Cálculo inválido."),
          QStringLiteral("Linha: 4   Registro Tipo 10 - Valor Outras inválido.")},
         false},
        {"a value with letters is not summed",
         {L10("001", {"20", "20", "2 0", "20"}), total},
         {QStringLiteral("Linha: 3   Registro Tipo 10 - Valor Isentas ou Não Tributadas "
                         "inválido."),
          E(5, "10", kIsentas)},
         false},
        {"lower-case movement in record 11 passes; records 11's own type limits",
         {L11("001", {"10", "10", "10", "10"}, "s"), L11("008", {"10", "10", "10", "10"}),
          L11("205", {"", "", "", ""}), L11("999", {"20", "20", "20", "20"})},
         {E(4, "11", kTipo), E(5, "11", kTipo)},
         false},
        {"record 11 with E",
         {L11("001", {"1", "1", "", ""}, "E"), L11("999", {"1", "1", "", ""})},
         {E(3, "11", "Status de saída inválido.")},
         false},
        {"record 11 sums",
         {L11("001", {"1", "1", "1", "1"}), L11("999", {"2", "2", "2", "2"})},
         {E(5, "11", kContabil), E(5, "11", kBase), E(5, "11", kIsentas), E(5, "11", kOutras)},
         false},
    };
    for (const Caso& c : casos) {
        // Starting from the opposite of the expected value makes the check prove that the result
        // was written.
        bool resultado = !c.resultado;
        EXPECT_EQ(AnalisaRegistros(Declaracao(c.corpo), &resultado), c.entradas) << c.nome;
        EXPECT_EQ(resultado, c.resultado) << c.nome;
    }
}

TEST_F(BlocosOrigem, FileEndingInsideTheBlockEndsTheBlock) {
    bool resultado = true;
    EXPECT_EQ(AnalisaRegistros({Tipo00(), Tipo01(), L10("001", {"1", "1", "", ""})}, &resultado),
              Q({"Linha: 3   Registro Tipo 10 - A linha de totalização não foi informada.",
                 "Linha: 3   Registro Tipo 99 - A linha 99 não foi informada."}));
    // Neither entry is a warning, so the result is false.
    EXPECT_FALSE(resultado);
}

TEST_F(BlocosOrigem, LongBlockComparesEveryLineWithEveryEarlierOne) {
    // 150 lines, no fixed row count: the 150th repeats the first key.
    std::vector<std::string> corpo;
    for (int i = 0; i < 149; ++i) corpo.push_back(L10("001", {"1", "1", "", ""}));
    corpo.push_back(L10("001", {"1", "1", "", ""}));
    corpo.push_back(L10("999", {"150", "150", "", ""}));
    const std::vector<QString> entradas = AnalisaRegistros(Declaracao(corpo));
    ASSERT_EQ(entradas.size(), 149u);
    EXPECT_EQ(entradas.back(), E(152, "10", kDuplicado));
}

}  // namespace
}  // namespace jov::test
