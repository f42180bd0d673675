// The backup and restore windows as a user drives them: the list, the modes, the folder picker,
// the confirm and its messages.

#include <unistd.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "FixtureBackup.h"
#include "VelmorError.h"
#include "core/backup/BasBackup.h"
#include "core/backup/JOV_FerCopia.h"
#include "core/backup/JOV_FerRestaura.h"
#include "core/backup/MensagensBackup.h"
#include "core/grid/UnboundGrid.h"
#include "core/platform/Clock.h"
#include "core/tables/DeclaracaoAtual.h"
#include "support/CliqueEDigita.h"
#include "support/WaitUntil.h"

namespace jov::test {
namespace {

using namespace BasBackup;

// Drives JOV_FerCopia and JOV_FerRestaura as a user would, with the application folder of
// FixtureBackup. The fixture also fixes the clock, points the default folder at destino_ and
// clears shared global state before and after each test. The tests click the mode buttons, type
// marks into the grid and confirm, then check the recorded messages with their icons and titles,
// the dialog result and the files written. The restore window's folder picker is replaced through
// setSeletorPasta, and its cursor factory can be made to throw. The set folder of a backup is
// named from the fixed clock, as ConjuntoDoRelogio shows.
QStringList Arquivos(const QString& pasta) {
    return QDir(pasta).entryList(QDir::Files, QDir::Name);
}

// The clock is fixed at 2012-05-06 07:08:09, so a backup made by the window goes into
// ConjuntoDoRelogio's folder.
class JanelasBackupTest : public FixtureBackup {
  protected:
    // Global state is cleared in both the constructor and the destructor, so a window left over
    // from one test cannot leak into the next, and the default folder is the test's destination.
    JanelasBackupTest() : relogio_(QDateTime(QDate(2012, 5, 6), QTime(7, 8, 9))) {
        LimpaEstadoGlobal();
        Compartilhado().PastaPadrao = destino_.path();
    }
    ~JanelasBackupTest() override { LimpaEstadoGlobal(); }
    QString ConjuntoDoRelogio() const { return destino_.filePath("BKP2012-05-06_07-08-09"); }

