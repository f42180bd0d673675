// A whole delivery: two declarations of one CPF into the archive and jov.dat, byte for byte
// against golden files made by hand; and every failure leaving nothing behind.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "EntregaTeste.h"
#include "core/platform/Clock.h"
#include "core/zip/LeitorZip.h"
#include "declfile/ErroEntrega.h"
#include "delivery/GeracaoEntrega.h"

namespace jov::test {
namespace {

using entrega::GeracaoEntrega;

const std::string kInscricaoB = "987654321";
// Both the in-process zip reader and the external unzip open the archive with this password, so it
// has to match what the writer encrypts with.
const QByteArray kSenhaArquivo = "[46QRT_LUMIXOP]";

// Reads a hand-made expected file from the source tree; the first test asserts the result is not
// "<missing>" so that an absent golden file fails loudly instead of being compared.
std::string Golden(const char* nome) {
    return LeBytes(QStringLiteral(JOV_SOURCE_DIR "/tests/delivery/golden/") + nome);
}

class GeracaoEntregaTest : public EntregaTeste {
  protected:
    // The clock is a member, so it is fixed before the constructor body builds any rows;
    // 2026-12-14 13:05:09 is the instant both the generated text and Pasta()'s name
    // D2026-12-14_13-05-09 depend on.
    GeracaoEntregaTest() : relogio(QDateTime(QDate(2026, 12, 14), QTime(13, 5, 9))) {
        // The destination and documents folders exist up front, so the tests can treat an empty
        // listing of either as "nothing was left behind".
        QDir().mkpath(Pasta());
        QDir().mkpath(home.File("doc"));
        // Declaration A gets one entry line and one schedule line, with comma decimals such as
        // "1000,5".
        PessoaEDeclaracaoA();
        Linha("jov_entrada_sinief",
              {{"sig_unid_federacao", "SP"}, {"val_contabil_sinief", "1000,5"}});
        Linha("jov_anexo",
              {{"cod_entrada_saida", "E"}, {"cod_municipio", "1"}, {"val_basecalc_anexo", "1,5"}});
        // B: no schedule, the accountant's login.
        Inscricao(kInscricaoB);
        Declaracao({{"nom_razsocial_contrb", "BETA LTDA"}}, kInscricaoB);
        LoginContador("zzzzzzz", "CONTADOR");
    }

    // Must name the same instant the fixed clock gives, or the golden comparison and the failure
    // cases would look in the wrong folder.
    QString Pasta() const { return home.File("destino/D2026-12-14_13-05-09"); }

    // Starts, adds both declarations and finishes.
    bool Gera() {
        // The order is fixed: construct, add A then B, then Conclui, whose result is returned; A
        // and B share the reference "201203" and flag "N".
        GeracaoEntrega geracao(kCPF);
        geracao.AcrescentaDeclaracao({kInscricaoA, "201203", "N"});
        geracao.AcrescentaDeclaracao({kInscricaoB, "201203", "N"});
        return geracao.Conclui(Pasta());
    }

    // Hidden entries are listed too, so a leftover dot file would also show; the case-insensitive
    // sort puts "jov.dat" before "JOV_ZT.env".
    QStringList Arquivos(const QString& pasta) const {
        return QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                     QDir::Name | QDir::IgnoreCase);
    }

