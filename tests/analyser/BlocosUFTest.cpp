// The blocks of records 08 and 09.

#include "AnalisadorTeste.h"

namespace jov::test {
namespace {

// Empty fixture: the helpers these tests call all come from AnalisadorTeste.
class BlocosUF : public AnalisadorTeste {};

// Message texts reused by several rows of both record types; each row compares them word for word,
// so any change to the analyser's wording must be copied here.
const char* kSemTotal = "A linha de totalização não foi informada.";
const char* kPosicao = "A linha de total não está na posição correta.";
const char* kDuplicada = "Unidade da Federação duplicada.";
const char* kST = "Valor do ICMS Cobrado por Substituição Tributária não deveria ser informado.";
const char* kSoContabil =
    "Existe informação de Valor Contábil e não existe informação de Valor Fiscal.";
const char* kSoFiscal =
    "Existe informação de Valor Fiscal e não existe informação de Valor Contábil.";

TEST_F(BlocosUF, Record08Cases) {
    const std::string ac = LinhaUF("08", "AC", {"100", "60", "40", "", ""});
    const std::string ba = LinhaUF("08", "BA", {"200", "0", "200", "5", ""});
    const std::string mg = LinhaUF("08", "MG", {"1", "1", "", "", "7"});
    // The ZZ values are the column sums of the three lines above, with a blank counted as zero:
    // 100+200+1=301, 60+0+1=61, 40+200=240, 5 and 7.
    const std::string total = LinhaUF("08", "ZZ", {"301", "61", "240", "5", "7"});
    const std::string contabil =
        "A totalização do Valor Contábil não corresponde ao total do Valor "
        "Contábil informado.";
    // One row: the body lines placed between the leading records and the trailer, the entries
    // expected in order, and the result flag expected.
    struct Caso {
        const char* nome;
        std::vector<std::string> corpo;
        std::vector<QString> entradas;
        bool resultado;
    };
    const std::vector<Caso> casos = {
        {"sums match", {ac, ba, mg, total}, {}, true},
        {"total between lines: all lines still summed",
         {ac, total, ba, mg},
         {E(7, "08", kPosicao)},
         false},
        {"no total line: one entry, on the line after the block",
         {ac, ba, mg},
         {E(6, "08", kSemTotal)},
         false},
        {"blank total line is missing",
         {ac, LinhaUF("08", "ZZ", {"", "", "", "", ""})},
         {E(5, "08", kSemTotal)},
         false},
        {"blank total field: right when the sum is zero, wrong otherwise",
         {LinhaUF("08", "AC", {"0", "10", "", "", ""}),
          LinhaUF("08", "ZZ", {"", "10", "", "", ""})},
         {},
         true},
        {"blank accounting total with a sum",
         {ac, LinhaUF("08", "ZZ", {"", "60", "40", "0", "0"})},
         {E(5, "08",
            "A totalização do Valor Contábil não corresponde ao total do Valor Contábil "
            "informado.")},
         false},
        {"every field's sum entry in column order",
         {ac, LinhaUF("08", "ZZ", {"1", "1", "1", "1", "1"})},
         {E(5, "08", contabil.c_str()),
          E(5, "08",
            "A totalização da Base de Cálculo não corresponde ao total do Base de Cálculo "
            "informado."),
          E(5, "08",
            "A totalização do Valor Outras não corresponde ao total do Valor Outras "
            "informado."),
          E(5, "08",
            "A totalização do ICMS do Petróleo e Energia Elétrica Cobrado por Substituição "
            "Tributária não corresponde ao total do ICMS do Petróleo e Energia Elétrica "
            "Cobrado por Substituição Tributária informado."),
          E(5, "08",
            "A totalização do ICMS de Outros Produtos Cobrado por Substituição Tributária "
            "não corresponde ao total do ICMS de Outros Produtos Cobrado por Substituição "
            "Tributária informado.")},
         false},
        {"repeated UF on the second line; both summed",
         {ac, ac, LinhaUF("08", "ZZ", {"200", "120", "80", "", ""})},
         {E(4, "08", kDuplicada)},
         false},
        {"unknown UF",
         {LinhaUF("08", "XX", {"1", "1", "", "", ""}), LinhaUF("08", "ZZ", {"1", "1", "", "", ""})},
         {E(3, "08", "Unidade da Federação inválida.")},
         false},
        {"home state: its entry, values summed, no tax rule",
         {LinhaUF("08", "ZT", {"", "", "", "9", "9"}), LinhaUF("08", "ZZ", {"", "", "", "9", "9"})},
         {E(3, "08",
            "a Unidade da Federação não pode ser Zanti porque as informações são "
            "referentes a outros estados.")},
         false},
        {"tax base is an ordinary value",
         {LinhaUF("08", "AC", {"0", "1000", "", "", "50"}),
          LinhaUF("08", "ZZ", {"0", "1000", "", "", "50"})},
         {},
         true},
        {"ordinary values all zero, both substitution taxes above zero: two entries",
         {LinhaUF("08", "AC", {"0", "0", "0", "3", "4"}),
          LinhaUF("08", "ZZ", {"0", "0", "0", "3", "4"})},
         {E(3, "08", kST), E(3, "08", kST)},
         false},
        {"no ordinary value given, substitution tax given: one entry",
         {LinhaUF("08", "AC", {"", "", "", "3", "4"}), LinhaUF("08", "ZZ", {"", "", "", "3", "4"})},
         {E(3, "08", kST)},
         false},
        {"warnings are not counted",
         {LinhaUF("08", "AC", {"5", "", "", "", ""}), LinhaUF("08", "BA", {"", "5", "", "", ""}),
          LinhaUF("08", "ZZ", {"5", "5", "", "", ""})},
         {E(3, "08", kSoContabil), E(4, "08", kSoFiscal)},
         true},
        {"a bad amount: its entry, not summed",
         {LinhaUF("08", "AC", {"1,5", "5", "", "", ""}),
          LinhaUF("08", "ZZ", {"", "5", "", "", ""})},
         {E(3, "08", "Valor Contábil inválido.")},
         false},
    };
    // In the warnings row, entries are expected while the flag stays true, so only errors clear
    // it. In the bad-amount row the blank Valor Contábil total draws no sum entry, which shows
    // that the invalid 1,5 added nothing to the sum.
    for (const Caso& c : casos) {
        // Seeded with the opposite of the expected result, so the flag check fails unless
        // AnalisaRegistros writes the flag itself.
        bool resultado = !c.resultado;
        EXPECT_EQ(AnalisaRegistros(Declaracao(c.corpo), &resultado), c.entradas) << c.nome;
        EXPECT_EQ(resultado, c.resultado) << c.nome;
    }
}

// Record 09 carries six amount fields. These rows check only where it differs from record 08, and
// the result flag is not checked.
TEST_F(BlocosUF, Record09Differences) {
    // An all-zero total, which matches a line of zeros whose sixth field is blank, because a blank
    // adds zero.
    const std::string total = LinhaUF("09", "ZZ", {"0", "0", "0", "0", "0", "0"});
    struct Caso {
        const char* nome;
        std::vector<std::string> corpo;
        std::vector<QString> entradas;
    };
    const std::vector<Caso> casos = {
        // Either accounting field counts for the warning; three fiscal fields.
        {"second accounting field alone",
         {LinhaUF("09", "AC", {"", "7", "", "", "", ""}),
          LinhaUF("09", "ZZ", {"", "7", "", "", "", ""})},
         {E(3, "09", kSoContabil)}},
        {"blank substitution tax with zero ordinary values",
         {LinhaUF("09", "AC", {"0", "0", "0", "0", "0", ""}), total},
         {}},
        {"substitution tax not zero with zero ordinary values",
         {LinhaUF("09", "AC", {"0", "0", "0", "0", "0", "8"}),
          LinhaUF("09", "ZZ", {"0", "0", "0", "0", "0", "8"})},
         {E(3, "09", kST)}},
        {"a bad amount on the third line",
         {LinhaUF("09", "AC", {"1", "", "1", "", "", ""}),
          LinhaUF("09", "BA", {"1", "", "1", "", "", ""}),
          LinhaUF("09", "MG", {"1", "", "1", "", "", "X"}),
          LinhaUF("09", "ZZ", {"3", "", "3", "", "", ""})},
         {E(5, "09", "Valor Substituição Tributária inválido.")}},
        {"every sum entry",
         {LinhaUF("09", "AC", {"1", "1", "1", "1", "1", "1"}),
          LinhaUF("09", "ZZ", {"2", "2", "2", "2", "2", "2"})},
         {E(5, "09",
            "A totalização do Valor Contábil Não Contribuinte não corresponde ao total do "
            "Valor Contábil Não Contribuinte informado."),
          E(5, "09",
            "A totalização do Valor Contábil Contribuinte não corresponde ao total do Valor "
            "Contábil Contribuinte informado."),
          E(5, "09",
            "A totalização da Base de Cálculo Não Contribuinte não corresponde ao total do "
            "Base de Cálculo Não Contribuinte informado."),
          E(5, "09",
            "A totalização da Base de Cálculo Contribuinte não corresponde ao total do Base "
            "de Cálculo Contribuinte informado."),
          E(5, "09",
            "A totalização do Valor Outros não corresponde ao total do Valor Outros "
            "informado."),
          E(5, "09",
            "A totalização do ICMS Cobrado por Substituição Tributária não corresponde ao "
            "total do ICMS Cobrado por Substituição Tributária informado.")}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AnalisaRegistros(Declaracao(c.corpo)), c.entradas) << c.nome;
}

TEST_F(BlocosUF, FurtherBlockLinesAreNotPrefixChecked) {
    // The second line of another period draws nothing; the first line of a block does.
    const std::string ac = LinhaUF("08", "AC", {"1", "1", "", "", ""});
    // Columns 3 to 8 of the BA line are overwritten with the period 201102. The total 2,2 matches
    // 1+1, so no sum entry can hide what the prefix check does.
    const std::string ba = Poe(LinhaUF("08", "BA", {"1", "1", "", "", ""}), 3, "201102");
    EXPECT_TRUE(AnalisaRegistros(Declaracao({ac, ba, LinhaUF("08", "ZZ", {"2", "2", "", "", ""})}))
                    .empty());
}

TEST_F(BlocosUF, RepeatedUFFoundAfterManyRows) {
    // 30 distinct UFs known; the 29th line repeats the 3rd, the 30th repeats the 28th.
    BasGeral::ListaUF ufs;
    std::vector<std::string> corpo;
    for (int i = 0; i < 30; ++i) {
        // Codes run A0..A9, B0..B9, C0..C9: i=2 gives "A2", the 3rd, and i=27 gives "C7", the
        // 28th. These are the two codes repeated after the loop.
        const std::string uf = {char('A' + i / 10), char('0' + i % 10)};
        ufs.push_back({QString::fromStdString(uf), QString::fromStdString(uf)});
        if (i < 28) corpo.push_back(LinhaUF("08", uf, {"1", "1", "", "", ""}));
    }
    // Makes these 30 codes the known UF list, each paired with itself, so none of them draws the
    // unknown-UF entry.
    BasGeral::ScopedListas::Define(ufs, BasGeral::TabelaMunicipios());
    corpo.push_back(LinhaUF("08", "A2", {"1", "1", "", "", ""}));
    corpo.push_back(LinhaUF("08", "C7", {"1", "1", "", "", ""}));
    corpo.push_back(LinhaUF("08", "ZZ", {"30", "30", "", "", ""}));
    EXPECT_EQ(AnalisaRegistros(Declaracao(corpo)),
              (std::vector<QString>{E(31, "08", kDuplicada), E(32, "08", kDuplicada)}));
}

TEST_F(BlocosUF, FileEndingInsideABlockEndsTheBlock) {
    const std::vector<QString> entradas = AnalisaRegistros(
        {Tipo00(), jov::test::Tipo01(), LinhaUF("08", "AC", {"1", "1", "", "", ""}),
         LinhaUF("08", "BA", {"1", "1", "", "", ""})});
    EXPECT_EQ(entradas,
              (std::vector<QString>{
                  E(4, "08", kSemTotal),
                  QStringLiteral("Linha: 4   Registro Tipo 99 - A linha 99 não foi informada.")}));
}

TEST_F(BlocosUF, TwoBlocksInARowHandOverTheWaitingLine) {
    // 08 then 09 then the trailer: each block's end entries carry the next block's first line.
    const std::vector<QString> entradas =
        AnalisaRegistros(Declaracao({LinhaUF("08", "AC", {"1", "1", "", "", ""}),
                                     LinhaUF("09", "AC", {"1", "", "1", "", "", ""})}));
    EXPECT_EQ(entradas, (std::vector<QString>{E(4, "08", kSemTotal), E(5, "09", kSemTotal)}));
}

}  // namespace
}  // namespace jov::test
