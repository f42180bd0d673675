// The CS-JOV window driven as a user drives it: both sides of a declaration, changing,
// emptying and deleting rows, the keys, the states of the buttons, the close refusal, the
// inclusion window and the consistency views; the stored jov_anexo records read back.

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/TabelasTeste.h"
#include "core/grid/UnboundGrid.h"
#include "core/platform/Settings.h"
#include "core/tables/ListasReferencia.h"
#include "entries_exits/DeclaracaoTeste.h"
#include "quadros/BotoesQuadro.h"
#include "quadros/CSJOVTeste.h"
#include "quadros/CabecalhoQuadro.h"
#include "quadros/JOV_CSJOV.h"
#include "quadros/JOV_CadMunicipioCSJOV.h"
#include "quadros/JOV_ConsCSJOV.h"
#include "support/CliqueEDigita.h"
#include "support/ModalAnswer.h"
#include "support/WaitUntil.h"

namespace jov::test {
namespace {

const QString kLimite = QStringLiteral("Valor ultrapassa limite máximo (9.999.999.999,99)");
const QString kPendente = QStringLiteral("Favor confirmar/cancelar informações pendentes.");

// Drives JOV_CSJOV over six seeded records. Code 555 is absent from the list and shows an empty
// name. Delta is held only by the consolidated declaration, so it never appears in these grids
// until included.
class CSJOV : public CSJOVTeste {
  protected:
    CSJOV() {
        // Outra UF's state SP is not defined here. The inclusion window is expected to offer four
        // names, so Outra UF is not among them.
        BasGeral::ScopedListas::Define({{"ZT", "Zanti"}}, {{"Alfa", "100", "ZT"},
                                                           {"Beta", "200", "ZT"},
                                                           {"Gama", "300", "ZT"},
                                                           {"Delta", "400", "ZT"},
                                                           {"Outra UF", "500", "SP"}});
        // The monthly declaration: entries Alfa, Beta and a code the list lacks; exits Alfa and
        // Gama. The consolidated declaration of the month has Delta's entries.
        Acrescenta(Caminho("jov_anexo"),
                   {Anexo("N", "E", "100", "10", "", "2"), Anexo("N", "E", "200", "5"),
                    Anexo("N", "E", "555", "4"), Anexo("N", "S", "100", "9"),
                    Anexo("S", "E", "400", "7"), Anexo("N", "S", "300", "1", "1", "1")});
    }
    // Reads the model's display text, so amounts come back formatted, such as 10 as "10,00".
    static QString Mostrado(UnboundGrid* g, int linha, int coluna) {
        return g->model()->index(linha, coluna).data().toString();
    }
    // Column 0 holds the municipality's name. A code the list lacks reads back as "".
    static QStringList Municipios(UnboundGrid* g) {
        QStringList nomes;
        for (int r = 0; r < g->model()->rowCount(); ++r) nomes << Mostrado(g, r, 0);
        return nomes;
    }
    // Clicks the centre of the cell through the viewport, the way a user moves the current cell.
    static void ClicaCelula(UnboundGrid* g, int linha, int coluna) {
        const QRect r = g->visualRect(g->model()->index(linha, coluna));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Clicks the row's vertical header section, which selects the whole row. Deletion acts on that
    // selection.
    static void ClicaCabecalho(UnboundGrid* g, int linha) {
        QHeaderView* h = g->verticalHeader();
        QTest::mouseClick(
            h->viewport(), Qt::LeftButton, {},
            QPoint(h->width() / 2, h->sectionViewportPosition(linha) + h->sectionSize(linha) / 2));
    }
    // Goes to a cell and types over it (an empty text empties it).
    static void Digita(UnboundGrid* g, int linha, int coluna, const char* texto) {
        // F2 opens the cell's editor. Its text is then erased from the end, one Backspace per
        // character, so an empty texto leaves the cell empty.
        g->setFocus();
        g->setCurrentCell(linha, coluna);
        QTest::keyClick(g, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // An ASSERT here returns only from this helper. The calling test carries on after a
        // failure.
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_End);
        for (qsizetype i = editor->text().size(); i > 0; --i)
            QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, texto);
    }
    static void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // The five top buttons' enabled states: new, delete, confirm, cancel, close.
    QString Estados() const {
        QString s;
        // For example, "11001" is the idle state (new, delete, close) and "00110" is an edit
        // pending (confirm, cancel).
        for (QToolButton* b : {janela->cmdNovo(), janela->cmdExcluir(), janela->cmdConfirmar(),
                               janela->cmdCancelar(), janela->cmdFechar()})
            s += b->isEnabled() ? u'1' : u'0';
        return s;
    }
};

TEST_F(CSJOV, LoadsBothSidesOfTheDeclarationInTableOrder) {
    Abre();
    EXPECT_EQ(janela->windowTitle(),
              QStringLiteral("Cédula Suplementar de Declaração de Operações"));
    EXPECT_EQ(janela->fraSelecao()->txtPeriodo()->text(), "03/2012");
    // The third entries row holds code 555, which has no name in the list.
    EXPECT_EQ(Municipios(janela->tdgEntrada()), QStringList({"Alfa", "Beta", ""}));
    EXPECT_EQ(Municipios(janela->tdgSaida()), QStringList({"Alfa", "Gama"}));
    EXPECT_EQ(Mostrado(janela->tdgEntrada(), 0, 1), "10,00");
    EXPECT_EQ(Mostrado(janela->tdgEntrada(), 0, 2), "");
    EXPECT_EQ(Mostrado(janela->tdgEntrada(), 2, 4), "555") << "the stored code is kept, hidden";
    EXPECT_TRUE(janela->tdgEntrada()->isColumnHidden(4));
    // The municipality cell is never entered.
    EXPECT_EQ(janela->tdgEntrada()->currentColumn(), 1);
    janela->tdgEntrada()->setCurrentCell(1, 0);
    EXPECT_EQ(janela->tdgEntrada()->currentColumn(), 1);
    EXPECT_EQ(Estados(), "11001");
    EXPECT_TRUE(janela->cmdConsValEnt()->isEnabled());
    EXPECT_TRUE(janela->cmdConsValSaida()->isEnabled());
}

TEST_F(CSJOV, AChangedRowIsStoredInItsOwnRecordWhenLeftForAnotherRow) {
    Abre();
    UnboundGrid* e = janela->tdgEntrada();
    // A typed change makes the row pending before it is stored.
    Digita(e, 0, 1, "12,5");
    EXPECT_EQ(Estados(), "00110");
    // Moving to another row stores row 0. Only the first record's base changes, to 12,5, while the
    // display shows 12,50.
    ClicaCelula(e, 1, 2);
    EXPECT_EQ(e->currentRow(), 1);
    EXPECT_EQ(Estados(), "11001");
    EXPECT_EQ(Mostrado(e, 0, 1), "12,50");
    // Fields after the key: side, registration, outras, isentas, base, code.
    EXPECT_EQ(Registros("jov_anexo"),
              QStringList({"E|123456789|2||12,5|100", "E|123456789|||5|200", "E|123456789|||4|555",
                           "S|123456789|||9|100", "E|123456789|||7|400", "S|123456789|1|1|1|300"}));
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
}

TEST_F(CSJOV, ARowWithoutAKnownMunicipalityCannotBeChangedButCanBeDeleted) {
    Abre();
    UnboundGrid* e = janela->tdgEntrada();
    Digita(e, 2, 1, "8");
    // Confirming a row without a known municipality is refused. The current cell moves to column
    // 0.
    Clica(janela->cmdConfirmar());
    EXPECT_EQ(mensagens.Texts(), QStringList({"Favor informar o Município."}));
    EXPECT_EQ(e->currentColumn(), 0);
    EXPECT_EQ(Estados(), "00110") << "delete keeps its state, which typing had turned off";
    Clica(janela->cmdCancelar());
    EXPECT_EQ(Estados(), "11001");

    mensagens.Clear();
    // The same row can still be deleted once its header selects it. No answer is queued, and the
    // row and record go.
    ClicaCabecalho(e, 2);
    ASSERT_EQ(e->selectedRow(), 2);
    Clica(janela->cmdExcluir());
    EXPECT_EQ(mensagens.Texts(), QStringList({JOV_CSJOV::kExcluir}));
    EXPECT_EQ(Municipios(e), QStringList({"Alfa", "Beta"}));
    EXPECT_FALSE(Registros("jov_anexo").contains("E|123456789|||4|555"));
}

TEST_F(CSJOV, EmptyingARowAsksToDeleteItsMunicipality) {
    Abre();
    UnboundGrid* e = janela->tdgEntrada();
    const QStringList antes = Registros("jov_anexo");
    // Each value cell is emptied and then left for the next one, wrapping from column 3 back to 1.
    // The row stays current, so nothing is stored yet.
    for (int c = 1; c <= 3; ++c) {
        Digita(e, 0, c, "");
        e->setCurrentCell(0, c == 3 ? 1 : c + 1);
    }
    // No keeps every record and keeps row 0 current and pending.
    mensagens.Queue(MsgAnswer::No);
    ClicaCelula(e, 1, 1);
    EXPECT_EQ(mensagens.Texts(), QStringList({JOV_CSJOV::kExcluir}));
    EXPECT_EQ(Registros("jov_anexo"), antes);
    EXPECT_EQ(e->currentRow(), 0);
    EXPECT_TRUE(e->isPending());
    EXPECT_EQ(Estados(), "00110") << "the emptied row stays an edit to confirm or cancel";

    mensagens.Clear();
    // Closing with an edit pending is refused, and the window stays open.
    janela->close();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(mensagens.Texts(), QStringList({kPendente}));

    // Leaving the row again asks again; Yes deletes the record and the row.
    mensagens.Clear();
    // The second question has no queued answer, and the row and its record are deleted. Only the
    // first record goes.
    ClicaCelula(e, 1, 1);
    EXPECT_EQ(mensagens.Texts(), QStringList({JOV_CSJOV::kExcluir}));
    EXPECT_EQ(Municipios(e), QStringList({"Beta", ""}));
    QStringList depois = antes;
    depois.removeAt(0);
    EXPECT_EQ(Registros("jov_anexo"), depois);
    EXPECT_EQ(Estados(), "11001");
}

TEST_F(CSJOV, DeletingNeedsASelectedRowAndTakesTheEntriesFirst) {
    Abre();
    UnboundGrid* e = janela->tdgEntrada();
    UnboundGrid* s = janela->tdgSaida();
    // With no row selected, neither the button nor the Delete key asks anything.
    Clica(janela->cmdExcluir());
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Delete);
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << "nothing is selected";

