// The one writer of whole files: a full disk, a missing folder or a writer that stops half-way
// never leaves a short file in place of the old one, and the failure names the file and why.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "core/platform/ArquivoNovo.h"
#include "core/platform/FalhaArquivo.h"
#include "core/platform/FalhaNumerada.h"
#include "support/DiscoCheio.h"

namespace jov {
namespace {

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void Grava(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Every name in the folder, hidden ones too, but the filler of the full disk.
QStringList Nomes(const QString& pasta) {
    QStringList nomes = QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    nomes.removeAll(QStringLiteral(".enchimento"));
    return nomes;
}

class DiscoCheioTest : public ::testing::Test {
  protected:
    QString Arquivo(const QString& nome) const { return disco.Pasta() + QLatin1Char('/') + nome; }

    QTemporaryDir base;
    test::DiscoCheio disco{base.path() + QStringLiteral("/disco"), 256 << 10};
};

TEST_F(DiscoCheioTest, AWholeFileThatDoesNotFitLeavesTheOldOneAndSaysTheDiskIsFull) {
    JOV_PRECISA_DISCO(disco);
    // Smaller than one page, larger than what is left, and larger than the writer's buffer: the
    // failure shows at the write, at the flush or at the close, and is caught at each.
    for (const qint64 tamanho : {qint64(100), qint64(20000), qint64(300000)}) {
        SCOPED_TRACE(tamanho);
        const QString caminho = Arquivo(QStringLiteral("LogErros.txt"));
        Grava(caminho, "anterior\r\n");
        ASSERT_TRUE(disco.Enche(0));
        try {
            GravaArquivoInteiro(caminho, QByteArray(int(tamanho), 'n'));
            FAIL() << "a full disk was taken for a written file";
        } catch (const FalhaArquivo& e) {
            EXPECT_EQ(
                e.Texto(),
                QStringLiteral("Não foi possível gravar o arquivo LogErros.txt: disco cheio."));
            EXPECT_EQ(e.Erro(), ENOSPC);
            EXPECT_EQ(e.Numero(), 61);  // the engine's "Disk full"
        }
        EXPECT_EQ(Le(caminho), QByteArray("anterior\r\n"));
        EXPECT_EQ(Nomes(disco.Pasta()), QStringList{"LogErros.txt"});
        QFile::remove(Arquivo(QStringLiteral(".enchimento")));
    }
}

TEST_F(DiscoCheioTest, AWriterThatFillsTheDiskHearsWhyAgainAndLeavesNothingBehind) {
    JOV_PRECISA_DISCO(disco);
    ASSERT_TRUE(disco.Enche(8 << 10));
    const QString caminho = Arquivo(QStringLiteral("ErroAnalisador.txt"));
    ArquivoNovo log(caminho);
    const std::string linha(120, 'L');
    int escritas = 0;
    EXPECT_THROW(
        {
            for (; escritas < 10000; ++escritas) log.Escreve(linha + "\r\n");
            log.Conclui();
        },
        FalhaArquivo);
    // Whatever comes after the failure fails the same way, and nothing takes the name.
    try {
        log.Escreve("mais\r\n");
        FAIL() << "a write after the failure went through";
    } catch (const FalhaArquivo& e) {
        EXPECT_EQ(e.Erro(), ENOSPC);
    }
    EXPECT_THROW(log.Conclui(), FalhaArquivo);
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_TRUE(Nomes(disco.Pasta()).isEmpty()) << Nomes(disco.Pasta()).join(' ').toStdString();
}

class ArquivoNovoTest : public ::testing::Test {
  protected:
    QString Arquivo(const QString& nome) const { return dir.filePath(nome); }
    QTemporaryDir dir;
};

TEST_F(ArquivoNovoTest, TheNewVersionAppearsWholeAndPrivateOnlyWhenConcluded) {
    const QString caminho = Arquivo(QStringLiteral("ResumoJOV.txt"));
    Grava(caminho, "anterior");
    {
        ArquivoNovo novo(caminho);
        novo.Escreve(std::string(100000, 'a'));
        novo.Escreve(QByteArray("fim"));
        // Until it is concluded the old file is all there is.
        EXPECT_EQ(Le(caminho), QByteArray("anterior"));
        novo.Conclui();
    }
    EXPECT_EQ(Le(caminho), QByteArray(100000, 'a') + "fim");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(caminho).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    // Abandoned without Conclui (the writer failed elsewhere): the last version stays.
    {
        ArquivoNovo abandonado(caminho);
        abandonado.Escreve("metade");
    }
    EXPECT_EQ(Le(caminho).right(3), QByteArray("fim"));
    EXPECT_EQ(Nomes(dir.path()), QStringList{"ResumoJOV.txt"});
}

TEST_F(ArquivoNovoTest, FailuresNameTheFileAndWhy) {
    struct Caso {
        QString destino;
        QString texto;
    };
    // A folder where the file should go: only the final rename can find it out.
    ASSERT_TRUE(QDir().mkdir(Arquivo(QStringLiteral("jov.dat"))));
    const Caso casos[] = {
        {Arquivo(QStringLiteral("falta/recibo.txt")),
         QStringLiteral("Não foi possível gravar o arquivo recibo.txt: arquivo ou pasta não "
                        "encontrado.")},
        {Arquivo(QStringLiteral("jov.dat")),
         QStringLiteral("Não foi possível gravar o arquivo jov.dat: o nome é de uma pasta.")},
    };
    for (const Caso& c : casos) {
        try {
            GravaArquivoInteiro(c.destino, std::string_view("x"));
            ADD_FAILURE() << c.destino.toStdString();
        } catch (const FalhaArquivo& e) {
            EXPECT_EQ(e.Texto(), c.texto);
            // The system's generic messages carry the same words.
            EXPECT_TRUE(MensagemDaFalha(std::make_exception_ptr(e)).endsWith(e.Texto()));
        }
    }
    EXPECT_TRUE(Nomes(dir.path()).isEmpty());
    try {
        CopiaArquivo(Arquivo(QStringLiteral("nao_existe.vlm")), Arquivo(QStringLiteral("c.vlm")));
        ADD_FAILURE();
    } catch (const FalhaArquivo& e) {
        EXPECT_EQ(e.Texto(), QStringLiteral("Não foi possível ler o arquivo nao_existe.vlm: "
                                            "arquivo ou pasta não encontrado."));
    }
    EXPECT_FALSE(QFile::exists(Arquivo(QStringLiteral("c.vlm"))));
}

}  // namespace
}  // namespace jov
