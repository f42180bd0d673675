// Quadro 14 through its window: the figures follow the boxes as they are left, the record is
// saved by key with the computed figures, and a save that would cut a figure is refused.

#include "QuadroTeste.h"
#include "core/gravacao/ArquivoDiario.h"
#include "quadros/JOV_Apuracao.h"
#include "support/CliqueEDigita.h"
#include "support/EscritaFalha.h"

namespace jov::test {
namespace {

using Apuracao = QuadroTeste<JOV_Apuracao>;

const QString kInvalido = QStringLiteral("Este valor está inválido!");
const QString kLimite = QStringLiteral("Valor ultrapassa limite máximo (9.999.999.999,99)");

// The record of jov_apuracao in its field order: saidas, outros debitos, estorno credito,
// entradas, outros creditos, estorno debito, saldo anterior, deducoes, imposto a recolher,
// dif. aliquota, saldo credor seguinte, total debitos, total creditos, saldo devedor.
QString Linha(const char* linha) {
    return QString::fromUtf8(linha);
}

TEST_F(Apuracao, NewMonthlyDeclarationShowsZeroFigures) {
    Abre();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Apuração do Imposto (Quadro 14)"));
    for (const char* nome : {"txtTotDeb", "txtSubtotal", "txtTotCred", "txtSaldoDevedor",
                             "txtsldCredorSeguinte", "txtDeducoes", "txtImpRecolher"})
        EXPECT_EQ(Texto(nome), QStringLiteral("0,00")) << nome;
    EXPECT_EQ(Texto("txtSaidas"), QString());
    EXPECT_FALSE(Caixa("txtDeducoes")->isEnabled());
    EXPECT_FALSE(Caixa("txtsldCredorSeguinte")->isEnabled());
    EXPECT_FALSE(Caixa("txtTotDeb")->isEnabled());
    EXPECT_TRUE(Caixa("txtSaidas")->isEnabled());
}

TEST_F(Apuracao, DeductionAboveTheBalanceWarnsAndStoresANegativeTax) {
    Abre();
    Preenche("txtSaidas", QStringLiteral("1500"), "txtEntradas");
    EXPECT_EQ(Texto("txtTotDeb"), QStringLiteral("1.500,00"));
    EXPECT_TRUE(Caixa("txtDeducoes")->isEnabled());
    Preenche("txtEntradas", QStringLiteral("1000"), "txtDeducoes");
    EXPECT_EQ(Texto("txtSaldoDevedor"), QStringLiteral("500,00"));
    Digita("txtDeducoes", QStringLiteral("600"));
    // The tax to pay follows the keys; the warning waits for the box to be left.
    EXPECT_EQ(Texto("txtImpRecolher"), QStringLiteral("-100,00"));
    EXPECT_TRUE(mensagens.Texts().isEmpty());
    Caixa("txtSaidas")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(mensagens.Texts(), QStringList{JOV_Apuracao::kDeducaoAcima});
    EXPECT_EQ(QApplication::focusWidget(), Caixa("txtDeducoes"));
    mensagens.Clear();

    Clica(janela->cmdConfirmar());
    EXPECT_EQ(mensagens.Texts(), QStringList{JOV_Apuracao::kDeducaoAcima});
    EXPECT_EQ(Registros("jov_apuracao"),
              QStringList{Linha("1500|||1000||||600|-100||0|1500|1000|500")});
    EXPECT_FALSE(Pendente());
}

TEST_F(Apuracao, AStoredDeductionSurvivesTheLoadAndCancel) {
    GravaQuadro("jov_apuracao", {{"val_saida_tributada", "1500"},
                                 {"val_entrada_tributada", "1000"},
                                 {"val_deducoes", "200"},
                                 {"val_imposto_recolher", "300"}});
    Abre();
    EXPECT_EQ(Texto("txtDeducoes"), QStringLiteral("200,00"));
    EXPECT_EQ(Texto("txtImpRecolher"), QStringLiteral("300,00"));
    EXPECT_EQ(Texto("txtSaldoDevedor"), QStringLiteral("500,00"));
    EXPECT_TRUE(Caixa("txtDeducoes")->isEnabled());

    // Credits above the debits zero the deductions; cancel brings the stored figures back.
    Preenche("txtEntradas", QStringLiteral("2000"), "txtSaidas");
    EXPECT_EQ(Texto("txtDeducoes"), QStringLiteral("0,00"));
    EXPECT_EQ(Texto("txtsldCredorSeguinte"), QStringLiteral("500,00"));
    Clica(janela->cmdCancelar());
    EXPECT_EQ(Texto("txtEntradas"), QStringLiteral("1.000,00"));
    EXPECT_EQ(Texto("txtDeducoes"), QStringLiteral("200,00"));
    EXPECT_EQ(Texto("txtImpRecolher"), QStringLiteral("300,00"));
    EXPECT_FALSE(Pendente());
}

// A confirm met by a write that fails (a full disk, here its second field) is told with the
// engine's message and stores nothing: the record keeps every figure it had, and the boxes stay
// pending for a confirm once the disk has room.
TEST_F(Apuracao, AFailingWriteLeavesTheStoredFiguresAsTheyWereAndSaysWhy) {
    GravaQuadro("jov_apuracao", {{"val_saida_tributada", "1500"},
                                 {"val_entrada_tributada", "1000"},
                                 {"val_deducoes", "200"},
                                 {"val_imposto_recolher", "300"}});
    const QStringList antes = Registros("jov_apuracao");
    Abre();
    Preenche("txtSaidas", QStringLiteral("2500"), "txtEntradas");
    {
        const EscritaFalha falha(2);
        Clica(janela->cmdConfirmar());
    }
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Texts()[0], QStringLiteral("Erro 61: Disk full"));
    EXPECT_TRUE(Pendente());
    EXPECT_EQ(Registros("jov_apuracao"), antes);
    EXPECT_FALSE(QFile::exists(gravacao::CaminhoDiario()));

