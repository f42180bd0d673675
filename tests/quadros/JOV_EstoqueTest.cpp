// Quadro 12 as a user types it: the load messages, the totals while typing, the rows written as
// the grid leaves them, the zero buttons, cancel, and the questions on closing.

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/grid/UnboundGrid.h"
#include "entries_exits/DeclaracaoTeste.h"
#include "quadros/BotoesQuadro.h"
#include "quadros/JOV_Estoque.h"
#include "support/CliqueEDigita.h"
#include "support/WaitUntil.h"

namespace jov::test {
namespace {

// Fixture for Quadro 12. Abre builds and shows the window in janela, and TearDown closes it. The
// window is a member so that TearDown can still close it after a failed assertion; a test that
// closes it itself resets janela so that TearDown returns early.
class Estoque : public DeclaracaoTeste {
  protected:
    void TearDown() override {
        if (!janela) return;
        // Closing with an unconfirmed row is refused with the pending message, as
        // ClosingAsksWhenAStockIsNotInformed shows, so rows left pending in either grid are
        // dropped first.
        for (UnboundGrid* g : {janela->tdgEstInicial(), janela->tdgEstFinal()})
            if (g->isPending()) g->cancelPending();
        // Answers are queued for the questions closing may ask about stocks not informed; a No
        // lets the window close, as the last step of ClosingAsksWhenAStockIsNotInformed shows.
        mensagens.Queue(MsgAnswer::No);
        mensagens.Queue(MsgAnswer::No);
        janela->close();
    }

