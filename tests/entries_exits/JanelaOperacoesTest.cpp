// The entries and exits windows driven as a user drives them: choosing a locality, typing
// amounts, leaving rows, cancelling and closing.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWheelEvent>
#include <optional>

#include "JanelaTeste.h"
#include "core/grid/UnboundGrid.h"
#include "core/grid/UnboundGridModel.h"
#include "core/tables/BuscaChave.h"
#include "core/tables/CaminhoMotor.h"
#include "deductible/JanelaDetalheQuadro13.h"
#include "entries_exits/JOV_Entradas.h"
#include "entries_exits/JOV_Saidas.h"
#include "support/CliqueEDigita.h"
#include "support/EscritaFalha.h"
#include "support/ModalAnswer.h"
#include "support/WaitUntil.h"

namespace jov::test {
namespace {

using EntradasTest = JanelaTeste<JOV_Entradas>;
using SaidasTest = JanelaTeste<JOV_Saidas>;

// Collects every column's header caption, hidden ones included, so a grid's whole column layout is
// compared in one list.
QStringList Legendas(const UnboundGrid* grade) {
    QStringList legendas;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        legendas << grade->model()->headerData(c, Qt::Horizontal).toString();
    return legendas;
}

// The operation grid has no scroll bar: however small the window is made, every column the
// locality shows must fit.
bool TodasAsColunasCabem(UnboundGrid* grade) {
    // Only visible columns count, since a locality can hide some of the model's columns.
    int largura = 0;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        if (!grade->isColumnHidden(c)) largura += grade->columnWidth(c);
    // The columns fit when the viewport is at least as wide as their sum: widths of 40, 120 and 90
    // need 250 pixels or more.
    return grade->viewport()->width() >= largura;
}

// Every caption shows whole, and so does the widest value of each column.
void ColunasMostramTudo(UnboundGrid* grade, const QString& maisLongo) {
    // Text widths are measured in the grid's own font.
    const QFontMetrics medida(grade->font());
    const UnboundGridModel* modelo = grade->gridModel();
    for (int c = 0; c < modelo->columnCount(); ++c) {
        if (grade->isColumnHidden(c)) continue;
        const std::string nome = modelo->column(c).caption.toStdString();
        // Each visible column must be at least as wide as its header section asks, so that its
        // caption shows whole.
        EXPECT_GE(grade->columnWidth(c), grade->horizontalHeader()->sectionSizeHint(c)) << nome;
        // Amount columns must also hold the widest value the limit allows, with more than 4 pixels
        // to spare.
        if (modelo->column(c).amount) {
            EXPECT_GT(grade->columnWidth(c), medida.horizontalAdvance("9.999.999.999,99") + 4)
                << nome;
        }
    }
    // Column 1 holds the operation text; an empty maisLongo skips its check, and the caller passes
    // the longest text only for the entries operation grid.
    if (!maisLongo.isEmpty()) {
        EXPECT_GT(grade->columnWidth(1), medida.horizontalAdvance(maisLongo) + 4);
    }
}

// The "TOTAL" box under the UF grid shows its text whole, and the totals beside it stay under
// their columns.
void TotaisMostramTudo(QWidget& janela, UnboundGrid* grade, const std::vector<QLineEdit*>& totais) {
    auto* rotulo = janela.findChild<QLineEdit*>(QStringLiteral("txtTOTAL"));
    ASSERT_NE(rotulo, nullptr);
    QStyleOptionFrame opcao;
    // The option is built as the line edit's painting would build it, so the style returns the
    // same contents rectangle the text gets.
    opcao.initFrom(rotulo);
    opcao.lineWidth = rotulo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, rotulo);
    const QRect texto =
        rotulo->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, rotulo);
    // The box keeps two pixels on each side of its text.
    EXPECT_GE(texto.width() - 4, QFontMetrics(rotulo->font()).horizontalAdvance(rotulo->text()));
    // Total k must begin at the x where grid column k+1 begins, both mapped into window
    // coordinates.
    for (size_t k = 0; k < totais.size(); ++k) {
        const int coluna = int(k) + 1;
        EXPECT_EQ(
            totais[k]->mapTo(&janela, QPoint(0, 0)).x(),
            grade->viewport()->mapTo(&janela, QPoint(grade->columnViewportPosition(coluna), 0)).x())
            << k;
    }
}

// The locality combo is captioned "Origem:" in both windows.
void OrigemRotulaLocal(JanelaOperacoes& janela) {
    const auto* rotulo = janela.findChild<QLabel*>(QStringLiteral("lblLocal"));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Origem:"));
    // The label's buddy must be the locality combo itself.
    EXPECT_EQ(rotulo->buddy(), janela.cmbLocal());
    EXPECT_TRUE(rotulo->isVisibleTo(&janela));
}

TEST_F(EntradasTest, TheLocalityComboIsCaptionedOrigem) {
    OrigemRotulaLocal(*janela);
}

TEST_F(SaidasTest, TheLocalityComboIsCaptionedOrigem) {
    OrigemRotulaLocal(*janela);
}

TEST_F(EntradasTest, NoCaptionNorValueIsCutOff) {
    // The longest operation caption of the entries lines is the widest text column 1 must show.
    ColunasMostramTudo(janela->gradeOperacoes(), "Comunicações/Transp./Energia Elétrica");
    ColunasMostramTudo(janela->gradeUF(), {});
    TotaisMostramTudo(*janela, janela->gradeUF(), janela->totaisUF());
}

TEST_F(SaidasTest, NoCaptionNorValueIsCutOffEvenInANarrowWindow) {
    ColunasMostramTudo(janela->gradeOperacoes(), {});
    ColunasMostramTudo(janela->gradeUF(), {});
    TotaisMostramTudo(*janela, janela->gradeUF(), janela->totaisUF());
    // The exits UF grid has no horizontal scroll bar: its columns and totals keep their room.
    Escolhe("São Paulo");
    // After the window shrinks to 200 by 200, processEvents lets the layout apply the new size
    // before the widths are measured.
    janela->resize(200, 200);
    QApplication::processEvents();
    EXPECT_TRUE(TodasAsColunasCabem(janela->gradeUF()));
    // Each UF total box stays wider than the widest value the limit allows.
    for (QLineEdit* total : janela->totaisUF())
        EXPECT_GT(total->width(),
                  QFontMetrics(total->font()).horizontalAdvance("9.999.999.999,99"));
}

TEST_F(EntradasTest, EveryColumnOfTheOperationGridShowsInASmallWindow) {
    // A locality is chosen first so the operation grid has its rows and columns.
    Escolhe("São Paulo");
    janela->resize(200, 200);
    QApplication::processEvents();
    EXPECT_TRUE(TodasAsColunasCabem(janela->gradeOperacoes()));
}

