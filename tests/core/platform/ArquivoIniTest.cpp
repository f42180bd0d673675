/*
 * Tests the program's ini file, which sits in the program folder and is named after the program.
 * Its first line, stored in Windows-1252, names the data folder. LeDiretorioIni returns that line
 * when it names an existing folder or file and leaves the file untouched. Otherwise it rewrites
 * the file to hold the program folder plus CRLF and returns the program folder. Le and Escreve
 * work on raw bytes so each case can check exactly what is on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "core/platform/ArquivoIni.h"
#include "core/platform/Texto.h"
#include "support/TempAppHome.h"

namespace {

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    // An unopenable file reads as empty bytes, so a missing file compares like an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    // Truncate makes a shorter case fully replace a longer earlier one.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray Cp1252(const QString& texto) {
    // Paths are stored in Windows-1252, so an accented name such as "Cópia Ação" must be encoded
    // the same way before its bytes are compared.
    return QByteArray::fromStdString(jov::ToCp1252(texto));
}

class ArquivoIniTest : public ::testing::Test {
  protected:
    jov::test::TempAppHome home;
    // This is the content expected after any rewrite: the encoded program folder followed by CRLF.
    QByteArray PastaDoPrograma() const { return Cp1252(home.Path()) + "\r\n"; }
};

TEST_F(ArquivoIniTest, IsNamedAfterTheProgramInTheProgramFolder) {
    EXPECT_EQ(QFileInfo(jov::ArquivoIni()).absolutePath(), home.Path());
    EXPECT_TRUE(jov::ArquivoIni().endsWith(QStringLiteral(".ini")));
}

TEST_F(ArquivoIniTest, AMissingFileIsCreatedWithTheProgramFolder) {
    EXPECT_EQ(jov::LeDiretorioIni(), home.Path());
    // With no file present, the first read creates it.
    EXPECT_EQ(Le(jov::ArquivoIni()), PastaDoPrograma());
}

TEST_F(ArquivoIniTest, AFirstLineNotNamingAFolderIsRewrittenWithTheProgramFolder) {
    ASSERT_TRUE(QDir().mkpath(home.File(QStringLiteral("Dados"))));
    const QByteArray dados = Cp1252(home.File(QStringLiteral("Dados")));
    // Each case must fall back: an empty file, an empty first line even when the second names a
    // real folder, a vanished folder, or a path ending in either separator.
    const std::pair<const char*, QByteArray> casos[] = {
        {"empty file", QByteArray()},
        {"empty first line", QByteArray("\r\n") + dados + "\r\n"},
        {"folder that no longer exists", Cp1252(home.File(QStringLiteral("Sumiu"))) + "\r\n"},
        {"trailing backslash", dados + "\\\r\n"},
        {"trailing slash", dados + "/\r\n"},
    };
    for (const auto& [caso, conteudo] : casos) {
        Escreve(jov::ArquivoIni(), conteudo);
        EXPECT_EQ(jov::LeDiretorioIni(), home.Path()) << caso;
        EXPECT_EQ(Le(jov::ArquivoIni()), PastaDoPrograma()) << caso;
    }
}

TEST_F(ArquivoIniTest, AnExistingFolderOrFileOnTheFirstLineIsKeptAndTheFileLeftAlone) {
    const QString acentuada = home.File(QStringLiteral("Cópia Ação"));
    ASSERT_TRUE(QDir().mkpath(acentuada));
    Escreve(home.File(QStringLiteral("notas.txt")), "x");
    // The first line is kept whether it ends in CRLF, in LF or in nothing, and later lines are
    // ignored. A plain file and the root "/" count as well.
    const std::pair<QString, QByteArray> casos[] = {
        {acentuada, Cp1252(acentuada) + "\r\nsegunda linha ignorada\r\n"},
        {acentuada, Cp1252(acentuada) + "\n"},
        {acentuada, Cp1252(acentuada)},
        {home.File(QStringLiteral("notas.txt")), Cp1252(home.File(QStringLiteral("notas.txt")))},
        {QStringLiteral("/"), QByteArray("/\r\n")},
    };
    for (const auto& [esperado, conteudo] : casos) {
        Escreve(jov::ArquivoIni(), conteudo);
        EXPECT_EQ(jov::LeDiretorioIni(), esperado) << conteudo.toStdString();
        // The bytes match what was written, so the file was not rewritten.
        EXPECT_EQ(Le(jov::ArquivoIni()), conteudo);
    }
}

}  // namespace
