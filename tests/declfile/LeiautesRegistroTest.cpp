// The record layouts table, the line rule and the trailer and jov.dat type.

#include <gtest/gtest.h>

#include "ConstantesTeste.h"
#include "declfile/CodigosControle.h"
#include "declfile/LeiautesRegistro.h"
#include "declfile/LinhaRegistro.h"
#include "delivery/ControleGeracao.h"

namespace jov::entrega {
namespace {

// Checks the record layouts: in each type's layout the fields come in column order without
// overlapping and end by column 120, every amount field is 12 wide, and an unknown type or field
// throws out_of_range, while CampoAnterior gives a field's columns in the previous layout.
// LinhaRegistro fills a 120-column line from a header and named text fields, cleaning the text and
// throwing CampoInvalido when it does not fit; Fecha then adds the line control code and CR LF.
// ControleGeracao writes the same values into the trailer and the jov.dat line, and each parses
// back equal.
TEST(LeiautesRegistro, FieldsFollowEachOtherWithinTheRecord) {
    std::vector<std::string> tipos = {"00", "01", "08", "09", "10", "11", "12", "13", "14", "15",
                                      "16", "17", "18", "19", "20", "21", "22", "30", "31", "99"};
    // Every type from 40 to 92 has a layout too.
    for (int t = 40; t <= 92; ++t) tipos.push_back(std::to_string(t));
    for (const std::string& tipo : tipos) {
        int fim = 0;
        for (const CampoLeiaute& c : Leiaute(tipo).campos) {
            // fim is the previous field's last column, so each field must start past it.
            EXPECT_GT(c.coluna, fim) << tipo << " " << c.nome;
            fim = c.coluna + c.largura - 1;
            if (c.especie == Especie::Valor) {
                EXPECT_EQ(c.largura, 12) << tipo << " " << c.nome;
            }
        }
        EXPECT_LE(fim, 120) << tipo;
    }
    EXPECT_THROW(Leiaute("23"), std::out_of_range);
    EXPECT_THROW(Leiaute("08").Campo("nao_existe"), std::out_of_range);
}

TEST(LeiautesRegistro, ThePreviousLayoutShiftsColumnsAfterTheRegistration) {
    const struct {
        const char* tipo;
        const char* campo;
        int coluna, largura;
    } casos[] = {
        {"01", "sts_consolidada_jov", 93, 1},
        {"08", "val_contabil_sinief", 19, 12},
        {"08", "val_substrib_outros", 67, 12},
        {"01", "num_inscricao_estad", 9, 8},
        {"01", "mes", 7, 2},
        {"00", "versao", 71, 4},
        {"00", "nom_responsavel_jov", 20, 35},
        {"30", "cod_municipio", 18, 5},
    };
    for (const auto& c : casos) {
        const CampoLeiaute campo = CampoAnterior(c.tipo, c.campo);
        EXPECT_EQ(campo.coluna, c.coluna) << c.tipo << " " << c.campo;
        EXPECT_EQ(campo.largura, c.largura) << c.tipo << " " << c.campo;
    }
}

TEST(LinhaRegistro, PlacesCleansAndRefusesWhatDoesNotFit) {
    // Cabeca trims the registration to its digits; the name loses its leading blanks, byte E3 and
    // the tab each become a blank, and byte 7F is kept.
    LinhaRegistro linha("21");
    linha.Cabeca("201203", " 123456789 ")
        .Texto("num_crc_contab_jov", "12")
        .Texto("nom_responsavel_jov", "  Jo\xE3o\tS\x7F ");
    // 17 columns of type, reference and registration, the CRC right-aligned in 7, 2 blank columns,
    // then the name padded: 17 + 7 + 2 + 7 + 87 = 120.
    EXPECT_EQ(linha.Colunas(),
              "21201203123456789"
              "     12"
              "  "
              "Jo o S\x7F" +
                  std::string(120 - 17 - 9 - 7, ' '));
    // Three letters do not fit this two-column field.
    EXPECT_THROW(linha.Texto("sig_uf_crc_contador", "SPX"), CampoInvalido);
    // The line: 120 columns, the code, CR LF.
    const ConstantesIntegridade k = test::ConstantesTeste();
    EXPECT_EQ(linha.Fecha(k),
              linha.Colunas() + *BasGeral::CodigoControleRegistro(linha.Colunas(), k) + "\r\n");
}

const ControleGeracao kControle = {"13:05:09", "14/12/2026", "000000000022447", "71",
                                   "03",       "12",         "12345678909"};

TEST(ControleGeracao, TrailerAndControlFileCarryTheSameValues) {
    // Type 99, the count right-aligned in 5 columns, 8 blanks, the values, then 55 blanks: 65 + 55
    // = 120.
    EXPECT_EQ(kControle.Trailer(3).Colunas(), "99    3" + std::string(8, ' ') +
                                                  "13:05:0914/12/2026000000000022447"
                                                  "71"
                                                  "03"
                                                  "12" +
                                                  "12345678909" + std::string(55, ' '));
    // The same values in the same order, closed by INTERNET instead of blanks.
    EXPECT_EQ(kControle.LinhaDat(),
              "13:05:0914/12/2026000000000022447"
              "71"
              "03"
              "12"
              "12345678909"
              "INTERNET");
    EXPECT_EQ(ControleGeracao::DoTrailer(kControle.Trailer(3).Colunas()), kControle);
    EXPECT_EQ(ControleGeracao::DoDat(kControle.LinhaDat()), kControle);
    // A line one character short, or a blank trailer, gives no control.
    EXPECT_EQ(ControleGeracao::DoDat(kControle.LinhaDat().substr(1)), std::nullopt);
    EXPECT_EQ(ControleGeracao::DoTrailer(std::string(120, ' ')), std::nullopt);
    // The check digits of "022447": s1 = 0*7 + 2*6 + 2*5 + 4*4 + 4*3 + 7*2 = 64, remainder 4,
    // 6; s2 = 2*7 + 2*6 + 4*5 + 4*4 + 7*3 + 2*6 = 95, remainder 5, 5; the second first.
    EXPECT_EQ(ControleGeracao::DigitosDoControle("000000000022447"), "56");
}

}  // namespace
}  // namespace jov::entrega