TEST_F(SaidasTest, EveryColumnOfTheOperationGridShowsInASmallWindow) {
    Escolhe("São Paulo");
    janela->resize(200, 200);
    QApplication::processEvents();
    EXPECT_TRUE(TodasAsColunasCabem(janela->gradeOperacoes()));
}

TEST_F(EntradasTest, LoadsTheHeaderTheLocalitiesAndAnEmptyUFGrid) {
    EXPECT_EQ(janela->windowTitle(),
              "Entrada de Mercadorias, Bens e/ou Aquisições de Serviços (Qds. 08, 10 e 13)");
    // The header fields show the declaration the test loads.
    EXPECT_EQ(janela->txtPeriodo()->text(), "03/2012");
    EXPECT_EQ(janela->txtEmpresa()->text(), "123456789 - Comércio Zanti Ltda");
    EXPECT_EQ(janela->txtModo()->text(), "Digitação");
    EXPECT_EQ(janela->lblConsolidada()->text(), "Mensal");
    QStringList itens;
    // Typing mode lists the state and abroad, then one item per UF.
    for (int i = 0; i < janela->cmbLocal()->count(); ++i) itens << janela->cmbLocal()->itemText(i);
    EXPECT_EQ(itens, QStringList({"do Estado (Zanti)", "do Exterior", "São Paulo", "Rio de Janeiro",
                                  "Minas Gerais"}));
    // With no locality chosen (-1), both grids are empty and the six totals read zero.
    EXPECT_EQ(janela->cmbLocal()->currentIndex(), -1);
    // Column 0 carries the line type; its caption is part of the model whether or not the column
    // shows.
    EXPECT_EQ(Legendas(janela->gradeOperacoes()),
              QStringList({"tip_detalhe_linha", "Operação", "Valor Contábil", "Base de Cálculo",
                           "Isentas / Não Tributadas", "Outras"}));
    EXPECT_EQ(Legendas(janela->gradeUF()),
              QStringList({"UF", "Valor Contábil", "Base de Cálculo", "Isentas / Não Trib.",
                           "Outras", "Petroleo/Energia", "Outros Produtos"}));
    EXPECT_EQ(janela->gradeOperacoes()->model()->rowCount(), 0);
    EXPECT_EQ(janela->gradeUF()->model()->rowCount(), 0);
    EXPECT_EQ(Totais(), QStringList(6, "0,00"));
    EXPECT_FALSE(janela->cmdCancelar()->isEnabled());
    EXPECT_TRUE(janela->cmdFechar()->isEnabled());

    Escolhe("do Exterior");
    const QAbstractItemModel* m = janela->gradeOperacoes()->model();
    // The number of rows depends on the locality: 7 abroad, ending in "Total", and 10 for Minas
    // Gerais.
    ASSERT_EQ(m->rowCount(), 7);
    EXPECT_EQ(m->index(2, 1).data().toString(), "Comunicações/Transp./Energia Elétrica");
    EXPECT_EQ(m->index(6, 1).data().toString(), "Total");
    // The cursor starts on column 2, the first amount.
    EXPECT_EQ(janela->gradeOperacoes()->currentColumn(), 2);
    Escolhe("Minas Gerais");
    EXPECT_EQ(m->rowCount(), 10);
    EXPECT_EQ(m->index(7, 1).data().toString(), "Materiais para Uso ou Consumo");
}