    // The default reference 200502 is a February one, whose load shows kMensagemFevereiro; the
    // Clear at the end drops that message so each test starts with an empty message list.
    void Abre(const char* referencia = "200502") {
        Atual().ReferenciaAtual = QString::fromLatin1(referencia);
        janela = std::make_unique<JOV_Estoque>();
        janela->Carrega();
        janela->show();
        QApplication::setActiveWindow(janela.get());
        // Waiting for activation lets the key and mouse clicks that follow reach the window's
        // widgets.
        WaitUntilActive(janela.get());
        mensagens.Clear();
    }
    // Opens a cell (grid columns: 1 Tributadas, 2 Isentas, 3 Outras) and types over what it
    // holds; an empty text empties it.
    static void Digita(UnboundGrid* grade, int linha, int coluna, const QString& texto) {
        grade->setFocus();
        ASSERT_TRUE(grade->setCurrentCell(linha, coluna));
        QTest::keyClick(grade, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QTest::keyClick(editor, Qt::Key_End);
        for (int i = 0; i < 16; ++i) QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, texto);
    }
    // Columns 1 to 4 are the three amounts and the row's total, read as the grid displays them, so
    // an untouched cell gives an empty string.
    static QStringList Linha(UnboundGrid* grade, int linha) {
        QStringList l;
        for (int c = 1; c <= 4; ++c) l << grade->model()->index(linha, c).data().toString();
        return l;
    }
    static QStringList Estoques() { return Registros("jov_estoque"); }
    // Reads the pending state of the window's buttons, not of one grid; the two can differ, as the
    // Escape test shows.
    bool Pendente() const { return janela->Botoes()->EstaPendente(); }
    // Records of one stock, cod|kind|tributada|isenta|outras|total, with the declaration's key.
    std::unique_ptr<JOV_Estoque> janela;
};

// The reference is year and month. February and other months of 2005 each give one warning titled
// JOV, while 1999 and 2001 give none.
TEST_F(Estoque, LoadMessageDependsOnTheDeclarationsYearAndMonth) {
    const std::vector<std::pair<const char*, QStringList>> casos = {
        {"200502", {JOV_Estoque::kMensagemFevereiro}},
        {"200507", {JOV_Estoque::kMensagemOutrosMeses}},
        {"199912", {}},
        {"200102", {}},
    };
    for (const auto& [referencia, esperadas] : casos) {
        Atual().ReferenciaAtual = QString::fromLatin1(referencia);
        mensagens.Clear();
        // A local window for each case is used instead of janela, so TearDown never closes these.
        JOV_Estoque janela;
        janela.Carrega();
        EXPECT_EQ(mensagens.Texts(), esperadas) << referencia;
        for (const MessageRequest& r : mensagens.Requests()) {
            EXPECT_EQ(r.icon, MsgIcon::Warning);
            EXPECT_EQ(r.title, QStringLiteral("JOV"));
        }
        EXPECT_EQ(janela.windowTitle(), QStringLiteral("Demonstrativo de Estoque (Quadro 12)"));
    }
}

TEST_F(Estoque, TypedRowShowsItsTotalsAndIsWrittenWhenLeft) {
    Abre();
    UnboundGrid* g = janela->tdgEstInicial();
    EXPECT_EQ(g->model()->index(2, 0).data().toString(), QStringLiteral("Matérias Primas"));
    Digita(g, 0, 1, "100");
    Digita(g, 0, 3, "50");
    g->setCurrentCell(0, 2);  // the last cell is accepted when the cursor leaves it
    EXPECT_EQ(Linha(g, 0), (QStringList{"100,00", "", "50,00", "150,00"}));
    EXPECT_EQ(Linha(g, 7), (QStringList{"100,00", "0,00", "50,00", "150,00"}));
    EXPECT_TRUE(Pendente());
    EXPECT_TRUE(Estoques().isEmpty());

    // Leaving row 0 writes its record and the total record together and clears the pending state.
    ASSERT_TRUE(g->setCurrentCell(1, 1));
    EXPECT_EQ(Estoques(), (QStringList{"1|I|100||50|150", "99|I|100|0|50|150"}));
    EXPECT_FALSE(Pendente());

    // Typing again in a row already stored replaces its two records instead of adding new ones: 40
    // + 50 gives a total of 90.
    Digita(g, 0, 1, "40");
    ASSERT_TRUE(g->setCurrentCell(1, 1));
    EXPECT_EQ(Linha(g, 0), (QStringList{"40,00", "", "50,00", "90,00"}));
    EXPECT_EQ(Linha(g, 7), (QStringList{"40,00", "0,00", "50,00", "90,00"}));
    EXPECT_EQ(Estoques(), (QStringList{"1|I|40||50|90", "99|I|40|0|50|90"}));
    EXPECT_TRUE(mensagens.Texts().isEmpty());
}

// The first row written puts the total record right after it. Later rows are appended, while the
// total is rewritten in place: 7 + 3 + 1 gives 11.
TEST_F(Estoque, TheRecordWrittenIsTheRowLeftWhicheverWayItIsLeft) {
    Abre();
    UnboundGrid* g = janela->tdgEstFinal();
    // Left by moving to a row further down.
    Digita(g, 2, 1, "7");
    ASSERT_TRUE(g->setCurrentCell(5, 2));
    // Left upwards with the arrow key.
    Digita(g, 4, 2, "3");
    // The arrow key goes to the grid, so the open cell is accepted first; otherwise the 3 would
    // not be in the row that is left.
    ASSERT_TRUE(g->commitCell());
    QTest::keyClick(g, Qt::Key_Up);
    // Confirmed in place.
    Digita(g, 6, 3, "1");
    // Confirm stores the current row without the cursor leaving it.
    QTest::mouseClick(janela->Botoes()->cmdConfirmar(), Qt::LeftButton);
    EXPECT_EQ(Estoques(), (QStringList{"3|F|7|||7", "99|F|7|3|1|11", "5|F||3||3", "7|F|||1|1"}));
    EXPECT_FALSE(g->isPending());
}

TEST_F(Estoque, CancelDropsTheRowAndItsTotals) {
    Abre();
    UnboundGrid* g = janela->tdgEstInicial();
    Digita(g, 0, 1, "10");
    ASSERT_TRUE(g->setCurrentCell(1, 1));
    Digita(g, 0, 1, "500");
    g->setCurrentCell(0, 2);
    EXPECT_EQ(Linha(g, 7).last(), QStringLiteral("500,00"));
    // Cancel drops only the unstored edit to 500, so row 0 and the Total show the stored 10 again.
    QTest::mouseClick(janela->Botoes()->cmdCancelar(), Qt::LeftButton);
    EXPECT_EQ(Linha(g, 0), (QStringList{"10,00", "", "", "10,00"}));
    EXPECT_EQ(Linha(g, 7), (QStringList{"10,00", "0,00", "0,00", "10,00"}));
    EXPECT_FALSE(Pendente());
    // The next row written stores the totals of what is stored, not of the dropped edit.
    Digita(g, 1, 2, "5");
    ASSERT_TRUE(g->setCurrentCell(2, 1));
    EXPECT_EQ(Estoques(), (QStringList{"1|I|10|||10", "99|I|10|5|0|15", "2|I||5||5"}));
}

TEST_F(Estoque, RefusedCellsAndTooWideTotalsStoreNothing) {
    Abre();
    UnboundGrid* g = janela->tdgEstInicial();
    // The value 10000000000 is just above the limit, so the cell itself is refused and the cursor
    // cannot leave it.
    Digita(g, 0, 1, "10000000000");
    EXPECT_FALSE(g->setCurrentCell(0, 2));
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("Valor ultrapassa limite máximo (9.999.999.999,99)")});
    // The refused edit is dropped so that the next typing starts from an empty row.
    g->cancelPending();
    mensagens.Clear();
    // Each cell within the limit, the row's total not: the row stays pending.
    Digita(g, 0, 1, "9999999999,99");
    Digita(g, 0, 2, "1");
    EXPECT_FALSE(g->setCurrentCell(1, 1));
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("Valor ultrapassa limite máximo (9.999.999.999,99)")});
    EXPECT_TRUE(g->isPending());
    EXPECT_TRUE(Estoques().isEmpty());
}

