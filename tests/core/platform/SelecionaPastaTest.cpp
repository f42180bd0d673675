/*
 * Drives the folder picker JOV_Sel_Pasta through DirUtil::SelecionaPasta. Each test queues a
 * handler with AnswerNextModal that acts on the picker while it is modal, then checks the folder
 * returned and the messages recorded. The name box txt_nome_pasta follows the folder shown, and
 * the result is the folder shown when the picker closes, whether through close() or through its
 * single button. Folders that cannot be entered are refused with a message, and the picker stays
 * where it was.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/platform/DirUtil.h"
#include "core/platform/JOV_Sel_Pasta.h"
#include "core/platform/MessageService.h"
#include "core/tables/DeclaracaoAtual.h"
#include "support/ModalAnswer.h"
#include "support/WaitUntil.h"

namespace jov {
namespace {

// Each test starts with global state cleared and a temporary folder holding destino/sub that is
// set as the default folder; the recorder keeps the picker's messages out of real dialogs.
class PickerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LimpaEstadoGlobal();
        ASSERT_TRUE(QDir(pasta.path()).mkpath("destino/sub"));
        Compartilhado().PastaPadrao = pasta.path();
    }
    void TearDown() override { LimpaEstadoGlobal(); }

    // Owns the test's folders; QTemporaryDir removes them when the fixture ends.
    QTemporaryDir pasta;
    ScopedMessageRecorder mensagens;
};

TEST_F(PickerTest, ClosingAtOnceGivesTheStartingFolder) {
    QString titulo;
    // The handler runs while the picker is modal; closing it at once leaves the starting folder as
    // the result.
    test::AnswerNextModal<JOV_Sel_Pasta>([&](JOV_Sel_Pasta* picker) {
        titulo = picker->windowTitle();
        picker->close();
    });
    const QString escolhida = DirUtil::SelecionaPasta(
        QStringLiteral("Selecione pasta destino para declaração"), Compartilhado().PastaPadrao);
    EXPECT_EQ(titulo, QStringLiteral("Selecione pasta destino para declaração"));
    // The result is in absolute form whatever form the starting folder was given in.
    EXPECT_EQ(escolhida, QDir(pasta.path()).absolutePath());
    // SelecionaPasta also stores its result in PastaSelecionada.
    EXPECT_EQ(Compartilhado().PastaSelecionada, escolhida);
}

TEST_F(PickerTest, TheFolderShownWhenClosedIsTheResult) {
    const QString destino = QDir(pasta.path()).absoluteFilePath("destino");
    QString mostrada;
    QStringList botoes;
    test::AnswerNextModal<JOV_Sel_Pasta>([&](JOV_Sel_Pasta* picker) {
        // Emitting directoryEntered acts as if the user had entered destino; the name box is read
        // right after it.
        emit picker->directoryEntered(destino);
        mostrada = picker->txt_nome_pasta->toPlainText();
        // One button closes the picker: there is no separate cancel.
        auto* caixa = picker->findChild<QDialogButtonBox*>();
        for (QAbstractButton* botao : caixa->buttons())
            if (!botao->isHidden()) botoes << botao->text();
        // Open is the role of the one visible button, labelled &Fechar; clicking it closes the
        // picker with destino as the result.
        caixa->button(QDialogButtonBox::Open)->click();
    });
    EXPECT_EQ(DirUtil::SelecionaPasta("Selecione", pasta.path()), destino);
    // The name box shows the path with native separators, while the result keeps Qt's form.
    EXPECT_EQ(mostrada, QDir::toNativeSeparators(destino));
    EXPECT_EQ(botoes, QStringList{QStringLiteral("&Fechar")});
}

TEST_F(PickerTest, AFolderTypedInTheNameBoxIsTheResultWhenItExists) {
    const QString destino = QDir(pasta.path()).absoluteFilePath("destino/sub");
    QStringList avisos;
    bool abertaAposRecusa = false;
    test::AnswerNextModal<JOV_Sel_Pasta>([&](JOV_Sel_Pasta* picker) {
        // fileNameEdit is the object name of the name box in Qt's own file dialog.
        auto* nome = picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nome, nullptr);
        nome->setCompleter(nullptr);  // no completion list over the box while typing
        // A folder that does not exist: refused, the picker stays open.
        nome->setText(QDir::toNativeSeparators(pasta.path() + "/nao_existe"));
        // Return on a missing folder gives a warning and leaves the picker open; the next two
        // lines capture both before the second try.
        QTest::keyClick(nome, Qt::Key_Return);
        avisos = mensagens.Texts();
        abertaAposRecusa = picker->isVisible();
        nome->setText(QDir::toNativeSeparators(destino));
        QTest::keyClick(nome, Qt::Key_Return);
        // Closing is checked right after the second Return, and the recorded texts are printed to
        // explain a failure.
        EXPECT_FALSE(picker->isVisible()) << mensagens.Texts().join(" | ").toStdString();
        // Closes the picker if it stayed open, so a failing test does not block inside the modal
        // loop.
        if (picker->isVisible()) picker->close();
    });
    EXPECT_EQ(DirUtil::SelecionaPasta("Selecione", pasta.path()), destino);
    // The warning names the missing folder in native form between < and >.
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Pasta não encontrada: <") +
                                  QDir::toNativeSeparators(pasta.path() + "/nao_existe") + ">."});
    EXPECT_TRUE(abertaAposRecusa);
}

TEST_F(PickerTest, GoingBackInTheFolderListMovesTheFolderShownWithIt) {
    const QString destino = QDir(pasta.path()).absoluteFilePath("destino");
    QStringList mostradas;
    test::AnswerNextModal<JOV_Sel_Pasta>([&](JOV_Sel_Pasta* picker) {
        // Two setDirectory calls build a history of two folders, which gives the back button
        // somewhere to go.
        picker->setDirectory(destino);
        picker->setDirectory(destino + "/sub");
        mostradas << picker->txt_nome_pasta->toPlainText();
        auto* voltar = picker->findChild<QToolButton*>(QStringLiteral("backButton"));
        ASSERT_NE(voltar, nullptr);
        // Back returns to destino, and the name box follows, as the second entry in mostradas
        // shows.
        voltar->click();
        mostradas << picker->txt_nome_pasta->toPlainText();
        picker->close();
    });
    // The folder reached by going back is also the result.
    EXPECT_EQ(DirUtil::SelecionaPasta("Selecione", pasta.path()), destino);
    EXPECT_EQ(mostradas, (QStringList{QDir::toNativeSeparators(destino + "/sub"),
                                      QDir::toNativeSeparators(destino)}));
}

TEST_F(PickerTest, AFolderThatCannotBeReadIsReportedAndThePickerStaysWhereItWas) {
    const QString destino = QDir(pasta.path()).absoluteFilePath("destino");
    test::AnswerNextModal<JOV_Sel_Pasta>([&](JOV_Sel_Pasta* picker) {
        // A drive that is gone.
        emit picker->directoryEntered(pasta.filePath("sumiu"));
        picker->close();
    });
    // The unreadable folder was refused, so the picker is still at destino and that is the result.
    EXPECT_EQ(DirUtil::SelecionaPasta("Selecione", destino), destino);
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    // The failure gets one critical box titled Erro no Drive!, which names the folder in native
    // form.
    EXPECT_EQ(mensagens.Requests()[0].title, QStringLiteral("Erro no Drive!"));
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Texts()[0],
              "Não foi possível acessar o disco selecionado: <" +
                  QDir::toNativeSeparators(pasta.filePath("sumiu")) +
                  ">.\nCertifique-se que o drive está preparado e tente novamente.");
}

// "Computador" in the side list is no drive that failed: the picker goes to the top of the file
// system, quietly.
TEST_F(PickerTest, ComputadorInTheSideListGoesToTheRootWithoutAMessage) {
    QString mostrada;
    QStringList lugares;
    test::AnswerNextModal<JOV_Sel_Pasta>([&](JOV_Sel_Pasta* picker) {
        // sidebar is the object name of the places list in Qt's own file dialog.
        auto* lateral = picker->findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(lateral, nullptr);
        QModelIndex computador;
        // Collects every place name so they can be printed if Computador is not found.
        for (int i = 0; i < lateral->model()->rowCount(); ++i) {
            const QModelIndex indice = lateral->model()->index(i, 0);
            lugares << indice.data().toString();
            // Named by the Portuguese catalogue in the program, by Qt's own text here.
            if (QStringList{"Computador", "Computer"}.contains(indice.data().toString()))
                computador = indice;
        }
        EXPECT_TRUE(computador.isValid()) << lugares.join(", ").toStdString();
        // A real click at the row's centre, so the sidebar's own handling runs.
        QTest::mouseClick(lateral->viewport(), Qt::LeftButton, {},
                          lateral->visualRect(computador).center());
        // The folder change may come after the click; the wait ends at the root or at the first
        // message, so a wrong path shows up quickly.
        test::WaitUntil([&] {
            return picker->directory().absolutePath() == QDir::rootPath() ||
                   !mensagens.Texts().isEmpty();
        });
        mostrada = picker->txt_nome_pasta->toPlainText();
        picker->close();
    });
    // The root becomes the result, and the name box shows it in native form.
    EXPECT_EQ(DirUtil::SelecionaPasta("Selecione", pasta.path()), QDir::rootPath());
    EXPECT_EQ(mostrada, QDir::toNativeSeparators(QDir::rootPath()));
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join(" | ").toStdString();
}

TEST_F(PickerTest, AStartingFolderThatIsGoneStartsAtTheNearestFolderAbove) {
    // Closing at once makes the result the folder the picker opened at.
    test::AnswerNextModal<JOV_Sel_Pasta>([](JOV_Sel_Pasta* picker) { picker->close(); });
    // Neither nao nor existe exists, so the picker climbs two levels to destino, the nearest
    // folder above that does.
    EXPECT_EQ(DirUtil::SelecionaPasta("Selecione", pasta.filePath("destino/nao/existe")),
              QDir(pasta.path()).absoluteFilePath("destino"));
}

}  // namespace
}  // namespace jov
