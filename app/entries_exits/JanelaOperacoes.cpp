/*
 * Handles the life cycle and the controls of the operations window that the entries and exits
 * sides share. The constructor builds the layout once, and the destructor deletes both grids
 * before the mode they read is destroyed. The locality combo's filter, Cancelar and the close
 * handler all check whether either grid holds a typed row that is not yet stored. Such a row
 * blocks a locality change or a close until it is stored or dropped. In typing mode, closing also
 * asks about a missing ICMS-ST amount. Once the close is accepted, the mode is released and both
 * grids reload with no rows.
 */
#include "JanelaOperacoes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "ChecagemLinha.h"
#include "LegendasOperacoes.h"
#include "LigacoesQuadro13.h"
#include "LinhasDigitacao.h"
#include "ModoDigitacao.h"
#include "ModoImportacao.h"
#include "TabelasDeclaracao.h"
#include "VelmorError.h"
#include "core/grid/UnboundGrid.h"
#include "core/grid/UnboundGridModel.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Texto.h"
#include "core/tables/DeclaracaoAtual.h"
#include "declaration/Localidade.h"

namespace jov {

namespace {

const QString kMensagemFechar = QStringLiteral(
    "Mude de linha para confirmar as informações pendentes ou aperte no botão cancelar para "
    "cancelar as informações pendentes.");
const QString kPerguntaICMS =
    QStringLiteral("O ICMS de Substituição Tributária não foi informado.\r\nDeseja verificar?");

}  // namespace

JanelaOperacoes::JanelaOperacoes(const Lado& lado, QWidget* parent)
    : QWidget(parent), m_lado(lado) {
    // A close only hides the window, so the object and its grids survive it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    montaTela();
}

JanelaOperacoes::~JanelaOperacoes() {
    // The grids read the mode's rows: they go first.
    delete m_gradeOperacoes;
    delete m_gradeUF;
    m_gradeOperacoes = m_gradeUF = nullptr;
}

// ---- controls ---------------------------------------------------------------------------------

bool JanelaOperacoes::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_cmbLocal) return QWidget::eventFilter(watched, event);
    // Every way of changing the locality (opening the list, the wheel, the keyboard) is
    // refused while a row is pending.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return recusaTrocaPendente();
        case QEvent::KeyPress: {
            const int tecla = static_cast<QKeyEvent*>(event)->key();
            // Returning false passes Tab and Backtab on, so the focus can still leave the combo
            // while a row is pending.
            if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) return false;
            return recusaTrocaPendente();
        }
        default:
            return false;
    }
}

// Returns true, which swallows the combo event, only when one of the grids holds a pending row.
// The focus goes back to the pending grid on the entries side. On the exits side it always goes to
// the operation grid, even when only the UF row is pending.
bool JanelaOperacoes::recusaTrocaPendente() {
    const bool operacoes = m_gradeOperacoes->isPending();
    if (!operacoes && !m_gradeUF->isPending()) return false;
    MessageService::Aviso(m_lado.mensagemPendenteCombo);
    (operacoes || !m_lado.entradas() ? m_gradeOperacoes : m_gradeUF)->setFocus();
    return true;
}

bool JanelaOperacoes::perguntaICMS() {
    return MessageService::Show({MessageService::kTitle, MsgIcon::None, kPerguntaICMS,
                                 MsgButtons::YesNo}) == MsgAnswer::Yes;
}

// Columns 2 to 5 form two pairs. For a UF destination both pairs show, captioned as
// non-contributor and contributor amounts. Otherwise columns 3 and 5 hide and columns 2 and 4 take
// the single-amount captions.
void JanelaOperacoes::ajustaColunasSaidas() {
    // Only a UF destination has contributor and non-contributor amounts.
    const bool uf = Localidade::De(m_lado, m_localAtual, true).ehUF();
    m_gradeOperacoes->setColumnCaption(
        2, uf ? QStringLiteral("Não Contribuinte") : QStringLiteral("Valor Contábil"));
    m_gradeOperacoes->setColumnCaption(
        4, uf ? QStringLiteral("Não Contribuinte") : QStringLiteral("Base Cálculo"));
    m_gradeOperacoes->setColumnHidden(3, !uf);
    m_gradeOperacoes->setColumnHidden(5, !uf);
    m_lblVlContabil->setVisible(uf);
    m_lblBaseCalculo->setVisible(uf);
    // Hiding columns moves the columns that follow them, so the labels above the grid are placed
    // again.
    posicionaRotulos();
}

void JanelaOperacoes::cancela() {
    for (UnboundGrid* g : {m_gradeOperacoes, m_gradeUF})
        if (g->isPending()) g->cancelPending();
    mostraPendencia();
    if (!m_lado.entradas()) {
        // Column 7 sits under the last exits total box (txtTotSubst_tributaria); in import mode
        // the cursor goes to column 1, the first amount.
        m_gradeUF->setCurrentCell(m_gradeUF->currentRow(), m_digitacao ? 7 : 1);
        m_gradeUF->setFocus();
    }
}

void JanelaOperacoes::fecha() {
    // As a child window the frame closes, which asks this window first.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
        moldura->close();
    else
        close();
}

void JanelaOperacoes::closeEvent(QCloseEvent* event) {
    for (UnboundGrid* g : {m_gradeOperacoes, m_gradeUF}) {
        // The operation grid is checked first, so when both grids are pending it is the one that
        // takes the focus.
        if (!g->isPending()) continue;
        MessageService::Aviso(kMensagemFechar);
        g->setFocus();
        event->ignore();
        return;
    }
    // The question is asked only in typing mode and only after a locality has been chosen. A Yes
    // keeps the window open and puts the combo back on the loaded locality.
    if (m_digitacao && m_modo && !m_primeiraSelecao && m_modo->ICMSNaoInformado() &&
        perguntaICMS()) {
        m_cmbLocal->setCurrentIndex(m_indiceLocalAtual);
        m_gradeUF->setFocus();
        event->ignore();
        return;
    }
    // The window's tables close with its mode.
    m_modo.reset();
    // With the mode gone the row count is 0, so both grids empty.
    m_gradeOperacoes->reload();
    m_gradeUF->reload();
    event->accept();
}

}  // namespace jov