TEST_F(Estoque, KeysTypedRightAfterAClickLandWholeInTheCell) {
    Abre();
    for (UnboundGrid* g : {janela->tdgEstInicial(), janela->tdgEstFinal()}) {
        ClicaEDigita(g, 0, 1, "50000");
        ClicaEDigita(g, 0, 3, "123");
        // The Down key accepts the last cell and leaves row 1, so its record and the total record
        // are rewritten: 50000 + 789 + 123 gives 50912.
        ClicaEDigita(g, 1, 2, "789");  // row 1 is left: stored
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    EXPECT_EQ(Estoques(),
              (QStringList{"1|I|50000||123|50123", "99|I|50000|789|123|50912", "2|I||789||789",
                           "1|F|50000||123|50123", "99|F|50000|789|123|50912", "2|F||789||789"}));
}

// Escape drops the cell being typed; the buttons then show what is still pending, and Confirm
// stores it.
TEST_F(Estoque, AfterEscapeTheButtonsShowWhatIsPendingAndConfirmStoresIt) {
    Abre();
    UnboundGrid* g = janela->tdgEstInicial();
    BotoesQuadro* b = janela->Botoes();
    // Each result gives the enabled state of Confirm, Cancel and Close, in that order.
    const auto estado = [b] {
        return QList<bool>{b->cmdConfirmar()->isEnabled(), b->cmdCancelar()->isEnabled(),
                           b->cmdFechar()->isEnabled()};
    };
    const QList<bool> limpo{false, false, true}, pendente{true, true, false};

    // The cell's edit was the only change: nothing is pending.
    Digita(g, 0, 1, "5");
    ASSERT_EQ(estado(), pendente);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(g->isPending());
    EXPECT_EQ(estado(), limpo);
    EXPECT_EQ(Linha(g, 0), (QStringList{"", "", "", ""}));

    // A cell accepted before stays pending with its row, and Confirm stores the row.
    Digita(g, 0, 1, "5");
    // Moving to column 2 accepts the 5 in column 1, so Escape then drops only the 7 and the row
    // stays pending.
    Digita(g, 0, 2, "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(g->isPending());
    EXPECT_EQ(estado(), pendente);
    QTest::mouseClick(b->cmdConfirmar(), Qt::LeftButton);
    EXPECT_EQ(Estoques(), (QStringList{"1|I|5|||5", "99|I|5|0|0|5"}));
    EXPECT_EQ(estado(), limpo);
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
}

// An amount typed with more decimals is stored in cents, so that the row, the Total record and
// the delivery file agree and a total of accepted amounts always fits its field; a total beyond
// the limit still refuses the row.
TEST_F(Estoque, AmountsTypedWithMoreDecimalsAreStoredInCentsAndTheirTotalsFit) {
    Atual().ConsolidadaAtual = QStringLiteral("S");
    Abre("199812");
    UnboundGrid* inicial = janela->tdgEstInicial();
    Digita(inicial, 1, 1, "10");
    ASSERT_TRUE(inicial->setCurrentCell(0, 1));
    // Typed with four decimals, the amount becomes 1234,57 before it is stored or totalled.
    Digita(inicial, 0, 1, "1234,5678");
    ASSERT_TRUE(inicial->setCurrentCell(2, 1));
    EXPECT_EQ(Linha(inicial, 0), (QStringList{"1.234,57", "", "", "1.234,57"}));
    Digita(inicial, 2, 1, "500000000");
    ASSERT_TRUE(inicial->setCurrentCell(3, 1));
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    // The total is 10 + 1234,57 + 500000000, which gives 500001244,57, the same in the stored
    // record and on screen.
    EXPECT_EQ(Estoques(), (QStringList{"2|I|10|||10", "99|I|500001244,57|0|0|500001244,57",
                                       "1|I|1234,57|||1234,57", "3|I|500000000|||500000000"}));
    EXPECT_EQ(Linha(inicial, 7), (QStringList{"500.001.244,57", "0,00", "0,00", "500.001.244,57"}));

    // The same in the final stock, half to even at the cent.
    UnboundGrid* final = janela->tdgEstFinal();
    // Rounding is half to even: 0,125 becomes 0,12 and 0,135 becomes 0,14, for a total of 0,26.
    // The Total's Tributadas is 0 because no cell in that column was typed.
    Digita(final, 0, 2, "0,125");
    Digita(final, 0, 3, "0,135");
    ASSERT_TRUE(final->setCurrentCell(1, 1));
    // The first four records belong to the initial stock.
    EXPECT_EQ(Registros("jov_estoque").mid(4),
              (QStringList{"1|F||0,12|0,14|0,26", "99|F|0|0,12|0,14|0,26"}));

    // A total really beyond the limit keeps the limit message and stores nothing.
    Digita(inicial, 3, 1, "9999999999,99");
    EXPECT_FALSE(inicial->setCurrentCell(4, 1));
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("Valor ultrapassa limite máximo (9.999.999.999,99)")});
    EXPECT_TRUE(inicial->isPending());
    EXPECT_EQ(Estoques().size(), 6);
}

