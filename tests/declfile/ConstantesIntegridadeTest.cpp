// The integrity constants come from the settings file; a missing or malformed one stops the
// job and names its key, never its value.

#include <gtest/gtest.h>

#include <QFile>

#include "ConstantesTeste.h"
#include "core/platform/Texto.h"
#include "declfile/ErroEntrega.h"

namespace jov::test {
namespace {

// Checks that ConstantesIntegridade::Le takes the six line and global weights and digit, and the
// password key, from the settings. A missing or rejected value throws ErroEntrega whose text ends
// with the key's name and does not contain the value. Each case starts from the test values and
// changes one key under a scoped setting; rejected values include text, a negative, a blank, seven
// digits, and keys of six letters or with an accented letter. A last test loads the shipped
// settings file, decoded from CP-1252, and expects every constant and the file password to be
// read.
TEST(ConstantesIntegridade, ReadsEveryValue) {
    const entrega::ConstantesIntegridade k = ConstantesTeste();
    EXPECT_EQ(k.pesoTipoLinha, 2);
    EXPECT_EQ(k.pesoColunaLinha, 1);
    EXPECT_EQ(k.digitoComplementoLinha, '1');
    EXPECT_EQ(k.pesoColunaGlobal, 1);
    EXPECT_EQ(k.pesoTipoGlobal, 3);
    EXPECT_EQ(k.pesoPosicaoGlobal, 1);
    EXPECT_EQ(k.chaveSenha, "ABCDEFG");
}

TEST(ConstantesIntegridade, AMissingOrMalformedValueNamesItsKey) {
    const struct {
        QString chave;
        std::optional<QString> valor;  // std::nullopt: missing
    } casos[] = {
        {entrega::kPesoTipoLinha, std::nullopt},
        {entrega::kPesoColunaLinha, "abc"},
        {entrega::kDigitoComplementoLinha, "x7"},
        {entrega::kPesoColunaGlobal, "-1"},
        {entrega::kPesoTipoGlobal, ""},
        {entrega::kPesoPosicaoGlobal, "1234567"},
        {Settings::kChaveSenha, "ZANTI12"},
        {Settings::kChaveSenha, "ABCDEF"},
        {Settings::kChaveSenha, QStringLiteral("ÁBCDEFG")},
    };
    for (const auto& c : casos) {
        Settings::Values valores = ValoresTeste();
        if (c.valor)
            valores[c.chave] = *c.valor;
        else
            valores.erase(c.chave);
        ScopedSettings settings(valores);
        try {
            entrega::ConstantesIntegridade::Le();
            ADD_FAILURE() << c.chave.toStdString();
        } catch (const entrega::ErroEntrega& e) {
            // The key is named after a colon and a space at the text's end.
            EXPECT_TRUE(e.texto().endsWith(": " + c.chave)) << e.texto().toStdString();
            // An empty value is skipped, since any text contains it.
            if (c.valor && !c.valor->isEmpty()) {
                EXPECT_FALSE(e.texto().contains(*c.valor)) << e.texto().toStdString();
            }
        }
    }
}

TEST(ConstantesIntegridade, TheShippedSettingsFileHoldsValidValues) {
    QFile f(QStringLiteral(JOV_SOURCE_DIR "/install/JOV_2012.cfg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file is CP-1252, so it is decoded before being parsed.
    ScopedSettings settings(Settings::Parse(FromCp1252(bytes.toStdString())));
    EXPECT_NO_THROW(entrega::ConstantesIntegridade::Le());
    // The password with which the receiving side, the analyser and the import unpack.
    EXPECT_EQ(Settings::SenhaArquivo(), "[46QRT_LUMIXOP]");
}

}  // namespace
}  // namespace jov::test
