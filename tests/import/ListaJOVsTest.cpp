// The list step: the rows of a declaration file and its error log, for both layouts.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "LinhasTeste.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "core/zip/GravaZip.h"
#include "import/ListaJOVs.h"
#include "support/DiscoCheio.h"
#include "support/TempAppHome.h"

namespace jov::test {
namespace {

using importacao::kImportacaoAnterior;
using importacao::kImportacaoAtual;
using importacao::LeListaJOVs;
using importacao::ResultadoLista;

// Each test gets its own temporary folder, a clock held at 15 June 2012 10:00 and a recorder of
// message requests. All three live as long as the test.
class ListaJOVsTest : public ::testing::Test {
  protected:
    // The year-bound test relies on this fixed date: with June 2012 on the clock, a reference of
    // 02/2013 passes and one of 03/2013 is refused.
    ListaJOVsTest() : relogio_(QDateTime(QDate(2012, 6, 15), QTime(10, 0))) {}

    ResultadoLista Le(const std::vector<std::string>& linhas,
                      const importacao::LadoImportacao& lado = kImportacaoAtual) {
        // Each call overwrites ajov.txt in the same folder. Every line is blank-filled to 120
        // columns and ends in CR LF. The default side is the current layout.
        return LeListaJOVs(GravaArquivo(pasta_.filePath("ajov.txt"), Texto(linhas)), lado);
    }
    // The log is read from the folder of the file that was read. LeArquivo returns "<ausente>" for
    // a missing file, so a comparison with "" asserts that an empty log was written.
    std::string Log() const { return LeArquivo(pasta_.filePath("ErroImportacao.txt")); }