// Only rows 0 to 6 and columns 1 to 3 can be typed. A move to the captions, to the total column or
// to the Total row is pulled back to the nearest typed cell.
TEST_F(Estoque, CursorStaysInTheTypedArea) {
    Abre();
    UnboundGrid* g = janela->tdgEstInicial();
    EXPECT_EQ(std::make_pair(g->currentRow(), g->currentColumn()), std::make_pair(0, 1));
    g->setCurrentCell(2, 0);
    EXPECT_EQ(std::make_pair(g->currentRow(), g->currentColumn()), std::make_pair(2, 1));
    g->setCurrentCell(2, 4);
    EXPECT_EQ(std::make_pair(g->currentRow(), g->currentColumn()), std::make_pair(2, 3));
    g->setCurrentCell(7, 2);
    EXPECT_EQ(std::make_pair(g->currentRow(), g->currentColumn()), std::make_pair(6, 2));
}

TEST_F(Estoque, ZeroButtonAsksAndZeroesTheWholeStock) {
    Abre();
    UnboundGrid* g = janela->tdgEstFinal();
    Digita(g, 0, 1, "5");
    // Answering No leaves the typed cell pending and stores nothing.
    mensagens.Queue(MsgAnswer::No);
    QTest::mouseClick(janela->cmdZerarEstFinal(), Qt::LeftButton);
    EXPECT_EQ(mensagens.Texts(), QStringList{QStringLiteral(
                                     "Todas as informações sobre o Estoque Final serão zeradas. "
                                     "Confirma a operação?")});
    EXPECT_TRUE(Estoques().isEmpty());
    EXPECT_TRUE(g->isPending());

    mensagens.Queue(MsgAnswer::Yes);
    QTest::mouseClick(janela->cmdZerarEstFinal(), Qt::LeftButton);
    QStringList esperados;
    // Answering Yes writes all eight records of the final stock, the Total included, with zeros.
    // The final stock then counts as informed, while the initial one stays untouched.
    for (const char* c : {"1", "2", "3", "4", "5", "6", "7", "99"})
        esperados << QStringLiteral("%1|F|0|0|0|0").arg(QLatin1String(c));
    EXPECT_EQ(Estoques(), esperados);
    EXPECT_FALSE(g->isPending());
    EXPECT_FALSE(Pendente());
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(Linha(g, j), (QStringList{"0,00", "0,00", "0,00", "0,00"})) << j;
    EXPECT_TRUE(janela->EstoqueFinalInformado());
    EXPECT_FALSE(janela->EstoqueInicialInformado());
}

