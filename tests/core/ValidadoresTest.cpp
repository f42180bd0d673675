#include <gtest/gtest.h>

#include "core/Validadores.h"
#include "core/platform/MessageService.h"

namespace BasGeral {
namespace {

TEST(ValidaCPF, ChecksBothCheckDigits) {
    struct Case {
        const char* cpf;
        bool valido;
    } cases[] = {
        {"52998224725", true},                   // 295 mod 11 = 9 -> 2; 347 mod 11 = 6 -> 5
        {"52998224715", false},                  // first check digit wrong
        {"52998224724", false},                  // second check digit wrong
        {"11111111111", true},                   // one repeated digit passes
        {"00000000000", true},     {"", false},  // check digit 0 against an empty position 10
        {"5299822472", false},                   // no position 11
        {"529.982.247-25", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ValidaCPF(std::string_view(c.cpf)), c.valido) << c.cpf;
    EXPECT_FALSE(ValidaCPF(std::nullopt));
    EXPECT_TRUE(ValidaCPF(QStringLiteral("52998224725")));
}

TEST(ValidaInscricao, ChecksTheTwoCheckDigitsByTheStateRule) {
    jov::ScopedMessageRecorder mensagens;
    struct Case {
        const char* inscricao;
        bool valida;
    } cases[] = {
        // Modulus 10: s1 = 77 -> 3, s2 = 104 -> 6.
        {"012345663", true},
        {"12345663", true},
        {"012345636", false},
        // Modulus 10, remainder 1 gives 9: s1 = 11 -> 9, s2 = 32 -> 8.
        {"10000289", true},
        // 8 digits starting with 9, modulus 11: s1 = 65 -> 1, s2 = 77 -> 0.
        {"90000101", true},
        // 8 digits starting with 6, modulus 11, remainder 1 gives 0: s1 = 45 -> 0, s2 = 52 -> 3.
        {"60001030", true},
        // 9 digits, second digit 6, modulus 11: s1 = 50 -> 5, s2 = 67 -> 0.
        {"160000005", true},
        // 9 digits, first digit 6 but second not: modulus 10, s1 = 55 -> 5, s2 = 72 -> 8.
        {"610000085", true},
        {"610000050", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidaInscricao(std::string_view(c.inscricao)), c.valida) << c.inscricao;
    EXPECT_TRUE(mensagens.Requests().empty()) << "wrong check digits show no message";
}

TEST(ValidaInscricao, RefusesNonNumbersAndLongTextsWithTheirMessages) {
    struct Case {
        const char* inscricao;
        const char* mensagem;  // nullptr: refused without a message
    } cases[] = {
        {"", "Parâmetro passado não é numérico"},
        {"12A45663", "Parâmetro passado não é numérico"},
        {"0123456630", "Muitos Dígitos foram passados"},
        {"1234567.89", "Muitos Dígitos foram passados"},
        {"-12345663", nullptr},  // a number, but no registration number
        {" 12345663", nullptr},
    };
    for (const auto& c : cases) {
        jov::ScopedMessageRecorder mensagens;
        EXPECT_FALSE(ValidaInscricao(std::string_view(c.inscricao))) << c.inscricao;
        if (!c.mensagem) {
            EXPECT_TRUE(mensagens.Requests().empty()) << c.inscricao;
            continue;
        }
        ASSERT_EQ(mensagens.Requests().size(), 1u) << c.inscricao;
        const auto& r = mensagens.Requests()[0];
        EXPECT_EQ(r.text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.icon, jov::MsgIcon::None);
        EXPECT_EQ(r.buttons, jov::MsgButtons::Ok);
        EXPECT_EQ(r.title, jov::MessageService::kProgramTitle);
    }
}

TEST(DigitosInscricao, GivesTheSecondComputedDigitFirst) {
    struct Case {
        const char* texto;
        const char* digitos;
    } cases[] = {
        {"123456", "63"},    // modulus 10: s1 = 77 -> a 3; s2 = 104 -> b 6
        {"712345", "00"},    // modulus 11: s1 = 99 -> 0; s2 = 121 -> 0
        {"900000", "03"},    // modulus 11: s1 = 63 -> 3; s2 = 78, remainder 1 -> 0
        {"12345699", "63"},  // only the first six characters count
        {"1234", "00"},      // missing characters count 0: s1 = 50 -> 0; s2 = 60 -> 0
        {"1a3456", "65"},    // a non-digit counts 0: s1 = 65 -> 5; s2 = 94 -> 6
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DigitosInscricao(c.texto), c.digitos) << c.texto;
        EXPECT_EQ(DigitosVerificadores(c.texto), c.digitos) << c.texto;
    }
}

TEST(ValidaData, AcceptsOnlyRealDatesOfTenCharactersFrom1753) {
    struct Case {
        const char* data;
        bool valida;
    } cases[] = {
        {"29/02/2004", true},  {"31/12/1753", true},  {"01/01/2012", true},  {"31/04/2003", false},
        {"29/02/2003", false}, {"01/01/1752", false}, {"1/1/2003", false},   {"00/01/2003", false},
        {"01/13/2003", false}, {"32/01/2003", false}, {"29/02/1900", false}, {"", false},
        {"01/01/20a3", false}, {"01-01-2003", true},  {"01/01-2003", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ValidaData(std::string_view(c.data)), c.valida) << c.data;
}

}  // namespace
}  // namespace BasGeral