    ScopedFixedClock relogio_;
};

TEST_F(JanelasBackupTest, BackupWindowWithNothingToCopy) {
    // The window must refuse both when the generic folder is missing and when the register exists
    // but is empty.
    for (bool comRegistro : {false, true}) {
        if (comRegistro) {
            QDir().mkpath(home_.File("tabelas_genericas"));
            velmor::Velmor c;
            BasVelmor::CriaTabelasGenericas(c);
        }
        mensagens_.Clear();
        JOV_FerCopia janela;
        EXPECT_EQ(mensagens_.Texts(), QStringList({"Não existem arquivos para serem copiados."}));
        EXPECT_EQ(mensagens_.Requests()[0].icon, MsgIcon::Information);
        EXPECT_EQ(mensagens_.Requests()[0].title, "JOV");
        // With nothing to copy, the confirm button stays disabled.
        EXPECT_FALSE(janela.cmdConfirmar->isEnabled());
        EXPECT_EQ(janela.windowTitle(), "Fazer Cópia de Segurança");
    }
}

TEST_F(JanelasBackupTest, BackupWindowListsEachRegistrationOnceAndFollowsTheMode) {
    // 012345678 and 12345678 are one registration written with and without its leading zero;
    // 111111111 repeats an existing one.
    CriaDados();
    // One registration written with and without its leading zero.
    Acrescenta(home_.File("tabelas_genericas/jov.vlm"),
               {RegistroDe({"012345678", "201203", "N", "Zeta"}),
                RegistroDe({"111111111", "201203", "N", "Alfa"}),
                RegistroDe({"12345678", "201204", "N", "Zeta"})});
    JOV_FerCopia janela;
    EXPECT_EQ(mensagens_.Texts(), QStringList());
    EXPECT_EQ(janela.lbl_Arquivo->text(), destino_.path());
    // Four rows are expected: the responsible persons, 111111111, 222222222 and 012345678 listed
    // once; the flagged 333333333 declaration gives no row.
    ASSERT_EQ(janela.Lista().size(), 4u);
    EXPECT_EQ(janela.ValorCelula(1, 1), "Responsáveis");
    EXPECT_EQ(janela.ValorCelula(2, 1), "111111111");
    EXPECT_EQ(janela.ValorCelula(3, 1), "222222222");
    // ValorCelula rows are 1-based and its columns are mark, name and a third that is empty here;
    // a row past the end reads as empty.
    EXPECT_EQ(janela.ValorCelula(3, 0), "1");
    EXPECT_EQ(janela.ValorCelula(4, 1), "012345678");
    EXPECT_EQ(janela.ValorCelula(3, 2), "");
    EXPECT_EQ(janela.ValorCelula(5, 1), "");
    EXPECT_TRUE(janela.OptCopiaTotal->isChecked());

    janela.OptCopiaPorparte->click();
    for (const auto& l : janela.Lista()) EXPECT_EQ(l.marca, "0");
    // Grid row 1 of the model is ValorCelula row 2, so the grid shows the cleared mark as well.
    EXPECT_EQ(janela.tdgJOV->model()->index(1, 0).data().toString(), "0");
    janela.OptCopiaTotal->click();
    for (const auto& l : janela.Lista()) EXPECT_EQ(l.marca, "1");
}

TEST_F(JanelasBackupTest, BackupWindowWritesTheMarkedRegistrations) {
    CriaDados();
    JOV_FerCopia janela;
    janela.OptCopiaPorparte->click();
    // The user marks the last registration in the grid.
    ASSERT_TRUE(janela.tdgJOV->setCurrentCell(2, 0));
    QTest::keyClicks(janela.tdgJOV, "1");
    // Anything else typed leaves the row out.
    ASSERT_TRUE(janela.tdgJOV->setCurrentCell(0, 0));
    // Typing x instead of 1 leaves the row unmarked, with a 0.
    QTest::keyClicks(janela.tdgJOV, "x");
    // The pending edit is stored only once the row is committed.
    ASSERT_TRUE(janela.tdgJOV->commitRow());
    EXPECT_EQ(janela.ValorCelula(1, 0), "0");
    EXPECT_EQ(janela.ValorCelula(3, 0), "1");
    janela.cmdConfirmar->click();
    EXPECT_EQ(mensagens_.Texts(), QStringList({"Backup concluido com sucesso!"}));
    EXPECT_EQ(mensagens_.Requests()[0].title, MessageService::kProgramTitle);
    EXPECT_EQ(mensagens_.Requests()[0].icon, MsgIcon::None);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    // Only the marked registration's archive and the register are written, and no resp.zip because
    // the responsible persons were not marked.
    EXPECT_EQ(Arquivos(ConjuntoDoRelogio()), QStringList({"222222222.zip", "jov.zip"}));
}

TEST_F(JanelasBackupTest, KeysTypedRightAfterAClickLandInTheMarkCell) {
    CriaDados();
    JOV_FerCopia janela;
    // Real mouse clicks need the window shown and active, or the keys would not reach the grid.
    janela.show();
    janela.activateWindow();
    WaitUntilActive(&janela);
    janela.OptCopiaPorparte->click();
    ClicaEDigita(janela.tdgJOV, 2, 0, "1");
    ClicaEDigita(janela.tdgJOV, 0, 0, "1");  // the last row is left: stored
    // Moving down leaves row 0, and that stores its typed mark.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(janela.ValorCelula(1, 0), "1");
    EXPECT_EQ(janela.ValorCelula(2, 0), "0");
    EXPECT_EQ(janela.ValorCelula(3, 0), "1");
}

TEST_F(JanelasBackupTest, TwoBackupsInTheSameSecond) {
    CriaDados();
    {
        JOV_FerCopia janela;
        janela.cmdConfirmar->click();
    }
    const auto primeiro = Instantaneo(ConjuntoDoRelogio());
    // A total backup writes four archives.
    EXPECT_EQ(primeiro.size(), 4u);
    mensagens_.Clear();
    JOV_FerCopia janela;
    janela.cmdConfirmar->click();
    EXPECT_EQ(mensagens_.Texts(),
              QStringList({BR04("jov.zip"), "ERRO: Backup total mal sucedido."}));
    EXPECT_NE(janela.result(), QDialog::Accepted);
    EXPECT_EQ(Instantaneo(ConjuntoDoRelogio()), primeiro);
    // A second later makes a set of its own.
    relogio_.Advance(1);
    mensagens_.Clear();
    janela.cmdConfirmar->click();
    EXPECT_EQ(mensagens_.Texts(), QStringList({"Backup concluido com sucesso!"}));
}

TEST_F(JanelasBackupTest, BackupToADestinationThatCannotBeWritten) {
    CriaDados();
    const auto antes = Instantaneo(home_.Path());
    GravaBytes(destino_.filePath("arquivo"), "x");
    struct Caso {
        QString destino;
        QString mensagem;
    };
    std::vector<Caso> casos = {{destino_.filePath("arquivo"), BR09()},
                               {destino_.filePath("nenhuma"), BR09()},
                               {QString(), BR09()}};
    // Permissions do not stop root, so the protected-folder case only runs for other users.
    if (::geteuid() != 0) {  // root writes anywhere
        QDir().mkdir(destino_.filePath("protegida"));
        QFile::setPermissions(destino_.filePath("protegida"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        casos.push_back({destino_.filePath("protegida"), BR02()});
    }
    for (const Caso& c : casos) {
        mensagens_.Clear();
        JOV_FerCopia janela;
        janela.OptCopiaPorparte->click();
        // The label holds the destination the confirm writes to.
        janela.lbl_Arquivo->setText(c.destino);
        janela.cmdConfirmar->click();
        EXPECT_EQ(mensagens_.Texts(),
                  QStringList({c.mensagem, "ERRO: Backup parcial mal sucedido."}))
            << c.destino.toStdString();
        EXPECT_EQ(mensagens_.Requests()[0].title, kTituloBackup);
    }
    EXPECT_EQ(Instantaneo(home_.Path()), antes);
    // No set folder may be created for any rejected destination.
    EXPECT_FALSE(QFileInfo::exists(ConjuntoDoRelogio()));
}

TEST_F(JanelasBackupTest, RestoreWindowListsTheChosenFolder) {
    CriaDados();
    ASSERT_TRUE(BR_Backup(Conjunto(), true, {"111111111", "222222222"}));
    JOV_FerRestaura janela;
    EXPECT_EQ(janela.windowTitle(), "Restaura Backup");
    EXPECT_FALSE(janela.cmdConfirmar->isEnabled());
    EXPECT_TRUE(janela.Lista().empty());

    QStringList pedidos;
    QString escolha = Conjunto();
    // The injected picker records the dialog title and the starting folder, and returns escolha in
    // place of a user's choice.
    janela.setSeletorPasta([&](const QString& titulo, const QString& pasta) {
        pedidos << titulo << pasta;
        return escolha;
    });
    janela.cmd_Arquivo->click();
    EXPECT_EQ(pedidos,
              QStringList({"Selecione pasta com arquivo para restaurar", destino_.path()}));
    EXPECT_EQ(janela.lbl_Arquivo->text(), Conjunto());
    ASSERT_EQ(janela.Lista().size(), 3u);
    EXPECT_EQ(janela.ValorCelula(1, 1), "Arquivo de Responsáveis");
    // RESP swapped places with the first archive, so 222222222 comes before 111111111.
    EXPECT_EQ(janela.ValorCelula(2, 1), "222222222");  // "RESP" changed places with the first
    EXPECT_EQ(janela.ValorCelula(3, 1), "111111111");
    EXPECT_EQ(janela.tdgJOV->model()->rowCount(), 3);
    EXPECT_TRUE(janela.cmdConfirmar->isEnabled());

    // Nothing chosen: the default folder, which holds no archive.
    escolha.clear();
    janela.cmd_Arquivo->click();
    EXPECT_EQ(janela.lbl_Arquivo->text(), destino_.path());
    EXPECT_EQ(mensagens_.Texts(), QStringList({"Não existem arquivos para serem restaurados."}));
    EXPECT_FALSE(janela.cmdConfirmar->isEnabled());
    EXPECT_EQ(janela.tdgJOV->model()->rowCount(), 0);
}

TEST_F(JanelasBackupTest, RestoreWindowThatCannotOpenSaysSoAndOffersNothing) {
    CriaDados();
    // The cursor factory throws at construction, so the window shows the general error and
    // disables both buttons.
    JOV_FerRestaura janela(
        nullptr, []() -> std::unique_ptr<velmor::Velmor> { throw velmor::VelmorError(429); });
    ASSERT_EQ(mensagens_.Texts(),
              QStringList({"Erro Geral de Sistema! Contacte a ORVAN para orientação de "
                           "procedimento!"}));
    EXPECT_EQ(mensagens_.Requests().front().icon, MsgIcon::Warning);
    EXPECT_EQ(mensagens_.Requests().front().title, MessageService::kProgramTitle);
    EXPECT_FALSE(janela.cmdConfirmar->isEnabled());
    EXPECT_FALSE(janela.cmd_Arquivo->isEnabled());
}

TEST_F(JanelasBackupTest, RestoreWindowConfirm) {
    CriaDados();
    const QString semResp = Conjunto("semResp");
    ASSERT_TRUE(BR_Backup(semResp, false, {"111111111"}));
    const auto antes = Instantaneo(home_.Path());

    JOV_FerRestaura janela;
    QSignalSpy restaurado(&janela, &JOV_FerRestaura::Restaurado);
    janela.setSeletorPasta([&](const QString&, const QString&) { return semResp; });
    janela.cmd_Arquivo->click();
    // Total also asks for resp.zip, which this set lacks, so BR06 comes first and the total
    // failure second.
    janela.cmdConfirmar->click();  // "Total" asks for the responsible persons too
    EXPECT_EQ(mensagens_.Texts(),
              QStringList({BR06Arquivo("resp.zip"), "ERRO: RESTORE total mal sucedido."}));
    // The second request is the failure summary, shown with the critical icon.
    EXPECT_EQ(mensagens_.Requests()[1].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens_.Requests()[1].title, "JOV");
    EXPECT_EQ(restaurado.count(), 0);
    EXPECT_EQ(Instantaneo(home_.Path()), antes);

    mensagens_.Clear();
    // The set holds only 111111111.zip, so grid row 0 is that registration once PorParte has been
    // chosen.
    janela.OptCopiaPorparte->click();
    ASSERT_TRUE(janela.tdgJOV->setCurrentCell(0, 0));
    QTest::keyClicks(janela.tdgJOV, "1");
    janela.cmdConfirmar->click();
    EXPECT_EQ(mensagens_.Texts(),
              QStringList({"Restore finalizado com sucesso. O sistema JOV precisa ser reiniciado "
                           "para que as novas alterações tenham efeito."}));
    EXPECT_EQ(mensagens_.Requests()[0].icon, MsgIcon::Information);
    // Restaurado is emitted once, only on success, and the list is emptied afterwards.
    EXPECT_EQ(restaurado.count(), 1);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_TRUE(janela.Lista().empty());
}

}  // namespace
}  // namespace jov::test
