// Reading a declaration file made elsewhere: a text or the member of a delivery archive, line by
// line with numbers, under a size cap, leaving nothing behind.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "core/platform/Settings.h"
#include "core/zip/GravaZip.h"
#include "core/zip/ZipErro.h"
#include "declfile/LeitorDeclaracao.h"
#include "support/TempAppHome.h"

namespace jov::test {
namespace {

using entrega::ErroLeitura;
using entrega::LeitorDeclaracao;

// Each test gets its own temporary application home with an input folder, plus scoped settings
// whose archive password matches the one Arquivo writes with by default. The tests can therefore
// check afterwards that the home holds nothing else.
class LeitorDeclaracaoTest : public ::testing::Test {
  protected:
    // The constructor body runs after every member is initialised, entrada_ included, so the input
    // folder can be created here before Grava or Arquivo write into it.
    LeitorDeclaracaoTest() : settings_({{Settings::kSenhaArquivo, "senha#teste"}}) {
        QDir().mkpath(entrada_);
    }
    // The length is passed explicitly, so NUL bytes are written as well. Opening WriteOnly
    // truncates, so writing the same name again in a loop replaces the earlier case's bytes.
    QString Grava(const QString& nome, const std::string& bytes) const {
        const QString caminho = entrada_ + "/" + nome;
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(bytes.data(), qint64(bytes.size()));
        return caminho;
    }
    // Each member's bytes go to a numbered file in a QTemporaryDir, and GravaZip packs them under
    // the given names into JOV_ZT.env. Any earlier archive at that path is removed first. The
    // source folder is removed when the function returns, after GravaZip has read it.
    QString Arquivo(const std::vector<std::pair<QString, std::string>>& membros,
                    const QByteArray& senha = "senha#teste") const {
        QTemporaryDir fontes;
        std::vector<zip::MembroNovo> novos;
        int i = 0;
        for (const auto& [nome, bytes] : membros) {
            // Source files are named 0, 1, 2… rather than by member name, so member names never
            // clash in the temporary folder.
            const QString origem = fontes.filePath(QString::number(i++));
            QFile f(origem);
            f.open(QIODevice::WriteOnly);
            f.write(bytes.data(), qint64(bytes.size()));
            // The file is closed before GravaZip reads it so the written bytes are on disk.
            f.close();
            novos.push_back({nome, origem});
        }
        const QString caminho = entrada_ + "/JOV_ZT.env";
        QFile::remove(caminho);
        zip::GravaZip(caminho, novos, senha);
        return caminho;
    }
    // Reads lines until Proxima returns false. After each line it checks that Numero equals the
    // count so far, so numbering starts at 1 and counts empty lines too.
    static std::vector<std::string> Linhas(LeitorDeclaracao& leitor) {
        std::vector<std::string> linhas;
        std::string linha;
        while (leitor.Proxima(linha)) {
            linhas.push_back(linha);
            EXPECT_EQ(leitor.Numero(), int64_t(linhas.size()));
        }
        return linhas;
    }
    // What the application folder holds besides the input folder.
    QStringList Sobras() const {
        // Hidden is included so hidden leftovers also show; the fixture's own input folder is
        // dropped, so an empty list means the reader left nothing in the home.
        QStringList nomes =
            QDir(home_.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        nomes.removeAll("entrada");
        return nomes;
    }

    // Declaration order matters: entrada_ is built from home_, so home_ must be initialised first.
    TempAppHome home_;
    ScopedSettings settings_;
    QString entrada_ = home_.File("entrada");
};

// The cases show that an empty file gives no lines, CRLF and LF both end a line, and a last line
// without an ending is still returned. They also show that a blank line between two ends is kept,
// a lone CR stays inside the line, and other bytes pass through unchanged.
TEST_F(LeitorDeclaracaoTest, LinesOfATextWithEitherLineEnd) {
    const std::string longa(200000, 'x');  // crosses the read blocks
    const struct {
        std::string bytes;
        std::vector<std::string> linhas;
    } casos[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb\n", {"a", "", "b"}},
        {"a\rb\r\n", {"a\rb"}},
        {std::string("\0\x1a\xff", 3) + "\n", {std::string("\0\x1a\xff", 3)}},
        {longa + "\r\n" + longa, {longa, longa}},
    };
    for (const auto& c : casos) {
        LeitorDeclaracao leitor(Grava("ajov.txt", c.bytes), LeitorDeclaracao::Tipo::Texto);
        // The failure message carries the first 20 bytes of the case so a failing case can be told
        // apart.
        EXPECT_EQ(Linhas(leitor), c.linhas) << c.bytes.substr(0, 20);
    }
}

TEST_F(LeitorDeclaracaoTest, TheArchiveMemberIsReadWhateverItsCaseAndNothingIsLeft) {
    // TipoDe chooses by file name, and the upper-case ENV name is still taken as an archive.
    EXPECT_EQ(LeitorDeclaracao::TipoDe("/x/JOV_ZT.ENV"), LeitorDeclaracao::Tipo::Arquivo);
    EXPECT_EQ(LeitorDeclaracao::TipoDe("/x/ajov.txt"), LeitorDeclaracao::Tipo::Texto);
    // The member is stored as AJOV.TXT in upper case, yet the reader still finds it.
    const QString env = Arquivo({{"AJOV.TXT", "00linha\r\n99fim\r\n"}});
    {
        LeitorDeclaracao leitor(env, LeitorDeclaracao::Tipo::Arquivo);
        EXPECT_EQ(Linhas(leitor), std::vector<std::string>({"00linha", "99fim"}));
    }
    EXPECT_TRUE(Sobras().isEmpty()) << Sobras().join(' ').toStdString();
    // The input folder still holds only the archive, so no extracted copy is left beside it.
    EXPECT_EQ(QDir(entrada_).entryList(QDir::Files), QStringList({"JOV_ZT.env"}));
}

// Each failing archive must throw ZipErro from the constructor with the expected type and a
// non-empty text. The home must be left clean after every case.
TEST_F(LeitorDeclaracaoTest, ArchivesThatCannotBeReadFailWithTheirReason) {
    const struct {
        const char* nome;
        std::function<QString()> arquivo;
        zip::ZipErro::Tipo tipo;
    } casos[] = {
        {"wrong password",
         [&] {
             // The archive is written with a password other than the one in the settings.
             return Arquivo({{"ajov.txt", "00\r\n"}}, "outra");
         },
         zip::ZipErro::Tipo::Senha},
        {"no member",
         [&] {
             // The archive is valid but holds no member the reader accepts.
             return Arquivo({{"outro.txt", "00\r\n"}});
         },
         zip::ZipErro::Tipo::Membro},
        {"not a zip", [&] { return Grava("JOV_ZT.env", "00 isto nao e um zip\r\n"); },
         zip::ZipErro::Tipo::Danificado},
    };
    for (const auto& c : casos) {
        const QString caminho = c.arquivo();
        try {
            LeitorDeclaracao leitor(caminho, LeitorDeclaracao::Tipo::Arquivo);
            // Reaching this line means the constructor returned without throwing.
            ADD_FAILURE() << c.nome << ": read";
        } catch (const zip::ZipErro& e) {
            EXPECT_EQ(e.tipo(), c.tipo) << c.nome;
            EXPECT_FALSE(e.texto().isEmpty());
        }
        EXPECT_TRUE(Sobras().isEmpty()) << c.nome;
    }
}

TEST_F(LeitorDeclaracaoTest, InputsThatAreNotADeclarationFileAreRefusedBeforeReading) {
    const QString fifo = entrada_ + "/ajov.txt";
    // A named pipe has no size, and a plain open of one blocks until a writer appears, so it must
    // be refused before any open for reading.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_THROW(LeitorDeclaracao(fifo, LeitorDeclaracao::Tipo::Texto), ErroLeitura);
    EXPECT_THROW(LeitorDeclaracao(entrada_ + "/falta.txt", LeitorDeclaracao::Tipo::Texto),
                 ErroLeitura);
    EXPECT_THROW(LeitorDeclaracao(entrada_, LeitorDeclaracao::Tipo::Texto), ErroLeitura);
    // The third argument caps the size and is inclusive: 101 bytes fail with a cap of 100 and pass
    // with 101.
    const QString grande = Grava("grande.txt", std::string(101, 'x'));
    EXPECT_THROW(LeitorDeclaracao(grande, LeitorDeclaracao::Tipo::Texto, 100), ErroLeitura);
    EXPECT_NO_THROW(LeitorDeclaracao(grande, LeitorDeclaracao::Tipo::Texto, 101));
    // The cap also applies to an archive's member content, and there the refusal is reported as
    // ZipErro rather than ErroLeitura.
    const QString env = Arquivo({{"ajov.txt", std::string(101, 'x')}});
    EXPECT_THROW(LeitorDeclaracao(env, LeitorDeclaracao::Tipo::Arquivo, 100), zip::ZipErro);
    EXPECT_TRUE(Sobras().isEmpty());
}

}  // namespace
}  // namespace jov::test
