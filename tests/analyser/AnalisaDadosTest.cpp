// The analysis driver: the log as a whole, the declarations, the trailer, bad input of every
// kind, and files of many lines.

#include <zip.h>

#include <QFileInfo>

#include "AnalisadorTeste.h"
#include "core/zip/GravaZip.h"
#include "core/zip/ZipErro.h"

namespace jov::test {
namespace {

// Adds a way to write archives with libzip directly, so member names the GravaZip writer is not
// used for, such as a parent-directory name or two names differing only in case, can reach the
// reader.
class AnalisaDados_ : public AnalisadorTeste {
  protected:
    // An archive made by another program: raw member names, no password.
    static void ArquivoBruto(const QString& caminho,
                             const std::vector<std::pair<std::string, std::string>>& membros) {
        int erro = 0;
        ::zip* a = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE, &erro);
        // An ASSERT failing inside this void helper returns only from the helper, so the calling
        // test goes on and shows the fault as later failures.
        ASSERT_NE(a, nullptr);
        for (const auto& [nome, bytes] : membros) {
            // With 0 as the last argument, libzip does not free the buffer; the bytes stay owned
            // by membros, which outlives zip_close, where libzip reads them.
            zip_source_t* s = zip_source_buffer(a, bytes.data(), bytes.size(), 0);
            ASSERT_GE(zip_file_add(a, nome.c_str(), s, 0), 0);
        }
        // Members reach the disk only at zip_close, so its result is the check that the archive
        // was written.
        ASSERT_EQ(zip_close(a), 0);
    }
};

// Mixes good and faulty lines of several record types and compares the whole log with a stored
// expected file, so the wording, order and line numbers of every entry are fixed.
TEST_F(AnalisaDados_, SmallFileLogMatchesByteForByte) {
    const std::vector<std::string> linhas = {
        Tipo00(),
        Tipo01(),
        LinhaUF("08", "AC", {"100", "60", "40", "", ""}),
        LinhaUF("08", "AC", {"50", "", "", "", ""}),
        LinhaUF("08", "ZZ", {"100", "60", "40", "", ""}),
        Tipo01("987654321"),
        LinhaUF("09", "BA", {"", "", "", "", "", "5"}, "987654321"),
        Prefixo("16", "987654321", "201205"),
        Tipo01(),
        "ZZ",
        Trailer(2),
        Prefixo("16"),
    };
    // Starting true means the check below proves the analysis cleared the result.
    bool resultado = true;
    AnalisaRegistros(linhas, &resultado);
    EXPECT_FALSE(resultado);
    EXPECT_EQ(LogBytes(), Golden("ErroAnalisador_pequeno.txt"));
}

TEST_F(AnalisaDados_, SeededDeclarationsLogMatchesByteForByte) {
    // The two complete declarations with an invalid amount in record 16 and in detail line 45
    // of the first, and record 17 left out of the second.
    LoginInscricao("222222222", "ABC1234", "login02");
    EXPECT_FALSE(analisador::AnalisaDados(ArquivoBytes(Golden("duas_declaracoes_semeado.txt")),
                                          entrega::LeitorDeclaracao::Tipo::Texto));
    EXPECT_EQ(LogBytes(), Golden("ErroAnalisador_semeado.txt"));
}

TEST_F(AnalisaDados_, ValidFileHasNoEntryAndOtherTypesGetThePrefixCheckOnly) {
    // Starting false, the reverse of the failure cases, means the check below proves the analysis
    // set the result.
    bool resultado = false;
    const std::vector<QString> entradas =
        AnalisaRegistros(Declaracao({Prefixo("05"), Poe(Prefixo("45"), 18, Val("12")),
                                     Prefixo("17"), Poe(Prefixo("00"), 18, "qualquer coisa")}),
                         &resultado);
    EXPECT_TRUE(entradas.empty());
    EXPECT_TRUE(resultado);
}

TEST_F(AnalisaDados_, BadTypesTrailersAndDuplicatesAreCountedEntries) {
    struct Caso {
        const char* nome;
        std::vector<std::string> linhas;
        std::vector<QString> entradas;
    };
    // Expected entries are compared as whole strings, so each message keeps its exact text,
    // including its three leading spaces.
    const QString faltaTrailer =
        QStringLiteral("   Registro Tipo 99 - A linha 99 não foi informada.");
    const QString quantidade = QStringLiteral(
        "   Registro Tipo 99 - A quantidade de JOV's informadas não corresponde a quantidade "
        "informada a linha 99.");
    const QString duplicada = QStringLiteral(
        "   Registro Tipo 01 - Existe mais de uma JOV da mesma empresa neste arquivo.");
    // L prefixes a message with its line number, as in Linha: 3 followed directly by the message's
    // own leading spaces.
    auto L = [](int n, const QString& m) { return QStringLiteral("Linha: %1").arg(n) + m; };
    // A second registration with no password stored adds its own entry ahead of the fault under
    // test, as the count of 3 for 2 and the another-between cases expect.
    const std::vector<Caso> casos = {
        {"empty line",
         {Tipo00(), Tipo01(), "", Trailer(1)},
         {L(3, QStringLiteral("   Tipo de registro inválido."))}},
        {"letters and a lone digit as type",
         {Tipo00(), Tipo01(), "ZZ0120", "5", Trailer(1)},
         {L(3, QStringLiteral("   Tipo de registro inválido.")),
          L(4, QStringLiteral("   Tipo de registro inválido."))}},
        {"no trailer: on the last line", {Tipo00(), Tipo01(), Prefixo("16")}, {L(3, faltaTrailer)}},
        {"header only", {Tipo00()}, {L(1, faltaTrailer)}},
        {"blank count",
         {Tipo00(), Tipo01(), "99     "},
         {L(3, QStringLiteral("   Registro Tipo 99 - A quantidade de JOV's não foi informada."))}},
        {"count that is no number", {Tipo00(), Tipo01(), "99  1X"}, {L(3, quantidade)}},
        {"count of 3 for 2",
         {Tipo00(), Tipo01(), Tipo01("222222222"), Trailer(3)},
         {L(3, QStringLiteral("   Registro Tipo 01 - Não existe senha cadastrada para a "
                              "Inscrição/CPF. Para cadastrá-la escolha a opção Cadastro de Senhas "
                              "no menu Ferramentas.")),
          L(4, quantidade)}},
        {"lines after the trailer: once, on the first",
         {Tipo00(), Tipo01(), Trailer(1), Prefixo("16"), Prefixo("17")},
         {L(4, QStringLiteral("   Registro Tipo 99 - A linha 99 deve ser a última do arquivo."))}},
        {"same registration in a row",
         {Tipo00(), Tipo01(), Tipo01(), Trailer(2)},
         {L(3, duplicada)}},
        {"same registration with another between",
         {Tipo00(), Tipo01(), Tipo01("987654321"), Tipo01(), Trailer(3)},
         {L(3, QStringLiteral("   Registro Tipo 01 - Não existe senha cadastrada para a "
                              "Inscrição/CPF. Para cadastrá-la escolha a opção Cadastro de Senhas "
                              "no menu Ferramentas.")),
          L(4, duplicada)}},
    };
    // Every case runs in the same fixture; the case name is streamed into each failure so the
    // failing case can be identified.
    for (const Caso& c : casos) {
        bool resultado = true;
        EXPECT_EQ(AnalisaRegistros(c.linhas, &resultado), c.entradas) << c.nome;
        EXPECT_FALSE(resultado) << c.nome;
    }
}

TEST_F(AnalisaDados_, LineEndsNulAndEofBytesAreReadAsLineText) {
    // LF alone ends a line too; NUL and 0x1A inside a line are bytes of it.
    std::string texto =
        Tipo00() + "\n" + Tipo01() + "\r\n" + Prefixo("05") + std::string("\0\x1a", 2) + "\r\n";
    // Each complementary line ends in CRLF, while the trailer gets no line end at all, so a final
    // line without one must still be read.
    for (const std::string& l : Complemento({})) texto += l + "\r\n";
    texto += Trailer(1);
    bool resultado =
        analisador::AnalisaDados(ArquivoBytes(texto), entrega::LeitorDeclaracao::Tipo::Texto);
    // Comparing with an empty vector, rather than checking empty(), prints any unexpected entries
    // when the test fails.
    EXPECT_EQ(Entradas(), std::vector<QString>{});
    EXPECT_TRUE(resultado);
}

// 32767 is the largest signed 16-bit value; the expected line numbers 32999 and 33000 show that
// the line count does not wrap.
TEST_F(AnalisaDados_, ManyLinesCountPast32767) {
    // 33,000 lines: one declaration, a long block of record 16 lines, a fault on the last.
    std::vector<std::string> linhas = {Tipo00(), Tipo01()};
    while (linhas.size() < 32998) linhas.push_back(Prefixo("16"));
    linhas.push_back(Prefixo("16", kInscricao, "201213"));
    linhas.push_back(Trailer(2));
    // Asserted so that the line numbers expected below are sound.
    ASSERT_EQ(linhas.size(), 33000u);
    EXPECT_EQ(
        AnalisaRegistros(linhas),
        Q({"Linha: 32999   Registro Tipo 16 - mês de referência inválido.",
           "Linha: 33000   Registro Tipo 99 - A quantidade de JOV's informadas não corresponde "
           "a quantidade informada a linha 99."}));
}

TEST_F(AnalisaDados_, LongBlockHasNoFixedRowCount) {
    // 200 lines of record 08 (repeating UFs): every line read, the sums of all compared.
    std::vector<std::string> corpo;
    // Two hundred lines for the same UF: each one after the first is a duplicate, giving 199
    // entries.
    for (int i = 0; i < 200; ++i) corpo.push_back(LinhaUF("08", "AC", {"1", "1", "", "", ""}));
    // The ZZ line's sums of 200 match the 200 ones in each of the first two columns, so it adds no
    // entry.
    corpo.push_back(LinhaUF("08", "ZZ", {"200", "200", "", "", ""}));
    const std::vector<QString> entradas = AnalisaRegistros(Declaracao(corpo));
    ASSERT_EQ(entradas.size(), 199u);
    EXPECT_EQ(entradas.back(),
              QStringLiteral("Linha: 202   Registro Tipo 08 - Unidade da Federação duplicada."));
}

TEST_F(AnalisaDados_, ArchiveMemberIsAnalysedAndBadArchivesAreRefusedBeforeTheLog) {
    // A good archive: its member analysed, nothing written beside it.
    const QString texto = Arquivo(Declaracao({}), QStringLiteral("fonte"));
    QDir().mkpath(home.File("env"));
    const QString env = home.File("env/JOV_ZT.env");
    // The good archive uses the configured archive password and the upper-case member name.
    zip::GravaZip(env, {{QStringLiteral("AJOV.TXT"), texto}}, Settings::SenhaArquivo().toLatin1());
    EXPECT_TRUE(analisador::AnalisaDados(env, entrega::LeitorDeclaracao::Tipo::Arquivo));
    // Only the archive remains in the folder: analysing it leaves no extracted file beside it.
    EXPECT_EQ(QDir(home.File("env")).entryList(QDir::Files),
              QStringList{QStringLiteral("JOV_ZT.env")});

    // A wrong password, a file that is no archive, an archive without the member, one with it
    // twice: the reader's failure, and no log.
    QFile::remove(LogPath());
    const QString ruim = home.File("env/ruim.env");
    // Same member under another password, so the refusal can only come from the password.
    zip::GravaZip(ruim, {{QStringLiteral("ajov.txt"), texto}}, QByteArray("outra"));
    const std::string bytes = Tipo00() + "\r\n";
    const QString duas = home.File("env/duas.env");
    // Two members whose names differ only in case.
    ArquivoBruto(duas, {{"ajov.txt", bytes}, {"AJOV.TXT", bytes}});
    const QString acima = home.File("env/acima.env");
    // A member whose name points above the archive's folder.
    ArquivoBruto(acima, {{"../ajov.txt", bytes}});
    const QString nenhum = home.File("env/nenhum.env");
    zip::GravaZip(nenhum, {{QStringLiteral("outro.txt"), texto}},
                  Settings::SenhaArquivo().toLatin1());
    const QString falso = home.File("env/falso.env");
    // A copy of the plain text file, which is no archive at all.
    QFile::copy(texto, falso);
    // Each refusal must throw zip::ZipErro, and with the log removed above, must do so before any
    // log is created.
    for (const QString& caminho : {ruim, duas, acima, nenhum, falso}) {
        EXPECT_THROW(analisador::AnalisaDados(caminho, entrega::LeitorDeclaracao::Tipo::Arquivo),
                     zip::ZipErro)
            << caminho.toStdString();
        EXPECT_FALSE(QFileInfo::exists(LogPath())) << caminho.toStdString();
    }
}

}  // namespace
}  // namespace jov::test
