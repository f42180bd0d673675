/*
 * Runs the stock statement window, which keeps two sides, initial and final, each pairing an
 * EstoqueDeclaracao with an UnboundGrid of five columns and eight rows. The grid's handlers read
 * cells from the model and check each typed amount with Amount::checkCell. They recompute the
 * totals after each column update and hand a committed row to the model's Grava. Carrega must run
 * after construction: it opens the table once and fills both grids. The Confirm and Cancel buttons
 * show pending on any change and clean again only when neither grid holds a pending row, and a
 * close is refused while one does.
 */
#include "JOV_Estoque.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "BotoesQuadro.h"
#include "CabecalhoQuadro.h"
#include "core/Amount.h"
#include "core/grid/UnboundGrid.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/ChaveDeclaracao.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {

namespace {

using quadros::EstoqueDeclaracao;

// Shown by closeEvent when either grid still holds an uncommitted row.
const QString kPendente = QStringLiteral("Favor confirmar/cancelar informações pendentes.");
const QString kValorInvalido = QStringLiteral("Valor inválido.");

// The grid shows the nature label in column 0, so model column = grid column - 1: the three
// amounts are grid columns 1 to 3 and the Total is column 4.
constexpr int kColunaNatureza = 0;
constexpr int kColunaTotal = 4;
// The row of the grid that is the stock's Total row (0-based).
constexpr int kLinhaTotal = EstoqueDeclaracao::kLinhaTotal;

// Indexed by grid row; the last entry labels the Total row.
const QString VetNaturezas[EstoqueDeclaracao::kLinhas] = {QStringLiteral("Mercadorias"),
                                                          QStringLiteral("Materiais de Consumo"),
                                                          QStringLiteral("Matérias Primas"),
                                                          QStringLiteral("Materiais Secundários"),
                                                          QStringLiteral("Materiais de Embalagem"),
                                                          QStringLiteral("Produção em Andamento"),
                                                          QStringLiteral("Produtos Acabados"),
                                                          QStringLiteral("Total")};

}  // namespace

JOV_Estoque::JOV_Estoque(QWidget* parent)
    : QWidget(parent), vlmEstoque_(std::make_unique<velmor::Velmor>()) {
    // Static because each GradeEstoque keeps a reference to its Lado; a local object would be gone
    // once the constructor returns.
    static const Lado kInicial{"I", "Inicial", "tdgEstInicial", "cmdZerarEstInicial"};
    static const Lado kFinal{"F", "Final", "tdgEstFinal", "cmdZerarEstFinal"};
    // Index 0 is the initial stock and index 1 the final; the header's accessors rely on that
    // order.
    estoques_ = {std::make_unique<GradeEstoque>(kInicial), std::make_unique<GradeEstoque>(kFinal)};
    setObjectName(QStringLiteral("JOV_Estoque"));
    setWindowTitle(kTitulo);
    MontaTela();
}

JOV_Estoque::~JOV_Estoque() {
    // Whatever way the window goes, its table is not left open.
    FechaSemFalha(*vlmEstoque_);
}

// ---- layout -----------------------------------------------------------------------------------

void JOV_Estoque::MontaTela() {
    // Also sets cabecalho_, which Carrega later fills.
    QVBoxLayout* principal = ColunaComCabecalho(this, cabecalho_);
    // Each stock's frame gets stretch 1, so the two share extra height equally.
    for (auto& g : estoques_) principal->addWidget(MontaEstoque(*g), 1);
    // Made after the grids, which is enough because their handlers reach botoes_ only when an
    // event fires.
    botoes_ = new BotoesQuadro(this);
    principal->addWidget(botoes_);

    connect(botoes_->cmdConfirmar(), &QToolButton::clicked, this,
            [this] { Protegido([this] { Confirma(); }); });
    connect(botoes_->cmdCancelar(), &QToolButton::clicked, this,
            [this] { Protegido([this] { Cancela(); }); });
    connect(botoes_->cmdFechar(), &QToolButton::clicked, this, [this] { close(); });
    // The window opens with nothing pending.
    botoes_->Limpo();
    // The design width, 9255 twips, or what the grids need; the height the two grids need.
    resize(std::max(617, sizeHint().width()), sizeHint().height());
}