    // Both grids have a selected row. The button deletes from the entries grid, and the exits grid
    // keeps Gama.
    ClicaCabecalho(s, 1);
    ClicaCabecalho(e, 1);
    mensagens.Queue(MsgAnswer::No);
    Clica(janela->cmdExcluir());
    EXPECT_EQ(Municipios(e), QStringList({"Alfa", "Beta", ""})) << "No deletes nothing";
    Clica(janela->cmdExcluir());
    EXPECT_EQ(Municipios(e), QStringList({"Alfa", ""}));
    EXPECT_EQ(Municipios(s), QStringList({"Alfa", "Gama"}));

    // The Delete key on the exits grid's selected row.
    ClicaCabecalho(s, 1);
    // The Delete key acts on the grid that receives it.
    QTest::keyClick(s, Qt::Key_Delete);
    EXPECT_EQ(Municipios(s), QStringList({"Alfa"}));
    // Beta's entries and Gama's exits are gone. The rest keep their order.
    EXPECT_EQ(Registros("jov_anexo"), QStringList({"E|123456789|2||10|100", "E|123456789|||4|555",
                                                   "S|123456789|||9|100", "E|123456789|||7|400"}));
}

TEST_F(CSJOV, AnOverLimitCellIsRefusedExceptTowardsCancelInTheExitsGrid) {
    Abre();
    struct Caso {
        UnboundGrid* grade;
        QStringList mensagens;
    };
    const Caso casos[] = {{janela->tdgEntrada(), {kLimite}}, {janela->tdgSaida(), {}}};
    // The same over-limit cell is tried in both grids, followed by cancel. Only the entries grid
    // warns. Both grids end up not pending and idle.
    for (const Caso& caso : casos) {
        mensagens.Clear();
        Digita(caso.grade, 0, 2, "10000000000");
        Clica(janela->cmdCancelar());
        EXPECT_EQ(mensagens.Texts(), caso.mensagens) << caso.grade->objectName().toStdString();
        EXPECT_FALSE(caso.grade->isPending());
        EXPECT_EQ(Estados(), "11001");
    }
    // The largest amount passes; leaving the cell over it is refused with the cell kept.
    mensagens.Clear();
    UnboundGrid* e = janela->tdgEntrada();
    Digita(e, 1, 2, "9999999999,99");
    ClicaCelula(e, 0, 1);
    EXPECT_TRUE(mensagens.Texts().isEmpty());
    EXPECT_EQ(Mostrado(e, 1, 2), "9.999.999.999,99");
    Digita(e, 1, 3, "10000000000");
    // Leaving an over-limit cell with Up is refused, and the current cell stays at row 1, column
    // 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(mensagens.Texts(), QStringList({kLimite}));
    EXPECT_EQ(e->currentRow(), 1);
    EXPECT_EQ(e->currentColumn(), 3);
}

TEST_F(CSJOV, TabDoesNothingAndEscapeCancelsTheRow) {
    Abre();
    UnboundGrid* e = janela->tdgEntrada();
    Digita(e, 0, 1, "3");
    // Tab does not move the current cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(e->currentColumn(), 1);
    e->setCurrentCell(0, 2);  // the 3 is buffered; the next cell is being typed
    Digita(e, 0, 2, "4");
    // Escape cancels the whole row, not just the open cell. The buffered 3 and the 4 are both
    // dropped, and the stored record is unchanged.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(e->isPending());
    EXPECT_EQ(Mostrado(e, 0, 1), "10,00");
    EXPECT_EQ(Mostrado(e, 0, 2), "");
    EXPECT_EQ(Estados(), "11001");
    EXPECT_EQ(Registros("jov_anexo").first(), "E|123456789|2||10|100");
}

TEST_F(CSJOV, KeysTypedRightAfterAClickLandWholeInTheCell) {
    Abre();
    // Grid columns 1, 2 and 3 map to base, isentas and outras. So 50000 in column 1 and 123 in
    // column 3 become base and outras.
    ClicaEDigita(janela->tdgEntrada(), 1, 1, "50000");
    ClicaEDigita(janela->tdgEntrada(), 1, 3, "123");
    ClicaEDigita(janela->tdgSaida(), 0, 2, "789");
    Clica(janela->cmdConfirmar());
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    const QStringList r = Registros("jov_anexo");
    EXPECT_EQ(r.at(1), "E|123456789|123||50000|200");
    EXPECT_EQ(r.at(3), "S|123456789||789|9|100");
}

TEST_F(CSJOV, ConfirmStoresThePendingRowsOfBothGrids) {
    Abre();
    Digita(janela->tdgEntrada(), 1, 3, "0");
    // 1,999 is rounded to two places and stored as 2.
    Digita(janela->tdgSaida(), 0, 1, "1,999");
    Clica(janela->cmdConfirmar());
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    EXPECT_EQ(Estados(), "11001");
    const QStringList r = Registros("jov_anexo");
    EXPECT_EQ(r.at(1), "E|123456789|0||5|200");
    EXPECT_EQ(r.at(3), "S|123456789|||2|100") << "stored in cents";
    // After the confirm, nothing is pending, so the close goes through.
    janela->close();
    EXPECT_FALSE(janela->isVisible());
}

// ---- the inclusion window -----------------------------------------------------------------

TEST_F(CSJOV, TheInclusionWindowAppendsEachSideAndShowsItInTheGrids) {
    Abre();
    bool visto = false;
    // The handler runs when the inclusion window opens modally from the new button below.
    AnswerNextModal<JOV_CadMunicipioCSJOV>([&](JOV_CadMunicipioCSJOV* inclusao) {
        visto = true;
        QApplication::setActiveWindow(inclusao);
        WaitUntilActive(inclusao);
        QComboBox* lista = inclusao->cmbMunEntradas();
        EXPECT_EQ(lista->count(), 4);
        EXPECT_EQ(lista->currentIndex(), -1);
        // A lone comma is refused on leaving the box, whatever takes the focus.
        inclusao->Caixa(0)->setFocus();
        QTest::keyClicks(inclusao->Caixa(0), ",");
        inclusao->Caixa(1)->setFocus();
        EXPECT_EQ(mensagens.Texts(), QStringList({QStringLiteral("Este valor está inválido!")}));
        EXPECT_EQ(QApplication::focusWidget(), inclusao->Caixa(0));
        QTest::keyClick(inclusao->Caixa(0), Qt::Key_Backspace);
        // Leaving the box formats 1234,5 as 1.234,50.
        QTest::keyClicks(inclusao->Caixa(0), "1234,5");
        inclusao->Caixa(4)->setFocus();
        EXPECT_EQ(inclusao->Caixa(0)->text(), "1.234,50");
        // Box 4 is the exits isentas box. Zero counts as a value there.
        QTest::keyClicks(inclusao->Caixa(4), "0");
        lista->setFocus();
        // Delta is only in the consolidated declaration: this one may hold it too.
        lista->setCurrentIndex(lista->findText("Delta"));
        // Close stays disabled while the window holds an unconfirmed inclusion.
        EXPECT_FALSE(inclusao->cmdFechar()->isEnabled());
        // An accepted inclusion clears the choice and the boxes and re-enables close.
        Clica(inclusao->cmdConfirmar());
        EXPECT_EQ(lista->currentIndex(), -1);
        EXPECT_EQ(inclusao->Caixa(0)->text(), "");
        EXPECT_FALSE(inclusao->cmdConfirmar()->isEnabled());
        EXPECT_TRUE(inclusao->cmdFechar()->isEnabled());

        // A duplicate on the exits side writes nothing on either side.
        mensagens.Clear();
        lista->setCurrentIndex(lista->findText("Gama"));
        inclusao->Caixa(0)->setFocus();
        QTest::keyClicks(inclusao->Caixa(0), "1");
        QTest::keyClicks(inclusao->Caixa(3), "2");
        // Gama's exits are held in the working declaration. The whole request is refused, the list
        // keeps Gama and takes the focus.
        Clica(inclusao->cmdConfirmar());
        EXPECT_EQ(mensagens.Texts(),
                  QStringList({QStringLiteral("Município já cadastrado para Saídas da CS-JOV.")}));
        EXPECT_EQ(QApplication::focusWidget(), lista);
        EXPECT_EQ(lista->currentText(), "Gama");
        // Cancel clears the chosen municipality.
        Clica(inclusao->cmdCancelar());
        EXPECT_EQ(lista->currentIndex(), -1);
        inclusao->close();
    });
    Clica(janela->cmdNovo());
    ASSERT_TRUE(visto);
    // Once the window closes, Delta is shown at the end of both grids. Its two records are
    // appended after the six seeded ones, entries first.
    EXPECT_EQ(Municipios(janela->tdgEntrada()), QStringList({"Alfa", "Beta", "", "Delta"}));
    EXPECT_EQ(Municipios(janela->tdgSaida()), QStringList({"Alfa", "Gama", "Delta"}));
    EXPECT_EQ(Mostrado(janela->tdgSaida(), 2, 2), "0,00");
    const QStringList r = Registros("jov_anexo");
    EXPECT_EQ(r.mid(6), QStringList({"E|123456789|||1234,5|400", "S|123456789||0||400"}));
}

}  // namespace
}  // namespace jov::test