    Clica(janela->cmdConfirmar());
    EXPECT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_FALSE(Pendente());
    EXPECT_EQ(Registros("jov_apuracao"),
              QStringList{Linha("2500|||1000||||200|1300||0|2500|1000|1500")});
}

// A click into a box selects what it shows, as Tab does: what is typed replaces it.
TEST_F(Apuracao, AClickIntoABoxSelectsItsTextSoThatTypingReplacesIt) {
    GravaQuadro("jov_apuracao", {{"val_saida_tributada", "0"}, {"val_estorno_credito", "0"}});
    Abre();
    ASSERT_EQ(Texto("txtSaidas"), QStringLiteral("0,00"));
    ClicaNaCaixaEDigita(Caixa("txtSaidas"), QStringLiteral("100"));
    ClicaNaCaixaEDigita(Caixa("txtEstCred"), QStringLiteral("5"));
    Caixa("txtSaidas")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Texto("txtSaidas"), QStringLiteral("100,00"));
    EXPECT_EQ(Texto("txtEstCred"), QStringLiteral("5,00"));
    EXPECT_EQ(Texto("txtTotDeb"), QStringLiteral("105,00"));

    // Once typed into, a click in the box puts the caret where it lands, to mend what is there.
    QLineEdit* caixa = Caixa("txtEstCred");
    ClicaNaCaixaEDigita(caixa, QStringLiteral("2"));
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(caixa->width() - 3, caixa->height() / 2));
    EXPECT_FALSE(caixa->hasSelectedText());
    QTest::keyClicks(caixa, QStringLiteral("5"));
    EXPECT_EQ(caixa->text(), QStringLiteral("25"));
    Caixa("txtSaidas")->setFocus(Qt::TabFocusReason);
    Clica(janela->cmdConfirmar());
    EXPECT_TRUE(Registros("jov_apuracao").first().startsWith(QStringLiteral("100||25|")))
        << Registros("jov_apuracao").first().toStdString();
}

TEST_F(Apuracao, AllBlankConfirmAppendsTheRecordWithItsComputedZeros) {
    Abre();
    Digita("txtSaidas", QStringLiteral("1"));
    QTest::keyClick(Caixa("txtSaidas"), Qt::Key_Backspace);
    Clica(janela->cmdConfirmar());
    EXPECT_EQ(Registros("jov_apuracao"), QStringList{Linha("|||||||0|0||0|0|0|0")});
    EXPECT_EQ(Contadores("jov_apuracao").first, 1);
    // A second save finds the record by its key.
    Preenche("txtSaldoAnt", QStringLiteral("300"), "txtSaidas");
    Clica(janela->cmdConfirmar());
    EXPECT_EQ(Registros("jov_apuracao"), QStringList{Linha("||||||300|0|0||300|0|300|0")});
}