// The handlers capture g by reference; that holds because each GradeEstoque sits behind a
// unique_ptr in estoques_ for the window's whole life.
QWidget* JOV_Estoque::MontaEstoque(GradeEstoque& g) {
    const QString nome = QString::fromLatin1(g.lado.nome);
    auto* moldura = new QGroupBox(QStringLiteral("Estoque ") + nome, this);
    auto* corpo = new QVBoxLayout(moldura);
    corpo->setContentsMargins(6, 6, 6, 6);

    // The column order here is what kColunaNatureza (0) and kColunaTotal (4) assume.
    g.grade = new UnboundGrid(
        {
            {QStringLiteral("Natureza"), QStringLiteral("sts_natureza"), false, true},
            {QStringLiteral("Tributadas"), QStringLiteral("val_tributada_estoq"), true, false},
            {QStringLiteral("Isentas/Não Trib."), QStringLiteral("val_isenta_estoque"), true,
             false},
            {QStringLiteral("Outras"), QStringLiteral("val_outras_estoque"), true, false},
            {QStringLiteral("Total"), QStringLiteral("val_total"), true, true},
        },
        moldura);
    g.grade->setObjectName(QString::fromLatin1(g.lado.grade));
    g.grade->setHasTotalRow(true);

    GridHandlers h;
    h.rowCount = [] { return EstoqueDeclaracao::kLinhas; };
    // For example, row 2, column 2 (Isentas) reads Celula(2, 1) of the model.
    h.cellValue = [&g](int row, int column) -> QString {
        if (row < 0 || row >= EstoqueDeclaracao::kLinhas) {
            // A guard: the grid asks only for its eight rows.
            MessageService::Show({MessageService::kProgramTitle, MsgIcon::None,
                                  QStringLiteral("A linha %1 solicitada para visualização no grid "
                                                 "é invalida.")
                                      .arg(row + 1)});
            return {};
        }
        if (column == kColunaNatureza) return VetNaturezas[row];
        return g.estoque.Celula(row, column - 1);
    };
    // Any change in either grid turns the buttons to pending.
    h.change = [this](int, int) { botoes_->Pendente(); };
    // A false return refuses the typed text and keeps the cell in edit.
    h.beforeColUpdate = [this, &g](const CellEdit& e) { return ChecaCelula(g, e.text); };
    // The model takes the new amount and recomputes the row's Total and the Total row; the refresh
    // shows both at once, before the row is written.
    h.afterColUpdate = [&g](const CellEdit& e) {
        g.estoque.AtualizaTotais(e.row, e.column - 1, e.text);
        g.grade->refresh();
    };
    // Called when the grid commits a row; the model writes that row's amounts itself, so the
    // grid's own text list is ignored.
    h.writeRow = [this, &g](int row, const QStringList&) { return GravaEstoque(g, row); };
    // After a write the buttons go clean only if the other grid has nothing pending either.
    h.afterUpdate = [this, &g](int) {
        AtualizaBotoes();
        g.grade->refresh();
    };
    // Keeps the cursor off the cells that cannot be typed into.
    h.rowColChange = [this, &g](int row, int column, int, int) { MantemCursor(g, row, column); };
    h.afterEscape = [this] { AtualizaBotoes(); };
    h.failure = [](const std::exception& e) { MessageService::Erro(QString::fromUtf8(e.what())); };
    g.grade->setHandlers(std::move(h));
    // The eight rows show whole, without scrolling.
    g.grade->horizontalHeader()->setStretchLastSection(true);
    // With 18-pixel rows the height is 8 × 18 = 144 plus the header and 4 pixels of frame; with a
    // 20-pixel header that is 168.
    g.grade->verticalHeader()->setDefaultSectionSize(18);
    g.grade->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.grade->setFixedHeight(EstoqueDeclaracao::kLinhas * 18 +
                            g.grade->horizontalHeader()->sizeHint().height() + 4);
    // Each column as wide as its caption and the widest text it can show, so that neither a
    // nature's name nor an amount up to the limit is cut, and the grid as wide as its columns.
    const QFontMetrics medida(g.grade->font());
    // Ends as the nature whose text is widest in the grid's font.
    QString maisLonga;
    for (const QString& natureza : VetNaturezas)
        if (medida.horizontalAdvance(natureza) > medida.horizontalAdvance(maisLonga))
            maisLonga = natureza;
    g.grade->fitColumnWidth(kColunaNatureza, maisLonga);
    for (int c = 1; c <= kColunaTotal; ++c) g.grade->fitColumnWidth(c);
    g.grade->verticalHeader()->setFixedWidth(14);
    g.grade->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The columns' total width plus the 14-pixel row header and the frame on both sides.
    g.grade->setMinimumWidth(g.grade->horizontalHeader()->length() + 14 +
                             2 * g.grade->frameWidth());
    corpo->addWidget(g.grade, 1);

    g.zerar = new QPushButton(QStringLiteral("Zerar Estoque ") + nome, moldura);
    g.zerar->setObjectName(QString::fromLatin1(g.lado.botao));
    // Zeroing is confirmed by the user inside Zera.
    connect(g.zerar, &QPushButton::clicked, this, [this, &g] { Protegido([&] { Zera(g); }); });
    auto* linhaBotao = new QHBoxLayout;
    linhaBotao->addStretch(1);
    linhaBotao->addWidget(g.zerar);
    corpo->addLayout(linhaBotao);
    return moldura;
}

