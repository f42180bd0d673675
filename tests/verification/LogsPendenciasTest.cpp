// The two error logs of the pending-items window, byte for byte against hand-made files.

#include "DeclaracaoComErros.h"
#include "verification/LogsPendencias.h"

namespace jov::test {
namespace {

using LogsPendencias = DeclaracaoComErros;

TEST_F(LogsPendencias, OneGroupsLogAndTheLogOfAllGroups) {
    const auto r = Verifica();
    ASSERT_FALSE(r.grupos[0].aprovado);
    ASSERT_FALSE(r.grupos[1].aprovado);
    ASSERT_FALSE(r.grupos[3].aprovado);
    EXPECT_EQ(pendencias::LogErros(r, 0).toStdString(), Golden("LogErros_grupo0.txt"));
    EXPECT_EQ(pendencias::LogErros(r, 1).toStdString(), Golden("LogErros_grupo1.txt"));
    EXPECT_EQ(pendencias::LogTotalErros(r).toStdString(), Golden("LogTotalErros.txt"));
}

TEST_F(LogsPendencias, EveryGroupPassedGivesOnlyTheFirstLine) {
    EXPECT_EQ(pendencias::LogTotalErros(pendencias::ResultadoVerificacao{}).toStdString(),
              Golden("LogTotalErros_vazio.txt"));
}

TEST_F(LogsPendencias, ALogIsWrittenWholeIntoTheDocumentsFolder) {
    pendencias::GravaLog(pendencias::kLogErros, "antes\r\n");
    pendencias::GravaLog(pendencias::kLogErros, "depois\r\n");
    EXPECT_EQ(Log("LogErros.txt"), "depois\r\n");
    // A folder in the log's place: the write fails, says so, and leaves nothing behind.
    QDir().mkpath(home.File("doc/LogTotalErros.txt"));
    EXPECT_THROW(pendencias::GravaLog(pendencias::kLogTotalErros, "x"), std::runtime_error);
    EXPECT_EQ(QDir(home.File("doc")).entryList({"Log*"}, QDir::Files), QStringList{"LogErros.txt"});
}

}  // namespace
}  // namespace jov::test
