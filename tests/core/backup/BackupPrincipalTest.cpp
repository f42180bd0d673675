// The main window's backup and restore commands open their windows, and a good restore leaves
// the main window with help and exit only.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "FixtureBackup.h"
#include "core/backup/BasBackup.h"
#include "core/backup/JOV_FerCopia.h"
#include "core/backup/JOV_FerRestaura.h"
#include "core/tables/DeclaracaoAtual.h"
#include "shell/JOV_mdi.h"
#include "support/ModalAnswer.h"

namespace jov::test {
namespace {

using Item = EstadoMenus::Item;

// Each test starts from cleared global state, a copied install tree and freshly created data. The
// copy must succeed before anything else runs.
class BackupPrincipalTest : public FixtureBackup {
  protected:
    void SetUp() override {
        LimpaEstadoGlobal();
        ASSERT_TRUE(home_.CopyInstallTree());
        CriaDados();
    }
    // Discards the main window singleton before clearing global state, so no main window carries
    // over into the next test.
    void TearDown() override {
        JOV_mdi::Descarta();
        LimpaEstadoGlobal();
    }
};

TEST_F(BackupPrincipalTest, TheMenuItemAndTheButtonOpenTheBackupWindow) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    // The menu item and the button must each open the backup window. The answer is queued before
    // the trigger because the window is modal. It records only whether three entries are listed,
    // then cancels.
    for (const char* nome : {"mnuFerCopia", "cmdCopia"}) {
        bool aberta = false;
        AnswerNextModal<JOV_FerCopia>([&](JOV_FerCopia* janela) {
            aberta = janela->Lista().size() == 3;
            janela->cmdCancelar->click();
        });
        mdi.Acao(QString::fromLatin1(nome))->trigger();
        EXPECT_TRUE(aberta) << nome;
    }
    // Cancelling the backup window leaves the backup command enabled.
    EXPECT_TRUE(mdi.Estado().Habilitado(Item::Copia));
}

TEST_F(BackupPrincipalTest, AGoodRestoreLeavesHelpAndExitOnly) {
    const QString set = Conjunto();
    // A backup of two registration numbers gives the restore a real archive. Its messages are then
    // cleared, so the last message checked comes from the restore.
    ASSERT_TRUE(BasBackup::BR_Backup(set, true, {"111111111", "222222222"}));
    JOV_mdi& mdi = JOV_mdi::Instance();
    mensagens_.Clear();

    // A failed restore changes nothing in the main window.
    AnswerNextModal<JOV_FerRestaura>([&](JOV_FerRestaura* janela) {
        // The folder chooser is replaced so that it returns the destination folder, where no
        // archive exists.
        janela->setSeletorPasta([&](const QString&, const QString&) { return destino_.path(); });
        janela->cmd_Arquivo->click();  // no archive there
        janela->cmdCancelar->click();
    });
    mdi.Acao(QStringLiteral("cmdRestaurar"))->trigger();
    EXPECT_TRUE(mdi.Estado().Habilitado(Item::Restaurar));

    // This time the chooser returns the backup set, and confirming runs the restore.
    AnswerNextModal<JOV_FerRestaura>([&](JOV_FerRestaura* janela) {
        janela->setSeletorPasta([&](const QString&, const QString&) { return set; });
        janela->cmd_Arquivo->click();
        janela->cmdConfirmar->click();
    });
    mdi.Acao(QStringLiteral("mnuFerRestaurar"))->trigger();
    EXPECT_EQ(mensagens_.Texts().last(),
              "Restore finalizado com sucesso. O sistema JOV precisa ser reiniciado para que as "
              "novas alterações tenham efeito.");
    // After a good restore, the restore and backup commands and the whole tools menu are disabled.
    // Only help and exit stay enabled.
    EXPECT_FALSE(mdi.Estado().Habilitado(Item::Restaurar));
    EXPECT_FALSE(mdi.Acao(QStringLiteral("mnuFerCopia"))->isEnabled());
    EXPECT_FALSE(mdi.Menu(Item::MenuFerramentas)->isEnabled());
    EXPECT_TRUE(mdi.Botao(QStringLiteral("cmdAjuda"))->isEnabled());
    EXPECT_TRUE(mdi.Botao(QStringLiteral("cmdSair"))->isEnabled());
}

}  // namespace
}  // namespace jov::test