// ---- load -------------------------------------------------------------------------------------

void JOV_Estoque::Carrega() {
    // The table is opened only on the first load; later calls reuse the open table.
    const ChaveDeclaracao chave = ChaveDeclaracao::Atual();
    if (!vlmEstoque_->DBOpen)
        vlmEstoque_->StartDb(CaminhoMotor(chave.caminho(EstoqueDeclaracao::kTabela)));
    cabecalho_->Preenche();

    // The reference starts with the year and then the month: "200302" gives ano 2003 and mes 2, so
    // the February message is shown; for years up to 2001 no message appears.
    const int ano = chave.referencia.left(4).toInt();
    const int mes = chave.referencia.mid(4, 2).toInt();
    if (ano > 2001) MessageService::Aviso(mes == 2 ? kMensagemFevereiro : kMensagemOutrosMeses);

    for (auto& g : estoques_) {
        // Each side reads its own stock from the table; the cursor is then moved off any read-only
        // cell the reload left it on.
        g->estoque.Carrega(*vlmEstoque_);
        g->grade->reload();
        MantemCursor(*g, g->grade->currentRow(), g->grade->currentColumn());
    }
    botoes_->Limpo();
}

// ---- grid events ------------------------------------------------------------------------------

bool JOV_Estoque::ChecaCelula(GradeEstoque& g, const QString& texto) {
    QString mensagem;
    switch (Amount::checkCell(texto)) {
        case Amount::CellVerdict::Blank:
        case Amount::CellVerdict::Ok:
            return true;
        case Amount::CellVerdict::NotANumber:
            mensagem = kValorInvalido;
            break;
        case Amount::CellVerdict::OverLimit:
            mensagem = QString::fromUtf8(Amount::kLimitMessage);
            break;
    }
    MessageService::Aviso(mensagem);
    // The buttons go back to clean and focus returns to the grid so the value can be typed again.
    botoes_->Limpo();
    g.grade->setFocus();
    return false;
}

// Only the rows before the Total row are written; the wait cursor stays until the method returns.
bool JOV_Estoque::GravaEstoque(GradeEstoque& g, int linha) {
    CursorEspera espera;
    if (linha < 0 || linha >= kLinhaTotal) {
        // A guard: the cursor never rests on the Total row, whose record only follows the
        // others.
        MessageService::Show(
            {MessageService::kProgramTitle, MsgIcon::None,
             QStringLiteral("A linha %1 solicitada para gravação na tabela é invalida.")
                 .arg(linha + 1)});
        return false;
    }
    try {
        g.estoque.Grava(*vlmEstoque_, linha);
        return true;
    } catch (const ValorForaDoLimite& e) {
        MessageService::Aviso(QString::fromUtf8(e.what()));
    } catch (const AmountError&) {
        MessageService::Aviso(kValorInvalido);
    }
    // A refused write leaves the row pending in the grid with focus on it.
    g.grade->setFocus();
    return false;
}