TEST_F(EntradasTest, TypedLinesAreStoredDerivedAndTotalledAsTheyAreLeft) {
    Escolhe("do Estado (Zanti)");
    // 100 = 60 + 40, so leaving the row asks nothing.
    DigitaLinha(1, {"100", "60", "", "40"});
    janela->gradeOperacoes()->setCurrentCell(1, 4);
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    // After one line is stored, jov_entrada_dig holds ten records for the locality.
    EXPECT_EQ(Registros("jov_entrada_dig").size(), 10);
    EXPECT_EQ(Registros("jov_entrada_saida"), QStringList({"0|1|E|100|60|40|"}));
    // The cursor goes back to Valor Contábil of the row arrived at.
    EXPECT_EQ(janela->gradeOperacoes()->currentRow(), 1);
    // Although column 4 was asked for, the cursor returns to column 2 of the row it reached.
    EXPECT_EQ(janela->gradeOperacoes()->currentColumn(), 2);
    // The total row (9) shows the 100 just stored.
    EXPECT_EQ(janela->gradeOperacoes()->model()->index(9, 2).data().toString(), "100,00");
    EXPECT_FALSE(janela->cmdCancelar()->isEnabled());

    // Two UFs on one line.
    Escolhe("São Paulo");
    DigitaLinha(1, {"100", "100", "", ""});
    SaiDaLinha();
    Escolhe("Rio de Janeiro");
    DigitaLinha(1, {"50,5", "50,5", "", ""});
    SaiDaLinha();
    // The derived record of locality 1 adds the UFs up: 100 + 50,5 = 150,5.
    EXPECT_EQ(Registros("jov_entrada_saida", "1|"), QStringList({"1|1|E|150,5|150,5|0|0"}));
    // Each UF gets its own record in jov_entrada_sinief.
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"SP|100|100|0||", "RJ|50,5|50,5|0||"}));
    ASSERT_EQ(janela->gradeUF()->model()->rowCount(), 2);
    EXPECT_EQ(janela->gradeUF()->model()->index(0, 0).data().toString(), "SP");
    EXPECT_EQ(Totais(), QStringList({"150,50", "150,50", "0,00", "0,00", "0,00", "0,00"}));

    // São Paulo emptied: the warning, once, and the UF is removed.
    Escolhe("São Paulo");
    // Emptying all amounts of São Paulo's only line leaves the UF with nothing.
    DigitaLinha(1, {"", "", "", ""});
    SaiDaLinha();
    EXPECT_EQ(mensagens.Texts(),
              QStringList({"Esta operação acarretará exclusão desta UF do Quadro 08 (ICMS "
                           "Substituição Tributária)."}));
    // Every typed record of SP is removed along with its UF record, and the derived sum falls back
    // to RJ's 50,5.
    EXPECT_TRUE(Registros("jov_entrada_dig", "SP|").isEmpty());
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"RJ|50,5|50,5|0||"}));
    EXPECT_EQ(Registros("jov_entrada_saida", "1|"), QStringList({"1|1|E|50,5|50,5|0|0"}));
    ASSERT_EQ(janela->gradeUF()->model()->rowCount(), 1);
    EXPECT_EQ(Totais(), QStringList({"50,50", "50,50", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(Contadores("jov_entrada_dig"), std::make_pair(30, 10));
    EXPECT_EQ(Contadores("jov_entrada_sinief"), std::make_pair(2, 1));
    EXPECT_EQ(Contadores("jov_entrada_saida"), std::make_pair(2, 0));
}

TEST_F(EntradasTest, TheRowQuestionAnsweredNoStoresNothingAndKeepsTheRowPending) {
    Escolhe("do Estado (Zanti)");
    // 100 against 60 + 30 = 90 does not balance, so leaving the row asks for confirmation.
    DigitaLinha(1, {"100", "60", "", "30"});
    mensagens.Queue(MsgAnswer::No);
    // Moving to row 1 is what triggers the commit of row 0.
    janela->gradeOperacoes()->setCurrentCell(1, 2);
    EXPECT_EQ(mensagens.Texts(),
              QStringList({"Valor Contábil não corresponde a Base de Cálculo + Outras + Isentas "
                           "ou Não Tributadas. Confirma?"}));
    EXPECT_EQ(mensagens.Requests()[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(Registros("jov_entrada_dig").isEmpty());
    EXPECT_TRUE(Registros("jov_entrada_saida").isEmpty());
    EXPECT_TRUE(janela->gradeOperacoes()->isPending());
    EXPECT_EQ(janela->gradeOperacoes()->currentRow(), 0);
    // Back to the start of the row, which the row-change rules make its first amount.
    EXPECT_EQ(janela->gradeOperacoes()->currentColumn(), 2);
    // The 30 typed in column 5 is still in its cell.
    EXPECT_EQ(janela->gradeOperacoes()->cellText(5), "30");
    EXPECT_TRUE(janela->cmdCancelar()->isEnabled());
    EXPECT_FALSE(janela->cmdFechar()->isEnabled());

    // Closing is refused while the row is pending; Cancel puts the row back.
    EXPECT_FALSE(janela->close());
    EXPECT_EQ(mensagens.Texts().last(), kMensagemFechar);
    // Cancelar drops the pending row: its cells empty and Fechar comes back.
    QTest::mouseClick(janela->cmdCancelar(), Qt::LeftButton);
    EXPECT_FALSE(janela->gradeOperacoes()->isPending());
    EXPECT_EQ(janela->gradeOperacoes()->cellText(2), "");
    EXPECT_TRUE(janela->cmdFechar()->isEnabled());
    EXPECT_TRUE(Registros("jov_entrada_dig").isEmpty());
}

TEST_F(EntradasTest, CellsOverTheLimitOrNotANumberAreRefusedWhenLeft) {
    Escolhe("do Estado (Zanti)");
    UnboundGrid* grade = janela->gradeOperacoes();
    // The refused text stays in its cell, which keeps the focus: the user types it again.
    const auto redigita = [](const char* texto) {
        // Sixteen backspaces clear more than the longest text typed here, which is 13 characters.
        for (int i = 0; i < 16; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), texto);
    };
    // Eleven integer digits, one more than the limit allows.
    Digita(grade, 0, 2, "10000000000");
    EXPECT_FALSE(grade->setCurrentCell(0, 3));
    EXPECT_EQ(mensagens.Texts(),
              QStringList({"Valor ultrapassa limite máximo (9.999.999.999,99)"}));
    EXPECT_EQ(grade->currentColumn(), 2);
    // A lone comma is not a number.
    redigita(",");
    EXPECT_FALSE(grade->setCurrentCell(0, 3));
    EXPECT_EQ(mensagens.Texts().last(), "Este valor está inválido.");
    // The limit itself is accepted.
    redigita("9999999999,99");
    EXPECT_TRUE(grade->setCurrentCell(0, 3));
    // Still two messages: the accepted value raised none.
    EXPECT_EQ(mensagens.Texts().size(), 2);
    EXPECT_EQ(grade->cellText(2), "9999999999,99");
}

TEST_F(EntradasTest, ALineThatWouldTakeATotalPastTheLimitSaysSoAndStaysPending) {
    Escolhe("do Estado (Zanti)");
    DigitaLinha(1, {"9999999999,99", "9999999999,99", "", ""});
    SaiDaLinha();
    ASSERT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    const QStringList antes = Registros("jov_entrada_dig");
    DigitaLinha(2, {"1", "1", "", ""});
    EXPECT_FALSE(janela->gradeOperacoes()->setCurrentCell(2, 2));
    EXPECT_EQ(mensagens.Texts(),
              QStringList({"O Total da coluna \"Valor Contábil\" ultrapassaria o limite máximo "
                           "(9.999.999.999,99). A linha não foi gravada."}));
    EXPECT_TRUE(janela->gradeOperacoes()->isPending());
    EXPECT_EQ(janela->gradeOperacoes()->currentRow(), 1);
    // jov_entrada_dig is unchanged by the refused row.
    EXPECT_EQ(Registros("jov_entrada_dig"), antes);
}

TEST_F(EntradasTest, ALocalityChangeIsRefusedWhileARowIsPendingHoweverTheComboIsUsed) {
    Escolhe("do Estado (Zanti)");
    Digita(janela->gradeOperacoes(), 0, 2, "5");
    QComboBox* combo = janela->cmbLocal();
    // The three ways a combo can change its item: a click, the Down key and the mouse wheel.
    const auto tentativas = std::vector<std::function<void()>>{
        [&] { QTest::mouseClick(combo, Qt::LeftButton); },
        [&] { QTest::keyClick(combo, Qt::Key_Down); },
        [&] {
            // One notch of the wheel downward, given as a vertical angle delta of -120.
            QWheelEvent roda(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(),
                             QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                             false);
            QApplication::sendEvent(combo, &roda);
        },
    };
    for (const auto& tentativa : tentativas) {
        // The messages are cleared before each attempt so each attempt is checked on its own.
        mensagens.Clear();
        tentativa();
        EXPECT_EQ(combo->currentText(), "do Estado (Zanti)");
        EXPECT_EQ(mensagens.Texts(),
                  QStringList({"Favor confirmar/cancelar informações pendentes."}));
        EXPECT_TRUE(janela->gradeOperacoes()->isPending());
        EXPECT_EQ(janela->gradeOperacoes()->cellText(2), "5");
    }
    EXPECT_TRUE(Registros("jov_entrada_dig").isEmpty());
}

TEST_F(EntradasTest, AnEngineErrorIsReportedAndTheRowStaysPending) {
    Escolhe("do Estado (Zanti)");
    // With the derived table's file removed, the write fails when the row is stored.
    ASSERT_TRUE(QFile::remove(Caminho("jov_entrada_saida")));
    DigitaLinha(1, {"7", "7", "", ""});
    janela->gradeOperacoes()->setCurrentCell(1, 2);
    // A single request: the failure is reported once.
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(mensagens.Texts()[0].startsWith("Não foi possível gravar as informações: "));
    EXPECT_TRUE(janela->gradeOperacoes()->isPending());
    EXPECT_EQ(janela->gradeOperacoes()->currentRow(), 0);
    EXPECT_TRUE(Registros("jov_entrada_dig").isEmpty());
}

TEST_F(EntradasTest, AWriteFailingHalfwayIsUndoneReportedAndTheRowStoredOnTheNextTry) {
    Escolhe("Rio de Janeiro");
    DigitaLinha(1, {"5", "5", "", ""});
    SaiDaLinha();
    // Snapshots of the three tables after the first store, to compare once the failing write has
    // been undone.
    const QStringList digitadas = Registros("jov_entrada_dig");
    const QStringList derivadas = Registros("jov_entrada_saida");
    const QStringList ufs = Registros("jov_entrada_sinief");
    janela->gradeOperacoes()->setCurrentCell(0, 2);
    DigitaLinha(1, {"8", "8", "", ""});
    {
        // The line and its derived line are written, then the UF row fails.
        const EscritaFalha falha(9);
        // The injected failure lasts only for this block, so the retry below runs without it.
        SaiDaLinha();
    }
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Texts()[0], "Não foi possível gravar as informações: Disk full [61]");
    EXPECT_TRUE(janela->gradeOperacoes()->isPending());
    EXPECT_EQ(janela->gradeOperacoes()->currentRow(), 0);
    // All three tables are back to their snapshots: the writes that succeeded before the failure
    // were undone.
    EXPECT_EQ(Registros("jov_entrada_dig"), digitadas);
    EXPECT_EQ(Registros("jov_entrada_saida"), derivadas);
    EXPECT_EQ(Registros("jov_entrada_sinief"), ufs);

    // The row is still pending with its typed values, so leaving it again retries the store.
    SaiDaLinha();
    // The retry adds no message.
    EXPECT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_FALSE(janela->gradeOperacoes()->isPending());
    EXPECT_EQ(Registros("jov_entrada_dig", "RJ|10|"), QStringList({"RJ|10|8|8|0|0||||||||"}));
    EXPECT_EQ(Registros("jov_entrada_saida"), QStringList({"1|1|E|8|8|0|0"}));
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"RJ|8|8|0||"}));
}

