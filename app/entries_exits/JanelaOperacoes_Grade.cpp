// The entries and exits window's grid events: cell and row checks, writes and their reactions.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>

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
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Texto.h"
#include "core/tables/DeclaracaoAtual.h"
#include "declaration/Localidade.h"

namespace jov {

namespace {

// The amount columns after the grid's leading columns.
std::vector<QString> valoresDe(const QStringList& linha, int primeira) {
    std::vector<QString> v;
    for (int c = primeira; c < linha.size(); ++c) v.push_back(linha[c]);
    return v;
}

// A write-back for a row the window does not hold.
void avisaLinhaInvalida(int linha) {
    MessageService::Show(
        {MessageService::kTitle, MsgIcon::None,
         QStringLiteral("A linha %1 solicitada para gravação na tabela é invalida.").arg(linha),
         MsgButtons::Ok});
}

}  // namespace

// ---- grid events ---------------------------------------------------------------------------

bool JanelaOperacoes::checaCelula(const QString& texto, QWidget* saindoPara, bool gradeUF) {
    // The exits window lets a value go when the user leaves it for Cancel or Close; the row
    // commit checks it again before anything is stored.
    if (!m_lado.entradas() && saindoPara &&
        (saindoPara == m_cmdCancelar || saindoPara == m_cmdFechar))
        return true;
    const auto recusa =
        RecusaCelula(texto, gradeUF ? m_lado.mensagemInvalidoUF : m_lado.mensagemInvalidoOperacao);
    if (!recusa) return true;
    MessageService::Aviso(*recusa);
    (gradeUF ? m_gradeUF : m_gradeOperacoes)->setFocus();
    return false;
}

bool JanelaOperacoes::checaLinha(int linha, const QStringList& valores) {
    if (LinhaConfere(m_lado, valoresDe(valores, 2))) return true;
    if (MessageService::Pergunta(kPerguntaLinha)) return true;
    // The cursor goes back to the start of the row that stays pending; the row-change rules
    // take it on to the first amount.
    m_gradeOperacoes->setCurrentCell(linha, m_lado.entradas() ? 1 : 0);
    m_gradeOperacoes->setFocus();
    return false;
}

bool JanelaOperacoes::gravaLinha(int linha, const QStringList& valores) {
    if (!m_modo || linha < 1 || linha > m_modo->NumLinhas()) {
        avisaLinhaInvalida(linha);
        return false;
    }
    const CursorEspera ampulheta;
    try {
        m_modo->GravaLinha(linha, valoresDe(valores, 2));
    } catch (const TotalForaDoLimite& e) {
        // The cell the user typed fits: it is the column's Total that would not.
        MessageService::Aviso(
            QStringLiteral("O Total da coluna \"%1\" ultrapassaria o limite máximo "
                           "(9.999.999.999,99). A linha não foi gravada.")
                .arg(legendaCompletaDe(m_lado, e.coluna)));
        m_gradeOperacoes->setFocus();
        return false;
    } catch (const ValorForaDoLimite&) {
        MessageService::Aviso(QString::fromUtf8(Amount::kLimitMessage));
        m_gradeOperacoes->setFocus();
        return false;
    }
    return true;
}

void JanelaOperacoes::aposGravarLinha() {
    if (m_digitacao) {
        // A UF row typed into and not yet stored stays with its UF when UFs come or go.
        const UnboundGridModel* ufs = m_gradeUF->gridModel();
        const QString ufPendente =
            ufs->isPending() ? m_modo->CelulaUF(ufs->pendingRow(), 0) : QString();
        std::exception_ptr falha;
        try {
            m_modo->AposGravarLinha([this] { MessageService::Aviso(m_lado.mensagemExclusaoUF); });
        } catch (...) {
            // A UF whose removal failed is still shown, as it is stored; the failure is
            // reported once the grid shows it.
            falha = std::current_exception();
        }
        if (ufPendente.isEmpty()) {
            m_gradeUF->refresh();
        } else {
            int linha = m_modo->NumLinhasUF() - 1;
            while (linha >= 0 && m_modo->CelulaUF(linha, 0) != ufPendente) --linha;
            m_gradeUF->refreshPendingAt(linha);
        }
        mostraTotaisUF();
        if (falha) std::rethrow_exception(falha);
    }
    mostraPendencia();
    // The row just stored is still the current row: Quadro 13 follows it. An emptied or
    // zero-total Ativo or Material line ends the reaction there: the cursor keeps its column.
    const bool segue = !m_quadro13 || m_quadro13->AposGravar();
    m_gradeOperacoes->refresh();
    m_gradeOperacoes->setFocus();
    if (segue) m_voltaPrimeiraColuna = true;
}

bool JanelaOperacoes::gravaUF(int linha, const QStringList& valores) {
    if (!m_modo || linha < 0 || linha >= m_modo->NumLinhasUF()) {
        avisaLinhaInvalida(linha + 1);
        return false;
    }
    if (const auto recusa = m_modo->RecusaUF(textosUFMostrados())) {
        // Nothing is stored and the row stays pending.
        MessageService::Aviso(*recusa);
        m_gradeUF->setFocus();
        return false;
    }
    const CursorEspera ampulheta;
    try {
        m_modo->GravaUF(linha, valoresDe(valores, 1));
    } catch (const ValorForaDoLimite&) {
        MessageService::Aviso(QString::fromUtf8(Amount::kLimitMessage));
        m_gradeUF->setFocus();
        return false;
    }
    mostraTotaisUF();
    return true;
}

void JanelaOperacoes::aposGravarUF() {
    // The entries UF grid takes the focus, unless the row was stored because the user has just
    // put the focus on another control: it stays there.
    QWidget* foco = QApplication::focusWidget();
    const bool saiu = foco && foco != m_gradeUF && !m_gradeUF->isAncestorOf(foco);
    if (m_lado.entradas() && !saiu) m_gradeUF->setFocus();
    mostraPendencia();
    // The exits UF grid starts the row arrived at from its first column.
    if (!m_lado.entradas()) m_voltaPrimeiraColunaUF = true;
}

std::vector<QString> JanelaOperacoes::textosUFMostrados() const {
    // A cell typed into shows what was typed; any other shows its amount in the grid's format.
    const UnboundGridModel* modelo = m_gradeUF->gridModel();
    const auto& pendentes = modelo->pendingCells();
    const int linha = modelo->isPending() ? modelo->pendingRow() : m_gradeUF->currentRow();
    std::vector<QString> textos;
    for (int c = 1; c < modelo->columnCount(); ++c) {
        const auto p = pendentes.find(c);
        textos.push_back(p != pendentes.end() ? p->second
                                              : modelo->index(linha, c).data().toString());
    }
    return textos;
}

void JanelaOperacoes::regrasLinhaOperacoes(int linha, int coluna) {
    const int numLinhas = m_modo ? m_modo->NumLinhas() : 0;
    if (numLinhas > 1 && linha == numLinhas - 1) {
        m_gradeOperacoes->setCurrentCell(linha - 1, coluna);
        return;
    }
    if (m_voltaPrimeiraColuna) {
        m_voltaPrimeiraColuna = false;
        coluna = 0;
    }
    if (coluna <= 1) m_gradeOperacoes->setCurrentCell(linha, 2);
    if (m_quadro13) m_quadro13->HabilitaBotoes(m_gradeOperacoes->currentRow());
}

void JanelaOperacoes::regrasLinhaUF(int linha, int coluna) {
    if (m_voltaPrimeiraColunaUF) {
        m_voltaPrimeiraColunaUF = false;
        coluna = 0;
    }
    const int primeiraST = 1 + m_lado.colunasDigitadas();
    if (m_digitacao && coluna < primeiraST)
        m_gradeUF->setCurrentCell(linha, primeiraST);
    else if (!m_digitacao && coluna == 0)
        m_gradeUF->setCurrentCell(linha, 1);
}

void JanelaOperacoes::mostraPendencia() {
    // Either grid may hold a row typed and not stored (a click from one grid into the other
    // leaves it so): Cancelar drops it, and the window closes only when neither does.
    const bool pendente = m_gradeOperacoes->isPending() || m_gradeUF->isPending();
    m_cmdCancelar->setEnabled(pendente);
    m_cmdFechar->setEnabled(!pendente);
}

void JanelaOperacoes::reportaFalha(const std::exception& e, const QString& acao) {
    QString texto = QString::fromUtf8(e.what());
    if (const auto* erro = dynamic_cast<const velmor::VelmorError*>(&e))
        texto = FromCp1252(erro->Description) + QStringLiteral(" [") +
                QString::number(erro->Number) + QLatin1Char(']');
    MessageService::Erro(QStringLiteral("Não foi possível %1: ").arg(acao) + texto,
                         MessageService::kTitle);
}

}  // namespace jov
