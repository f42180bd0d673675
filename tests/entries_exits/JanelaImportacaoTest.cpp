// The entries and exits windows on an imported declaration: the three localities, the 26 UF
// rows, lines and UF rows stored where they lie, the refusals.

#include <QFile>
#include <QGroupBox>
#include <QPushButton>

#include "DeclaracaoImportadaTeste.h"
#include "JanelaTeste.h"
#include "entries_exits/UFImportacao.h"
#include "support/CliqueEDigita.h"

namespace jov::test {
namespace {

using EntradasImportadasTest = JanelaTeste<JOV_Entradas, DeclaracaoImportadaTeste>;
using SaidasImportadasTest = JanelaTeste<JOV_Saidas, DeclaracaoImportadaTeste>;

// Collects the combo's item texts in their order, so a whole list of localities is compared in one
// assertion.
QStringList Itens(const QComboBox* combo) {
    QStringList itens;
    for (int i = 0; i < combo->count(); ++i) itens << combo->itemText(i);
    return itens;
}

// Unlike the typing mode, the import layout offers "do Exterior" as its third locality, and its UF
// grid is filled when the window loads instead of growing from stored lines.
TEST_F(EntradasImportadasTest, LoadsTheImportLayoutAndStoresEditedLinesWithoutATotalLine) {
    EXPECT_EQ(janela->windowTitle(),
              "Entrada de Mercadorias, Bens e/ou Aquisições de Serviços (Qds. 08 e 10)");
    EXPECT_EQ(janela->txtModo()->text(), "Importação");
    EXPECT_EQ(Itens(janela->cmbLocal()),
              QStringList({"do Estado (Zanti)", "de Outras Unidades da Federação", "do Exterior"}));
    EXPECT_EQ(janela->findChild<QGroupBox*>("fraGridMovimento")->title(),
              "Entradas por Operação (Quadro 10)");
    // The UF grid above the operation grid, every column but the UF's open, isentas hidden.
    EXPECT_LT(janela->findChild<QGroupBox*>("fraGridUF")->y(),
              janela->findChild<QGroupBox*>("fraGridMovimento")->y());
    UnboundGrid* uf = janela->gradeUF();
    // All 26 UF rows are present on load, with AL on row 0, so the tests find a UF by its code
    // through LinhaUF instead of by a fixed row.
    ASSERT_EQ(uf->model()->rowCount(), 26);
    EXPECT_EQ(uf->model()->index(0, 0).data().toString(), "AL");
    EXPECT_TRUE(uf->isColumnHidden(3));
    // Total k sits under grid column k+1, so totaisUF()[2] is the box under the hidden column 3
    // and is hidden with it.
    EXPECT_FALSE(janela->totaisUF()[2]->isVisible());
    EXPECT_EQ(uf->model()->index(LinhaUF("SP"), 1).data().toString(), "100,00");
    EXPECT_EQ(Totais(), QStringList({"100,00", "100,00", "0,00", "0,00", "2,50", "0,00"}));
    // The cursor starts on column 1, the first amount, because column 0 holds the UF code.
    EXPECT_EQ(uf->currentColumn(), 1);

    Escolhe("do Estado (Zanti)");
    const QAbstractItemModel* m = janela->gradeOperacoes()->model();
    // Ten rows, the last (row 9) being the locality total, which already carries the imported
    // amounts, e.g. 50,00 in column 5.
    ASSERT_EQ(m->rowCount(), 10);
    EXPECT_EQ(m->index(0, 2).data().toString(), "100,00");
    EXPECT_EQ(m->index(9, 5).data().toString(), "50,00");
    DigitaLinha(3, {"20", "5", "15", ""});
    SaiDaLinha();
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    // The 15 typed in column 4 goes to the record's last field, and the empty column 5 leaves its
    // field blank.
    EXPECT_EQ(Registros("jov_entrada_saida", "0|3|E"), QStringList({"0|3|E|20|5||15"}));
    // No record is written for line type 10, the total line, although the total shown in the grid
    // changes.
    EXPECT_TRUE(Registros("jov_entrada_saida", "0|10|").isEmpty());
    // The total row is recomputed in the grid, and column 4 now shows the 15 just typed.
    EXPECT_EQ(m->index(9, 2).data().toString(), "130,00");
    EXPECT_EQ(m->index(9, 4).data().toString(), "15,00");
    // Once stored, the row is no longer pending, so Cancelar goes off and Fechar comes back.
    EXPECT_FALSE(janela->cmdCancelar()->isEnabled());
    EXPECT_TRUE(janela->cmdFechar()->isEnabled());
    // A stored line never touches the UF rows.
    EXPECT_EQ(Totais()[0], "100,00");

    // The other UFs are one locality.
    Escolhe("de Outras Unidades da Federação");
    EXPECT_EQ(m->index(1, 2).data().toString(), "50,00");
    EXPECT_EQ(m->index(9, 2).data().toString(), "50,00");
}

TEST_F(EntradasImportadasTest, AnICMSSTAmountWithoutAnotherValueIsRefusedAndTheRowStaysPending) {
    UnboundGrid* uf = janela->gradeUF();
    const int rj = LinhaUF("RJ");
    // RJ was imported with zeros, which the grid shows as 0,00: no other value.
    Digita(uf, rj, 5, "3");
    // Only column 5 holds a value, so the row commit refuses: setCurrentCell returns false and
    // shows the warning.
    EXPECT_FALSE(uf->setCurrentCell(rj + 1, 1));
    EXPECT_EQ(mensagens.Texts(), QStringList({kMensagemICMSSemValor}));
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(uf->isPending());
    EXPECT_EQ(uf->currentRow(), rj);
    EXPECT_TRUE(janela->cmdCancelar()->isEnabled());
    EXPECT_FALSE(janela->cmdFechar()->isEnabled());
    // Nothing was written: the RJ record still holds the imported zeros and an empty column 5.
    EXPECT_EQ(Registros("jov_entrada_sinief", "RJ"), QStringList({"RJ|0|0|0||"}));
    // A pending UF row also makes close() return false.
    EXPECT_FALSE(janela->close());

    // With a Valor Contábil the row goes.
    Digita(uf, rj, 1, "4");
    // With 4 in column 1 the row has another value, so the commit stores 4 together with the 3
    // typed earlier.
    EXPECT_TRUE(uf->setCurrentCell(rj + 1, 1));
    EXPECT_EQ(Registros("jov_entrada_sinief", "RJ"), QStringList({"RJ|4|0|0|3|"}));
    // The totals move by RJ's amounts: 100 + 4 = 104,00 in column 1, and 2,50 + 3 = 5,50 in the
    // ICMS-ST total.
    EXPECT_EQ(Totais(), QStringList({"104,00", "100,00", "0,00", "0,00", "5,50", "0,00"}));
    EXPECT_FALSE(janela->cmdCancelar()->isEnabled());

    // A UF without a record gets one on its first write.
    const int mg = LinhaUF("MG");
    // MG has no record yet; the amount typed with leading zeros is stored normalised as 1,5.
    Digita(uf, mg, 2, "0001,50");
    ASSERT_TRUE(uf->commitRow());
    EXPECT_EQ(Registros("jov_entrada_sinief", "MG"), QStringList({"MG||1,5|||"}));
    EXPECT_EQ(Contadores("jov_entrada_sinief"), std::make_pair(1, 0));
    // Column 2 total: 100 + 1,5 = 101,50.
    EXPECT_EQ(Totais()[1], "101,50");
}

// Keys typed right after a click land whole in the clicked cell of either grid.
TEST_F(EntradasImportadasTest, KeysTypedRightAfterAClickLandWholeInTheCell) {
    UnboundGrid* uf = janela->gradeUF();
    const int mg = LinhaUF("MG");
    // In import mode the UF grid takes typing in its amount columns, so a click followed by keys
    // reaches MG's columns 1 and 2.
    ClicaEDigita(uf, mg, 1, "50000");
    ClicaEDigita(uf, mg, 2, "123");
    // Down leaves MG's row, which commits it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(Registros("jov_entrada_sinief", "MG"), QStringList({"MG|50000|123|||"}));

    Escolhe("do Estado (Zanti)");
    UnboundGrid* linhas = janela->gradeOperacoes();
    // Row 2 gets 789 in both typed columns, so it balances and is stored without a question.
    ClicaEDigita(linhas, 2, 2, "789");
    ClicaEDigita(linhas, 2, 3, "789");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(Registros("jov_entrada_saida", "0|3|E"), QStringList({"0|3|E|789|789||"}));
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
}

TEST_F(SaidasImportadasTest, ShowsOneColumnOfEachPairAndStoresTheLinesAndUFRows) {
    EXPECT_EQ(janela->windowTitle(),
              "Saída de Mercadorias e/ou Prestações de Serviços (Qds. 09 e 11)");
    UnboundGrid* grade = janela->gradeOperacoes();
    Escolhe("para Outras Unidades da Federação");
    // In exits each pair shows only one column: 3 and 5 are hidden, and 2 and 4 take the captions
    // of the whole pair.
    EXPECT_TRUE(grade->isColumnHidden(3));
    EXPECT_TRUE(grade->isColumnHidden(5));
    EXPECT_EQ(grade->model()->headerData(2, Qt::Horizontal).toString(), "Valor Contábil");
    EXPECT_EQ(grade->model()->headerData(4, Qt::Horizontal).toString(), "Base Cálculo");
    // Before typing, the locality's total row (7) reads 30,00 in column 2.
    EXPECT_EQ(grade->model()->index(6, 6).data().toString(), "30,00");
    EXPECT_EQ(grade->model()->index(7, 2).data().toString(), "30,00");
    // The "-" entries stand for the hidden columns 3 and 5; 80 = 60 + 20, so the row balances and
    // is stored.
    DigitaLinha(1, {"80", "-", "60", "-", "", "20"});
    SaiDaLinha();
    EXPECT_EQ(Registros("jov_entrada_saida", "1|1|S"), QStringList({"1|1|S|80|60|20|"}));
    // The total goes from 30,00 to 30 + 80 = 110,00.
    EXPECT_EQ(grade->model()->index(7, 2).data().toString(), "110,00");

    // The UF grid: edited totals show as plain numbers; the cursor starts the next row on
    // its first amount.
    UnboundGrid* uf = janela->gradeUF();
    const int sp = LinhaUF("SP");
    // 1234,50 is typed in SP's column 2, then the cursor is sent to column 3 of the next row,
    // which commits SP.
    Digita(uf, sp, 2, "1234,50");
    uf->setCurrentCell(sp + 1, 3);
    EXPECT_EQ(Registros("jov_saida_sinief"), QStringList({"SP|10|1234,5|10|20|0|5"}));
    // Edited UF totals lose their formatting: 1234,5 and not 1.234,50.
    EXPECT_EQ(Totais(), QStringList({"10", "1234,5", "10", "20", "0", "0", "5"}));
    EXPECT_EQ(uf->currentRow(), sp + 1);
    // Although column 3 was asked for, the cursor lands on column 1 of the new row.
    EXPECT_EQ(uf->currentColumn(), 1);

    // The row question answered No keeps the row and puts the cursor at its start.
    Escolhe("para o Estado (Zanti)");
    // 10 against a base of 5 does not balance, so leaving the row asks the question; the queued No
    // answers it.
    DigitaLinha(2, {"10", "-", "5", "-", "", ""});
    mensagens.Clear();
    mensagens.Queue(MsgAnswer::No);
    grade->setCurrentCell(3, 4);
    EXPECT_EQ(mensagens.Texts().size(), 1);
    EXPECT_TRUE(grade->isPending());
    EXPECT_EQ(grade->currentRow(), 1);
    EXPECT_EQ(grade->currentColumn(), 2);
    EXPECT_TRUE(Registros("jov_entrada_saida", "0|2|S").isEmpty());
}

TEST_F(SaidasImportadasTest, ClosesWithoutTheICMSQuestionAndAnyOtherModeNameIsImport) {
    EXPECT_EQ(janela->txtModo()->text(), "Importação");
    Escolhe("para Outras Unidades da Federação");
    Escolhe("para o Exterior");
    // close() succeeds and shows no message at all.
    EXPECT_TRUE(janela->close());
    EXPECT_TRUE(mensagens.Texts().isEmpty());

    // The exits window names the mode itself.
    Atual().ModoAtual = QStringLiteral("Importado");
    // A second window, built and loaded directly and not through the test's own window.
    JOV_Saidas outra;
    ASSERT_TRUE(outra.Carrega());
    EXPECT_EQ(outra.txtModo()->text(), "Importação");
    EXPECT_EQ(outra.gradeUF()->model()->rowCount(), 26);
}

using JanelaImportadaSemTabelaTest = DeclaracaoImportadaTeste;

TEST_F(JanelaImportadaSemTabelaTest, AMissingImportedTableIsReportedAndTheWindowNotLoaded) {
    // With the exits UF table file removed, Carrega fails and reports it.
    ASSERT_TRUE(QFile::remove(Caminho("jov_saida_sinief")));
    JOV_Saidas janela;
    EXPECT_FALSE(janela.Carrega());
    ASSERT_EQ(mensagens.Texts().size(), 1);
    EXPECT_TRUE(
        mensagens.Texts()[0].startsWith("Não foi possível abrir as tabelas da declaração: "));
    // The failure is reported with the critical icon.
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
}

}  // namespace
}  // namespace jov::test