TEST_F(EntradasTest, ALocalityThatCannotBeLoadedWholeShowsNoLinesToStore) {
    Escolhe("do Estado (Zanti)");
    DigitaLinha(1, {"5", "5", "", ""});
    DigitaLinha(2, {"3", "3", "", ""});
    SaiDaLinha();
    {
        // Line 2 spoiled behind the window's back.
        velmor::Velmor t;
        // The table is opened directly, and the record of locality 0, line type 2 gets text in
        // val_contabil.
        t.StartDb(CaminhoMotor(Caminho("jov_entrada_dig")));
        ASSERT_TRUE(
            BasVelmor::SuperFind(t, {"cod_localidade", "cod_tipo_detalhe_linha"}, {"0", "2"}));
        t.Field("val_contabil", std::string("abc"));
        t.StopDb();
    }
    // Going to another locality and back makes the window read the spoiled record again.
    Escolhe("do Exterior");
    mensagens.Clear();
    Escolhe("do Estado (Zanti)");
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(
        mensagens.Texts()[0].startsWith("Não foi possível carregar as linhas da localidade: "));
    // No lines are shown, so nothing from a partial load can be stored.
    EXPECT_EQ(janela->gradeOperacoes()->model()->rowCount(), 0);
}

TEST_F(EntradasTest, OnlyTheICMSSTCellsOfTheUFGridAreTypedAndTheyAreAskedForWhenAUFIsLeft) {
    Escolhe("São Paulo");
    // Row 8 gets 10 of Valor Contábil and 10 in Outras, which balances.
    DigitaLinha(9, {"10", "", "", "10"});
    // The stored Outras line opens its Quadro 13 detail, left here without detailing.
    AnswerNextModal<quadro13::JanelaDetalheQuadro13>(
        [](quadro13::JanelaDetalheQuadro13* j) { j->cmdCancelar()->click(); });
    SaiDaLinha();
    // Activates the main window again after the modal.
    QApplication::setActiveWindow(janela.get());
    ASSERT_EQ(janela->gradeUF()->model()->rowCount(), 1);

    // Leaving São Paulo with Outras and no ICMS-ST asks; Yes stays on São Paulo.
    mensagens.Clear();
    // Yes means the user wants to check, so the locality does not change.
    mensagens.Queue(MsgAnswer::Yes);
    Escolhe("Rio de Janeiro");
    EXPECT_EQ(mensagens.Texts(), QStringList({"O ICMS de Substituição Tributária não foi "
                                              "informado.\r\nDeseja verificar?"}));
    EXPECT_EQ(janela->cmbLocal()->currentText(), "São Paulo");
    EXPECT_EQ(janela->gradeOperacoes()->model()->index(8, 5).data().toString(), "10,00");

    // The UF grid keeps the cursor in the ICMS-ST columns.
    janela->gradeUF()->setCurrentCell(0, 1);
    EXPECT_EQ(janela->gradeUF()->currentColumn(), 5);
    Digita(janela->gradeUF(), 0, 5, "0001,50");
    ASSERT_TRUE(janela->gradeUF()->commitRow());
    // The ICMS-ST amount is also written into SP's typed record.
    EXPECT_EQ(Registros("jov_entrada_dig", "SP|10|")[0], "SP|10|10|0|10|0|||||||1,5|");
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"SP|10|0|10|1,5|"}));
    EXPECT_EQ(Totais().at(4), "1,50");

    // Now nothing is asked.
    mensagens.Clear();
    Escolhe("Rio de Janeiro");
    EXPECT_TRUE(mensagens.Texts().isEmpty());
    EXPECT_EQ(janela->cmbLocal()->currentText(), "Rio de Janeiro");
}