    QTemporaryDir pasta_;
    ScopedFixedClock relogio_;
    ScopedMessageRecorder mensagens_;
};

TEST_F(ListaJOVsTest, ListsEveryDeclarationOfAFileWithoutFindings) {
    // Five lines, but only the two records 01 become rows. The header, the record 08 and the
    // trailer add nothing to the list.
    const auto r = Le({Cabecalho(), Registro01(kInscA, "2012", "03", "  EMPRESA A  "),
                       Cabeca("08", "2012", "03", kInscA).em(18, "SP"),
                       Registro01("60001030", "2011", "12", "", "S"), Trailer()});
    EXPECT_TRUE(r.aprovado);
    ASSERT_EQ(r.linhas.size(), 2u);
    // A 9-digit registration is listed exactly as written. The company name "  EMPRESA A  " comes
    // back without its surrounding blanks.
    EXPECT_EQ(r.linhas[0].num_inscricao, "012345663");
    EXPECT_EQ(r.linhas[0].razao, "EMPRESA A");
    EXPECT_EQ(r.linhas[0].dtr_referencia, "03/2012");
    // dtr_referencia holds "MM/YYYY", while Referencia() gives the same period as "YYYYMM", here
    // 03/2012 -> "201203".
    EXPECT_EQ(r.linhas[0].Referencia(), "201203");
    EXPECT_EQ(r.linhas[0].seleciona, 0);
    EXPECT_EQ(r.linhas[0].sts_consolidada, "N");
    // A registration written without its leading zero is listed with it; a blank name stays
    // blank.
    EXPECT_EQ(r.linhas[1].num_inscricao, "060001030");
    EXPECT_EQ(r.linhas[1].razao, "");
    EXPECT_EQ(r.linhas[1].sts_consolidada, "S");
    EXPECT_EQ(Log(), "");
    EXPECT_TRUE(mensagens_.Requests().empty());
}

TEST_F(ListaJOVsTest, LogsEachFindingOnItsOwnLineAndGoesOnReading) {
    const auto r = Le({Cabecalho(), Registro01(kInscA, "2012", "13"),    // month out of range
                       Registro01(kInscB, "1996", "03"),                 // year below 1997, twice
                       Registro01(kInscC, "1996", "01"),                 // once
                       "",                                               // blank line
                       Cabeca("08", "2012", "03", "012345636"),          // wrong check digits
                       Cabeca("09", "2012", "03", "12A45663"),           // no number: silent check
                       Registro01("", "2012", "03"),                     // blank registration
                       Registro01(kInscA),                               // A, B, ..., A: repeated
                       Trailer(), Cabeca("10", "20X2", "03", kInscA)});  // after the trailer too
    EXPECT_FALSE(r.aprovado);
    EXPECT_EQ(r.linhas.size(), 5u) << "every record 01 is listed, refused or not";
    const std::string esperado =
        ToCp1252(QStringLiteral("Registro Tipo 01 - mês de referência inválido.\r\n"
                                "Registro Tipo 01 - ano de referência inválido.\r\n"
                                "Registro Tipo 01 - ano de referência inválido.\r\n"
                                "Registro Tipo 01 - ano de referência inválido.\r\n"
                                "Registro Tipo    - mês de referência inválido.\r\n"
                                "Registro Tipo    - ano de referência inválido.\r\n"
                                "Registro Tipo 01 - Inscrição inválida.\r\n"
                                "Registro Tipo 01 - Inscrição inválida.\r\n"
                                "Registro Tipo 01 - Inscrição inválida.\r\n"
                                "JOV 012345663 repetida - Arquivo Inválido.\r\n"
                                "Registro Tipo 10 - ano de referência inválido.\r\n"
                                "Linha 11 - Arquivo incompleto: a última linha não é o registro "
                                "tipo 99.\r\n"));
    EXPECT_EQ(Log(), esperado);
    EXPECT_TRUE(mensagens_.Requests().empty()) << "the registration check shows no box";
}

// A text must end with its trailer, but its lines may be short and Windows programs may leave
// empty lines and a Ctrl-Z behind it.
TEST_F(ListaJOVsTest, ACutTextIsRefusedNamingTheLineButAShortLineOrFillerAfterTheTrailerIsNot) {
    const auto semTrailer = [](int linha) {
        return ToCp1252(
            QStringLiteral("Linha %1 - Arquivo incompleto: a última linha não é o registro tipo "
                           "99.\r\n")
                .arg(linha));
    };
    // The findings of a line that holds no period: its columns 1-2 as the type.
    const auto semPeriodo = [](const char* tipo) {
        // A line too short to carry a period logs both the month finding and the year finding,
        // with whatever sits in columns 1-2 as its type.
        return ToCp1252(QStringLiteral("Registro Tipo %1 - mês de referência inválido.\r\n"
                                       "Registro Tipo %1 - ano de referência inválido.\r\n")
                            .arg(QString::fromLatin1(tipo)));
    };
    const std::string vazia = semPeriodo("  ");
    // The same cases run under both layouts. The previous layout needs an 8-digit registration and
    // a "504W" header.
    for (const importacao::LadoImportacao* lado : {&kImportacaoAtual, &kImportacaoAnterior}) {
        const std::string inscricao = lado->anterior ? kInsc8 : kInscA;
        auto linha = [&](const char* tipo) { return Cabeca(tipo, "2012", "03", inscricao); };
        // Columns 93 and 94 both hold "N", so the record 01 is the same under either layout, whose
        // consolidated-flag columns differ. Five lines, one of them a record 01.
        const std::vector<std::string> linhas = {Cabecalho(lado->anterior ? "504W" : "512W"),
                                                 linha("01").em(93, "N").em(94, "N"),
                                                 linha("13").em(18, "E"), linha("16"), Trailer()};
        const std::string inteiro = Texto(linhas);
        const size_t largura = kLarguraRegistro + 2;  // with the line end
        // Drops only the trailer's CR LF, so a Ctrl-Z can follow the trailer's text directly.
        const std::string semFim = inteiro.substr(0, inteiro.size() - 2);
        const std::string depois16 = inteiro.substr(0, 4 * largura);
        struct Caso {
            const char* nome;
            std::string texto, log;
        } casos[] = {
            {"whole", inteiro, ""},
            {"cut inside the record 13", inteiro.substr(0, 2 * largura + 40), semTrailer(3)},
            {"cut at the end of a line", depois16, semTrailer(4)},
            // Not after a trailer, a Ctrl-Z is a line like any other.
            {"cut, then a Ctrl-Z", depois16 + "\x1A", semPeriodo("\x1A ") + semTrailer(5)},
            {"a short line inside",
             inteiro.substr(0, 2 * largura + 40) + "\r\n" + inteiro.substr(3 * largura), ""},
            {"an empty line after the trailer", inteiro + "\r\n", ""},
            {"empty lines after the trailer", inteiro + "\r\n\n\r\n", ""},
            {"a Ctrl-Z after the trailer's end", inteiro + "\x1A", ""},
            {"a Ctrl-Z ending the trailer", semFim + "\x1A", ""},
            {"a Ctrl-Z on its own line", inteiro + "\x1A\r\n", ""},
            {"an empty line, then a Ctrl-Z", inteiro + "\r\n\x1A", ""},
            {"an empty line, then a record", inteiro + "\r\n" + Texto({linha("16")}),
             vazia + semTrailer(7)},
            {"an empty line, then a second trailer", inteiro + "\r\n" + Texto({Trailer()}), vazia},
        };
        for (const Caso& c : casos) {
            const auto r = LeListaJOVs(GravaArquivo(pasta_.filePath("ajov.txt"), c.texto), *lado);
            EXPECT_EQ(r.aprovado, c.log.empty()) << c.nome;
            EXPECT_EQ(Log(), c.log) << c.nome;
            // In every case, cut or not, the one record 01 stays in the list.
            EXPECT_EQ(r.linhas.size(), 1u) << c.nome << ": the declaration is still listed";
        }
    }
}

TEST_F(ListaJOVsTest, BoundsTheYearOfARecord01FromMarchOn) {
    // The clock says 2012: January and February of 2013 pass, March does not.
    EXPECT_TRUE(Le({Cabecalho(), Registro01(kInscA, "2013", "02"), Trailer()}).aprovado);
    // The log holds only this second reading's finding, because each reading starts the log
    // afresh.
    EXPECT_FALSE(Le({Cabecalho(), Registro01(kInscA, "2013", "03"), Trailer()}).aprovado);
    EXPECT_EQ(Log(),
              ToCp1252(QStringLiteral("Registro Tipo 01 - ano de referência inválido.\r\n")));
}

// The current side accepts "512W" or blank columns 71-74, and the previous side accepts "504W" or
// blank. A first line that is not type "00" is refused with an empty log. Columns 3-5 that do not
// read JOV are refused with their own message.
TEST_F(ListaJOVsTest, RefusesAHeaderOfTheOtherLayoutOrNoDeclarationFile) {
    const auto versao =
        ToCp1252(QStringLiteral("Versão do documento incompatível para importação.\r\n"));
    struct Caso {
        std::string cabecalho;
        const importacao::LadoImportacao& lado;
        bool aprovado;
        std::string log;
    } casos[] = {
        {Cabecalho("512W"), kImportacaoAtual, true, ""},
        {Cabecalho(""), kImportacaoAtual, true, ""},
        {Cabecalho(""), kImportacaoAnterior, true, ""},
        {Cabecalho("504W"), kImportacaoAtual, false, versao},
        {Cabecalho("5   "), kImportacaoAtual, false, versao},
        {Cabecalho("512W"), kImportacaoAnterior, false, versao},
        {Cabecalho("510W"), kImportacaoAnterior, false, versao},
        {Cabecalho("504W"), kImportacaoAnterior, true, ""},
        {"01" + Cabecalho().substr(2), kImportacaoAtual, false, ""},
        {Linha().em(1, "00").em(3, "JOB").em(71, "512W"), kImportacaoAtual, false,
         ToCp1252(QStringLiteral("Registro Tipo 00 - o documento não é uma JOV.\r\n"))},
    };
    for (const Caso& c : casos) {
        // The record 01 uses the registration width of the case's side, so a refusal can only come
        // from the header.
        const auto r = Le(
            {c.cabecalho, Cabeca("01", "2012", "03", c.lado.anterior ? kInsc8 : kInscA), Trailer()},
            c.lado);
        EXPECT_EQ(r.aprovado, c.aprovado) << c.cabecalho;
        EXPECT_EQ(Log(), c.log) << c.cabecalho;
        if (!c.aprovado) {
            // After a refused header no row is listed, even though a valid record 01 follows.
            EXPECT_TRUE(r.linhas.empty()) << c.cabecalho;
        }
    }
}

TEST_F(ListaJOVsTest, AFileOfOneLinePassesEmptyAndAnEmptyFileIsRefused) {
    // A single line is neither checked as a header nor required to be a trailer. It passes with no
    // rows and an empty log.
    const auto um = Le({"qualquer coisa"});
    EXPECT_TRUE(um.aprovado);
    EXPECT_TRUE(um.linhas.empty());
    EXPECT_EQ(Log(), "");

    // Zero bytes are refused, and the log explains why.
    const auto vazio = LeListaJOVs(GravaArquivo(pasta_.filePath("ajov.txt"), ""), kImportacaoAtual);
    EXPECT_FALSE(vazio.aprovado);
    EXPECT_NE(Log(), "");
}

TEST_F(ListaJOVsTest, ThePreviousLayoutReadsItsOwnColumns) {
    // Registration 9-16, company name 29-78, consolidated flag 93.
    const std::string r01 =
        Cabeca("01", "2009", "05", kInsc8).em(29, "EMPRESA ANTERIOR").em(93, "S").em(94, "N");
    const auto r = Le({Cabecalho("504W"), r01, Trailer()}, kImportacaoAnterior);
    EXPECT_TRUE(r.aprovado);
    ASSERT_EQ(r.linhas.size(), 1u);
    // An 8-digit registration of the previous layout is listed with a leading zero, making 9
    // digits.
    EXPECT_EQ(r.linhas[0].num_inscricao, "010000289");
    EXPECT_EQ(r.linhas[0].razao, "EMPRESA ANTERIOR");
    EXPECT_EQ(r.linhas[0].dtr_referencia, "05/2009");
    EXPECT_EQ(r.linhas[0].sts_consolidada, "S");
}

TEST_F(ListaJOVsTest, ASecondReadingStartsAnewLogAndList) {
    Le({Cabecalho(), Registro01(kInscA, "2012", "13"), Trailer()});
    ASSERT_NE(Log(), "");
    const auto r = Le({Cabecalho(), Registro01(kInscB), Trailer()});
    EXPECT_TRUE(r.aprovado);
    ASSERT_EQ(r.linhas.size(), 1u);
    // The list holds only kInscB, so nothing carries over from the first reading.
    EXPECT_EQ(r.linhas[0].num_inscricao, QString::fromStdString(kInscB));
    EXPECT_EQ(Log(), "");
}

TEST_F(ListaJOVsTest, AFileThatCannotBeReadSaysWhy) {
    // No file was written at this path, so the reading fails, and falha says why.
    const auto r = LeListaJOVs(pasta_.filePath("ajov.txt"), kImportacaoAtual);
    EXPECT_FALSE(r.aprovado);
    EXPECT_FALSE(r.falha.isEmpty());
}

TEST_F(ListaJOVsTest, ALogThatDoesNotFitIsToldAndTheEarlierOneStays) {
    // A space of 64 KiB whose free room the test can use up.
    DiscoCheio disco(pasta_.filePath("disco"), 64 << 10);
    JOV_PRECISA_DISCO(disco);
    const QString arquivo =
        GravaArquivo(disco.Pasta() + "/ajov.txt",
                     Texto({Cabecalho(), Registro01(kInscA, "2012", "13"), Trailer()}));
    GravaArquivo(disco.Pasta() + "/ErroImportacao.txt", "anterior\r\n");
    // The disk is filled only after both files exist, so the reading can still open ajov.txt. The
    // month-13 finding then needs a log that cannot be written.
    ASSERT_TRUE(disco.Enche(0));
    const auto r = LeListaJOVs(arquivo, kImportacaoAtual);
    EXPECT_FALSE(r.aprovado);
    EXPECT_EQ(r.falha,
              QStringLiteral("Não foi possível gravar o arquivo ErroImportacao.txt: disco cheio."));
    // The failed write leaves the earlier log unchanged, byte for byte.
    EXPECT_EQ(LeArquivo(disco.Pasta() + "/ErroImportacao.txt"), "anterior\r\n");
}

TEST_F(ListaJOVsTest, AnArchiveIsListedFromItsMemberAndItsFaultsAreNamed) {
    // The password the reading uses for the archive comes from these settings.
    ScopedSettings senha({{Settings::kSenhaArquivo, "senha#teste"}});
    TempAppHome home;  // the member is unpacked under the application folder
    QTemporaryDir fontes;
    const QString texto =
        GravaArquivo(fontes.filePath("t"), Texto({Cabecalho(), Registro01(kInscA), Trailer()}));
    const QString arquivo = pasta_.filePath("JOV_ZT.ENV");
    auto grava = [&](std::vector<zip::MembroNovo> membros, const QByteArray& s) {
        QFile::remove(arquivo);
        zip::GravaZip(arquivo, membros, s);
    };

    // The member is named "Ajov.TXT", and it is still found as the declaration file. The test
    // shows this match ignores letter case.
    grava({{"Ajov.TXT", texto}}, "senha#teste");
    const auto r = LeListaJOVs(arquivo, kImportacaoAtual);
    EXPECT_TRUE(r.aprovado);
    ASSERT_EQ(r.linhas.size(), 1u);
    EXPECT_EQ(r.linhas[0].num_inscricao, QString::fromStdString(kInscA));
    EXPECT_EQ(Log(), "") << "the log lies beside the archive";

    // A wrong password, no member of the name: refused with the archive's reason.
    const std::vector<std::pair<std::vector<zip::MembroNovo>, QByteArray>> ruins = {
        {{{"ajov.txt", texto}}, "errada"},

        {{{"outro.txt", texto}}, "senha#teste"}};
    // The two bad archives are a wrong password, and the right password with no member of the
    // expected name.
    for (const auto& [membros, s] : ruins) {
        grava(membros, s);
        const auto falha = LeListaJOVs(arquivo, kImportacaoAtual);
        EXPECT_FALSE(falha.aprovado);
        EXPECT_FALSE(falha.falha.isEmpty());
        EXPECT_TRUE(falha.linhas.empty());
        // The log holds exactly the failure reason, in Windows-1252, followed by CR LF.
        EXPECT_EQ(Log(), ToCp1252(falha.falha) + "\r\n");
    }
}

}  // namespace
}  // namespace jov::test
