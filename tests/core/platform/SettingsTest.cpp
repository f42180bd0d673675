/*
 * Checks the settings. Parse reads key=value lines and skips comments and lines without a key or
 * '='. ScopedSettings puts a given set of values in place of the file while it lives. A getter for
 * a missing key throws with only the key's name, and the shipped configuration file holds the
 * values the program reads.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

#include "core/platform/Settings.h"
#include "core/platform/Texto.h"

namespace jov {
namespace {

TEST(Settings, ParsesKeyValueLines) {
    // Keys and values are trimmed, only the first '=' splits a line, CR LF and LF both end a line,
    // and an empty value is kept.
    const auto values = Settings::Parse(QStringLiteral(
        "# comment\r\n; other comment\r\n  chave_senha = ABC1234 \r\n\r\nno equals sign\n"
        "=no key\ntitulo_declaracao=Declaração = título\nvazio=\n"));
    const Settings::Values expected = {{"chave_senha", "ABC1234"},
                                       {"titulo_declaracao", QStringLiteral("Declaração = título")},
                                       {"vazio", ""}};
    EXPECT_EQ(values, expected);
}

TEST(Settings, ScopedValuesReplaceTheFileAndMissingKeysNameOnlyTheKey) {
    ScopedSettings settings({{Settings::kChaveSenha, "SEGREDO"}, {"sobre_linha2", "Linha 2"}});
    EXPECT_EQ(Settings::ChaveSenha(), QStringLiteral("SEGREDO"));
    // Find returns nothing for a key absent from the scoped values, because the file is not
    // consulted while they are in place.
    EXPECT_FALSE(Settings::Find(Settings::kSenhaArquivo));
    try {
        Settings::SenhaArquivo();
        FAIL() << "a missing setting must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("senha_arquivo"), std::string::npos);
        // The error text carries the key only, never a value held in the settings.
        EXPECT_EQ(std::string(e.what()).find("SEGREDO"), std::string::npos);
    }
    // Missing about-lines come back as empty strings, so the list still has six entries, with
    // sobre_linha2 second.
    EXPECT_EQ(Settings::LinhasSobre(), (QStringList{"", "Linha 2", "", "", "", ""}));
}

TEST(Settings, ShippedFileHoldsEverySettingTheProgramNeeds) {
    QFile file(QStringLiteral(JOV_SOURCE_DIR "/install/JOV_2012.cfg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file is read as Windows-1252 bytes; the accented title checked below only matches if
    // that conversion is used.
    const auto values = Settings::Parse(FromCp1252(std::string_view(bytes.data(), bytes.size())));
    for (const QString& key :
         {Settings::kSenhaArquivo, Settings::kChaveSenha, Settings::kTituloDeclaracao})
        EXPECT_FALSE(values.at(key).isEmpty()) << key.toStdString();
    // The password key is seven characters long, the same length the next test expects from the
    // file beside the program.
    EXPECT_EQ(values.at(Settings::kChaveSenha).size(), 7);
    // The backup's own password: 13 lower-case letters, apart from the delivery password.
    EXPECT_TRUE(
        QRegularExpression("^[a-z]{13}$").match(values.at(Settings::kSenhaBackup)).hasMatch());
    EXPECT_NE(values.at(Settings::kSenhaBackup), values.at(Settings::kSenhaArquivo));
    // count is used instead of at(), so a missing about-line fails the check instead of throwing,
    // and empty values are allowed.
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(values.count(QStringLiteral("sobre_linha%1").arg(i)));
    EXPECT_TRUE(values.at(Settings::kTituloDeclaracao).contains(QStringLiteral("ç")));
}

TEST(Settings, WithoutOverrideTheFileBesideTheProgramIsRead) {
    // The test program runs from the build's program folder, where the file is copied.
    EXPECT_EQ(Settings::ChaveSenha().size(), 7);
}

}  // namespace
}  // namespace jov