TEST_F(EntradasTest, AnICMSSTValueNotYetStoredStaysWithItsUFWhenAnotherUFIsRemoved) {
    for (const char* uf : {"São Paulo", "Rio de Janeiro", "Minas Gerais"}) {
        Escolhe(QString::fromUtf8(uf));
        DigitaLinha(1, {"10", "10", "", ""});
        SaiDaLinha();
    }
    Escolhe("São Paulo");
    UnboundGrid* ufs = janela->gradeUF();
    ASSERT_EQ(ufs->model()->rowCount(), 3);
    // Rio de Janeiro's ICMS-ST is typed, and the user goes on in the operation grid, where
    // São Paulo is emptied and so removed.
    Digita(ufs, 1, 5, "7");
    DigitaLinha(1, {"", "", "", ""});
    SaiDaLinha();
    // With SP removed, RJ moves up to row 0 and keeps its pending 7 in column 5.
    ASSERT_EQ(ufs->model()->rowCount(), 2);
    ASSERT_TRUE(ufs->isPending());
    EXPECT_EQ(ufs->currentRow(), 0);
    EXPECT_EQ(ufs->model()->index(0, 0).data().toString(), "RJ");
    EXPECT_EQ(ufs->cellText(5), "7");
    ASSERT_TRUE(ufs->commitRow());
    // The commit stores RJ's 7, and MG is unchanged.
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"RJ|10|10|0|7|", "MG|10|10|0||"}));

    // The UF whose ICMS-ST was pending is the one removed: the typed value goes with it.
    Escolhe("Rio de Janeiro");
    // RJ, now row 0, gets 3 in column 6, and then RJ itself is emptied.
    Digita(ufs, 0, 6, "3");
    DigitaLinha(1, {"", "", "", ""});
    SaiDaLinha();
    ASSERT_EQ(ufs->model()->rowCount(), 1);
    EXPECT_FALSE(ufs->isPending());
    // The typed 3 went with RJ's row: MG's column 6 is empty.
    EXPECT_EQ(ufs->model()->index(0, 6).data().toString(), "");
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"MG|10|10|0||"}));
}

TEST_F(EntradasTest, AUFWhoseRemovalFailsStaysAsStoredAndGoesWhenItsLineIsStoredAgain) {
    Escolhe("Rio de Janeiro");
    DigitaLinha(1, {"10", "10", "", ""});
    SaiDaLinha();
    ASSERT_EQ(janela->gradeUF()->model()->rowCount(), 1);
    mensagens.Clear();

    // The removal is announced just before its first write: from there its second write fails.
    const QString aviso = QStringLiteral(
        "Esta operação acarretará exclusão desta UF do Quadro 08 (ICMS Substituição Tributária).");
    std::optional<EscritaFalha> falha;
    {
        // The new handler wraps the current one and forwards every request to it, so the messages
        // are still recorded.
        const MessageService::Handler gravador = MessageService::Current();
        const ScopedMessageHandler aoAvisar([&](const MessageRequest& r) {
            // The failure is armed at the moment the warning is shown, just before the removal
            // writes.
            if (r.text == aviso) falha.emplace(2);
            return gravador(r);
        });
        janela->gradeOperacoes()->setCurrentCell(0, 2);
        DigitaLinha(1, {"", "", "", ""});
        SaiDaLinha();
    }
    ASSERT_TRUE(falha);
    // Destroying the failure here lets the next store run without it.
    falha.reset();
    ASSERT_EQ(mensagens.Requests().size(), 2u);
    EXPECT_EQ(mensagens.Texts()[0], aviso);
    EXPECT_EQ(mensagens.Requests()[1].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Texts()[1], "Não foi possível gravar as informações: Disk full [61]");
    // The emptied line is stored; the UF keeps its lines and its row, and shows them so.
    EXPECT_FALSE(janela->gradeOperacoes()->isPending());
    EXPECT_EQ(Registros("jov_entrada_dig", "RJ|").size(), 10);
    EXPECT_EQ(Registros("jov_entrada_dig", "RJ|1|"), QStringList({"RJ|1||||||||||||"}));
    // The UF record stays, with zeros.
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"RJ|0|0|0||"}));
    ASSERT_EQ(janela->gradeUF()->model()->rowCount(), 1);
    EXPECT_EQ(janela->gradeUF()->model()->index(0, 1).data().toString(), "0,00");
    EXPECT_EQ(Totais().at(0), "0,00");

    // The line stored again, nothing failing, removes the UF.
    mensagens.Clear();
    janela->gradeOperacoes()->setCurrentCell(0, 2);
    // A 0 in Valor Contábil stores the line once more, and this time the removal completes.
    DigitaLinha(1, {"0", "", "", ""});
    SaiDaLinha();
    EXPECT_EQ(mensagens.Texts(), QStringList({aviso}));
    EXPECT_TRUE(Registros("jov_entrada_dig", "RJ|").isEmpty());
    EXPECT_TRUE(Registros("jov_entrada_sinief").isEmpty());
    EXPECT_EQ(janela->gradeUF()->model()->rowCount(), 0);
    EXPECT_EQ(Totais().at(0), "0,00");
}