    ScopedFixedClock relogio;
};

// A clean run leaves exactly the archive and jov.dat, shows no message and writes nothing into the
// documents folder.
TEST_F(GeracaoEntregaTest, TwoDeclarationsGiveTheGoldenFileArchiveAndControlFile) {
    ASSERT_TRUE(Gera());
    EXPECT_TRUE(mensagens.Requests().empty()) << mensagens.Texts().join("\n").toStdString();
    EXPECT_EQ(Arquivos(Pasta()), QStringList({"jov.dat", "JOV_ZT.env"}));
    EXPECT_TRUE(Arquivos(home.File("doc")).isEmpty());

    const std::string esperado = Golden("Ajov.txt");
    ASSERT_NE(esperado, "<missing>");
    zip::LeitorZip leitor(Pasta() + "/JOV_ZT.env", kSenhaArquivo);
    EXPECT_EQ(leitor.Membros(), QStringList{"Ajov.txt"});
    // The second argument caps the read at 1 << 20 = 1,048,576 bytes.
    EXPECT_EQ(leitor.Le("Ajov.txt", 1 << 20).toStdString(), esperado);
    EXPECT_EQ(LeBytes(Pasta() + "/jov.dat"), Golden("jov.dat"));
}

// With one declaration, the control number recomputed from the finished text, date and time must
// equal the one kept in Controle().
TEST_F(GeracaoEntregaTest, TheTrailersNumberIsTheFinishedFilesNumber) {
    GeracaoEntrega geracao(kCPF);
    geracao.AcrescentaDeclaracao({kInscricaoA, "201203", "N"});
    ASSERT_TRUE(geracao.Conclui(Pasta()));
    const entrega::ControleGeracao& c = *geracao.Controle();
    EXPECT_EQ(BasGeral::NumeroControleGlobal(geracao.Texto(), c.data, c.hora, ConstantesTeste()),
              c.controle);
    // The trailer is the 120 characters that end two bytes before the end of the text: for a text
    // of 1000 bytes, positions 878 to 997.
    const std::string ultima = geracao.Texto().substr(geracao.Texto().size() - 122, 120);
    EXPECT_EQ(entrega::ControleGeracao::DoTrailer(ultima), c);
    // Characters 2 to 6 of the trailer hold the count right-aligned in five places: "    1" for
    // this single declaration.
    EXPECT_EQ(ultima.substr(2, 5), "    1");
}

// Skipped where unzip is not on the PATH; -p sends the member to standard output and -P passes the
// password, and waitForFinished(-1) waits without a timeout.
TEST_F(GeracaoEntregaTest, AStandardUnzipOpensTheArchiveWithThePassword) {
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (unzip.isEmpty()) GTEST_SKIP() << "no unzip on this machine";
    ASSERT_TRUE(Gera());
    QProcess processo;
    processo.start(unzip, {"-p", "-P", QString::fromLatin1(kSenhaArquivo), Pasta() + "/JOV_ZT.env",
                           "Ajov.txt"});
    ASSERT_TRUE(processo.waitForFinished(-1));
    EXPECT_EQ(processo.exitCode(), 0);
    EXPECT_EQ(processo.readAllStandardOutput().toStdString(), Golden("Ajov.txt"));
}

// The expected listing keeps the old lowercase name and no second archive, so the old archive is
// replaced in place; its content then has to be the new golden text.
TEST_F(GeracaoEntregaTest, AnOldArchiveInTheFolderIsReplaced) {
    GravaBytes(Pasta() + "/jov_zt.env", "velho");
    ASSERT_TRUE(Gera());
    EXPECT_EQ(Arquivos(Pasta()), QStringList({"jov.dat", "jov_zt.env"}));
    zip::LeitorZip leitor(Pasta() + "/jov_zt.env", kSenhaArquivo);
    EXPECT_EQ(leitor.Le("Ajov.txt", 1 << 20).toStdString(), Golden("Ajov.txt"));
}

// Each case breaks the folder before the run: one removes it, the other makes jov.dat a directory.
TEST_F(GeracaoEntregaTest, FailuresOfPackingOrWritingLeaveNothingAndSaySoOnce) {
    // The system's message, then the file that could not be written and why.
    const struct {
        const char* caso;
        std::function<void()> prepara;
        QString mensagem;
    } casos[] = {
        {"missing folder", [&] { QDir(Pasta()).removeRecursively(); },
         entrega::kFalhaGravacao + QStringLiteral("\nNão foi possível gravar o arquivo JOV_ZT.env: "
                                                  "arquivo ou pasta não encontrado.")},
        {"jov.dat cannot be written", [&] { QDir().mkpath(Pasta() + "/jov.dat/x"); },
         entrega::kFalhaGravacao +
             QStringLiteral("\nNão foi possível gravar o arquivo jov.dat: o nome é de uma pasta.")},
    };
    for (const auto& c : casos) {
        c.prepara();
        // Cleared after preparing, so only the run's own messages are counted.
        mensagens.Clear();
        EXPECT_FALSE(Gera()) << c.caso;
        ASSERT_EQ(mensagens.Requests().size(), 1u) << c.caso;
        EXPECT_EQ(mensagens.Requests()[0].text, c.mensagem) << c.caso;
        EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
        EXPECT_EQ(mensagens.Requests()[0].title, "JOV");
        const QStringList restantes = Arquivos(Pasta());
        // In the second case the jov.dat directory made by the preparation is still there; nothing
        // else may be.
        EXPECT_TRUE(restantes.isEmpty() || restantes == QStringList{"jov.dat"}) << c.caso;
        EXPECT_FALSE(QFile::exists(Pasta() + "/JOV_ZT.env")) << c.caso;
        EXPECT_TRUE(Arquivos(home.File("doc")).isEmpty()) << c.caso;
        // Back to a sound state for the next case.
        QDir(Pasta()).removeRecursively();
        QDir().mkpath(Pasta());
    }
}

// The documents folder is replaced by a plain file, so any write inside it would fail; a
// successful run with the file unchanged shows it was never used.
TEST_F(GeracaoEntregaTest, TheDeclarationTextNeverTouchesTheDocumentsFolder) {
    // Unencrypted, it would stay there after a crash: it goes into the archive from memory.
    QDir(home.File("doc")).removeRecursively();
    GravaBytes(home.File("doc"), "um arquivo");
    ASSERT_TRUE(Gera()) << mensagens.Texts().join("\n").toStdString();
    EXPECT_EQ(Arquivos(Pasta()), QStringList({"jov.dat", "JOV_ZT.env"}));
    EXPECT_EQ(LeBytes(home.File("doc")), "um arquivo");
}

// A negative value in B's exit line makes adding B throw, naming the inscription, register 09 and
// the field; the messages list stays empty, so the error travels only by exception.
TEST_F(GeracaoEntregaTest, ABadValueOrSettingStopsBeforeAnythingIsWritten) {
    Linha("jov_saida_sinief", {{"sig_unid_federacao", "RJ"}, {"val_contabil_contrb", "-725"}},
          false, kInscricaoB);
    GeracaoEntrega geracao(kCPF);
    geracao.AcrescentaDeclaracao({kInscricaoA, "201203", "N"});
    try {
        geracao.AcrescentaDeclaracao({kInscricaoB, "201203", "N"});
        ADD_FAILURE();
    } catch (const entrega::ErroEntrega& e) {
        EXPECT_EQ(e.texto().toStdString(),
                  "O arquivo de entrega não foi gerado: inscrição 987654321, registro 09, campo "
                  "val_contabil_contrb: valor negativo.");
    }
    // Once adding has failed, Conclui throws as well and writes nothing.
    EXPECT_THROW(geracao.Conclui(Pasta()), entrega::ErroEntrega);
    EXPECT_TRUE(Arquivos(Pasta()).isEmpty());

    // Each of the two settings, removed alone, makes the constructor throw with a text ending in
    // that key's name.
    for (const QString& chave : {entrega::kPesoColunaGlobal, Settings::kSenhaArquivo}) {
        Settings::Values valores = ValoresTeste();
        valores.erase(chave);
        ScopedSettings semChave(valores);
        try {
            GeracaoEntrega incompleta(kCPF);
            ADD_FAILURE() << chave.toStdString();
        } catch (const entrega::ErroEntrega& e) {
            EXPECT_TRUE(e.texto().endsWith(chave)) << e.what();
        }
    }
    EXPECT_TRUE(Arquivos(Pasta()).isEmpty());
    EXPECT_TRUE(Arquivos(home.File("doc")).isEmpty());
    EXPECT_TRUE(mensagens.Requests().empty());
}

}  // namespace
}  // namespace jov::test
