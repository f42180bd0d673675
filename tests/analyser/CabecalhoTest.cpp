// The header record and the common prefix of every line.

#include "AnalisadorTeste.h"

namespace jov::test {
namespace {

// Empty fixture for the header record tests; it adds nothing to AnalisadorTeste.
class Cabecalho : public AnalisadorTeste {};

TEST_F(Cabecalho, FirstFailingRuleEndsTheAnalysis) {
    // entrada is the message expected after "Linha: 1   Registro Tipo 00 - ", or nullptr when the
    // header must pass.
    struct Caso {
        std::string linha;
        const char* entrada;  // nullptr: accepted
    };
    // A valid header. Each row overwrites one field of it with Poe at the column given (3 for the
    // JOV mark, 8 for the media type, 9 for the CPF, 55 for the layout year) or builds it with
    // another name.
    const std::string ok = Tipo00();
    // An empty line and a too-short line are refused as a whole. The mark is compared after
    // trimming, and lower case is refused. At column 8, o, a blank and D are refused. An all-blank
    // CPF counts as not given, while one that is present is checked. Cutting the line to 57
    // characters leaves the layout year incomplete. A name needs two words, and leading blanks are
    // allowed.
    const std::vector<Caso> casos = {
        {"", "Erro no Registro Mestre."},
        {"01JOV  O", "Erro no Registro Mestre."},
        {Poe(ok, 3, "jov  "), "o documento não é uma JOV."},
        {Poe(ok, 3, " JOV "), nullptr},  // trimmed
        {Poe(ok, 3, "JOVX "), "o documento não é uma JOV."},
        {Poe(ok, 8, "o"), "tipo do meio magnético inválido."},
        {Poe(ok, 8, " "), "tipo do meio magnético inválido."},
        {Poe(ok, 8, "D"), "tipo do meio magnético inválido."},
        {Poe(ok, 9, std::string(11, ' ')), "número do CPF do responsável não foi informado."},
        {Poe(ok, 9, "12345678900"), "número do CPF do responsável inválido."},
        {Poe(ok, 55, "2009"), "ano do layout inválido."},
        {ok.substr(0, 57), "ano do layout inválido."},
        {Tipo00(kCPFAnalise, ""), "nome do responsável deve ser informado."},
        {Tipo00(kCPFAnalise, "JOSE"), "nome do responsável deve ter ao menos dois nomes."},
        {Tipo00(kCPFAnalise, std::string(35, 'A')),
         "nome do responsável deve ter ao menos dois nomes."},
        {Tipo00(kCPFAnalise, "  JOSE SILVA"), nullptr},
    };
    for (const Caso& c : casos) {
        bool resultado = true;
        const std::vector<QString> entradas =
            AnalisaRegistros({c.linha, Tipo01(), Trailer(1)}, &resultado);
        if (c.entrada) {
            EXPECT_FALSE(resultado) << c.linha;
            EXPECT_EQ(entradas,
                      std::vector<QString>{QStringLiteral("Linha: 1   Registro Tipo 00 - ") +
                                           QString::fromUtf8(c.entrada)})
                << c.linha;
        } else {
            EXPECT_TRUE(resultado) << c.linha;
            EXPECT_TRUE(entradas.empty()) << c.linha;
        }
    }
}

TEST_F(Cabecalho, RefusedHeaderLogIsHeadingAndOneEntry) {
    // A binary file: nothing of it reaches the log but the refusal of line 1.
    std::string binario = "\x01\x02\xff\xfe\x00\x1a binary";
    // Appends a NUL byte. The literal contributes only the bytes before its embedded \x00, since
    // constructing a std::string from a char pointer stops at the first NUL.
    binario.push_back('\0');
    EXPECT_FALSE(
        analisador::AnalisaDados(ArquivoBytes(binario), entrega::LeitorDeclaracao::Tipo::Texto));
    EXPECT_EQ(LogBytes(),
              "Analisador - Log de Erros\r\nAnalisador - Log de Erros\r\n\r\n"
              "Linha: 1   Registro Tipo 00 - Erro no Registro Mestre.\r\n");
}

TEST_F(Cabecalho, EmptyFileShowsItsMessageAndLogsTheHeadingOnly) {
    // An empty file is reported through a shown message rather than a line entry. AnalisaDados
    // returns false, and the log keeps only its heading part.
    EXPECT_FALSE(
        analisador::AnalisaDados(ArquivoBytes(""), entrega::LeitorDeclaracao::Tipo::Texto));
    EXPECT_EQ(
        mensagens.Texts(),
        QStringList{QStringLiteral("Função que Analisa os Dados = > Erro: arquivo inexistente.")});
    EXPECT_EQ(LogBytes(), "Analisador - Log de Erros\r\nAnalisador - Log de Erros\r\n\r\n");
}

// Empty fixture for the prefix checks (period and registration) that apply to lines after the
// header.
class Prefixo_ : public AnalisadorTeste {};

TEST_F(Prefixo_, PeriodAndRegistrationRules) {
    // Clock: 15/04/2012; the declaration is 123456789 of 03/2012. Each line is a record 16.
    const QString p = QStringLiteral("Linha: 3   Registro Tipo 16 - ");
    const QString mes = p + QStringLiteral("mês de referência inválido.");
    const QString ano = p + QStringLiteral("Ano de referência inválido.");
    const QString periodo = p + QStringLiteral("Período de referência inválido.");
    const QString superior =
        p +
        QStringLiteral("Período de referência informado não pode ser superior ao período atual.");
    const QString outro = p + QStringLiteral(
                                  "Período incorreto. Todas as informações para a JOV deve ser do "
                                  "mesmo período.");
    const QString inscricao =
        p + QStringLiteral(
                "Número de Inscrição Estadual incorreto. Todas as informações para a JOV deve ter "
                "o mesmo Número de Inscrição Estadual.");
    struct Caso {
        std::string linha;
        std::vector<QString> entradas;
    };
    // The month is checked before the year. A bad year adds a second entry comparing periods: 2013
    // is later than the clock's 04/2012, so it draws "superior" in place of "outro"; 1996 and a
    // non-numeric year differ from 03/2012, so they draw "outro"; a blank year draws "Período de
    // referência inválido". With a valid year, month 04 equals the clock and only differs from the
    // declaration, while 05 is later than the clock.
    const std::vector<Caso> casos = {
        {Prefixo("16"), {}},
        {Prefixo("16", kInscricao, "201213"), {mes}},
        {Prefixo("16", kInscricao, "201200"), {mes}},
        {Prefixo("16", kInscricao, "2012  "), {mes}},
        {Prefixo("16", kInscricao, "2012AB"), {mes}},  // no number: the same entry
        {Prefixo("16", kInscricao, "199603"), {ano, outro}},
        {Prefixo("16", kInscricao, "201303"), {ano, superior}},
        {Prefixo("16", kInscricao, "20X203"), {ano, outro}},  // no number: the year entry
        {Prefixo("16", kInscricao, "    03"), {ano, periodo}},
        {Prefixo("16", kInscricao, "201204"), {outro}},  // current month: not superior
        {Prefixo("16", kInscricao, "201205"), {superior}},
        {Prefixo("16", kInscricao, "201103"), {outro}},
        {Prefixo("16", "987654321"), {inscricao}},
        {Prefixo("16", "98765432 "), {inscricao}},
        {Prefixo("16", kInscricao, "201213").substr(0, 8) + "987654321", {mes, inscricao}},
        {"16", {mes, inscricao}},
        {"99XXXXXXXXXXXXXXXXXXX", {}},
    };
    // A line cut to its record type fails both the month and the registration. A record 99 in
    // third place draws no prefix entry.
    for (const Caso& c : casos) {
        std::vector<QString> esperadas = c.entradas;
        // A row whose line is itself a trailer takes the place of the appended Trailer(1), and the
        // count mismatch that follows is added to the expected entries.
        const bool trailer = c.linha.substr(0, 2) == "99";
        std::vector<std::string> linhas = {Tipo00(), Tipo01(), c.linha};
        if (!trailer)
            linhas.push_back(Trailer(1));
        else
            esperadas.push_back(QStringLiteral(
                "Linha: 3   Registro Tipo 99 - A quantidade de JOV's informadas não corresponde "
                "a quantidade informada a linha 99."));
        bool resultado = true;
        EXPECT_EQ(AnalisaRegistros(linhas, &resultado), esperadas) << c.linha;
        // The flag must be true exactly when no entry is expected.
        EXPECT_EQ(resultado, esperadas.empty()) << c.linha;
    }
}

TEST_F(Prefixo_, RegistrationOfEightDigitsEqualsItselfWithABlank) {
    // Record 01 and record 16 both carry eight digits followed by a blank. With the login
    // registration given as nine digits with a leading zero, no entry is expected and the flag is
    // set.
    std::vector<std::string> linhas = {Tipo00(), Tipo01("12345678 "), Prefixo("16", "12345678 "),
                                       Trailer(1)};
    LoginInscricao("012345678", "XYZ9876", "l");
    bool resultado = false;
    EXPECT_TRUE(AnalisaRegistros(linhas, &resultado).empty());
    EXPECT_TRUE(resultado);
}

TEST_F(Prefixo_, LinesBeforeTheFirstDeclarationFailPeriodAndRegistration) {
    const std::vector<QString> entradas =
        AnalisaRegistros({Tipo00(), Prefixo("16"), Tipo01(), Trailer(1)});
    EXPECT_EQ(entradas,
              Q({"Linha: 2   Registro Tipo 16 - Período incorreto. Todas as informações para a JOV "
                 "deve ser do mesmo período.",
                 "Linha: 2   Registro Tipo 16 - Número de Inscrição Estadual incorreto. Todas as "
                 "informações para a JOV deve ter o mesmo Número de Inscrição Estadual."}));
}

}  // namespace
}  // namespace jov::test