TEST_F(SaidasTest, UFExitsKeepBothKindsOfRecipientAndTheStateShowsOnePair) {
    EXPECT_EQ(janela->windowTitle(),
              "Saída de Mercadorias e/ou Prestações de Serviços (Qds. 09, 11 e 13)");
    UnboundGrid* grade = janela->gradeOperacoes();
    // The exits operation grid has two contributor pairs of columns, then Isentas and Outras.
    EXPECT_EQ(Legendas(grade),
              QStringList({"", "Operação", "Não Contribuinte", "Contribuinte", "Não Contribuinte",
                           "Contribuinte", "Isentas/Não Trib.", "Outras"}));
    EXPECT_EQ(Legendas(janela->gradeUF()),
              QStringList({"UF", "Não Contribuinte", "Contribuinte", "Não Contribuinte",
                           "Contribuinte", "Isentas/Não Trib.", "Outras", "ICMS Retido ..."}));
    Escolhe("para o Estado (Zanti)");
    EXPECT_TRUE(grade->isColumnHidden(3));
    EXPECT_TRUE(grade->isColumnHidden(5));
    EXPECT_EQ(grade->model()->headerData(2, Qt::Horizontal).toString(), "Valor Contábil");
    EXPECT_EQ(grade->model()->headerData(4, Qt::Horizontal).toString(), "Base Cálculo");
    // In the state columns 3 and 5 are hidden ("-"); 200 = 150 + 50.
    DigitaLinha(1, {"200", "-", "150", "-", "", "50"});
    SaiDaLinha();
    // Exits lines are derived into the same jov_entrada_saida table, marked S.
    EXPECT_EQ(Registros("jov_entrada_saida"), QStringList({"0|1|S|200|150|50|"}));

    Escolhe("São Paulo");
    EXPECT_FALSE(grade->isColumnHidden(3));
    EXPECT_EQ(grade->model()->headerData(2, Qt::Horizontal).toString(), "Não Contribuinte");
    // SP: 50 from non-contributors and 100 from contributors against a base of 150, so the row
    // balances.
    DigitaLinha(1, {"50", "100", "", "150"});
    SaiDaLinha();
    // The derived record adds each pair up: 50 + 100 = 150.
    EXPECT_EQ(Registros("jov_entrada_saida", "1|"), QStringList({"1|1|S|150|150|0|0"}));
    EXPECT_EQ(Registros("jov_saida_sinief"), QStringList({"SP|50|100|0|150|0|"}));
    EXPECT_EQ(Registros("jov_saida_dig", "SP|8|")[0], "SP|8|100|50|150|0|0|0|||");
    EXPECT_EQ(Totais(), QStringList({"50,00", "100,00", "0,00", "150,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(Contadores("jov_saida_dig"), std::make_pair(16, 0));

    // Emptied: the exits wording, with its leading blank.
    DigitaLinha(1, {"", "", "", ""});
    SaiDaLinha();
    EXPECT_EQ(mensagens.Texts(),
              QStringList({" Esta operação acarretará na exclusão desta UF do Quadro 09 (ICMS "
                           "Substituição Tributária)."}));
    EXPECT_EQ(janela->gradeUF()->model()->rowCount(), 0);
    EXPECT_TRUE(Registros("jov_saida_sinief").isEmpty());
    // Seven exits totals, all back to zero.
    EXPECT_EQ(Totais(), QStringList(7, "0,00"));
}

TEST_F(SaidasTest, AValueLeftForCancelIsCheckedAgainBeforeTheRowIsStored) {
    Escolhe("para o Estado (Zanti)");
    // Eleven integer digits, over the limit.
    Digita(janela->gradeOperacoes(), 0, 2, "99999999999");
    // The exits window lets the cell go when the focus heads for Cancel (pressed, not
    // clicked)...
    janela->cmdCancelar()->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(mensagens.Texts().isEmpty());
    // The window still refuses to close because the row is pending.
    EXPECT_FALSE(janela->close());
    EXPECT_EQ(mensagens.Texts(), QStringList({kMensagemFechar}));
    // ...but the row commit checks every cell again, and nothing is stored.
    EXPECT_FALSE(janela->gradeOperacoes()->setCurrentCell(1, 2));
    EXPECT_EQ(mensagens.Texts().last(), "Valor ultrapassa limite máximo (9.999.999.999,99)");
    EXPECT_TRUE(janela->gradeOperacoes()->isPending());
    EXPECT_TRUE(Registros("jov_saida_dig").isEmpty());

    // Cancel drops it and puts the focus in the ICMS retido column of the UF grid.
    QTest::mouseClick(janela->cmdCancelar(), Qt::LeftButton);
    EXPECT_FALSE(janela->gradeOperacoes()->isPending());
    EXPECT_EQ(QApplication::focusWidget(), janela->gradeUF());
    EXPECT_TRUE(Registros("jov_saida_dig").isEmpty());
}

TEST_F(SaidasTest, TheICMSSTQuestionLooksAtTheOutrasColumnOfTheExitsLines) {
    const QString pergunta =
        QStringLiteral("O ICMS de Substituição Tributária não foi informado.\r\nDeseja verificar?");
    // A Base de Cálculo of contributors stands where the entries keep Outras: nothing to ask.
    Escolhe("São Paulo");
    DigitaLinha(1, {"", "100", "", "100", "", ""});
    SaiDaLinha();
    ASSERT_EQ(janela->gradeUF()->model()->rowCount(), 1);
    mensagens.Clear();
    // Nothing is asked when leaving SP.
    Escolhe("Rio de Janeiro");
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();

    // An Outras amount asks.
    Escolhe("São Paulo");
    DigitaLinha(2, {"", "5", "", "", "", "5"});
    SaiDaLinha();
    mensagens.Clear();
    mensagens.Queue(MsgAnswer::No);
    // The queued No lets the locality change go through.
    Escolhe("Rio de Janeiro");
    EXPECT_EQ(mensagens.Texts(), QStringList({pergunta}));
    EXPECT_EQ(janela->cmbLocal()->currentText(), "Rio de Janeiro");
}

// The entries or the exits window loaded, shown and active, on São Paulo; none when it could not
// be loaded or activated.
std::unique_ptr<JanelaOperacoes> JanelaEmSaoPaulo(bool entradas) {
    std::unique_ptr<JanelaOperacoes> janela;
    if (entradas)
        janela = std::make_unique<JOV_Entradas>();
    else
        janela = std::make_unique<JOV_Saidas>();
    // A window that fails to load gives nullptr; the callers assert against it.
    if (!janela->Carrega()) return nullptr;
    janela->show();
    QApplication::setActiveWindow(janela.get());
    // Waits until the window is active so that focus-driven keys and clicks reach it.
    WaitUntilActive(janela.get());
    // São Paulo is chosen by its text.
    janela->cmbLocal()->setCurrentIndex(janela->cmbLocal()->findText("São Paulo"));
    return janela;
}

// Escape in any grid of either window drops only the cell being typed: a row with nothing else
// typed is no longer pending, and the buttons say so (Fechar, and with it Alt+F and the close
// box, work again); a row with something else typed stays pending, and so do the buttons.
class EscapeTest : public DeclaracaoTeste {};

TEST_F(EscapeTest, EscapeDropsTheCellBeingTypedAndTheButtonsShowWhatIsStillPending) {
    struct Caso {
        const char* nome;
        bool entradas;
        bool uf;     // the grid typed into: the UF grid, or the operation grid
        int coluna;  // the cell typed and then escaped, on the first row
        // What is typed first and stays pending: a cell of the same row, or (-1) a cell of the
        // operation grid when the UF grid is the one escaped.
        int antes;
    };
    // Each case names the window, the grid escaped, the cell escaped and the cell typed before it.
    const Caso casos[] = {
        {"entries, lines", true, false, 2, 3},
        {"entries, UF", true, true, 5, 6},
        {"entries, UF with a line pending", true, true, 6, -1},
        {"exits, lines", false, false, 2, 4},
        {"exits, UF with a line pending", false, true, 7, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case gets a new window, but the tables are shared by every case of the test.
        const std::unique_ptr<JanelaOperacoes> janela = JanelaEmSaoPaulo(c.entradas);
        ASSERT_NE(janela, nullptr);
        UnboundGrid* linhas = janela->gradeOperacoes();
        // The first case of each window stores SP; later cases of that window find the row already
        // there.
        if (janela->gradeUF()->model()->rowCount() == 0) {
            // A stored line brings São Paulo into the UF grid.
            ClicaEDigita(linhas, 0, 2, "10");
            // The second amount matches the first, so the line balances and is stored without a
            // question.
            ClicaEDigita(linhas, 0, c.entradas ? 3 : 4, "10");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            ASSERT_EQ(janela->gradeUF()->model()->rowCount(), 1);
        }
        const QStringList gravados = Registros(c.entradas ? "jov_entrada_dig" : "jov_saida_dig");
        UnboundGrid* grade = c.uf ? janela->gradeUF() : linhas;
        // The value shown before typing, which Escape must bring back.
        const QString mostrado = grade->model()->index(0, c.coluna).data().toString();
        const auto botoes = [&] {
            return std::pair{janela->cmdCancelar()->isEnabled(), janela->cmdFechar()->isEnabled()};
        };
        // Pending means Cancelar on and Fechar off; clean is the opposite.
        const std::pair pendente{true, false}, limpo{false, true};
        const auto escape = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); };

        // The cell was the only change.
        ClicaEDigita(grade, 0, c.coluna, "5");
        ASSERT_EQ(botoes(), pendente);
        escape();
        EXPECT_FALSE(grade->isPending());
        EXPECT_EQ(grade->model()->index(0, c.coluna).data().toString(), mostrado);
        EXPECT_EQ(botoes(), limpo);

        // Something else was typed first: it stays pending with the buttons until Cancelar.
        UnboundGrid* outra = c.antes >= 0 ? grade : linhas;
        // With antes at -1, column 5 of the operation grid is typed first.
        ClicaEDigita(outra, 0, c.antes >= 0 ? c.antes : 5, "3");
        ClicaEDigita(grade, 0, c.coluna, "5");
        escape();
        EXPECT_TRUE(outra->isPending());
        EXPECT_EQ(grade->model()->index(0, c.coluna).data().toString(), mostrado);
        EXPECT_EQ(botoes(), pendente);
        QTest::mouseClick(janela->cmdCancelar(), Qt::LeftButton);
        EXPECT_FALSE(outra->isPending());
        EXPECT_EQ(botoes(), limpo);
        // Nothing was stored by any of the steps.
        EXPECT_EQ(Registros(c.entradas ? "jov_entrada_dig" : "jov_saida_dig"), gravados);
        EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
        // The window closes because nothing is left pending.
        EXPECT_TRUE(janela->close());
    }
}

// In typing mode the UF grid adds rows: its one row is stored when it is left as for a new row,
// Down from it, or the user taking the focus to another control of the window; Cancelar drops it.
enum class SaidaUF { Baixo, CliqueLinhas, CliqueLocal, CtrlShiftTab, Cancelar };
struct CasoLinhaUF {
    const char* nome;
    bool entradas;
    SaidaUF saida;
};
// Prints the case name in test output.
void PrintTo(const CasoLinhaUF& c, std::ostream* out) {
    *out << c.nome;
}

class LinhaUFTest : public DeclaracaoTeste, public ::testing::WithParamInterface<CasoLinhaUF> {};

TEST_P(LinhaUFTest, ASingleUFRowIsStoredWhenLeftDownwardsOrForAnotherControl) {
    const CasoLinhaUF& c = GetParam();
    const char* tabela = c.entradas ? "jov_entrada_sinief" : "jov_saida_sinief";
    const std::unique_ptr<JanelaOperacoes> janela = JanelaEmSaoPaulo(c.entradas);
    ASSERT_NE(janela, nullptr);
    UnboundGrid* linhas = janela->gradeOperacoes();
    UnboundGrid* ufs = janela->gradeUF();
    // A balanced line of 8000 for SP, committed by Down, creates SP's UF row.
    ClicaEDigita(linhas, 0, 2, "8000");
    ClicaEDigita(linhas, 0, c.entradas ? 3 : 4, "8000");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(ufs->model()->rowCount(), 1);
    const QStringList antes = Registros(tabela);
    ASSERT_EQ(antes, QStringList(c.entradas ? "SP|8000|8000|0||" : "SP|8000|0|8000|0|0|"));

    // The ICMS-ST column: 5 in entries, 7 (ICMS retido) in exits.
    const int st = c.entradas ? 5 : 7;
    ClicaEDigita(ufs, 0, st, "500");
    ASSERT_TRUE(ufs->isPending());
    switch (c.saida) {
        case SaidaUF::Baixo:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            EXPECT_EQ(QApplication::focusWidget(), ufs);
            break;
        case SaidaUF::CliqueLinhas: {
            // The middle of row 1, column 2 of the operation grid, as a user would click it.
            const QRect celula = linhas->visualRect(linhas->model()->index(1, 2));
            QTest::mouseClick(linhas->viewport(), Qt::LeftButton, {}, celula.center());
            // The click lands where it was aimed: the cell is open for typing.
            EXPECT_TRUE(linhas->isAncestorOf(QApplication::focusWidget()));
            EXPECT_EQ(linhas->currentRow(), 1);
            EXPECT_EQ(linhas->currentColumn(), 2);
            break;
        }
        case SaidaUF::CliqueLocal:
            QTest::mouseClick(janela->cmbLocal(), Qt::LeftButton);
            // Nothing is pending any more: the list opens.
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            // The list is closed so the focus can be checked.
            QApplication::activePopupWidget()->close();
            EXPECT_EQ(QApplication::focusWidget(), janela->cmbLocal());
            break;
        case SaidaUF::CtrlShiftTab:
            // Ctrl+Shift+Tab takes the focus out of the UF grid.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_FALSE(ufs->isAncestorOf(QApplication::focusWidget()));
            break;
        case SaidaUF::Cancelar:
            QTest::mouseClick(janela->cmdCancelar(), Qt::LeftButton);
            break;
    }
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    EXPECT_FALSE(ufs->isPending());
    EXPECT_FALSE(janela->cmdCancelar()->isEnabled());
    EXPECT_TRUE(janela->cmdFechar()->isEnabled());
    // Cancelar leaves the table as it was, and the cell empty.
    if (c.saida == SaidaUF::Cancelar) {
        EXPECT_EQ(Registros(tabela), antes);
        EXPECT_EQ(ufs->model()->index(0, st).data().toString(), "");
    } else {
        EXPECT_EQ(Registros(tabela),
                  QStringList(c.entradas ? "SP|8000|8000|0|500|" : "SP|8000|0|8000|0|0|500"));
        EXPECT_EQ(ufs->model()->index(0, st).data().toString(), "500,00");
        // The total under column st is totaisUF()[st - 1], since totals start under column 1.
        EXPECT_EQ(janela->totaisUF().at(size_t(st - 1))->text(), "500,00");
    }
    EXPECT_TRUE(janela->close());
}

// Exits run only Down, a click in the lines and Cancelar; the other two ways are tried in entries
// only.
INSTANTIATE_TEST_SUITE_P(
    Saidas, LinhaUFTest,
    ::testing::Values(CasoLinhaUF{"EntriesDown", true, SaidaUF::Baixo},
                      CasoLinhaUF{"EntriesClickInTheLines", true, SaidaUF::CliqueLinhas},
                      CasoLinhaUF{"EntriesClickOnTheLocalities", true, SaidaUF::CliqueLocal},
                      CasoLinhaUF{"EntriesCtrlShiftTab", true, SaidaUF::CtrlShiftTab},
                      CasoLinhaUF{"EntriesCancelar", true, SaidaUF::Cancelar},
                      CasoLinhaUF{"ExitsDown", false, SaidaUF::Baixo},
                      CasoLinhaUF{"ExitsClickInTheLines", false, SaidaUF::CliqueLinhas},
                      CasoLinhaUF{"ExitsCancelar", false, SaidaUF::Cancelar}),
    [](const ::testing::TestParamInfo<CasoLinhaUF>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace jov::test

namespace jov::test {
namespace {

// The keyboard alone, as an accountant types: keys go to whatever has the focus.
void Tecla(int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // The int key code is converted to Qt::Key for keyClick.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla), mod);
}
void Teclas(const QString& texto) {
    // One keyClicks call per character, each sent to the widget focused at that moment, so a focus
    // move mid-text carries the following keys.
    for (const QChar c : texto) QTest::keyClicks(QApplication::focusWidget(), QString(c));
}
// Types each value of a row, Enter after each one; an empty value is only Enter.
void Linha(const QStringList& valores) {
    for (const QString& v : valores) {
        Teclas(v);
        Tecla(Qt::Key_Return);
    }
}

// Keys typed right after a click land whole in the clicked cell of either grid.
TEST_F(EntradasTest, KeysTypedRightAfterAClickLandWholeInTheCell) {
    Escolhe("São Paulo");
    UnboundGrid* linhas = janela->gradeOperacoes();
    ClicaEDigita(linhas, 0, 2, "123");
    ClicaEDigita(linhas, 0, 3, "123");
    ClicaEDigita(linhas, 1, 2, "50000");  // line 1 is left: stored
    ClicaEDigita(linhas, 1, 3, "50000");
    Tecla(Qt::Key_Down);
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    // SP's UF row adds its lines up: 123 + 50000 = 50123.
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"SP|50123|50123|0||"}));

    // Columns 5 and 6 of SP's row take 789 and 7; Return stores the row.
    ClicaEDigita(janela->gradeUF(), 0, 5, "789");
    ClicaEDigita(janela->gradeUF(), 0, 6, "7");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"SP|50123|50123|0|789|7"}));
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
}

