// Records 16 to 22: value fields, the credit sums of 18 to 20, the accountant and its address.

#include "AnalisadorTeste.h"

namespace jov::test {
namespace {

// The fixture adds nothing; the cases build their records with the shared helpers.
class Tipos16a22 : public AnalisadorTeste {};

TEST_F(Tipos16a22, ValueFieldsOfRecords16To20) {
    struct Caso {
        const char* nome;
        std::string linha;
        std::vector<QString> entradas;
    };
    // Twelve zeros pass in the last field of record 16, but a single cent draws a
    // must-not-be-given entry. 1A is only invalid. Leading blanks are accepted, while a sign,
    // point, comma or inner blank is not.
    const std::vector<Caso> casos = {
        {"record 16: twelve zeros in the current account pass",
         LinhaValores("16", "", {"1", "2", "3", "4", "5", "000000000000"}),
         {}},
        {"record 16: one cent there must not be given",
         LinhaValores("16", "", {"", "", "", "", "", "1"}),
         {E(3, "16", "Valor Imposto Recolhido - Conta Corrente não deve ser informado.")}},
        {"record 16: letters there are only invalid",
         LinhaValores("16", "", {"", "", "", "", "", "1A"}),
         {E(3, "16", "Valor Imposto Recolhido - Conta Corrente inválido.")}},
        {"record 16: inner blank, sign, point and comma are invalid, leading blanks are not",
         LinhaValores("16", "", {"1 2", "-12", "1.2", "1,2", "    12"}),
         {E(3, "16", "Valor ICMS Substituição Tributária por Antecipação inválido."),
          E(3, "16", "Valor ICMS Substituição Tributária por Retenção inválido."),
          E(3, "16", "Valor ICMS Importação para Industrialização/Comercialização inválido."),
          E(3, "16", "Valor ICMS Importação para Imobilizado/Uso ou Consumo inválido.")}},
        {"record 17 all blank", Prefixo("17"), {}},
        {"record 17: COFINS zeros pass, employees and kWh of their own widths",
         Prefixo("17") + "000012" + "0001234" + "00000000000",
         {}},
        {"record 17: every field refused",
         Prefixo("17") + "12A   " + "x      " + "1          " + Val("A") + Val("B") + Val("C") +
             Val("D") + Val("E"),
         {E(3, "17", "Número de Empregados no último dia do mês inválido."),
          E(3, "17", "KWH Consumidos no Período inválido."),
          E(3, "17", "Valor Recolhido COFINS não deve ser informado."),
          E(3, "17",
            "Valor ICMS Creditado para o Ativo Procedente do Sul/Sudeste Alíquota 7 inválido."),
          E(3, "17",
            "Valor ICMS Creditado para o Ativo Procedente do Norte/Nordeste/Centro-Oeste Alíquota "
            "12 inválido."),
          E(3, "17",
            "Valor ICMS Creditado para o Ativo Procedente do Estado e Exterior Alíquota 17 "
            "inválido."),
          E(3, "17",
            "Valor ICMS Creditado para o Uso ou Consumo Procedente do Sul/Sudeste Alíquota 7 "
            "inválido."),
          E(3, "17",
            "Valor ICMS Creditado para o Uso ou Consumo Procedente do Norte/Nordeste/Centro-Oeste "
            "Alíquota 12 inválido.")}},
        {"record 18: first and last fields",
         LinhaValores("18", "", {"X", "", "", "", "", "", "Y"}),
         {E(3, "18",
            "ICMS Creditado para o Uso ou Consumo Procedente do Estado e Exterior Alíquota 17 "
            "inválido."),
          E(3, "18", "Valor Transferido para Terceiros de Créditos Utilizados no Mês inválido.")}},
        {"record 19: first and last fields",
         LinhaValores("19", "", {"X", "", "", "", "", "", "Y"}),
         {E(3, "19",
            "Valor Credito Fiscal Acumulado na Exportação Utilizado no Mês na Importação de "
            "Mercadorias do Exterior inválido."),
          E(3, "19",
            "Valor Crédito Gerado no Mês Decorrente da Redução Base de Cálculo inválido.")}},
        {"record 20: first and last fields",
         LinhaValores("20", "", {"X", "", "", "", "", "Y"}),
         {E(3, "20", "Valor Crédito Gerado no Mês de Outros Motivos inválido."),
          E(3, "20", "Valor Crédito Utilizado no Mês Transferido inválido.")}},
    };
    // resultado starts true, so a case with entries proves the analysis cleared it. A clean case
    // must leave it true.
    for (const Caso& c : casos) {
        bool resultado = true;
        EXPECT_EQ(AnalisaRegistros(Declaracao({c.linha}), &resultado), c.entradas) << c.nome;
        EXPECT_EQ(resultado, c.entradas.empty()) << c.nome;
    }
}

// Fields that are themselves invalid still add their leading digits: A counts as 0, 5 0 as 5 and
// 11X as 11. The two excess sums are reported only once the whole file has been read.
TEST_F(Tipos16a22, CreditSumsReadLeadingDigitsAndCompareAtTheEnd) {
    const QString exportacao = QString::fromUtf8(
        "   Registro Tipo 18 - A soma dos créditos utilizados no mês está superior à soma do "
        "saldo anterior e dos valores gerados no mês, relativos à Exportação de Mercadorias.");
    const QString diversos = QString::fromUtf8(
        "   Registro Tipo 18 - A soma dos créditos utilizados no mês está superior à soma do "
        "saldo anterior e dos valores gerados no mês, relativos ao Diferimento, Isenção, "
        "Redução de Base de Cálculo e Outros Motivos.");
    struct Caso {
        const char* nome;
        std::vector<std::string> corpo;
        std::vector<QString> entradas;  // on the trailer, line 14
    };
    const std::vector<Caso> casos = {
        {"used equal to available pass",
         {LinhaValores("18", "", {"", "100", "50", "50", "100", "50", "50"}),
          LinhaValores("19", "", {"", "", "", "10", "10", "10", "10"}),
          LinhaValores("20", "", {"5", "10", "10", "10", "5", ""})},
         {}},
        {"one cent more fails; an invalid field's leading digits still count",
         {LinhaValores("18", "", {"A", "100", "50", "50", "100", "50", "5 0"}),
          LinhaValores("19", "", {"1", "", "", "10", "10", "10", "10"}),
          LinhaValores("20", "", {"5", "10", "10", "10", "5", "11X"})},
         {exportacao, diversos}},
    };
    for (const Caso& c : casos) {
        std::vector<QString> entradas;
        // Entries with inválido come from the deliberately bad fields of the second case. Dropping
        // them leaves only the sum comparisons.
        for (const QString& e : Analisa(Declaracao(c.corpo)))
            if (!e.contains(QStringLiteral("inválido"))) entradas.push_back(e);
        std::vector<QString> esperadas;
        for (const QString& e : c.entradas) esperadas.push_back(QStringLiteral("Linha: 14") + e);
        EXPECT_EQ(entradas, esperadas) << c.nome;
    }
}

TEST_F(Tipos16a22, Record21And22Cases) {
    const char* kMunicipio = "Município do endereço do responsável inválido.";
    const char* kCep = "Número de CEP inválido.";
    struct Caso {
        const char* nome;
        std::vector<std::string> corpo;
        std::vector<QString> entradas;
    };
    // A zero or blank CRC needs no UF. A blank address UF on a later record 21 is an error, yet
    // its record 22 is still checked against the earlier record's UF. Each bad CEP draws one
    // message, chosen by blank, point, non-digit or refused value.
    const std::vector<Caso> casos = {
        {"valid", {Tipo21(), Tipo22()}, {}},
        {"CRC of zeros needs no UF", {Tipo21("0000000", ""), Tipo22()}, {}},
        {"blank CRC needs no UF", {Tipo21("", ""), Tipo22()}, {}},
        {"a CRC other than zero needs a UF of the table",
         {Tipo21("1234567", ""), Tipo21("1234567", "XX"), Tipo22()},
         {E(3, "21", "Unidade da Federação do CRC do Contabilista inválida."),
          E(4, "21", "Unidade da Federação do CRC do Contabilista inválida.")}},
        {"CRC that is no number",
         {Tipo21("12A4567"), Tipo22()},
         {E(3, "21", "CRC do Contabilista inválido.")}},
        {"street type blank or unknown",
         {Tipo21("1234567", "ZT", "MARIA DA SILVA", "   "),
          Tipo21("1234567", "ZT", "MARIA DA SILVA", " 99"), Tipo22()},
         {E(3, "21", "Logradouro inválido."), E(4, "21", "Logradouro inválido.")}},
        {"names",
         {Tipo21("1234567", "ZT", ""), Tipo21("1234567", "ZT", "  MARIA  "), Tipo22()},
         {E(3, "21", "nome do responsável deve ser informado."),
          E(4, "21", "nome do responsável deve ter ao menos dois nomes.")}},
        {"blank address UF: record 22 uses an earlier record 21's",
         {Tipo21(), Tipo21("1234567", "ZT", "MARIA DA SILVA", "1", ""), Tipo22()},
         {E(4, "21", "Unidade da Federação do endereço inválida.")}},
        {"unknown address UF is kept and fails record 22",
         {Tipo21("1234567", "ZT", "MARIA DA SILVA", "1", "XX"), Tipo22()},
         {E(3, "21", "Unidade da Federação do endereço inválida."), E(4, "22", kMunicipio)}},
        {"a municipality of another UF fails record 22",
         {Tipo21("1234567", "ZT", "MARIA DA SILVA", "1", "AC"), Tipo22()},
         {E(4, "22", kMunicipio)}},
        {"municipality by number: 3202, the first of the list, with or without zeros",
         {Tipo21(), Tipo22("69900100", " 3202"), Tipo22("69900100", "30500")},
         {}},
        {"municipality 00000 needs a name",
         {Tipo21(), Tipo22("69900100", "00000"), Tipo22("69900100", "00000", "CIDADE NOVA")},
         {E(4, "22", kMunicipio)}},
        {"a municipality code that is no number or unknown",
         {Tipo21(), Tipo22("69900100", "3A202"), Tipo22("69900100", "99999")},
         {E(4, "22", kMunicipio), E(5, "22", kMunicipio)}},
        {"CEP cases, one message each",
         {Tipo21(), Tipo22(""), Tipo22("6990010"), Tipo22("00000000"), Tipo22("69000000"),
          Tipo22("6990.010"), Tipo22("6990A010"), Tipo22("69900 00")},
         {E(4, "22", "O Número de CEP não foi informado."), E(5, "22", kCep), E(6, "22", kCep),
          E(7, "22", kCep),
          E(8, "22", "O CEP está inválido. Não deve conter . (ponto) ou , (vírgula) só números."),
          E(9, "22", "Número de CEP inválido. Deve ser composto apenas por números."),
          E(10, "22", "Número de CEP inválido. Deve ser composto apenas por números.")}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AnalisaRegistros(Declaracao(c.corpo)), c.entradas) << c.nome;
}

// A second inscription with its own login is added so that a second declaration can follow the
// first in one file.
TEST_F(Tipos16a22, AddressUFIsKeptAcrossDeclarations) {
    const std::string outra = "222222222";
    LoginInscricao(outra, "XYZ9876", "login02");
    // The other inscription is written at position 9 of each line, so these lines belong to the
    // second declaration.
    auto daOutra = [&](const std::string& l) { return Poe(l, 9, outra); };
    const std::vector<std::string> corpo = {Tipo21(), Tipo22()};
    std::vector<std::string> linhas = {Tipo00(), Tipo01(), Tipo21(), Tipo22()};
    for (const std::string& l : Complemento(corpo)) linhas.push_back(l);
    linhas.push_back(Tipo01(outra));
    for (const std::string& l : Complemento(corpo)) linhas.push_back(daOutra(l));
    // The second declaration's record 21 leaves the address UF blank: its record 22 is checked
    // against the first declaration's.
    linhas.push_back(daOutra(Tipo21("1234567", "ZT", "MARIA DA SILVA", "1", "")));
    linhas.push_back(daOutra(Tipo22()));
    linhas.push_back(Trailer(2));
    // With the trailer last, line size is the trailer and size - 1 the final record 22. The one
    // entry falls on size - 2, the second declaration's record 21, and its record 22 passes on the
    // first declaration's UF.
    EXPECT_EQ(AnalisaRegistros(linhas),
              (std::vector<QString>{
                  E(int(linhas.size()) - 2, "21", "Unidade da Federação do endereço inválida.")}));
}

}  // namespace
}  // namespace jov::test
