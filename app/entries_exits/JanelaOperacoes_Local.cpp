// The entries and exits window's load and the change of locality.

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "ChecagemLinha.h"
#include "JanelaOperacoes.h"
#include "LegendasOperacoes.h"
#include "LigacoesQuadro13.h"
#include "LinhasDigitacao.h"
#include "ModoDigitacao.h"
#include "ModoImportacao.h"
#include "TabelasDeclaracao.h"
#include "VelmorError.h"
#include "core/grid/UnboundGrid.h"
#include "core/grid/UnboundGridModel.h"
#include "core/janelas/CabecalhoDeclaracao.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Texto.h"
#include "core/tables/DeclaracaoAtual.h"
#include "declaration/Localidade.h"

namespace jov {

// ---- load --------------------------------------------------------------------------------------

bool JanelaOperacoes::Carrega() {
    const CursorEspera ampulheta;
    DeclaracaoAtual& atual = Atual();
    m_digitacao = atual.ModoAtual == kModoDigitacao;
    {
        const QSignalBlocker bloqueio(m_cmbLocal);
        m_cmbLocal->clear();
        m_cmbLocal->addItems(ItensComboLocal(m_lado, m_digitacao));
        m_cmbLocal->setCurrentIndex(-1);
    }
    m_primeiraSelecao = true;
    m_localAtual.clear();
    m_indiceLocalAtual = -1;

    atual.ConsolidadaAtual = atual.ConsolidadaAtual.toUpper();
    PreencheCabecalho({m_txtEmpresa, m_txtPeriodo, m_txtModo, m_lblConsolidada});
    aplicaModo();

    try {
        m_modo.reset();
        if (m_digitacao)
            m_modo = std::make_unique<ModoDigitacao>(m_lado, ChaveDeclaracao::Atual());
        else
            m_modo = std::make_unique<ModoImportacao>(m_lado, ChaveDeclaracao::Atual());
    } catch (const std::exception& e) {
        m_modo.reset();
        reportaFalha(e, QStringLiteral("abrir as tabelas da declaração"));
        return false;
    }
    m_modo->LimpaOperacoes();
    m_gradeOperacoes->reload();
    m_gradeUF->reload();
    mostraTotaisUF();
    mostraPendencia();
    m_gradeUF->setCurrentCell(0, m_digitacao ? 1 + m_lado.colunasDigitadas() : 1);
    // The first thing to do is choosing a locality: the keyboard starts there.
    m_cmbLocal->setFocus();
    return true;
}

void JanelaOperacoes::aplicaModo() {
    const bool entradas = m_lado.entradas();
    if (m_digitacao) {
        setWindowTitle(entradas ? QStringLiteral("Entrada de Mercadorias, Bens e/ou Aquisições de "
                                                 "Serviços (Qds. 08, 10 e 13)")
                                : QStringLiteral("Saída de Mercadorias e/ou Prestações de "
                                                 "Serviços (Qds. 09, 11 e 13)"));
        m_fraGridMovimento->setTitle(entradas
                                         ? QStringLiteral("Entradas por Operação (Qds. 08 e 10)")
                                         : QStringLiteral("Saídas por Operação (Qds. 09 e 11)"));
        m_fraGridUF->setTitle(entradas ? QStringLiteral("Entradas por UF (Quadro 08)")
                                       : QStringLiteral("ICMS Subst. Tributária(Qd.9)"));
    } else {
        setWindowTitle(entradas ? QStringLiteral("Entrada de Mercadorias, Bens e/ou Aquisições de "
                                                 "Serviços (Qds. 08 e 10)")
                                : QStringLiteral("Saída de Mercadorias e/ou Prestações de "
                                                 "Serviços (Qds. 09 e 11)"));
        m_fraGridMovimento->setTitle(entradas ? QStringLiteral("Entradas por Operação (Quadro 10)")
                                              : QStringLiteral("Saídas por Operação (Quadro 11)"));
        m_fraGridUF->setTitle(entradas ? QStringLiteral("Entradas por UF (Quadro 08)")
                                       : QStringLiteral("Saídas por UF (Qd.9)"));
        if (!entradas) m_txtModo->setText(kModoImportacao);
    }

    // The UF frame sits below the operation grid in typing mode and above it in import mode.
    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->removeWidget(m_fraGridMovimento);
    principal->removeWidget(m_fraGridUF);
    principal->insertWidget(1, m_digitacao ? m_fraGridMovimento : m_fraGridUF, m_digitacao ? 0 : 1);
    principal->insertWidget(2, m_digitacao ? m_fraGridUF : m_fraGridMovimento, m_digitacao ? 1 : 0);

    // UF grid: in typing mode only the ICMS-ST cells are the user's; the rest is grey.
    const int primeiraST = 1 + m_lado.colunasDigitadas();
    const QColor cinza = palette().color(QPalette::Disabled, QPalette::Text);
    for (int c = 1; c < primeiraST; ++c) {
        m_gradeUF->setColumnLocked(c, m_digitacao);
        m_gradeUF->setColumnForeground(c, m_digitacao ? cinza : QColor());
    }
    const int isentas = 1 + (entradas ? 2 : 4);
    m_gradeUF->setColumnHidden(isentas, !m_digitacao);
    // In typing mode the UF grid adds rows: leaving its last row downwards, or leaving the grid
    // for another control, stores the row being typed; Cancelar drops it instead.
    m_gradeUF->setAddsRows(m_digitacao, {m_cmdCancelar});

    if (!entradas) {
        m_lblValores->setVisible(!m_digitacao);
        if (!m_digitacao) {
            m_gradeOperacoes->setColumnCaption(2, QStringLiteral("Valor Contábil"));
            m_gradeOperacoes->setColumnCaption(4, QStringLiteral("Base Cálculo"));
            m_gradeOperacoes->setColumnHidden(3, true);
            m_gradeOperacoes->setColumnHidden(5, true);
            m_lblVlContabil->hide();
            m_lblBaseCalculo->hide();
        }
    }
    // The operation grid has no scroll bar, so the window must be wide enough for every column
    // the mode shows, whatever width the fonts and the frame leave it.
    int largura = m_gradeOperacoes->verticalHeader()->width() + 2 * m_gradeOperacoes->frameWidth();
    for (int c = 0; c < m_gradeOperacoes->model()->columnCount(); ++c)
        if (!m_gradeOperacoes->isColumnHidden(c)) largura += m_gradeOperacoes->columnWidth(c);
    m_gradeOperacoes->setMinimumWidth(largura);
    // The exits UF grid has only a vertical scroll bar: its columns and the totals under them
    // must fit too.
    if (!entradas) {
        int uf = m_gradeUF->verticalHeader()->width() + 2 * m_gradeUF->frameWidth() +
                 m_gradeUF->verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < m_gradeUF->model()->columnCount(); ++c)
            if (!m_gradeUF->isColumnHidden(c)) uf += m_gradeUF->columnWidth(c);
        m_gradeUF->setMinimumWidth(uf);
    }
    posicionaRotulos();
}