// The column widths must fit every header, every nature caption and the widest amount allowed in
// each amount column.
TEST_F(Estoque, EveryCaptionNatureAndAmountUpToTheLimitShowsWhole) {
    Abre();
    for (UnboundGrid* g : {janela->tdgEstInicial(), janela->tdgEstFinal()}) {
        const QFontMetrics medida(g->font());
        QHeaderView* cabecalho = g->horizontalHeader();
        for (int c = 0; c < cabecalho->count(); ++c)
            EXPECT_GE(g->columnWidth(c), cabecalho->sectionSizeHint(c)) << c;
        for (int linha = 0; linha < g->model()->rowCount(); ++linha) {
            const QString natureza = g->model()->index(linha, 0).data().toString();
            EXPECT_GT(g->columnWidth(0), medida.horizontalAdvance(natureza))
                << natureza.toStdString();
        }
        for (int c = 1; c < cabecalho->count(); ++c)
            EXPECT_GT(g->columnWidth(c),
                      medida.horizontalAdvance(QStringLiteral("9.999.999.999,99")))
                << c;
        // The whole grid fits its frame: no scrolling hides the Total row.
        EXPECT_GE(g->viewport()->width(), cabecalho->length());
    }
}

TEST_F(Estoque, ClosingAsksWhenAStockIsNotInformed) {
    Abre();
    mensagens.Queue(MsgAnswer::Yes);
    // Answering Yes to the question keeps the window open, so close returns false, and the focus
    // goes to the initial grid.
    EXPECT_FALSE(janela->close());
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    const MessageRequest& r = mensagens.Requests()[0];
    EXPECT_EQ(r.text, QStringLiteral("=> O Estoque Inicial não foi informado.\r\n"
                                     "=> O Estoque Final não foi informado.\r\n"
                                     "     Deseja verificar?"));
    EXPECT_EQ(r.icon, MsgIcon::None);
    EXPECT_EQ(r.buttons, MsgButtons::YesNo);
    EXPECT_EQ(r.title, QStringLiteral("JOV"));
    EXPECT_EQ(QApplication::focusWidget(), janela->tdgEstInicial());

    // Only the initial stock missing: an empty line before the question; No closes.
    Digita(janela->tdgEstFinal(), 0, 1, "1");
    mensagens.Queue(MsgAnswer::Yes);
    // The typed cell is still pending, so the closing question is never asked and the pending
    // message comes instead.
    EXPECT_FALSE(janela->close());
    EXPECT_EQ(mensagens.Texts().last(),
              QStringLiteral("Favor confirmar/cancelar informações pendentes."));
    QTest::mouseClick(janela->Botoes()->cmdConfirmar(), Qt::LeftButton);
    mensagens.Clear();
    mensagens.Queue(MsgAnswer::No);
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("=> O Estoque Inicial não foi informado.\r\n\r\n"
                                         "     Deseja verificar?")});
    // The window is already closed, so janela is reset and TearDown returns early.
    janela.reset();
}

}  // namespace
}  // namespace jov::test
