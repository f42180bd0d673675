// One program per application folder: a second start on a folder in use is refused before it
// reads or writes anything there, the first goes on untouched, and a program that died (kill -9)
// leaves no lock behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTest>

#include "PrincipalFalso.h"
#include "core/TabelasTeste.h"
#include "core/platform/MessageService.h"
#include "core/startup/SequenciaInicio.h"
#include "core/startup/TravaPasta.h"
#include "core/tables/ListasReferencia.h"
#include "support/TempAppHome.h"

namespace jov {
namespace {

using Resultado = SequenciaInicio::Resultado;

// Every file below the folder with its size and time of change: what a refused start must
// leave exactly as it was.
QMap<QString, QString> Retrato(const QString& pasta) {
    QMap<QString, QString> retrato;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        retrato.insert(QDir(pasta).relativeFilePath(info.filePath()),
                       QString::number(info.size()) + QLatin1Char(' ') +
                           info.lastModified().toString(Qt::ISODateWithMs));
    }
    return retrato;
}

class TravaPastaTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(home.CopyInstallTree()); }

    Resultado Inicia() {
        test::PrincipalFalso principal;
        SequenciaInicio sequencia(controle, principal);
        return sequencia.Executa();
    }

    test::TempAppHome home;
    ScopedMessageRecorder mensagens;
    BasGeral::ScopedListas listas;
    velmor::Velmor controle;
};

TEST_F(TravaPastaTest, ASecondProgramOnTheFolderIsRefusedAndTheFirstGoesOn) {
    // The first: the program itself, started on the folder and left running.
    QProcess primeiro;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("JOV_HOME"), home.Path());
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    primeiro.setProcessEnvironment(ambiente);
    primeiro.start(QStringLiteral(JOV_BIN_DIR "/JOV_2012"), {});
    ASSERT_TRUE(primeiro.waitForStarted(-1));
    // Its control file says "running" once it holds the folder and passed the self-check.
    const QString controleArquivo = home.File(QStringLiteral("tabelas_genericas/selfcheck.ctr"));
    while (test::LeBytes(controleArquivo).rfind("A\r\n", 0) != 0)
        ASSERT_FALSE(primeiro.waitForFinished(50)) << "the first program ended";
    // Its main window's load may still be writing (the generic tables, the .ini): it is
    // stopped where it stands, its lock held, so that whatever changes in the folder from
    // here on is the second start's doing.
    const pid_t pid = static_cast<pid_t>(primeiro.processId());
    ASSERT_EQ(kill(pid, SIGSTOP), 0);
    siginfo_t parado{};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(pid), &parado, WSTOPPED), 0);

    // A leftover of some earlier crash, which the first may be using now.
    const QString sobra = home.File(QStringLiteral("doc/Ajov_Ab12Cd.tmp"));
    test::GravaBytes(sobra, "01JOV");
    const auto antes = Retrato(home.Path());

    EXPECT_EQ(Inicia(), Resultado::Encerrar);
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].text,
              QStringLiteral("O JOV_2012 já está em uso nesta pasta por outro programa."));
    EXPECT_EQ(mensagens.Requests()[0].title, QStringLiteral("JOV_2012"));
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    // Nothing written, nothing cleaned.
    EXPECT_EQ(Retrato(home.Path()), antes);
    EXPECT_EQ(primeiro.state(), QProcess::Running);
    TravaPasta sonda;
    EXPECT_EQ(sonda.Toma(home.Path()), TravaPasta::Resultado::EmUso);

    // The first dies without a word: its lock dies with it.
    primeiro.kill();
    ASSERT_TRUE(primeiro.waitForFinished(-1));
    mensagens.Clear();
    EXPECT_EQ(Inicia(), Resultado::MostrarPrincipal);
    ASSERT_FALSE(mensagens.Texts().isEmpty());
    EXPECT_TRUE(mensagens.Texts()[0].startsWith(QStringLiteral("ERRO SF04")))
        << mensagens.Texts().join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(sobra));
}

TEST_F(TravaPastaTest, TheLockBelongsToItsHolderUntilItGoes) {
    std::optional<TravaPasta> primeira(std::in_place);
    ASSERT_EQ(primeira->Toma(home.Path()), TravaPasta::Resultado::Tomada);
    // Even a second holder in the same process is refused: the lock is the open file's.
    TravaPasta segunda;
    EXPECT_EQ(segunda.Toma(home.Path()), TravaPasta::Resultado::EmUso);
    EXPECT_FALSE(segunda.Tomada());
    // Moved, it is still held; gone, it is free.
    TravaPasta dona = std::move(*primeira);
    primeira.reset();
    EXPECT_EQ(segunda.Toma(home.Path()), TravaPasta::Resultado::EmUso);
    { TravaPasta fim = std::move(dona); }
    EXPECT_EQ(segunda.Toma(home.Path()), TravaPasta::Resultado::Tomada);
    EXPECT_EQ(Inicia(), Resultado::Encerrar);
}

TEST_F(TravaPastaTest, AFolderWhereTheLockCannotBeMadeEndsTheStartWithTheReason) {
    qputenv("JOV_HOME", QFile::encodeName(home.File(QStringLiteral("nao_existe"))));
    EXPECT_EQ(Inicia(), Resultado::Encerrar);
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].text,
              QStringLiteral("Não foi possível gravar o arquivo .JOV_2012.trava: arquivo ou pasta "
                             "não encontrado."));
    EXPECT_EQ(mensagens.Requests()[0].title, QStringLiteral("JOV_2012"));
}

}  // namespace
}  // namespace jov