void JanelaOperacoes::mostraTotaisUF() {
    const std::vector<QString> totais = m_modo ? m_modo->CaixasTotaisUF() : std::vector<QString>();
    for (size_t k = 0; k < m_totaisUF.size(); ++k)
        m_totaisUF[k]->setText(k < totais.size() ? totais[k] : Amount().display());
}

void JanelaOperacoes::trocaLocal(int indice) {
    if (indice < 0 || !m_modo) return;
    if (m_gradeOperacoes->isPending() || m_gradeUF->isPending()) {
        // Changed by some way the guard did not see: the pending row keeps its locality.
        const QSignalBlocker bloqueio(m_cmbLocal);
        m_cmbLocal->setCurrentIndex(m_indiceLocalAtual);
        recusaTrocaPendente();
        return;
    }
    try {
        if (m_digitacao && !m_primeiraSelecao && indice != m_indiceLocalAtual &&
            m_modo->ICMSNaoInformado() && perguntaICMS()) {
            m_cmbLocal->setCurrentIndex(m_indiceLocalAtual);
            m_gradeUF->setFocus();
            return;
        }
        m_localAtual = m_cmbLocal->itemText(indice);
        m_indiceLocalAtual = indice;
        m_primeiraSelecao = false;
        m_modo->LimpaOperacoes();
        m_modo->CarregaLocal(m_localAtual);
    } catch (const std::exception& e) {
        // Lines half loaded would be stored against the wrong totals: none are shown.
        m_modo->LimpaOperacoes();
        reportaFalha(e, QStringLiteral("carregar as linhas da localidade"));
    }
    m_gradeOperacoes->reload();
    m_gradeOperacoes->setFocus();
    m_gradeOperacoes->setCurrentCell(0, 1);
    if (!m_lado.entradas() && m_digitacao) ajustaColunasSaidas();
    if (m_quadro13) m_quadro13->TrocaLocal();
}

}  // namespace jov