// A negative row means no current cell. Only one branch runs per call: the nature column moves
// right to column 1, the Total column moves left to column 3, and the Total row moves up one row.
void JOV_Estoque::MantemCursor(GradeEstoque& g, int linha, int coluna) {
    if (linha < 0) return;
    if (coluna == kColunaNatureza)
        g.grade->setCurrentCell(linha, 1);
    else if (coluna == kColunaTotal)
        g.grade->setCurrentCell(linha, kColunaTotal - 1);
    else if (linha == kLinhaTotal)
        g.grade->setCurrentCell(kLinhaTotal - 1, coluna);
}

// ---- buttons ----------------------------------------------------------------------------------

void JOV_Estoque::Zera(GradeEstoque& g) {
    // Names the side being zeroed, "Inicial" or "Final".
    const QString pergunta =
        QStringLiteral(
            "Todas as informações sobre o Estoque %1 serão zeradas. Confirma a operação?")
            .arg(QString::fromLatin1(g.lado.nome));
    if (!MessageService::Pergunta(pergunta)) {
        g.grade->setFocus();
        return;
    }
    CursorEspera espera;
    // The pending row is zeroed with the rest.
    g.grade->cancelPending();
    // Zeroes this side's stock through the open table.
    g.estoque.Zera(*vlmEstoque_);
    g.grade->refresh();
    g.grade->setFocus();
    AtualizaBotoes();
}

// Commits the pending row of each grid in order; if one commit fails the method stops there,
// leaving that grid and the buttons pending.
void JOV_Estoque::Confirma() {
    for (auto& g : estoques_) {
        if (!g->grade->isPending()) continue;
        if (!g->grade->commitRow()) return;
        g->grade->setFocus();
    }
    // Nothing was left pending (or all of it is stored now): the buttons say so, and the window
    // can be closed.
    AtualizaBotoes();
}

// Only grids holding a pending row are touched; the other side keeps what it shows.
void JOV_Estoque::Cancela() {
    for (auto& g : estoques_) {
        if (!g->grade->isPending()) continue;
        g->grade->cancelPending();
        // The totals recomputed while the row was typed go with it: the stock is read again.
        g->estoque.Carrega(*vlmEstoque_);
        g->grade->refresh();
        g->grade->setFocus();
    }
    botoes_->Limpo();
}

// Returns early while any grid is pending, so the buttons stay pending.
void JOV_Estoque::AtualizaBotoes() {
    for (auto& g : estoques_)
        if (g->grade->isPending()) return;
    botoes_->Limpo();
}

// ---- unload -----------------------------------------------------------------------------------

void JOV_Estoque::closeEvent(QCloseEvent* event) {
    // The first pending grid gets the warning and the focus, and the close is refused.
    for (auto& g : estoques_) {
        if (!g->grade->isPending()) continue;
        MessageService::Aviso(kPendente);
        g->grade->setFocus();
        event->ignore();
        return;
    }
    // Collects one line for each stock not yet given; only if something is missing and the user
    // chooses to check does the window stay open.
    QString faltam;
    if (!EstoqueInicialInformado())
        faltam += QStringLiteral("=> O Estoque Inicial não foi informado.\r\n");
    if (!EstoqueFinalInformado()) faltam += QStringLiteral("=> O Estoque Final não foi informado.");
    if (!faltam.trimmed().isEmpty() &&
        MessageService::Pergunta(faltam + QStringLiteral("\r\n     Deseja verificar?"),
                                 MessageService::kTitle, MsgIcon::None)) {
        (EstoqueInicialInformado() ? tdgEstFinal() : tdgEstInicial())->setFocus();
        event->ignore();
        return;
    }
    // The table is stopped inside Protegido, and the close is accepted after it.
    Protegido([this] {
        if (vlmEstoque_->DBOpen) vlmEstoque_->StopDb();
    });
    event->accept();
}

}  // namespace jov