TEST_F(SaidasTest, KeysTypedRightAfterAClickLandWholeInTheCell) {
    Escolhe("São Paulo");
    UnboundGrid* linhas = janela->gradeOperacoes();
    ClicaEDigita(linhas, 0, 2, "50000");
    ClicaEDigita(linhas, 0, 3, "123");
    ClicaEDigita(linhas, 0, 4, "50000");
    ClicaEDigita(linhas, 0, 5, "123");
    ClicaEDigita(linhas, 1, 2, "789");  // line 1 is left: stored
    ClicaEDigita(linhas, 1, 4, "789");
    Tecla(Qt::Key_Down);
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    // The sums per column: 50000 + 789 = 50789 and 123.
    EXPECT_EQ(Registros("jov_saida_sinief"), QStringList({"SP|50789|123|50789|123|0|"}));

    ClicaEDigita(janela->gradeUF(), 0, 7, "7");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Registros("jov_saida_sinief"), QStringList({"SP|50789|123|50789|123|0|7"}));
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
}

TEST_F(EntradasTest, ADeclarationIsTypedWithTheKeyboardAlone) {
    ASSERT_EQ(QApplication::focusWidget(), janela->cmbLocal()) << "the window opens there";
    // Down on the combo picks its first item and sends the focus to the operation grid.
    Tecla(Qt::Key_Down);
    EXPECT_EQ(janela->cmbLocal()->currentText(), "do Estado (Zanti)");
    ASSERT_EQ(QApplication::focusWidget(), janela->gradeOperacoes());
    // Enter after each amount; the empty value skips Isentas, and after the last amount the row is
    // left and stored.
    Linha({"100", "60", "", "40"});
    Linha({"5", "5", "", ""});
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    EXPECT_EQ(Registros("jov_entrada_saida"), QStringList({"0|1|E|100|60|40|", "0|2|E|5|5||"}));

    // Back to the list of localities, another one, its line, then its UF row.
    Tecla(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), janela->cmbLocal());
    // Typing S selects São Paulo.
    Teclas("S");
    EXPECT_EQ(janela->cmbLocal()->currentText(), "São Paulo");
    ASSERT_EQ(QApplication::focusWidget(), janela->gradeOperacoes());
    Linha({"100", "100", "", ""});
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"SP|100|100|0||"}));
    // Tabbed into, the UF grid puts the cursor on the first cell that takes typing.
    Tecla(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), janela->gradeUF());
    ASSERT_EQ(janela->gradeUF()->currentColumn(), 5);
    // 7 and 3 go to columns 5 and 6, and the second Enter stores the row.
    Linha({"7", "3"});
    EXPECT_EQ(Registros("jov_entrada_sinief"), QStringList({"SP|100|100|0|7|3"}));
    // The totals take the ICMS-ST amounts: 7,00 and 3,00.
    EXPECT_EQ(Totais(), QStringList({"100,00", "100,00", "0,00", "0,00", "7,00", "3,00"}));
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
}

