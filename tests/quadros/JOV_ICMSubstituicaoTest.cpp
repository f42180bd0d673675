// Quadros 15 to 18, the insert-or-alter window: the header, the money box, the first save
// that appends and the later ones that rewrite, Quadro 18 always empty, cancel and close.

#include <QClipboard>

#include "QuadroTeste.h"
#include "quadros/JOV_ICMSubstituicao.h"

namespace jov::test {
namespace {

using ICMSubstituicao = QuadroTeste<JOV_ICMSubstituicao>;

// The closing refusal and its warning use this text.
const QString kPendente = QStringLiteral("Favor confirmar/cancelar informações pendentes.");

// The selection frame is disabled and shows the working declaration. With no stored record, the
// window starts in insert mode with nothing pending and Close enabled.
TEST_F(ICMSubstituicao, HeaderNamesTheWorkingDeclaration) {
    Abre();
    EXPECT_EQ(
        janela->windowTitle(),
        QStringLiteral("ICMS Subst. e Importação / Diferimento / Imp. Recolhido (Qds. 15 a 18)"));
    EXPECT_EQ(janela->fraSelecao()->txtEmpresa()->text(),
              QStringLiteral("123456789 - Comércio Zanti Ltda"));
    EXPECT_EQ(janela->fraSelecao()->txtPeriodo()->text(), QStringLiteral("03/2012"));
    EXPECT_EQ(janela->fraSelecao()->txtModo()->text(), QStringLiteral("Digitação"));
    EXPECT_EQ(janela->fraSelecao()->lblConsolidada()->text(), QStringLiteral("Mensal"));
    EXPECT_FALSE(janela->fraSelecao()->isEnabled());
    // The consolidated flag is upper-cased in place for every part that reads it later.
    EXPECT_EQ(Atual().ConsolidadaAtual, QStringLiteral("N"));
    EXPECT_EQ(janela->ModoEdicao(), QStringLiteral("Insercao"));
    EXPECT_FALSE(Pendente());
    EXPECT_TRUE(janela->cmdFechar()->isEnabled());
    // The tooltips that name revenue codes come from the settings.
    EXPECT_EQ(Caixa("txtSubst_Antecip")->toolTip(), QStringLiteral("Antecipação: 1203"));
    EXPECT_EQ(janela->Rotulo(QStringLiteral("txtDiferimento"))->toolTip(),
              QStringLiteral("Diferimento: 1401"));
    EXPECT_EQ(janela->cmdConfirmar()->toolTip(), QStringLiteral("Confirmar alterações"));
}

TEST_F(ICMSubstituicao, MoneyBoxTakesDigitsAndOneComma) {
    Abre();
    // Only digits and the first comma are kept; later commas, the dot, the minus sign, letters and
    // spaces are dropped. Any change makes the window pending and disables Close.
    Digita("txtSubst_Antecip", QStringLiteral("12,3,4.-a 5"));
    EXPECT_EQ(Texto("txtSubst_Antecip"), QStringLiteral("12,345"));
    EXPECT_TRUE(Pendente());
    EXPECT_FALSE(janela->cmdFechar()->isEnabled());
    // Twenty digits are cut to the box's sixteen characters.
    Digita("txtSubst_Retencao", QStringLiteral("12345678901234567890"));
    EXPECT_EQ(Texto("txtSubst_Retencao"), QStringLiteral("1234567890123456"));
    EXPECT_EQ(Caixa("txtSubst_Retencao")->alignment() & Qt::AlignRight, Qt::AlignRight);
    // A paste passes the same filter.
    Caixa("txtDiferimento")->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("R$ -1.500,25"));
    Caixa("txtDiferimento")->paste();
    EXPECT_EQ(Texto("txtDiferimento"), QStringLiteral("1500,25"));
}

TEST_F(ICMSubstituicao, AllBlankConfirmWritesNothing) {
    Abre();
    Digita("txtSubst_Antecip", QStringLiteral("1"));
    // Typing and erasing still leaves the window pending.
    QTest::keyClick(Caixa("txtSubst_Antecip"), Qt::Key_Backspace);
    ASSERT_TRUE(Pendente());
    // With every box blank, Confirm stores no record, stays in insert mode and leaves the counter
    // at 0.
    Clica(janela->cmdConfirmar());
    EXPECT_TRUE(Registros("jov_icms").isEmpty());
    EXPECT_EQ(janela->ModoEdicao(), QStringLiteral("Insercao"));
    EXPECT_FALSE(Pendente());
    EXPECT_EQ(Contadores("jov_icms").first, 0);
}

TEST_F(ICMSubstituicao, FirstSaveAppendsTheRecordAndLaterSavesRewriteIt) {
    Abre();
    Preenche("txtSubst_Antecip", QStringLiteral("1234,5"), "txtSubst_Retencao");
    EXPECT_EQ(Texto("txtSubst_Antecip"), QStringLiteral("1.234,50"));
    Clica(janela->cmdConfirmar());
    // The stored value keeps the typed form, 1234,5, while the box shows 1.234,50. The record has
    // six fields, and the first save switches the mode to Alteracao and raises the counter to 1.
    EXPECT_EQ(Registros("jov_icms"), QStringList{QStringLiteral("1234,5|||||")});
    EXPECT_EQ(janela->ModoEdicao(), QStringLiteral("Alteracao"));
    EXPECT_EQ(QApplication::focusWidget(), Caixa("txtSubst_Antecip"));
    EXPECT_EQ(Contadores("jov_icms").first, 1);

    Preenche("txtSubst_Retencao", QStringLiteral("0"), "txtImport_Industr");
    Preenche("txtSubst_Antecip", QString(), "txtImport_Industr");
    Preenche("txtImport_Imobiliz", QStringLiteral("0,00"), "txtDiferimento");
    Clica(janela->cmdConfirmar());
    // A blank box is stored empty, and both 0 and 0,00 are stored as 0. The record is rewritten in
    // place, so the counter stays at 1.
    EXPECT_EQ(Registros("jov_icms"), QStringList{QStringLiteral("|0||0||")});
    EXPECT_EQ(Contadores("jov_icms").first, 1);

    // Shown again on the next opening.
    janela->close();
    Abre();
    EXPECT_EQ(janela->ModoEdicao(), QStringLiteral("Alteracao"));
    EXPECT_EQ(Texto("txtSubst_Retencao"), QStringLiteral("0,00"));
    EXPECT_EQ(Texto("txtSubst_Antecip"), QString());
}

TEST_F(ICMSubstituicao, Quadro18IsAlwaysEmpty) {
    // The stored Quadro 18 value of 55 is neither shown nor kept: the record written back leaves
    // its last field empty.
    GravaQuadro("jov_icms", {{"val_subst_antecip", "10"}, {"val_imposto_recolhid", "55"}});
    Abre();
    EXPECT_EQ(Texto("txtSubst_Antecip"), QStringLiteral("10,00"));
    EXPECT_EQ(Texto("txtImposto_Recolhid"), QString());
    EXPECT_FALSE(Caixa("txtImposto_Recolhid")->isEnabled());
    Preenche("txtSubst_Retencao", QStringLiteral("2"), "txtImport_Industr");
    Clica(janela->cmdConfirmar());
    EXPECT_EQ(Registros("jov_icms"), QStringList{QStringLiteral("10|2||||")});
}

TEST_F(ICMSubstituicao, CancelEmptiesANewRecordAndRestoresAStoredOne) {
    Abre();
    Preenche("txtSubst_Antecip", QStringLiteral("5"), "txtSubst_Retencao");
    // With no stored record, Cancel empties the boxes and writes nothing.
    Clica(janela->cmdCancelar());
    EXPECT_EQ(Texto("txtSubst_Antecip"), QString());
    EXPECT_FALSE(Pendente());
    EXPECT_TRUE(Registros("jov_icms").isEmpty());

    Preenche("txtSubst_Antecip", QStringLiteral("5"), "txtSubst_Retencao");
    Clica(janela->cmdConfirmar());
    Preenche("txtSubst_Antecip", QStringLiteral("7"), "txtSubst_Retencao");
    // Once a record is stored, Cancel shows the stored 5 again and puts the focus on the first
    // box.
    Clica(janela->cmdCancelar());
    EXPECT_EQ(Texto("txtSubst_Antecip"), QStringLiteral("5,00"));
    EXPECT_EQ(QApplication::focusWidget(), Caixa("txtSubst_Antecip"));
    EXPECT_EQ(Registros("jov_icms"), QStringList{QStringLiteral("5|||||")});
}

TEST_F(ICMSubstituicao, LeavingAnInvalidValueTowardsCancelShowsNoMessage) {
    Abre();
    Digita("txtSubst_Antecip", QStringLiteral(","));
    // Leaving towards Cancel skips the check, and Cancel then empties the box.
    Clica(janela->cmdCancelar());
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    EXPECT_EQ(Texto("txtSubst_Antecip"), QString());

    // Towards another box the check runs and keeps the focus on the box.
    Preenche("txtSubst_Antecip", QStringLiteral(","), "txtSubst_Retencao");
    EXPECT_EQ(mensagens.Texts(), QStringList{QStringLiteral("Este valor está inválido!")});
    EXPECT_EQ(QApplication::focusWidget(), Caixa("txtSubst_Antecip"));
    EXPECT_EQ(Texto("txtSubst_Antecip"), QStringLiteral(","));
}

TEST_F(ICMSubstituicao, ConfirmReachedWithoutLeavingTheBoxChecksItAgain) {
    Abre();
    // Shift+Tab goes from the first box to cancel (no check), and on to confirm.
    Digita("txtSubst_Antecip", QStringLiteral(","));
    // Backtab focus reaches Confirm without the box's check running on the way out.
    janela->cmdCancelar()->setFocus(Qt::BacktabFocusReason);
    janela->cmdConfirmar()->setFocus(Qt::BacktabFocusReason);
    ASSERT_TRUE(mensagens.Texts().isEmpty());
    // Pressing Confirm runs the check again, so nothing is stored and the window stays pending.
    QTest::keyClick(janela->cmdConfirmar(), Qt::Key_Space);
    EXPECT_EQ(mensagens.Texts(), QStringList{QStringLiteral("Este valor está inválido!")});
    EXPECT_EQ(QApplication::focusWidget(), Caixa("txtSubst_Antecip"));
    EXPECT_TRUE(Registros("jov_icms").isEmpty());
    EXPECT_TRUE(Pendente());
}

TEST_F(ICMSubstituicao, ClosingWithPendingEditsIsRefused) {
    Abre();
    Digita("txtSubst_Antecip", QStringLiteral("1"));
    // The refusal is a warning; the window stays visible and the focus moves to Cancel.
    EXPECT_FALSE(janela->close());
    EXPECT_EQ(mensagens.Texts(), QStringList{kPendente});
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), janela->cmdCancelar());
    Clica(janela->cmdCancelar());
    EXPECT_TRUE(janela->close());
    // The window is already closed, so janela is reset before TearDown runs.
    janela.reset();
}

}  // namespace
}  // namespace jov::test
