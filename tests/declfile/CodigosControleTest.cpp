// The line control code, the global control number and the password scrambler, against sums
// worked out by hand with the test constants: line code type weight 2, column weight 1, filler
// digit 1; global number column weight 1, type weight 3, position weight 1.

#include <gtest/gtest.h>

#include <QFile>

#include "ConstantesTeste.h"
#include "core/platform/MessageService.h"
#include "declfile/CodigosControle.h"
#include "declfile/ErroEntrega.h"
#include "delivery/CodificaSenha.h"
#include "support/TempAppHome.h"

namespace jov::test {
namespace {

using BasGeral::CodigoControleRegistro;
using BasGeral::NumeroControleGlobal;

// A line of a type whose body (columns 3 to 120) is blank.
std::string Branca(const std::string& tipo) {
    return tipo + std::string(118, ' ');
}

TEST(CodigoControleRegistro, MatchesHandComputedCodes) {
    const entrega::ConstantesIntegridade k = ConstantesTeste();
    // A blank body sums 118 * 32 + 118 * t * 2 + (3 + ... + 120) = 3776 + 236 t + 7257.
    std::string alterada = Branca("01");
    alterada[49] = 'A';  // column 50: 65 instead of 32, 33 more
    std::string alto = Branca("01");
    alto[119] = '\xE9';  // column 120: byte 233, 201 more
    const struct {
        std::string linha, codigo;
    } casos[] = {
        // S 11269; check digits of "111269": s1 62 -> 8, s2 98 -> 2; the second first.
        {Branca("01"), "000001126928"},
        // S 18113; "118113": s1 66 -> 4, s2 89 -> 1.
        {Branca("30"), "000001811314"},
        // S 11302; "111302": s1 34 -> 6, s2 54 -> 6.
        {alterada, "000001130266"},
        // S 11470; "111470": s1 55 -> 5, s2 79 -> 1.
        {alto, "000001147015"},
        // Columns from 121 on are not read.
        {Branca("01") + "999999999999", "000001126928"},
    };
    for (const auto& c : casos) EXPECT_EQ(CodigoControleRegistro(c.linha, k), c.codigo);
}

TEST(CodigoControleRegistro, AnyMalformedLineGivesNoCodeAndNoBox) {
    ScopedMessageRecorder mensagens;
    const entrega::ConstantesIntegridade k = ConstantesTeste();
    for (const std::string& linha :
         {std::string(), Branca("01").substr(0, 119), "AB" + std::string(118, ' '),
          "1 " + std::string(118, ' '), std::string(1, '\0') + "1" + std::string(118, 'x')})
        EXPECT_EQ(CodigoControleRegistro(linha, k), std::nullopt) << linha;
    EXPECT_TRUE(mensagens.Requests().empty());
}

// Date "14/12/2026" and time "13:05:09": codes 496 + 422, positions 1 + ... + 18 = 171.
constexpr int kMomento = 496 + 422 + 171;
// A blank type-01 line: 118 * 32 + (3 + ... + 120) - 118 * 1 * 3 = 10679.
constexpr int kLinhaBranca = 10679;

TEST(NumeroControleGlobal, SumsLinesAndMomentAndSkipsTheTrailer) {
    const entrega::ConstantesIntegridade k = ConstantesTeste();
    const std::string duas = Branca("01") + "000001126928\r\n" + Branca("01") + "\r\n";
    const std::string esperado = "0000000000" + std::to_string(2 * kLinhaBranca + kMomento);
    EXPECT_EQ(esperado, "000000000022447");
    EXPECT_EQ(NumeroControleGlobal(duas, "14/12/2026", "13:05:09", k), esperado);
    // A trailer, or any line of type 99 however short, adds nothing.
    EXPECT_EQ(NumeroControleGlobal(duas + Branca("99") + "\r\n99\n", "14/12/2026", "13:05:09", k),
              esperado);
    // LF alone ends a line too.
    EXPECT_EQ(NumeroControleGlobal(Branca("01") + "\n" + Branca("01"), "14/12/2026", "13:05:09", k),
              esperado);
    // Another date: '5' instead of '4', one more.
    EXPECT_EQ(NumeroControleGlobal(duas, "15/12/2026", "13:05:09", k), "000000000022448");
    // A short line, or one not beginning with two digits, equals no number.
    EXPECT_EQ(NumeroControleGlobal(duas + "01 curta\r\n", "14/12/2026", "13:05:09", k),
              std::nullopt);
    EXPECT_EQ(NumeroControleGlobal("X" + Branca("1"), "14/12/2026", "13:05:09", k), std::nullopt);
}

TEST(NumeroControleGlobal, OverAFileAndAMissingOrEmptyFile) {
    TempAppHome home;
    ScopedMessageRecorder mensagens;
    const entrega::ConstantesIntegridade k = ConstantesTeste();
    const QString caminho = home.File("Ajov.txt");
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(Branca("01") + "\r\n" + Branca("01") + "\r\n"));
    }
    EXPECT_EQ(NumeroControleGlobal(caminho, "14/12/2026", "13:05:09", k), "000000000022447");
    EXPECT_TRUE(mensagens.Requests().empty());

    QFile(home.File("vazio.txt")).open(QIODevice::WriteOnly);
    for (const QString& ausente : {home.File("nao_existe.txt"), home.File("vazio.txt")})
        EXPECT_EQ(NumeroControleGlobal(ausente, "14/12/2026", "13:05:09", k), std::nullopt);
    ASSERT_EQ(mensagens.Requests().size(), 2u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Requests()[0].title, "JOV");
    EXPECT_EQ(mensagens.Requests()[0].text,
              "Função que retorna o número de controle global => Erro: arquivo inexistente.");
}

TEST(NumeroControleGlobal, SumsBeyondThirtyTwoBits) {
    entrega::ConstantesIntegridade k = ConstantesTeste();
    k.pesoColunaGlobal = 999'999;
    // One line: 118 * 32 - 354 + 999999 * 7257 = 7256992743 + 3422.
    EXPECT_EQ(NumeroControleGlobal(Branca("01"), "14/12/2026", "13:05:09", k),
              "00000" + std::to_string(7256992743LL + 3422 + kMomento));
}

TEST(CodificaSenha, AddsTheKeyByteByByte) {
    // a 97 + A 65 = 162, b 98 + B 66 = 164, c 99 + C 67 = 166, 1 49 + D 68 = 117 'u', ...
    EXPECT_EQ(BasGeral::CodificaSenha("abc1234", "ABCDEFG"), "\xA2\xA4\xA6uwy{");
    EXPECT_EQ(BasGeral::CodificaSenhaInscricao("abc1234", "ABCDEFG"), "\xA2\xA4\xA6uwy{");
    EXPECT_EQ(BasGeral::CodificaSenha("zzzzzzz", "zzzzzzz"), std::string(7, '\xF4'));  // 244
    EXPECT_THROW(BasGeral::CodificaSenha("abc123", "ABCDEFG"), entrega::ErroEntrega);
    {
        // The key of the settings file.
        ScopedSettings settings(ValoresTeste());
        EXPECT_EQ(BasGeral::CodificaSenha("abc1234"), "\xA2\xA4\xA6uwy{");
        EXPECT_EQ(BasGeral::CodificaSenhaInscricao("abc1234"), "\xA2\xA4\xA6uwy{");
    }
    EXPECT_THROW(BasGeral::CodificaSenha("abc\xE9"
                                         "123",
                                         "zzzzzzz"),
                 entrega::ErroEntrega);
}

}  // namespace
}  // namespace jov::test