TEST_F(Apuracao, ConsolidatedDeclarationTakesTheNextCreditBalance) {
    Atual().ConsolidadaAtual = QStringLiteral("s");
    Abre();
    EXPECT_EQ(janela->fraSelecao()->lblConsolidada()->text(), QStringLiteral("Consolidada"));
    EXPECT_TRUE(Caixa("txtsldCredorSeguinte")->isEnabled());
    EXPECT_EQ(Texto("txtsldCredorSeguinte"), QString());
    Preenche("txtSaidas", QStringLiteral("1500"), "txtEntradas");
    Preenche("txtEntradas", QStringLiteral("1000"), "txtsldCredorSeguinte");
    Preenche("txtsldCredorSeguinte", QStringLiteral("100"), "txtSaidas");
    EXPECT_EQ(Texto("txtSaldoDevedor"), QStringLiteral("600,00"));
    EXPECT_EQ(Texto("txtImpRecolher"), QStringLiteral("600,00"));
}

TEST_F(Apuracao, WithoutMovementOnlyTheCreditBalancesAreTyped) {
    Atual().MovimentoAtual = QStringLiteral("N");
    Abre();
    for (const char* nome : {"txtSaidas", "txtOutDeb", "txtEstCred", "txtDifAli", "txtEntradas",
                             "txtOutCred", "txtEstDeb", "txtDeducoes"})
        EXPECT_FALSE(Caixa(nome)->isEnabled()) << nome;
    EXPECT_TRUE(Caixa("txtSaldoAnt")->isEnabled());
    Digita("txtSaldoAnt", QStringLiteral("300"));
    janela->cmdConfirmar()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Texto("txtTotDeb"), QStringLiteral("0,00"));
    EXPECT_EQ(Texto("txtTotCred"), QStringLiteral("300,00"));
    EXPECT_EQ(Texto("txtsldCredorSeguinte"), QStringLiteral("300,00"));
}

TEST_F(Apuracao, PictureButtonClickAfterAnInvalidValueChecksTheBoxOnce) {
    Abre();
    Digita("txtSaidas", QStringLiteral(","));
    Clica(janela->cmdConfirmar());
    EXPECT_EQ(mensagens.Texts(), QStringList{kInvalido});
    EXPECT_EQ(QApplication::focusWidget(), Caixa("txtSaidas"));
    EXPECT_TRUE(Registros("jov_apuracao").isEmpty());
    // The by-key window checks on the way to cancel too.
    mensagens.Clear();
    Clica(janela->cmdCancelar());
    EXPECT_EQ(mensagens.Texts(), QStringList{kInvalido});
    EXPECT_EQ(Texto("txtSaidas"), QStringLiteral(","));
}

TEST_F(Apuracao, ATotalWhoseTextWouldNotFitIsRefused) {
    Abre();
    for (const char* nome : {"txtSaidas", "txtOutDeb", "txtEstCred", "txtDifAli"})
        Preenche(nome, QStringLiteral("9999999999,99"), "txtEntradas");
    EXPECT_EQ(Texto("txtTotDeb"), QStringLiteral("39.999.999.999,96"));
    mensagens.Clear();
    Clica(janela->cmdConfirmar());
    EXPECT_EQ(mensagens.Texts(), QStringList{kLimite});
    EXPECT_TRUE(Registros("jov_apuracao").isEmpty());
    EXPECT_TRUE(Pendente());

    // A total above the limit whose text fits is stored; the checks report it.
    Preenche("txtSaidas", QStringLiteral("5000000000"), "txtEntradas");
    Preenche("txtOutDeb", QStringLiteral("5000000000"), "txtEntradas");
    Preenche("txtEstCred", QString(), "txtEntradas");
    Preenche("txtDifAli", QString(), "txtEntradas");
    mensagens.Clear();
    Clica(janela->cmdConfirmar());
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    EXPECT_EQ(Registros("jov_apuracao"),
              QStringList{Linha("5000000000|5000000000||||||0|10000000000||0|10000000000|0|"
                                "10000000000")});
}

TEST_F(Apuracao, AStoredTextThatIsNotANumberShowsAsStoredAndCountsZero) {
    GravaQuadro("jov_apuracao", {{"val_saida_tributada", "12x"}, {"val_outros_debitos", "100"}});
    Abre();
    EXPECT_EQ(Texto("txtSaidas"), QStringLiteral("12x"));
    EXPECT_EQ(Texto("txtTotDeb"), QStringLiteral("100,00"));
    // Typed elsewhere without leaving the damaged box, which a save checks.
    QTest::keyClicks(Caixa("txtSaldoAnt"), QStringLiteral("1"));
    Clica(janela->cmdConfirmar());
    EXPECT_EQ(mensagens.Texts(), QStringList{kInvalido});
    EXPECT_EQ(QApplication::focusWidget(), Caixa("txtSaidas"));
    EXPECT_EQ(Registros("jov_apuracao"), QStringList{Linha("12x|100||||||||||||")});
}

}  // namespace
}  // namespace jov::test