TEST_F(SaidasTest, ADeclarationIsTypedWithTheKeyboardAlone) {
    ASSERT_EQ(QApplication::focusWidget(), janela->cmbLocal());
    Tecla(Qt::Key_Down);
    EXPECT_EQ(janela->cmbLocal()->currentText(), "para o Estado (Zanti)");
    ASSERT_EQ(QApplication::focusWidget(), janela->gradeOperacoes());
    // In the state the hidden columns are skipped, so four values fill the row, with 200 = 150 +
    // 50.
    Linha({"200", "150", "", "50"});
    EXPECT_EQ(Registros("jov_entrada_saida"), QStringList({"0|1|S|200|150|50|"}));

    Tecla(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), janela->cmbLocal());
    Teclas("S");
    EXPECT_EQ(janela->cmbLocal()->currentText(), "São Paulo");
    // For SP all six amount columns take typing.
    Linha({"50", "100", "", "150", "", ""});
    EXPECT_EQ(Registros("jov_saida_sinief"), QStringList({"SP|50|100|0|150|0|"}));
    Tecla(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), janela->gradeUF());
    // The single value goes to column 7, ICMS retido.
    Linha({"9"});
    EXPECT_EQ(Registros("jov_saida_sinief"), QStringList({"SP|50|100|0|150|0|9"}));
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
}

}  // namespace
}  // namespace jov::test
