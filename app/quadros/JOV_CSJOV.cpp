/*
 * The CS-JOV window: an entries grid ("E") and an exits grid ("S") over one Velmor table open on
 * the registration's jov_anexo, with the button bar, the header and a consistency button per side.
 * Carrega opens the table, builds the municipality index and fills each GradeCSJOV's rows, which
 * the grid reads through its handlers. An edit passes ChecaCelula for each cell and AntesDeGravar
 * for the row, where an emptied row becomes a deletion, and is then stored by GravaLinha. A
 * pending edit in either grid disables Novo and Excluir; AtualizaBotoes enables them again only
 * once both grids are clean, and closing is refused while an edit is pending.
 */
#include "JOV_CSJOV.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "BotoesQuadro.h"
#include "CabecalhoQuadro.h"
#include "ConsistenciaCSJOV.h"
#include "JOV_CadMunicipioCSJOV.h"
#include "JOV_ConsCSJOV.h"
#include "core/Amount.h"
#include "core/grid/UnboundGrid.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/platform/Settings.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/ChaveDeclaracao.h"
#include "core/tables/ListasReferencia.h"

namespace jov {

namespace {

using csjov::LinhaCSJOV;

const QString kPendente = QStringLiteral("Favor confirmar/cancelar informações pendentes.");

// Indices into the column list built in MontaLado; the code column is hidden but Celula still
// serves it.
constexpr int kColunaMunicipio = 0;
constexpr int kColunaCodigo = 4;

}  // namespace

JOV_CSJOV::JOV_CSJOV(QWidget* parent)
    : QWidget(parent), vlmEntradas_(std::make_unique<velmor::Velmor>()) {
    static const Lado kEntradas{TipoLado::Entradas,
                                "E",
                                "tdgEntrada",
                                "Entradas de Mercadorias e/ou Aquisições de Serviços",
                                "Codigo do Municipio",
                                "cmdConsValEnt",
                                "Consistência dos Valores das Entradas",
                                false};
    static const Lado kSaidas{TipoLado::Saidas,
                              "S",
                              "tdgSaida",
                              "Saídas de Mercadorias e/ou Prestações de Serviços",
                              "Código do Municipio",
                              "cmdConsValSaida",
                              "Consistência dos Valores das Saídas",
                              true};
    // Entries come first, so every loop over lados_ visits the entries grid before the exits grid.
    lados_ = {std::make_unique<GradeCSJOV>(kEntradas), std::make_unique<GradeCSJOV>(kSaidas)};
    setObjectName(QStringLiteral("JOV_CSJOV"));
    MontaTela();
}

JOV_CSJOV::~JOV_CSJOV() {
    // Whatever way the window goes, its table is not left open.
    FechaSemFalha(*vlmEntradas_);
}

QToolButton* JOV_CSJOV::cmdConfirmar() const {
    return botoes_->cmdConfirmar();
}
QToolButton* JOV_CSJOV::cmdCancelar() const {
    return botoes_->cmdCancelar();
}
QToolButton* JOV_CSJOV::cmdFechar() const {
    return botoes_->cmdFechar();
}

// ---- layout -----------------------------------------------------------------------------------

void JOV_CSJOV::MontaTela() {
    // Each side is added with stretch 1, so the two grids share the height equally.
    QVBoxLayout* principal = ColunaQuadro(this);
    botoes_ = new BotoesQuadro(this);
    cmdNovo_ = botoes_->Acrescenta("cmdNovo", "Novo.ico", "Novo", "Inserir novo município");
    cmdExcluir_ = botoes_->Acrescenta("cmdExcluir", "Exclui.ico", "Excluir", "Excluir município");
    principal->addWidget(botoes_);
    cabecalho_ = new CabecalhoQuadro(this, kRotuloEmpresaCSJOV);
    principal->addWidget(cabecalho_);
    for (auto& g : lados_) principal->addWidget(MontaLado(*g), 1);

    // Each action runs under Protegido with the wait cursor shown for its length.
    const auto liga = [this](QAbstractButton* botao, void (JOV_CSJOV::*acao)()) {
        connect(botao, &QAbstractButton::clicked, this, [this, acao] {
            Protegido([this, acao] {
                CursorEspera espera;
                (this->*acao)();
            });
        });
    };
    // The inclusion window is modal: no hourglass over it.
    connect(cmdNovo_, &QToolButton::clicked, this, [this] { Protegido([this] { Novo(); }); });
    liga(cmdExcluir_, &JOV_CSJOV::Exclui);
    liga(botoes_->cmdConfirmar(), &JOV_CSJOV::Confirma);
    liga(botoes_->cmdCancelar(), &JOV_CSJOV::Cancela);
    // Fechar goes through close(), so closeEvent's check for pending edits applies to it too.
    connect(botoes_->cmdFechar(), &QToolButton::clicked, this, [this] { close(); });
    AtualizaBotoes();
    // 9240 by 7035 twips; never narrower, so that the grids show every column.
    setMinimumWidth(616);
    resize(616, 469);
}

QWidget* JOV_CSJOV::MontaLado(GradeCSJOV& g) {
    auto* moldura = new QGroupBox(QString::fromUtf8(g.lado.moldura), this);
    auto* corpo = new QVBoxLayout(moldura);
    corpo->setContentsMargins(6, 6, 6, 6);

    // Every column binds a caption to a jov_anexo field; only the code column's caption differs
    // between sides.
    g.grade = new UnboundGrid(
        {
            {QStringLiteral("Municipio"), QStringLiteral("des_municipio"), false, true},
            {QStringLiteral("Base de Cálculo"), QStringLiteral("val_basecalc_anexo"), true, false},
            {QStringLiteral("Isentas/Não Trib."), QStringLiteral("val_isenta_anexo"), true, false},
            {QStringLiteral("Outras"), QStringLiteral("val_outras_anexo"), true, false},
            {QString::fromUtf8(g.lado.colunaCodigo), QStringLiteral("cod_municipio"), false, true},
        },
        moldura);
    g.grade->setObjectName(QString::fromLatin1(g.lado.grade));
    g.grade->setRowsSelectable(true);
    g.grade->setColumnHidden(kColunaCodigo, true);
    // Delete on the grid is caught by eventFilter and deletes the selected municipality.
    g.grade->installEventFilter(this);

    GridHandlers h;
    // The handlers capture the GradeCSJOV by reference; lados_ holds each one through unique_ptr,
    // so the address stays fixed while the grid uses it.
    h.rowCount = [&g] { return int(g.linhas.size()); };
    h.cellValue = [this, &g](int row, int column) { return Celula(g, row, column); };
    // Any edit marks the window pending and disables Novo and Excluir until AtualizaBotoes or
    // Cancela puts them back.
    h.change = [this](int, int) {
        botoes_->Pendente();
        cmdNovo_->setEnabled(false);
        cmdExcluir_->setEnabled(false);
    };
    h.beforeColUpdate = [this, &g](const CellEdit& e) { return ChecaCelula(g, e); };
    h.beforeUpdate = [this, &g](int row, const QStringList& values) {
        return AntesDeGravar(g, row, values);
    };
    h.writeRow = [this, &g](int row, const QStringList& values) {
        return GravaLinha(g, row, values);
    };
    h.afterUpdate = [this, &g](int) {
        g.grade->refresh();
        AtualizaBotoes();
    };
    h.rowColChange = [this, &g](int row, int column, int, int) { TravaMunicipio(g, row, column); };
    // Escape cancels the pending edits of both grids, not only this one.
    h.escape = [this] { Cancela(); };
    h.failure = [](const std::exception& e) { MessageService::Erro(QString::fromUtf8(e.what())); };
    g.grade->setHandlers(std::move(h));
    // The municipality column has a fixed width; the three value columns are fitted to their
    // contents.
    g.grade->setColumnWidth(kColunaMunicipio, 165);
    for (int c = 1; c < kColunaCodigo; ++c) g.grade->fitColumnWidth(c);
    g.grade->verticalHeader()->setDefaultSectionSize(18);
    // The record selectors, from which a whole row is selected.
    g.grade->verticalHeader()->setFixedWidth(14);
    corpo->addWidget(g.grade, 1);

    g.consistencia = new QPushButton(QString::fromUtf8(g.lado.textoBotao), moldura);
    g.consistencia->setObjectName(QString::fromLatin1(g.lado.botao));
    connect(g.consistencia, &QPushButton::clicked, this,
            [this, &g] { Protegido([this, &g] { Consistencia(g); }); });
    auto* linhaBotao = new QHBoxLayout;
    linhaBotao->addStretch(1);
    linhaBotao->addWidget(g.consistencia);
    corpo->addLayout(linhaBotao);
    return moldura;
}

// ---- load -------------------------------------------------------------------------------------

void JOV_CSJOV::Carrega() {
    // The table is opened only on the first load, and the municipality index is rebuilt on every
    // load.
    CursorEspera espera;
    setWindowTitle(QStringLiteral("Cédula Suplementar de ") + Settings::TituloDeclaracao());
    // The header upper-cases the working declaration's consolidated flag: the key is read after.
    cabecalho_->Preenche();
    if (!vlmEntradas_->DBOpen)
        vlmEntradas_->StartDb(CaminhoMotor(ChaveDeclaracao::Atual().caminho("jov_anexo")));
    indice_ = std::make_unique<csjov::IndiceMunicipios>(BasGeral::TabelaMunicipios());
    // Each side is loaded with its own code ("E" or "S") against the same open table.
    for (auto& g : lados_) Popula(*g);
    AtualizaBotoes();
}

void JOV_CSJOV::Popula(GradeCSJOV& g) {
    g.linhas = csjov::CarregaLado(*vlmEntradas_, ChaveDeclaracao::Atual(), Codigo(g), *indice_);
    g.grade->reload();
    // After the reload the cursor is moved off a filled municipality cell, as on any cell change.
    TravaMunicipio(g, g.grade->currentRow(), g.grade->currentColumn());
}

QString JOV_CSJOV::Codigo(const GradeCSJOV& g) const {
    return QString::fromLatin1(g.lado.codigo);
}

// ---- grid events ------------------------------------------------------------------------------

QString JOV_CSJOV::Celula(GradeCSJOV& g, int linha, int coluna) const {
    // Both bounds are checked, so a bad index shows the message with its 1-based row number and an
    // empty cell.
    if (linha < 0 || linha >= int(g.linhas.size())) {
        // A guard: the grid asks only for the rows it was told of.
        MessageService::Show(
            {MessageService::kProgramTitle, MsgIcon::None,
             QStringLiteral("A linha %1 solicitada para visualização no grid é invalida.")
                 .arg(linha + 1)});
        return {};
    }
    const LinhaCSJOV& l = g.linhas[size_t(linha)];
    switch (coluna) {
        case 0:
            return l.municipio;
        case 1:
            return l.base;
        case 2:
            return l.isentas;
        case 3:
            return l.outras;
        case kColunaCodigo:
            return l.codigo;
        default:
            return {};
    }
}

// Returning true lets the cell go; Blank and Ok both pass, so an emptied cell is left for the row
// check to handle.
bool JOV_CSJOV::ChecaCelula(GradeCSJOV& g, const CellEdit& e) {
    // The exits grid lets a cell go unchecked towards cancel, which drops it anyway; the row's
    // re-check still refuses it should the row be stored instead.
    if (g.lado.semChecagemAoCancelar && e.leavingFor && e.leavingFor == cmdCancelar()) return true;
    QString mensagem;
    switch (Amount::checkCell(e.text)) {
        case Amount::CellVerdict::Blank:
        case Amount::CellVerdict::Ok:
            return true;
        case Amount::CellVerdict::NotANumber:
            // Only a lone comma gets past the key filter.
            mensagem = csjov::kDadoInvalido;
            break;
        case Amount::CellVerdict::OverLimit:
            mensagem = QString::fromUtf8(Amount::kLimitMessage);
            break;
    }
    MessageService::Aviso(mensagem);
    // After the message the focus goes back to the grid, and false keeps the refused cell in edit.
    g.grade->setFocus();
    return false;
}

bool JOV_CSJOV::AntesDeGravar(GradeCSJOV& g, int linha, const QStringList& valores) {
    if (linha < 0 || linha >= int(g.linhas.size())) return true;  // the write refuses it
    // A copy, so a refusal leaves the displayed rows unchanged; the out-of-range case above passes
    // through so that GravaLinha reports it.
    LinhaCSJOV l = g.linhas[size_t(linha)];
    l.base = valores.value(1);
    l.isentas = valores.value(2);
    l.outras = valores.value(3);
    if (l.base.trimmed().isEmpty() && l.isentas.trimmed().isEmpty() &&
        l.outras.trimmed().isEmpty()) {
        // An emptied row is the deletion of its municipality. After No the emptied cells stay
        // an edit that only confirm or cancel can settle.
        if (ExcluiMunicipio(g, linha))
            AtualizaBotoes();
        else
            LinhaRecusada();
        // False in both branches: a confirmed deletion reloads the side through Popula, so nothing
        // is left to write.
        return false;
    }
    // ChecaLinha reports a message and the column the cursor goes to; an empty message accepts the
    // row.
    const csjov::ChecagemLinha checagem = csjov::ChecaLinha(l);
    if (checagem.mensagem.isEmpty()) return true;
    MessageService::Aviso(checagem.mensagem);
    g.grade->setCurrentCell(linha, checagem.coluna);
    g.grade->setFocus();
    LinhaRecusada();
    return false;
}

bool JOV_CSJOV::GravaLinha(GradeCSJOV& g, int linha, const QStringList& valores) {
    if (linha < 0 || linha >= int(g.linhas.size())) {
        MessageService::Show(
            {MessageService::kProgramTitle, MsgIcon::None,
             QStringLiteral("A linha %1 solicitada para gravação na tabela é invalida.")
                 .arg(linha + 1)});
        return false;
    }
    // The row written is the row the grid hands over, whatever row the cursor went on to.
    LinhaCSJOV l = g.linhas[size_t(linha)];
    // Each value is converted before csjov::GravaLinha, and g.linhas takes the new values only
    // after the store succeeded; ValorForaDoLimite is caught first so that its own message is
    // shown.
    try {
        l.base = Amount::storedForm(valores.value(1));
        l.isentas = Amount::storedForm(valores.value(2));
        l.outras = Amount::storedForm(valores.value(3));
        csjov::GravaLinha(*vlmEntradas_, ChaveDeclaracao::Atual(), Codigo(g), l);
    } catch (const ValorForaDoLimite& e) {
        MessageService::Aviso(QString::fromUtf8(e.what()));
        g.grade->setFocus();
        return false;
    } catch (const AmountError&) {
        MessageService::Aviso(csjov::kDadoInvalido);
        g.grade->setFocus();
        return false;
    }
    g.linhas[size_t(linha)] = l;
    // The cursor returns to the municipality column of the written row.
    g.grade->setCurrentCell(linha, kColunaMunicipio);
    return true;
}

void JOV_CSJOV::TravaMunicipio(GradeCSJOV& g, int linha, int coluna) {
    // The municipality of a row is never entered: a different one is a new row.
    if (coluna == kColunaMunicipio && linha >= 0 && linha < int(g.linhas.size()) &&
        !g.linhas[size_t(linha)].municipio.trimmed().isEmpty())
        g.grade->setCurrentCell(linha, 1);
}

// False for an index out of range, for No, or when the store refuses the deletion; only a
// successful deletion reloads the side.
bool JOV_CSJOV::ExcluiMunicipio(GradeCSJOV& g, int linha) {
    if (linha < 0 || linha >= int(g.linhas.size())) return false;
    if (!MessageService::Pergunta(kExcluir)) return false;
    CursorEspera espera;
    if (!csjov::ExcluiMunicipio(*vlmEntradas_, ChaveDeclaracao::Atual(), Codigo(g),
                                g.linhas[size_t(linha)].codigo))
        return false;
    Popula(g);
    g.grade->setFocus();
    return true;
}

bool JOV_CSJOV::eventFilter(QObject* objeto, QEvent* evento) {
    // Delete is consumed on either grid, even with no row selected, so the grid itself never
    // receives it.
    if (evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        for (auto& g : lados_) {
            if (objeto != g->grade) continue;
            const int linha = g->grade->selectedRow();
            if (linha >= 0)
                Protegido([&] {
                    if (ExcluiMunicipio(*g, linha)) AtualizaBotoes();
                });
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- buttons ----------------------------------------------------------------------------------

void JOV_CSJOV::Exclui() {
    // The first side with a selected row is the one used, entries before exits; with no selection
    // nothing happens.
    for (auto& g : lados_) {
        const int linha = g->grade->selectedRow();
        if (linha < 0) continue;
        if (ExcluiMunicipio(*g, linha)) AtualizaBotoes();
        return;
    }
}

// Pending rows are committed side by side; a refused commit stops there and leaves the later
// side's edit and the buttons as they are.
void JOV_CSJOV::Confirma() {
    for (auto& g : lados_) {
        if (!g->grade->isPending()) continue;
        if (!g->grade->commitRow()) return;
        g->grade->setFocus();
    }
    AtualizaBotoes();
}

// Both sides' pending edits are dropped, and every button is put back without checking the grids
// again.
void JOV_CSJOV::Cancela() {
    for (auto& g : lados_) {
        if (!g->grade->isPending()) continue;
        g->grade->cancelPending();
        g->grade->refresh();
        g->grade->setCurrentCell(g->grade->currentRow(), kColunaMunicipio);
        g->grade->setFocus();
    }
    botoes_->Limpo();
    cmdNovo_->setEnabled(true);
    cmdExcluir_->setEnabled(true);
}

// A modal dialog over this window; it runs without a wait cursor, unlike the other buttons.
void JOV_CSJOV::Novo() {
    JOV_CadMunicipioCSJOV inclusao(*this);
    inclusao.exec();
}

void JOV_CSJOV::Consistencia(GradeCSJOV& g) {
    // The figures are those of the rows as stored: a pending row is stored first, or its
    // refusal shown and no view.
    if (g.grade->isPending() && !g.grade->commitRow()) return;
    AtualizaBotoes();
    csjov::ConsistenciaCSJOV figuras;
    {
        CursorEspera espera;
        figuras = csjov::MostraConsistencia(
            csjov::CalculaTotaisCSJOV(ChaveDeclaracao::Atual(), g.lado.tipo));
    }
    JOV_ConsCSJOV view(g.lado.tipo, figuras, this);
    view.exec();
}

// ---- states and unload ------------------------------------------------------------------------

void JOV_CSJOV::LinhaRecusada() {
    // Like the change handler, except that Excluir keeps whatever state it had before the refusal.
    const bool excluir = cmdExcluir_->isEnabled();
    botoes_->Pendente();
    cmdNovo_->setEnabled(false);
    cmdExcluir_->setEnabled(excluir);
}

void JOV_CSJOV::AtualizaBotoes() {
    // Any pending grid leaves the buttons as they are.
    for (auto& g : lados_)
        if (g->grade->isPending()) return;
    botoes_->Limpo();
    cmdNovo_->setEnabled(true);
    cmdExcluir_->setEnabled(true);
}

void JOV_CSJOV::closeEvent(QCloseEvent* event) {
    // The first pending side gets the message and the focus, and the close is ignored.
    for (auto& g : lados_) {
        if (!g->grade->isPending()) continue;
        MessageService::Aviso(kPendente);
        g->grade->setFocus();
        event->ignore();
        return;
    }
    Protegido([this] {
        // With no pending edit the table is stopped only if it is open, and the close is then
        // accepted.
        if (vlmEntradas_->DBOpen) vlmEntradas_->StopDb();
    });
    event->accept();
}

}  // namespace jov
