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

// A JOV_HOME naming no folder ends the start naming that folder; nothing is made there. A
// folder where the lock cannot be made ends it naming the lock file and why.
TEST_F(TravaPastaTest, AMissingFolderOrALockThatCannotBeMadeEndsTheStartSayingWhy) {
    ASSERT_TRUE(QDir().mkpath(home.File(QStringLiteral("trava_pasta/.JOV_2012.trava"))));
    test::GravaBytes(home.File(QStringLiteral("arquivo")), "x");
    const struct {
        const char* caso;
        QString pasta;
        QString mensagem;
    } casos[] = {
        {"missing", home.File(QStringLiteral("nao_existe")),
         QStringLiteral("A pasta %1 não existe.")
             .arg(QDir::toNativeSeparators(home.File(QStringLiteral("nao_existe"))))},
        {"missing, below a missing one", home.File(QStringLiteral("nao/existe")),
         QStringLiteral("A pasta %1 não existe.")
             .arg(QDir::toNativeSeparators(home.File(QStringLiteral("nao/existe"))))},
        {"a file", home.File(QStringLiteral("arquivo")),
         QStringLiteral("A pasta %1 não existe.")
             .arg(QDir::toNativeSeparators(home.File(QStringLiteral("arquivo"))))},
        {"the lock file's name taken by a folder", home.File(QStringLiteral("trava_pasta")),
         QStringLiteral("Não foi possível gravar o arquivo .JOV_2012.trava: o nome é de uma "
                        "pasta.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mensagens.Clear();
        qputenv("JOV_HOME", QFile::encodeName(c.pasta));
        const auto antes = Retrato(home.Path());
        EXPECT_EQ(Inicia(), Resultado::Encerrar);
        ASSERT_EQ(mensagens.Requests().size(), 1u);
        EXPECT_EQ(mensagens.Requests()[0].text, c.mensagem);
        EXPECT_EQ(mensagens.Requests()[0].title, QStringLiteral("JOV_2012"));
        EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
        EXPECT_EQ(Retrato(home.Path()), antes) << "nothing made";
        EXPECT_FALSE(QFileInfo::exists(home.File(QStringLiteral("nao"))));
    }
}

}  // namespace
}  // namespace jov
