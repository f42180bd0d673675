// The end of a declaration: detail lines 40 to 92 and the rules R1 to R64, one small
// declaration per row, each failing its rule.

#include <set>

#include "AnalisadorTeste.h"

namespace jov::test {
namespace {

// Empty fixture shared by the end-of-declaration tests.
class ConsistenciaJOV : public AnalisadorTeste {};

// L10 puts E before the key and L11 puts S. Their total lines use the key 999.
std::string L10(const std::string& chave, const std::vector<std::string>& v) {
    return LinhaValores("10", "E" + chave, v);
}
std::string L11(const std::string& chave, const std::vector<std::string>& v) {
    return LinhaValores("11", "S" + chave, v);
}
const std::vector<std::string> kBranco = {"", "", "", ""};
const std::vector<std::string> kZeros = {"0", "0", "0", "0"};
// A block of records 10 or 11: one line and its total line (blank fields as zeros).
std::vector<std::string> Bloco(const std::string& tipo, const std::string& chave,
                               const std::vector<std::string>& v) {
    // Copies the values so that the total line holds 0 where the line is blank; for example
    // {"1","","1",""} gets the total {"1","0","1","0"}.
    std::vector<std::string> total = v;
    for (std::string& t : total)
        if (t.empty()) t = "0";
    return tipo == "10" ? std::vector<std::string>{L10(chave, v), L10("999", total)}
                        : std::vector<std::string>{L11(chave, v), L11("999", total)};
}
// Joins line lists to build a body. a is taken by value and returned with b appended.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// UF blocks made of one AC line of zeros and a ZZ total of zeros. Their sums match, so they add a
// block without any entry of their own.
const std::vector<std::string> kUF08 = {LinhaUF("08", "AC", {"0", "0", "0", "", ""}),
                                        LinhaUF("08", "ZZ", {"0", "0", "0", "0", "0"})};
const std::vector<std::string> kUF09 = {LinhaUF("09", "AC", {"0", "0", "0", "0", "0", ""}),
                                        LinhaUF("09", "ZZ", {"0", "0", "0", "0", "0", "0"})};
// A record 14 with a debit and its record 15 that balances it.
const std::vector<std::string> kApuracao = {LinhaValores("14", "", {"1"}),
                                            LinhaValores("15", "", {"", "", "1", "", "1"})};
// A single line of the given record type, with an empty key before the values.
std::vector<std::string> Detalhe(int tipo, const std::vector<std::string>& v) {
    return {LinhaValores(std::to_string(tipo), "", v)};
}
// Record 30 keys start with E and record 31 keys with S. Each line carries a first value of 1.
std::vector<std::string> CSJOV(const std::string& tipo) {
    const std::string op = tipo == "30" ? "E" : "S";
    return {LinhaValores(tipo, op + "03202", {"1", "", ""}),
            LinhaValores(tipo, op + "99994", {"1", "", ""})};
}
// Four record 12 lines with the keys I01, I99, F01 and F99, each with its first and fourth values
// set to 1.
std::vector<std::string> Estoque() {
    return {LinhaValores("12", "I01", {"1", "", "", "1"}),
            LinhaValores("12", "I99", {"1", "", "", "1"}),
            LinhaValores("12", "F01", {"1", "", "", "1"}),
            LinhaValores("12", "F99", {"1", "", "", "1"})};
}

// Converts UTF-8 text, which the accented messages need.
QString Q1(const char* t) {
    return QString::fromUtf8(t);
}

// Rule messages start after the line part; the test adds "Linha: N" in front of each.
const QString kR1 =
    Q1("   Registro Tipo 30 - CS-JOV é obrigatória. Não existe informação para "
       "entrada na CS-JOV.");
const QString kR2 =
    Q1("   Registro Tipo 31 - CS-JOV é obrigatória. Não existe informação para "
       "saída na CS-JOV.");
const QString kR51 =
    Q1("   Registro Tipo 14 - Não existe informação para a linha 14 e existe "
       "Base de Cálculo linha 10.");
const QString kR52 =
    Q1("   Registro Tipo 14 - Não existe informação para a linha 14 e existe "
       "Base de Cálculo linha 11.");

// The message of an "Outras" line against its detail group, worded as the rules are.
QString Outras(const char* registro, int k, const char* origem, const char* grupo) {
    const char* valor[] = {"Base de Cálculo", "Isentas ou Não Tributadas", "Outras"};
    return Q1("   Registro Tipo ") + Q1(registro) + Q1(" - O total ") + Q1(valor[k]) +
           Q1(" para ") + Q1(origem) + Q1(" procedência Outras não corresponde ") + Q1("a soma ") +
           Q1(valor[k]) + Q1(" informadas nas linhas do tipos ") + Q1(grupo) + Q1(".");
}

// One declaration per row. corpo goes through Declaracao, the tira types are removed, the
// registro01 columns are overwritten, and the regras entries are expected on the last line after
// the antes entries.
struct Caso {
    std::string nome;
    std::vector<std::string> corpo;
    std::vector<QString> regras;  // the end-of-declaration entries, on the last line
    std::vector<std::pair<size_t, std::string>> registro01 = {};  // columns of record 01
    std::set<std::string> tira = {};  // record types taken out of the completed declaration
    std::vector<QString> antes = {};  // entries of the lines, before those of the end
};

std::vector<Caso> Casos() {
    std::vector<Caso> c;
    // Values 1 and 1 in the first and third fields, so Bloco gives a line and a total of
    // {1,0,1,0}.
    const auto valor = std::vector<std::string>{"1", "", "1", ""};
    // csjovS writes S at record 01 column 20, and transporte writes its code at column 85. The
    // rows expect both to draw the same CS-JOV messages.
    const auto csjovS = std::vector<std::pair<size_t, std::string>>{{20, "S"}};
    const auto transporte = std::vector<std::pair<size_t, std::string>>{{85, "4921301"}};
    c.push_back({"R1", Bloco("10", "001", valor), {kR1}, csjovS});
    // A lower-case status takes part in no CS-JOV rule: neither R1 nor, with records 30, R5.
    c.push_back({"R1 with a lower-case s", Bloco("10", "001", valor), {}, {{20, "s"}}});
    c.push_back({"R2", Bloco("11", "001", valor), {kR2}, csjovS});
    c.push_back({"R3", Bloco("10", "001", valor), {kR1}, transporte});
    c.push_back({"R4", Bloco("11", "001", valor), {kR2}, transporte});
    c.push_back({"R1 and R3 write the same entry twice",
                 Bloco("10", "001", valor),
                 {kR1, kR1},
                 {{20, "S"}, {85, "4921301"}}});
    const QString naoDeveria30 =
        QStringLiteral("Linha: 3   Registro Tipo 30 - Não deveria ter informação para a CS-JOV.");
    c.push_back({"R5",
                 CSJOV("30") + kUF08 + Bloco("10", "101", kBranco),
                 {Q1("   Registro Tipo 30 - CS-JOV não deve ser informada. Existe informação "
                     "para entrada na CS-JOV.")},
                 {},
                 {},
                 {naoDeveria30}});
    // With lower-case n the end entry disappears, but the line entry stays.
    c.push_back({"R5 with a lower-case n",
                 CSJOV("30") + kUF08 + Bloco("10", "101", kBranco),
                 {},
                 {{20, "n"}},
                 {},
                 {naoDeveria30}});
    c.push_back({"R6",
                 CSJOV("31") + kUF09 + Bloco("11", "101", kBranco),
                 {Q1("   Registro Tipo 31 - CS-JOV não deve ser informada. Existe informação "
                     "para saída na CS-JOV.")},
                 {},
                 {},
                 {QStringLiteral("Linha: 3   Registro Tipo 31 - Não deveria ter "
                                 "informação para a CS-JOV.")}});
    c.push_back({"R7",
                 Bloco("10", "101", kBranco),
                 {Q1("   Registro Tipo 08 - Não existe informação para a linha 08 e existe "
                     "para a linha 10.")}});
    c.push_back({"R8",
                 std::vector<std::string>{kUF08[0]} + Bloco("10", "101", kBranco),
                 {Q1("   Registro Tipo 08 - A linha de totalização não foi informada.")},
                 {},
                 {},
                 {QStringLiteral("Linha: 4   Registro Tipo 08 - A linha de totalização "
                                 "não foi informada.")}});
    // The 08 Valor Contábil of 5 is compared with the record 10 block, whose blank values total 0.
    c.push_back({"R9",
                 std::vector<std::string>{LinhaUF("08", "AC", {"5", "0", "0", "", ""}),
                                          LinhaUF("08", "ZZ", {"5", "0", "0", "0", "0"})} +
                     Bloco("10", "101", kBranco),
                 {Q1("   Registro Tipo 08 - O total do Valor Contábil da linha 08 não "
                     "corresponde ao total do Valor Contábil da linha 10.")}});
    // The 08 base of 5 differs from the record 10 base of 0. kApuracao is added because an 08 base
    // with no record 14 would also draw the record 14 entry, as the R49 row shows.
    c.push_back({"R10",
                 std::vector<std::string>{LinhaUF("08", "AC", {"5", "5", "0", "", ""}),
                                          LinhaUF("08", "ZZ", {"5", "5", "0", "0", "0"}),
                                          L10("101", {"5", "0", "", ""}),
                                          L10("999", {"5", "0", "0", "0"})} +
                     kApuracao,
                 {Q1("   Registro Tipo 08 - O total da Base de Cálculo da linha 08 não "
                     "corresponde ao total da Base de Cálculo da linha 10.")}});
    // The 08 Outras of 5 differs from the record 10 Outras of 0. With no base given, no record 14
    // is needed.
    c.push_back(
        {"R11",
         std::vector<std::string>{LinhaUF("08", "AC", {"5", "", "5", "", ""}),
                                  LinhaUF("08", "ZZ", {"5", "0", "5", "0", "0"}),
                                  L10("101", {"5", "", "0", ""}), L10("999", {"5", "0", "0", "0"})},
         {Q1("   Registro Tipo 08 - O total do Valor de Outras da linha 08 não "
             "corresponde ao total do Valor de Outras da linha 10.")}});
    c.push_back({"R12",
                 Bloco("11", "101", kBranco),
                 {Q1("   Registro Tipo 09 - Não existe informação para a linha 09 e existe "
                     "para a linha 11.")}});
    c.push_back({"R13",
                 std::vector<std::string>{kUF09[0]} + Bloco("11", "101", kBranco),
                 {Q1("   Registro Tipo 09 - A linha de totalização não foi informada.")},
                 {},
                 {},
                 {QStringLiteral("Linha: 4   Registro Tipo 09 - A linha de totalização "
                                 "não foi informada.")}});
    // The record 09 accounting fields add up to 3+2=5, while the record 11 Valor Contábil is 4.
    c.push_back(
        {"R14",
         std::vector<std::string>{LinhaUF("09", "AC", {"3", "2", "0", "0", "", ""}),
                                  LinhaUF("09", "ZZ", {"3", "2", "0", "0", "0", "0"}),
                                  L11("101", {"4", "0", "", ""}), L11("999", {"4", "0", "0", "0"})},
         {Q1("   Registro Tipo 09 - O total do Valor Contábil da linha 09 não "
             "corresponde ao total do Valor Contábil da linha 11.")}});
    // The record 09 bases add up to 2+3=5, while the record 11 base is 4. kApuracao covers the
    // base, as in R10.
    c.push_back({"R15",
                 std::vector<std::string>{LinhaUF("09", "AC", {"5", "", "2", "3", "", ""}),
                                          LinhaUF("09", "ZZ", {"5", "0", "2", "3", "0", "0"}),
                                          L11("101", {"5", "4", "", ""}),
                                          L11("999", {"5", "4", "0", "0"})} +
                     kApuracao,
                 {Q1("   Registro Tipo 09 - O total da Base de Cálculo da linha 09 não "
                     "corresponde ao total da Base de Cálculo da linha 11.")}});
    c.push_back(
        {"R16",
         std::vector<std::string>{LinhaUF("09", "AC", {"5", "", "", "", "5", ""}),
                                  LinhaUF("09", "ZZ", {"5", "0", "0", "0", "5", "0"}),
                                  L11("101", {"5", "", "0", ""}), L11("999", {"5", "0", "0", "0"})},
         {Q1("   Registro Tipo 09 - O total do Valor de Outras da linha 09 não "
             "corresponde ao total do Valor de Outras da linha 11.")}});
    // A UF block with no record 10 block.
    c.push_back({"R17",
                 kUF08,
                 {Q1("   Registro Tipo 10 - Não existe informação para a linha 10 e existe "
                     "para a linha 08.")}});
    // CS-JOV entry lines with no record 10.
    c.push_back({"R18",
                 CSJOV("30"),
                 {Q1("   Registro Tipo 10 - Não existe informação para a linha 10 e existe "
                     "para a linha 30.")},
                 csjovS});

    // R19 to R38: the "Outras" line of zeros against one detail value of its group.
    struct Origem {
        // regra is the number of the first of three consecutive rules, one for each value.
        int regra;
        const char* registro;
        const char* chave;
        std::vector<std::string> uf;  // the UF block an other-UF line asks for
        int detalhe;                  // the group's last type, in no subset
        const char* texto;
        const char* grupo;
    };
    const std::vector<Origem> origens = {
        {19, "10", "009", {}, 49, "Dentro do Estado", "40 a 49"},
        {22, "10", "109", kUF08, 59, "Outras Unidades da Federação", "50 a 59"},
        {25, "10", "206", {}, 64, "o Exterior", "60 a 64"},
        {30, "11", "007", {}, 75, "Dentro do Estado", "65 a 75"},
        {33, "11", "107", kUF09, 86, "Outras Unidades da Federação", "76 a 86"},
        {36, "11", "204", {}, 92, "o Exterior", "87 a 92"},
    };
    // Each origin yields three rows. The detail line has 1 at position k and zeros elsewhere, and
    // the "Outras" block is all zeros, so only that value's sum differs. For example, origin 22
    // with k=1 gives "R23", about Isentas ou Não Tributadas against types 50 a 59.
    for (const Origem& o : origens)
        for (int k = 0; k < 3; ++k) {
            std::vector<std::string> v = {"0", "0", "0"};
            v[size_t(k)] = "1";
            c.push_back({"R" + std::to_string(o.regra + k),
                         o.uf + Bloco(o.registro, o.chave, kZeros) + Detalhe(o.detalhe, v),
                         {Outras(o.registro, k, o.texto, o.grupo)}});
        }
    c.push_back({"R28",
                 kUF09,
                 {Q1("   Registro Tipo 11 - Não existe informação para a linha 11 e existe "
                     "para a linha 09.")}});
    c.push_back({"R29",
                 CSJOV("31"),
                 {Q1("   Registro Tipo 11 - Não existe informação para a linha 11 e existe "
                     "para a linha 31.")},
                 csjovS});

    // S at record 01 column 19 marks a closing (Baixa) declaration, and the body has no record 12.
    c.push_back({"R39",
                 {},
                 {Q1("   Registro Tipo 12 - A JOV é de Baixa e não existe informação para a "
                     "linha 12.")},
                 {{19, "S"}}});
    // Unlike the CS-JOV status, lower-case s at column 21 does take part in this rule.
    c.push_back({"R40",
                 {},
                 {Q1("   Registro Tipo 12 - A JOV é de Mudança de Condição e não existe "
                     "informação para a linha 12.")},
                 {{21, "s"}}});
    const QString r41Superior = Q1(
        "   Registro Tipo 12 - A JOV do ano superior a 2001 não é do mês 02, nem de Baixa, nem de "
        "Mudança de Condição e existe informação para a linha 12.");
    // With the record 12 lines present, the default month 03 above 2001 fails, while month 02 or a
    // closing status passes. 2001 fails when the declaration is not closing, and 2000 passes only
    // in month 12. Column 3 holds the year and column 7 the month, and the test copies both to
    // every line.
    c.push_back({"R41 above 2001, month 03", Estoque(), {r41Superior}});
    c.push_back({"R41 above 2001 passes in month 02", Estoque(), {}, {{7, "02"}}});
    c.push_back({"R41 passes for a closing declaration", Estoque(), {}, {{19, "S"}}});
    c.push_back({"R41 of 2001",
                 Estoque(),
                 {Q1("   Registro Tipo 12 - A JOV do ano de 2001 não é nem de Baixa, nem de "
                     "Mudança de Condição e existe informação para a linha 12.")},
                 {{3, "2001"}}});
    c.push_back({"R41 below 2001, month 11",
                 Estoque(),
                 {Q1("   Registro Tipo 12 - A JOV do ano inferior a 2001 não é do mês 12, nem de "
                     "Baixa, nem de Mudança de Condição e existe informação para a linha 12.")},
                 {{3, "2000"}, {7, "11"}}});
    c.push_back({"R41 below 2001 passes in month 12", Estoque(), {}, {{3, "2000"}, {7, "12"}}});

    // Record 13 is removed from the completed declaration.
    c.push_back({"R42",
                 {},
                 {Q1("   Registro Tipo 13 - Não existe informação para a linha 13.")},
                 {},
                 {"13"}});
    // A record 13 line with six blank fields except a 1 at index i, and mov written where the key
    // goes.
    auto L13 = [](const char* mov, size_t i) {
        std::vector<std::string> v(6, "");
        v[i] = "1";
        return std::vector<std::string>{LinhaValores("13", mov, v)};
    };
    // Each row puts 1 in one record 13 field that no detail values match. E and S pick entries or
    // exits; for example, field 0 of E gives R43 and field 3 gives R44.
    c.push_back({"R43",
                 L13("E", 0),
                 {Q1("   Registro Tipo 13 - Compras para o Ativo Imobilizado + Transferências de "
                     "Material para o Ativo Imobilizado não corresponde a Base de Cálculo + "
                     "Isentas ou não Tributadas + Outras (quadro 10).")}});
    c.push_back({"R44",
                 L13("E", 3),
                 {Q1("   Registro Tipo 13 - Aquisição de Material para Uso ou Consumo + "
                     "Transferências de Material para Uso ou Consumo não corresponde a Base de "
                     "Cálculo + Isentas ou Não Tributadas + Outras (quadro 10).")}});
    c.push_back({"R45",
                 L13("E", 4),
                 {Q1("   Registro Tipo 13 - ENTRADAS - Entradas e Retornos de Insumos para "
                     "Industrialização por Encomendas não corresponde a soma: Base de Cálculo + "
                     "Isentas ou Não Tributadas + Outras informadas nas linhas do tipos "
                     "41,45,51,55 e 61.")}});
    c.push_back({"R46",
                 L13("E", 5),
                 {Q1("   Registro Tipo 13 - ENTRADAS - Outras Entradas e Aquisições de Serviços "
                     "Não Especificados não corresponde a soma: Base de Cálculo + Isentas ou Não "
                     "Tributadas + Outras informadas nas linhas do tipos "
                     "40,42,43,44,46,47,48,50,52,53,54,56,57,58,60,62 e 63.")}});
    c.push_back({"R47",
                 L13("S", 4),
                 {Q1("   Registro Tipo 13 - SAÍDAS - Saídas e Remessas Simbólicas de Insumos para "
                     "Industrialização por Encomendas não corresponde a soma: Base de Cálculo + "
                     "Isentas ou Não Tributadas + Outras informadas nas linhas do tipos "
                     "67,71,78,82 e 89.")}});
    c.push_back({"R48",
                 L13("S", 5),
                 {Q1("   Registro Tipo 13 - SAÍDAS - Outras Saídas e Prestações de Serviços Não "
                     "Especificados não corresponde a soma: Base de Cálculo + Isentas ou Não "
                     "Tributadas + Outras informadas nas linhas do tipos "
                     "65,66,68,69,70,72,73,74,76,77,79,80,81,83,84,85,87,88,90 e 91.")}});

    // An other-UF base in records 08/09 always comes with the same base in records 10/11.
    c.push_back(
        {"R49 (with R51)",
         std::vector<std::string>{LinhaUF("08", "AC", {"5", "5", "0", "", ""}),
                                  LinhaUF("08", "ZZ", {"5", "5", "0", "0", "0"}),
                                  L10("101", {"5", "5", "", ""}), L10("999", {"5", "5", "0", "0"})},
         {Q1("   Registro Tipo 14 - Não existe informação para a linha 14 e existe Base "
             "de Cálculo linha 08."),
          kR51},
         {},
         {"14", "15"}});
    // With records 14 and 15 removed, the 09 base of 5 and the record 11 base of 5 each draw their
    // record 14 entry.
    c.push_back(
        {"R50 (with R52)",
         std::vector<std::string>{LinhaUF("09", "AC", {"5", "", "", "5", "", ""}),
                                  LinhaUF("09", "ZZ", {"5", "0", "0", "5", "0", "0"}),
                                  L11("101", {"5", "5", "", ""}), L11("999", {"5", "5", "0", "0"})},
         {Q1("   Registro Tipo 14 - Não existe informação para a linha 14 e existe Base "
             "de Cálculo linha 09."),
          kR52},
         {},
         {"14", "15"}});
    // Records 14 and 15 are removed, so a record 10 or 11 base of 5 draws its entry.
    c.push_back({"R51", Bloco("10", "001", {"0", "5", "0", "0"}), {kR51}, {}, {"14", "15"}});
    c.push_back({"R52", Bloco("11", "001", {"0", "5", "0", "0"}), {kR52}, {}, {"14", "15"}});
    // kApuracao's debit satisfies the rule, while a record 14 of zeros does not.
    c.push_back({"R51 passes with a record 14 of value",
                 Bloco("10", "001", {"0", "5", "0", "0"}) + kApuracao,
                 {}});
    c.push_back({"R51 fails with a record 14 of zeros",
                 Bloco("10", "001", {"0", "5", "0", "0"}) +
                     std::vector<std::string>{LinhaValores("14", "", {"0", "0"}),
                                              LinhaValores("15", "", {"", "", "0", "0"})},
                 {kR51}});
    // Each of these rows removes one record and expects only the missing-line entry.
    c.push_back(
        {"R53", {}, {Q1("   Registro Tipo 17 - A linha 17 não foi informada.")}, {}, {"17"}});
    c.push_back(
        {"R54", {}, {Q1("   Registro Tipo 18 - A linha 18 não foi informada.")}, {}, {"18"}});
    // A record 18 with 1 in its fifth field: credits are used with nothing to cover them.
    c.push_back({"R55",
                 {LinhaValores("18", "", {"", "", "", "", "1"})},
                 {Q1("   Registro Tipo 18 - A soma dos créditos utilizados no mês está superior "
                     "à soma do saldo anterior e dos valores gerados no mês, relativos à "
                     "Exportação de Mercadorias.")}});
    // The value sits in a record 20, yet the entry names record 18.
    c.push_back({"R56",
                 {LinhaValores("20", "", {"", "1"})},
                 {Q1("   Registro Tipo 18 - A soma dos créditos utilizados no mês está superior "
                     "à soma do saldo anterior e dos valores gerados no mês, relativos ao "
                     "Diferimento, Isenção, Redução de Base de Cálculo e Outros Motivos.")}});
    // Without a record 21 no address UF is known, so record 22's municipality fails too.
    c.push_back({"R57",
                 {},
                 {Q1("   Registro Tipo 21 - A linha 21 não foi informada.")},
                 {},
                 {"21"},
                 {QStringLiteral("Linha: 10   Registro Tipo 22 - Município do endereço do "
                                 "responsável inválido.")}});
    c.push_back(
        {"R58", {}, {Q1("   Registro Tipo 22 - A linha 22 não foi informada.")}, {}, {"22"}});

    // R59 to R64: an "Outras" line without values and no detail line of its group.
    c.push_back({"R59",
                 Bloco("10", "009", kBranco),
                 {Q1("   Registro Tipo 40 a 49 - Não existe informação para as linhas do tipo 40 "
                     "a 49 e existe para a linha do tipo 10, número de detalhamento 0 e tipo de "
                     "detalhamento 9.")}});
    // kUF08 and kUF09 supply the UF block that the other-UF keys 109 and 107 need, so only the
    // missing-detail rule fires.
    c.push_back({"R60",
                 kUF08 + Bloco("10", "109", kBranco),
                 {Q1("   Registro Tipo 50 a 59 - Não existe informação para as linhas do tipo 50 "
                     "a 59 e existe para a linha do tipo 10, número de detalhamento 1 e tipo de "
                     "detalhamento 9.")}});
    c.push_back({"R61",
                 Bloco("10", "206", kBranco),
                 {Q1("   Registro Tipo 60 a 64 - Não existe informação para as linhas do tipo 60 "
                     "a 64 e existe para a linha do tipo 10, número de detalhamento 2 e tipo de "
                     "detalhamento 6.")}});
    c.push_back({"R62",
                 Bloco("11", "007", kBranco),
                 {Q1("   Registro Tipo 65 a 75 - Não existe informação para as linhas do tipo 65 "
                     "a 75 e existe para a linha do tipo 11, número de detalhamento 0 e tipo de "
                     "detalhamento 7.")}});
    c.push_back({"R63",
                 kUF09 + Bloco("11", "107", kBranco),
                 {Q1("   Registro Tipo 76 a 86 - Não existe informação para as linhas do tipo 76 "
                     "a 86 e existe para a linha do tipo 11, número de detalhamento 1 e tipo de "
                     "detalhamento 7.")}});
    c.push_back({"R64",
                 Bloco("11", "204", kBranco),
                 {Q1("   Registro Tipo 87 a 92 - Não existe informação para as linhas do tipo 87 "
                     "a 92 e existe para a linha do tipo 11, número de detalhamento 2 e tipo de "
                     "detalhamento 4.")}});
    return c;
}

TEST_F(ConsistenciaJOV, EachRowFailsItsRule) {
    for (const Caso& c : Casos()) {
        std::vector<std::string> linhas;
        // Drops every line whose first two characters are a record type listed in tira.
        for (const std::string& l : Declaracao(c.corpo))
            if (!c.tira.contains(l.substr(0, 2))) linhas.push_back(l);
        // Record 01 is linhas[1]. A year edit (column 3) or a month edit (column 7) is also copied
        // to every line from index 2 up to, but not including, the trailer, so the prefix period
        // check finds no mismatch.
        for (const auto& [coluna, texto] : c.registro01) {
            linhas[1] = Poe(linhas[1], coluna, texto);
            // The period of every line follows the record 01's.
            if (coluna == 3 || coluna == 7)
                for (size_t i = 2; i + 1 < linhas.size(); ++i)
                    linhas[i] = Poe(linhas[i], coluna, texto);
        }
        // Line entries come first. Then each rule entry sits on the last line, and linhas.size()
        // is the trailer's one-based number.
        std::vector<QString> esperadas = c.antes;
        for (const QString& r : c.regras)
            esperadas.push_back(QStringLiteral("Linha: %1").arg(linhas.size()) + r);
        bool resultado = true;
        EXPECT_EQ(Analisa(linhas, &resultado), esperadas) << c.nome;
        EXPECT_EQ(resultado, esperadas.empty()) << c.nome;
    }
}

TEST_F(ConsistenciaJOV, DetailLinesFeedTheirGroupAndSubset) {
    // The "Outras" line 10/0/09 with base 3, isentas 2, outras 1; detail lines 41 (a remittance
    // type) and 49 (in no subset); record 13's remittance of entries equals line 41's three values.
    const std::vector<std::string> corpo = {
        L10("009", {"6", "3", "2", "1"}),
        L10("999", {"6", "3", "2", "1"}),
        LinhaValores("41", "", {"1", "1", ""}),
        LinhaValores("49", "", {"2", "1", "1"}),
        LinhaValores("13", "E", {"", "", "", "", "2", ""}),
    };
    EXPECT_TRUE(Analisa(Declaracao(corpo + kApuracao)).empty());
    // A detail value that is no number adds nothing and is reported with the type as read.
    std::vector<std::string> linhas =
        Declaracao(corpo + kApuracao + std::vector<std::string>{LinhaValores("45", "", {"1X"})});
    // The 45 line comes tenth. Its bad value is the only entry: it adds nothing, so every sum
    // stays balanced.
    const std::vector<QString> entradas = Analisa(linhas);
    ASSERT_FALSE(entradas.empty());
    EXPECT_EQ(entradas.front(),
              QStringLiteral("Linha: 10   Registro Tipo 45 - Valor Base de Cálculo inválido."));
    EXPECT_EQ(entradas.size(), 1u);
}

TEST_F(ConsistenciaJOV, EntriesOfTwoDeclarationsAndStateClearedBetweenThem) {
    const std::string outra = "222222222";
    LoginInscricao(outra, "XYZ9876", "login02");
    // Writes the second registration at column 9 of each line, so the prefixes match the second
    // record 01.
    auto daOutra = [&](const std::string& l) { return Poe(l, 9, outra); };
    // The first declaration lacks record 17 and has used export credits; the second has its
    // record 17 and no credits: its R55 must not see the first one's sums.
    std::vector<std::string> linhas = {Tipo00(), Tipo01(),
                                       LinhaValores("18", "", {"", "", "", "", "1"})};
    for (const std::string& l : Complemento({Prefixo("17"), Prefixo("18")})) linhas.push_back(l);
    // The one-based number the second record 01 will have, since linhas.size() lines come before
    // it. The first declaration's end entries are expected on this line, the one that ends that
    // declaration.
    const size_t segunda = linhas.size() + 1;
    linhas.push_back(Tipo01(outra));
    for (const std::string& l : Complemento({})) linhas.push_back(daOutra(l));
    // The trailer counts two declarations.
    linhas.push_back(Trailer(2));
    EXPECT_EQ(Analisa(linhas),
              (std::vector<QString>{
                  QStringLiteral("Linha: %1").arg(segunda) +
                      Q1("   Registro Tipo 17 - A linha 17 não foi informada."),
                  QStringLiteral("Linha: %1").arg(segunda) +
                      Q1("   Registro Tipo 18 - A soma dos créditos utilizados no mês está "
                         "superior à soma do saldo anterior e dos valores gerados no mês, "
                         "relativos à Exportação de Mercadorias.")}));
}

TEST_F(ConsistenciaJOV, FileWithoutDeclarationSkipsTheYearRuleOnly) {
    bool resultado = true;
    const std::vector<QString> entradas = Analisa({Tipo00(), Trailer(0)}, &resultado);
    EXPECT_FALSE(resultado);
    const QString r8 = QStringLiteral("Linha: 2") +
                       Q1("   Registro Tipo 08 - A linha de totalização não foi informada.");
    ASSERT_FALSE(entradas.empty());
    EXPECT_EQ(entradas.front(), r8);
    for (const QString& e : entradas)
        EXPECT_FALSE(e.contains(QStringLiteral("2001"))) << e.toStdString();
}

}  // namespace
}  // namespace jov::test

namespace jov::test {
namespace {

TEST_F(ConsistenciaJOV, SmallestCompleteDeclarationPasses) {
    bool resultado = false;
    // With an empty body, the lines that Declaracao supplies draw no entry, and the flag is set.
    EXPECT_EQ(Analisa(Declaracao({}), &resultado), std::vector<QString>{});
    EXPECT_TRUE(resultado);
}

}  // namespace
}  // namespace jov::test
