// The zip layer: archives a standard unzip reads with the password, members taken by name only,
// every failure reported and nothing half-written left behind.

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/zip/GravaZip.h"
#include "core/zip/LeitorZip.h"
#include "support/DiscoCheio.h"

namespace jov::zip {
namespace {

// Password for the encrypted archives in these tests.
const QByteArray kSenha = "Zt#2012jov";

// Gives each test a fresh temporary folder. Grava writes a file there and returns its path, Le
// reads one back or '<missing>', and Pasta lists file names sorted, so expected lists compare in
// order.
class ZipTest : public ::testing::Test {
  protected:
    QString Caminho(const QString& nome) const { return dir_.filePath(nome); }
    QString Grava(const QString& nome, const QByteArray& bytes) const {
        QFile f(Caminho(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QByteArray Le(const QString& nome) const {
        QFile f(Caminho(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList Pasta() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

    // An archive made by another program: raw member names, no password.
    void CriaBruto(const QString& nome, const std::vector<std::pair<std::string, QByteArray>>& m) {
        int erro = 0;
        ::zip* a = zip_open(QFile::encodeName(Caminho(nome)).constData(), ZIP_CREATE, &erro);
        ASSERT_NE(a, nullptr);
        for (const auto& [n, bytes] : m) {
            // The final 0 tells libzip not to free the buffer, and libzip reads it only at
            // zip_close, so the bytes in m must live until then.
            zip_source_t* s = zip_source_buffer(a, bytes.constData(), bytes.size(), 0);
            // Names are added raw, so climbing paths, backslashes and names that differ only in
            // case end up in the archive.
            ASSERT_GE(zip_file_add(a, n.c_str(), s, 0), 0);
        }
        ASSERT_EQ(zip_close(a), 0);
    }

    QTemporaryDir dir_;
};

// Several kilobytes of table-like bytes, high bytes included.
QByteArray Tabela(char semente) {
    QByteArray b;
    // Byte i is (7i + seed) mod 256; because 7 shares no factor with 256, every byte value
    // appears, and two seeds give different contents.
    for (int i = 0; i < 20000; ++i) b.append(static_cast<char>((i * 7 + semente) % 256));
    return b;
}

TEST_F(ZipTest, ArchiveWithPasswordReadsBackAndOpensWithStandardUnzip) {
    Grava("jov.vlm", Tabela(1));
    Grava("outra.vlm", Tabela(9));
    // Member names are chosen apart from the source files: outra.vlm is stored as __14.vlm.
    GravaZip(Caminho("jov.zip"),
             {{"jov.vlm", Caminho("jov.vlm")}, {"__14.vlm", Caminho("outra.vlm")}}, kSenha);
    EXPECT_EQ(Pasta(), QStringList({"jov.vlm", "jov.zip", "outra.vlm"}));  // no temporary left

    const LeitorZip leitor(Caminho("jov.zip"), kSenha);
    EXPECT_EQ(leitor.Membros(), QStringList({"jov.vlm", "__14.vlm"}));
    EXPECT_EQ(leitor.Le("JOV.VLM", 1 << 20), Tabela(1));  // letter case disregarded
    leitor.Extrai("__14.vlm", Caminho("saida.vlm"), 1 << 20);
    EXPECT_EQ(Le("saida.vlm"), Tabela(9));

    const QString unzip = QStandardPaths::findExecutable("unzip");
    // The check with standard unzip is skipped when unzip is not installed, after the checks
    // inside the program have already run.
    if (unzip.isEmpty()) GTEST_SKIP() << "no unzip on this machine";
    QProcess p;
    // -p writes the member to standard output and -P gives the password, so the output must equal
    // the stored bytes.
    p.start(unzip, {"-p", "-P", QString::fromLatin1(kSenha), Caminho("jov.zip"), "__14.vlm"});
    ASSERT_TRUE(p.waitForFinished(-1));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardOutput(), Tabela(9));
    p.start(unzip, {"-t", "-P", "outra", Caminho("jov.zip")});
    ASSERT_TRUE(p.waitForFinished(-1));
    EXPECT_NE(p.exitCode(), 0);  // really encrypted
}

TEST_F(ZipTest, ArchiveWithoutPasswordOpensWithStandardUnzip) {
    Grava("a.vlm", Tabela(3));
    GravaZip(Caminho("123456789.zip"), {{"__01.vlm", Caminho("a.vlm")}}, {});
    // An archive without a password is still read when the reader is given one.
    EXPECT_EQ(LeitorZip(Caminho("123456789.zip"), kSenha).Le("__01.vlm", 1 << 20), Tabela(3));
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (unzip.isEmpty()) GTEST_SKIP() << "no unzip on this machine";
    QProcess p;
    p.start(unzip, {"-p", Caminho("123456789.zip"), "__01.vlm"});
    ASSERT_TRUE(p.waitForFinished(-1));
    EXPECT_EQ(p.readAllStandardOutput(), Tabela(3));
}

// Runs f and returns the type of the ZipErro it throws, whose text must not be empty; if nothing
// is thrown the test fails, and Origem is returned only so there is a value.
ZipErro::Tipo TipoDaFalha(const std::function<void()>& f) {
    try {
        f();
    } catch (const ZipErro& e) {
        EXPECT_FALSE(e.texto().isEmpty());
        return e.tipo();
    }
    ADD_FAILURE() << "no ZipErro";
    return ZipErro::Tipo::Origem;
}

TEST_F(ZipTest, ReadingFailuresAreReportedAndWriteNothing) {
    Grava("t.vlm", Tabela(5));
    GravaZip(Caminho("cifrado.zip"), {{"t.vlm", Caminho("t.vlm")}}, kSenha);
    GravaZip(Caminho("aberto.zip"), {{"t.vlm", Caminho("t.vlm")}}, {});
    // Damage the compressed data of the archive without password, past its local header.
    QByteArray danificado = Le("aberto.zip");
    // Thirty bytes are flipped, so the data no longer decompresses or checks.
    for (int i = 60; i < 90; ++i) danificado[i] = static_cast<char>(danificado[i] ^ 0x5a);
    Grava("danificado.zip", danificado);
    Grava("texto.zip", "isto não é um arquivo compactado");
    CriaBruto(
        "estranho.zip",
        {{"../fora.vlm", "x"}, {"dup.vlm", "1"}, {"DUP.vlm", "2"}, {"grande.vlm", Tabela(1)}});

    // Builds a callable for TipoDaFalha that extracts one member to 'saida', with a limit of 1 MiB
    // unless another is given.
    const auto extrai = [&](const QString& arquivo, const QByteArray& senha, const QString& membro,
                            qint64 limite = 1 << 20) {
        return [=, this] {
            LeitorZip(Caminho(arquivo), senha).Extrai(membro, Caminho("saida"), limite);
        };
    };
    using T = ZipErro::Tipo;
    EXPECT_EQ(TipoDaFalha(extrai("cifrado.zip", "errada", "t.vlm")), T::Senha);
    // An empty password for an encrypted member fails as Senha, the same as a wrong one.
    EXPECT_EQ(TipoDaFalha(extrai("cifrado.zip", {}, "t.vlm")), T::Senha);
    EXPECT_EQ(TipoDaFalha(extrai("danificado.zip", {}, "t.vlm")), T::Danificado);
    EXPECT_EQ(TipoDaFalha(extrai("texto.zip", {}, "t.vlm")), T::Danificado);
    // A missing archive is a failure of the source.
    EXPECT_EQ(TipoDaFalha(extrai("nenhum.zip", {}, "t.vlm")), T::Origem);
    EXPECT_EQ(TipoDaFalha(extrai("aberto.zip", {}, "outro.vlm")), T::Membro);
    // '../fora.vlm' is refused even when asked by its exact name, and 'fora.vlm' does not reach
    // it; 'dup.vlm' is refused because 'DUP.vlm' also matches once case is ignored; 'grande.vlm'
    // is over the 1000-byte limit.
    EXPECT_EQ(TipoDaFalha(extrai("estranho.zip", {}, "../fora.vlm")), T::Membro);
    EXPECT_EQ(TipoDaFalha(extrai("estranho.zip", {}, "fora.vlm")), T::Membro);
    EXPECT_EQ(TipoDaFalha(extrai("estranho.zip", {}, "dup.vlm")), T::Membro);
    EXPECT_EQ(TipoDaFalha(extrai("estranho.zip", {}, "grande.vlm", 1000)), T::Membro);

    // No failed extraction may leave the output file, and nothing is written outside the folder.
    EXPECT_FALSE(QFile::exists(Caminho("saida")));
    EXPECT_FALSE(QFile::exists(QDir(dir_.path()).absoluteFilePath("../fora.vlm")));
    // Membros still lists every stored name as it is, including the refused ones.
    EXPECT_EQ(LeitorZip(Caminho("estranho.zip"), {}).Membros(),
              QStringList({"../fora.vlm", "dup.vlm", "DUP.vlm", "grande.vlm"}));
}

// The traditional encryption tells a wrong password by one byte only: one in 256 gets past it,
// and must still be reported as a wrong password, not as damage.
TEST_F(ZipTest, EveryWrongPasswordIsReportedAsAWrongPassword) {
    Grava("t.vlm", Tabela(5));
    GravaZip(Caminho("cifrado.zip"), {{"t.vlm", Caminho("t.vlm")}}, kSenha);
    // Each wrong password passes the one-byte check with a chance of 1 in 256, so about eight of
    // 2000 are expected to get past it and must still be reported as Senha.
    for (int i = 0; i < 2000; ++i) {
        const QByteArray senha = "errada" + QByteArray::number(i);
        const auto le = [&, this] {
            LeitorZip(Caminho("cifrado.zip"), senha).Le("t.vlm", 1 << 20);
        };
        ASSERT_EQ(TipoDaFalha(le), ZipErro::Tipo::Senha) << senha.constData();
    }
}

TEST_F(ZipTest, PlainNamesOnly) {
    // A plain name has no separator of either kind, no drive colon and no leading root, and is not
    // empty, '.' or '..'.
    for (const char* bom : {"jov.vlm", "__01.vlm", "respon~1.vlm"})
        EXPECT_TRUE(LeitorZip::NomeSimples(bom)) << bom;
    for (const char* ruim :
         {"", ".", "..", "../jov.vlm", "a/b.vlm", "a\\b.vlm", "c:x.vlm", "/jov.vlm"})
        EXPECT_FALSE(LeitorZip::NomeSimples(ruim)) << ruim;
}

// An unzip that drops the folders takes "sub/t.vlm" for "t.vlm"; the folder is never made, and a
// name that climbs out of the archive or starts from a root is no member of a plain name.
TEST_F(ZipTest, AMemberInAFolderIsFoundByItsNameWhenTheFoldersAreDropped) {
    CriaBruto("pastas.zip", {{"sub/t.vlm", "um"},
                             {"a\\b/u.vlm", "dois"},
                             {"../fora.vlm", "x"},
                             {"a/../acima.vlm", "x"},
                             {"/raiz.vlm", "x"},
                             {"c:/drive.vlm", "x"},
                             {"a/dup.vlm", "3"},
                             {"b/DUP.vlm", "4"},
                             {"sub/", ""}});
    using P = LeitorZip::Procura;
    // With SemPasta the folder part is dropped and case is ignored, so T.VLM finds sub/t.vlm; a
    // backslash also counts as a separator, so u.vlm finds a\b/u.vlm.
    EXPECT_EQ(LeitorZip(Caminho("pastas.zip"), {}, P::SemPasta).Le("T.VLM", 100), "um");
    EXPECT_EQ(LeitorZip(Caminho("pastas.zip"), {}, P::SemPasta).Le("u.vlm", 100), "dois");
    const auto le = [&](P procura, const char* nome) {
        return [=, this] { LeitorZip(Caminho("pastas.zip"), {}, procura).Le(nome, 100); };
    };
    // With NomeInteiro the whole stored name must match, so t.vlm does not find sub/t.vlm.
    EXPECT_EQ(TipoDaFalha(le(P::NomeInteiro, "t.vlm")), ZipErro::Tipo::Membro);
    // Names reached only by climbing or from a root or drive, case-only duplicates across folders,
    // the folder entry itself, and asked names that carry a folder are all refused.
    for (const char* nome :
         {"fora.vlm", "acima.vlm", "raiz.vlm", "drive.vlm", "dup.vlm", "sub", "sub/t.vlm"})
        EXPECT_EQ(TipoDaFalha(le(P::SemPasta, nome)), ZipErro::Tipo::Membro) << nome;
    // Nothing was extracted and no folder was made.
    EXPECT_EQ(Pasta(), QStringList{"pastas.zip"});
    EXPECT_FALSE(QDir(Caminho("sub")).exists());
}

TEST_F(ZipTest, WritingFailuresLeaveNoArchive) {
    Grava("t.vlm", Tabela(5));
    Grava("existe.zip", "antigo");
    using T = ZipErro::Tipo;
    // An archive already at the destination makes GravaZip fail as Destino when it is not told to
    // replace, and the old bytes stay.
    EXPECT_EQ(TipoDaFalha([&] {
                  GravaZip(Caminho("existe.zip"), {{"t.vlm", Caminho("t.vlm")}}, kSenha);
              }),
              T::Destino);
    EXPECT_EQ(Le("existe.zip"), "antigo");
    // A missing source file fails as Origem, and, as the final listing shows, leaves no novo.zip.
    EXPECT_EQ(TipoDaFalha([&] {
                  GravaZip(Caminho("novo.zip"),
                           {{"t.vlm", Caminho("t.vlm")}, {"u.vlm", Caminho("falta.vlm")}}, kSenha);
              }),
              T::Origem);
    // A destination folder that does not exist is a Destino failure.
    EXPECT_EQ(TipoDaFalha([&] {
                  GravaZip(Caminho("nada/novo.zip"), {{"t.vlm", Caminho("t.vlm")}}, {});
              }),
              T::Destino);

    QDir().mkdir(Caminho("protegida"));
    // The folder is made read-only for its owner; write permission is given back afterwards so the
    // temporary folder can be removed.
    QFile::setPermissions(Caminho("protegida"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0) {  // root writes anywhere
        EXPECT_EQ(TipoDaFalha([&] {
                      GravaZip(Caminho("protegida/novo.zip"), {{"t.vlm", Caminho("t.vlm")}}, {});
                  }),
                  T::Destino);
    }
    QFile::setPermissions(Caminho("protegida"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The failed write left nothing inside it.
    EXPECT_TRUE(QDir(Caminho("protegida")).isEmpty());
    // Only the two files written on purpose remain: no archive and no temporary from any of the
    // failed calls.
    EXPECT_EQ(Pasta(), QStringList({"existe.zip", "t.vlm"}));
}

TEST_F(ZipTest, AMemberFromMemoryIsStoredAndCheckedLikeAFile) {
    // Forty copies of 20000 bytes make 800000 bytes.
    const QByteArray texto = Tabela(4).repeated(40);  // larger than one reading piece
    const std::string_view dados(texto.constData(), size_t(texto.size()));
    // The third element gives the member's bytes from memory in place of a file path, and the view
    // points into texto, which lives past the call.
    GravaZip(Caminho("JOV_ZT.env"), {{"Ajov.txt", QString(), dados}}, kSenha);
    EXPECT_EQ(LeitorZip(Caminho("JOV_ZT.env"), kSenha).Le("Ajov.txt", 1 << 24), texto);
    EXPECT_EQ(Pasta(), QStringList({"JOV_ZT.env"}));

    // Told to, it replaces an archive there; only once the new one checks.
    Grava("t.vlm", Tabela(5));
    // Existente::Substitui allows the existing archive to be replaced; afterwards it holds only
    // the new member.
    GravaZip(Caminho("JOV_ZT.env"), {{"t.vlm", Caminho("t.vlm")}}, {}, Existente::Substitui);
    EXPECT_EQ(LeitorZip(Caminho("JOV_ZT.env"), {}).Membros(), QStringList({"t.vlm"}));
}

// A disk that fills up while the archive is written, or while a member is extracted: the failure
// names the file and says why, and an archive or file there before stays as it was.
class ZipDiscoCheio : public ZipTest {
  protected:
    QString NoDisco(const QString& nome) const { return disco.Pasta() + QLatin1Char('/') + nome; }
    QStringList NomesNoDisco() const {
        QStringList nomes = QDir(disco.Pasta()).entryList(QDir::Files | QDir::Hidden);
        // The '.enchimento' name is dropped from the listing, so comparisons cover only the files
        // the test makes.
        nomes.removeAll(QStringLiteral(".enchimento"));
        return nomes;
    }
    static QByteArray Arquivo(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }

    QTemporaryDir base;
    // A disk of 256 << 10 = 262144 bytes, under the base folder.
    test::DiscoCheio disco{base.path() + QStringLiteral("/disco"), 256 << 10};
};

TEST_F(ZipDiscoCheio, AnArchiveThatDoesNotFitIsReportedWithItsNameAndNothingIsLeft) {
    JOV_PRECISA_DISCO(disco);
    // Bytes that do not compress: the archive is as large as they are.
    QByteArray ruido;
    // Each byte is the top byte of a 32-bit state that is multiplied and incremented at every
    // step, which does not compress, so the 60000-byte member needs about that much room.
    for (quint32 x = 12345, i = 0; i < 60000; ++i) {
        x = x * 1103515245u + 12345u;
        ruido.append(char(x >> 24));
    }
    Grava("t.vlm", ruido);
    {
        QFile antigo(NoDisco("jov_zt.env"));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }
    // The disk is filled before the writes, and both the new name and the replacement of
    // jov_zt.env must then fail as Destino.
    ASSERT_TRUE(disco.Enche(20 << 10));
    for (const QString& nome : {QStringLiteral("123456789.zip"), QStringLiteral("jov_zt.env")}) {
        try {
            GravaZip(NoDisco(nome), {{"t.vlm", Caminho("t.vlm")}}, kSenha, Existente::Substitui);
            ADD_FAILURE() << "a full disk was taken for a written archive";
        } catch (const ZipErro& e) {
            EXPECT_EQ(e.tipo(), ZipErro::Tipo::Destino);
            EXPECT_EQ(
                e.texto(),
                QStringLiteral("Não foi possível gravar o arquivo %1: disco cheio.").arg(nome));
        }
    }
    // Neither a partial 123456789.zip nor any temporary remains, and the old jov_zt.env keeps its
    // bytes.
    EXPECT_EQ(NomesNoDisco(), QStringList{"jov_zt.env"});
    EXPECT_EQ(Arquivo(NoDisco("jov_zt.env")), QByteArray("antigo"));
}

TEST_F(ZipDiscoCheio, AMemberThatDoesNotFitIsNotExtractedAndTheOldFileStays) {
    JOV_PRECISA_DISCO(disco);
    // Ten copies make a 200000-byte member.
    Grava("t.vlm", Tabela(5).repeated(10));
    GravaZip(Caminho("jov.zip"), {{"jov.vlm", Caminho("t.vlm")}}, kSenha);
    {
        QFile antigo(NoDisco("jov.vlm"));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }
    ASSERT_TRUE(disco.Enche(8 << 10));
    try {
        // Extracting over the existing jov.vlm must fail once the disk is full.
        LeitorZip(Caminho("jov.zip"), kSenha).Extrai("jov.vlm", NoDisco("jov.vlm"), 1 << 24);
        ADD_FAILURE() << "a full disk was taken for an extracted file";
    } catch (const ZipErro& e) {
        EXPECT_EQ(e.tipo(), ZipErro::Tipo::Destino);
        EXPECT_EQ(e.texto(),
                  QStringLiteral("Não foi possível gravar o arquivo jov.vlm: disco cheio."));
    }
    // The only file left is the old jov.vlm, with its bytes unchanged.
    EXPECT_EQ(NomesNoDisco(), QStringList{"jov.vlm"});
    EXPECT_EQ(Arquivo(NoDisco("jov.vlm")), QByteArray("antigo"));
}

}  // namespace
}  // namespace jov::zip
