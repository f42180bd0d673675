// The entries and exits window's layout: its frames, the two grids and their captions.

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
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
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Texto.h"
#include "core/tables/DeclaracaoAtual.h"
#include "declaration/Localidade.h"

namespace jov {

namespace {

// Grid geometry, in pixels; the columns take the width of their captions and values.
constexpr int kAlturaLinha = 20;

// Boxes from this helper show values only; with NoFocus, the Tab key passes over them.
QLineEdit* caixaSomenteLeitura(QWidget* pai) {
    auto* caixa = new QLineEdit(pai);
    caixa->setReadOnly(true);
    caixa->setFocusPolicy(Qt::NoFocus);
    return caixa;
}

// The width a line box needs to show its whole text: frame, contents margins and the two
// pixels it keeps on each side of the text.
int LarguraParaTexto(const QLineEdit* caixa) {
    // initFrom copies the box's state, palette and font into the style option. The frame width
    // then comes from the style.
    QStyleOptionFrame opcao;
    opcao.initFrom(caixa);
    opcao.lineWidth = caixa->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, caixa);
    const QFontMetrics medida(caixa->font());
    const QMargins margens = caixa->textMargins();
    // The text size is the advance of the current text, plus 4 for the side pixels, plus the text
    // margins. sizeFromContents then adds the style's frame and padding.
    const QSize texto(
        medida.horizontalAdvance(caixa->text()) + 4 + margens.left() + margens.right(),
        medida.height());
    return caixa->style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, texto, caixa).width();
}

}  // namespace

// ---- layout -----------------------------------------------------------------------------------

void JanelaOperacoes::montaTela() {
    // Widgets are created in dependency order. Each frame and its label strip must exist before
    // the grid-building method that parents labels to it. montaGradeUF also creates m_linhaTotais,
    // which is added right after it.
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(6, 6, 6, 6);
    principal->setSpacing(4);

    // The header only displays.
    m_fraInfoJOV = new QGroupBox(this);
    m_fraInfoJOV->setObjectName(QStringLiteral("fraInfoJOV"));
    // Disabling the group box makes every child unreachable and greys the whole header.
    m_fraInfoJOV->setEnabled(false);
    auto* cabecalho = new QHBoxLayout(m_fraInfoJOV);
    cabecalho->setContentsMargins(6, 4, 6, 4);
    m_txtPeriodo = caixaSomenteLeitura(m_fraInfoJOV);
    m_txtPeriodo->setFixedWidth(70);
    m_txtPeriodo->setAlignment(Qt::AlignCenter);
    m_txtEmpresa = caixaSomenteLeitura(m_fraInfoJOV);
    m_txtEmpresa->setObjectName(QStringLiteral("txtEmpresa"));
    m_txtModo = caixaSomenteLeitura(m_fraInfoJOV);
    m_txtModo->setFixedWidth(90);
    m_txtModo->setAlignment(Qt::AlignCenter);
    m_lblConsolidada = new QLabel(m_fraInfoJOV);
    m_lblConsolidada->setMinimumWidth(80);
    cabecalho->addWidget(m_txtPeriodo);
    cabecalho->addWidget(m_txtEmpresa, 1);
    cabecalho->addWidget(m_txtModo);
    cabecalho->addWidget(m_lblConsolidada);
    principal->addWidget(m_fraInfoJOV);

    m_cmbLocal = new QComboBox(this);
    m_cmbLocal->setObjectName(QStringLiteral("cmbLocal"));
    m_cmbLocal->setEditable(false);
    m_cmbLocal->setMinimumWidth(280);
    // Routes the combo's mouse, wheel and key events through eventFilter, which refuses a locality
    // change while a row is pending.
    m_cmbLocal->installEventFilter(this);
    // Carrega blocks this signal while it refills the combo, so loading the items does not load a
    // locality.
    connect(m_cmbLocal, &QComboBox::currentIndexChanged, this, &JanelaOperacoes::trocaLocal);

    m_fraGridMovimento = new QGroupBox(this);
    m_fraGridMovimento->setObjectName(QStringLiteral("fraGridMovimento"));
    auto* movimento = new QVBoxLayout(m_fraGridMovimento);
    // Room on the right for the Quadro 13 buttons beside their rows.
    movimento->setContentsMargins(6, 4, 8 + LigacoesQuadro13::kLargura, 6);
    movimento->setSpacing(2);
    auto* lblLocal = new QLabel(QStringLiteral("Origem:"), m_fraGridMovimento);
    lblLocal->setObjectName(QStringLiteral("lblLocal"));
    lblLocal->setBuddy(m_cmbLocal);
    auto* linhaLocal = new QHBoxLayout;
    linhaLocal->addWidget(lblLocal);
    linhaLocal->addWidget(m_cmbLocal);
    linhaLocal->addStretch(1);
    movimento->addLayout(linhaLocal);
    // A 16-pixel strip where posicionaRotulos places the column-group labels by absolute geometry;
    // its height matches the label height set there.
    m_faixaOperacoes = new QWidget(m_fraGridMovimento);
    m_faixaOperacoes->setFixedHeight(16);
    movimento->addWidget(m_faixaOperacoes);
    montaGradeOperacoes();
    movimento->addWidget(m_gradeOperacoes);

    m_fraGridUF = new QGroupBox(this);
    m_fraGridUF->setObjectName(QStringLiteral("fraGridUF"));
    auto* uf = new QVBoxLayout(m_fraGridUF);
    uf->setContentsMargins(6, 4, 6, 6);
    uf->setSpacing(2);
    m_faixaUF = new QWidget(m_fraGridUF);
    m_faixaUF->setFixedHeight(16);
    uf->addWidget(m_faixaUF);
    montaGradeUF();
    // The UF grid takes the frame's spare height, and the totals line stays fixed below it.
    uf->addWidget(m_gradeUF, 1);
    uf->addWidget(m_linhaTotais);

    m_cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    m_cmdFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    m_cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    connect(m_cmdCancelar, &QPushButton::clicked, this, &JanelaOperacoes::cancela);
    connect(m_cmdFechar, &QPushButton::clicked, this, &JanelaOperacoes::fecha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_cmdCancelar);
    botoes->addWidget(m_cmdFechar);

    // Typing mode shows the operation grid above the UF grid; aplicaModo turns them round
    // for import mode.
    principal->addWidget(m_fraGridMovimento);
    // Only the UF frame stretches, because the operation grid has a fixed height.
    principal->addWidget(m_fraGridUF, 1);
    principal->addLayout(botoes);

    // The window's design size (entries 10485 x 6900 twips, exits 11835 x 6800).
    resize(m_lado.entradas() ? QSize(770, 560) : QSize(940, 560));
}

// Column 0 shows the line number and column 1 the operation name. One column follows for each
// typed field, in the order of camposDigitados.
void JanelaOperacoes::montaGradeOperacoes() {
    std::vector<GridColumn> colunas = {
        // The entries grid heads the line number with its field's name; the exits grid leaves
        // it without a caption.
        {m_lado.entradas() ? QStringLiteral("tip_detalhe_linha") : QString(),
         m_lado.entradas() ? QStringLiteral("tip_detalhe_linha")
                           : QStringLiteral("cod_tipo_detalhe_linha"),
         false, true},
        {QStringLiteral("Operação"), QStringLiteral("des_detalhe_linha"), false, true}};
    // The loop indexes the captions by typed column, so legendasOperacao must return at least
    // colunasDigitadas captions.
    const QStringList legendas = legendasOperacao(m_lado);
    for (int c = 0; c < m_lado.colunasDigitadas(); ++c)
        colunas.push_back(
            {legendas[c], QString::fromLatin1(m_lado.camposDigitados[size_t(c)]), true, false});
    m_gradeOperacoes = new UnboundGrid(std::move(colunas), m_fraGridMovimento);
    m_gradeOperacoes->setObjectName(m_lado.entradas() ? QStringLiteral("tdgEntradas")
                                                      : QStringLiteral("tdgSaidas"));
    m_gradeOperacoes->setHasTotalRow(true);

    GridHandlers h;
    h.rowCount = [this] { return m_modo ? m_modo->NumLinhas() : 0; };
    // The grid's row is 0-based and the mode's line is 1-based. Row 0 shows "1" in column 0 and
    // the first name of the locality's interior or exterior list in column 1. Column 2 onward
    // reads mode column 0 onward. A line past the end of the name list shows an empty name.
    h.cellValue = [this](int row, int column) -> QString {
        const int linha = row + 1;
        if (column == 0) return QString::number(linha);
        if (column == 1) {
            const QStringList& nomes =
                m_lado.nomesDe(Localidade::De(m_lado, m_localAtual, m_digitacao).exterior());
            return linha <= nomes.size() ? nomes[linha - 1] : QString();
        }
        return m_modo->CelulaOperacao(linha, column - 2);
    };
    // Each edit and each Escape re-evaluates whether Cancelar or Fechar is enabled.
    h.change = [this](int, int) { mostraPendencia(); };
    h.afterEscape = [this] { mostraPendencia(); };
    h.beforeColUpdate = [this](const CellEdit& e) {
        return checaCelula(e.text, e.leavingFor, false);
    };
    h.beforeUpdate = [this](int row, const QStringList& valores) {
        return checaLinha(row, valores);
    };
    // The 0-based row becomes the 1-based line that gravaLinha checks against 1..NumLinhas.
    h.writeRow = [this](int row, const QStringList& valores) {
        return gravaLinha(row + 1, valores);
    };
    h.afterUpdate = [this](int) { aposGravarLinha(); };
    h.rowColChange = [this](int row, int column, int, int) { regrasLinhaOperacoes(row, column); };
    h.failure = [this](const std::exception& e) {
        reportaFalha(e, QStringLiteral("gravar as informações"));
    };
    m_gradeOperacoes->setHandlers(std::move(h));

    QHeaderView* linhas = m_gradeOperacoes->verticalHeader();
    linhas->setDefaultSectionSize(kAlturaLinha);
    linhas->setFixedWidth(14);
    // The widest line number is totalEstado itself; if totalEstado is 12, the column fits the text
    // "12".
    m_gradeOperacoes->fitColumnWidth(0, QString::number(m_lado.totalEstado));
    // Column 1 fits the longest name of both the interior and exterior lists, so its width does
    // not change when the locality switches between them. Length is counted in characters, not
    // pixels.
    QString maisLongo;
    for (const bool exterior : {false, true})
        for (const QString& nome : m_lado.nomesDe(exterior))
            if (nome.size() > maisLongo.size()) maisLongo = nome;
    m_gradeOperacoes->fitColumnWidth(1, maisLongo);
    for (int c = 2; c < 2 + m_lado.colunasDigitadas(); ++c) m_gradeOperacoes->fitColumnWidth(c);
    // The operation grids have no scroll bars: every line of the state shows.
    m_gradeOperacoes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_gradeOperacoes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_gradeOperacoes->horizontalHeader()->setFixedHeight(kAlturaLinha + 2);
    // The height is the header (kAlturaLinha + 2), plus totalEstado rows of kAlturaLinha, plus the
    // frame on both sides. With totalEstado 10 and a frame of 1 this is 22 + 200 + 2 = 224.
    m_gradeOperacoes->setFixedHeight(kAlturaLinha + 2 + m_lado.totalEstado * kAlturaLinha +
                                     2 * m_gradeOperacoes->frameWidth());
    // The constructor has not created a mode yet, so this reload shows no rows.
    m_gradeOperacoes->reload();

    if (m_lado.entradas()) {
        auto* rotulo =
            new QLabel(QStringLiteral("Valores Fiscais das Operações"), m_faixaOperacoes);
        rotulo->setObjectName(QStringLiteral("Label1"));
        m_rotulos.push_back({rotulo, m_gradeOperacoes, 3, 5});
    } else {
        m_lblValores =
            new QLabel(QStringLiteral("Valores Fiscais das Operações"), m_faixaOperacoes);
        m_lblValores->setObjectName(QStringLiteral("lblValores"));
        m_rotulos.push_back({m_lblValores, m_gradeOperacoes, 4, 7});
        m_lblVlContabil = new QLabel(QStringLiteral("Valor Contabil"), m_faixaOperacoes);
        m_lblVlContabil->setObjectName(QStringLiteral("lblVlContabil"));
        m_rotulos.push_back({m_lblVlContabil, m_gradeOperacoes, 2, 3});
        m_lblBaseCalculo = new QLabel(QStringLiteral("Base Cálculo"), m_faixaOperacoes);
        m_lblBaseCalculo->setObjectName(QStringLiteral("lblBaseCalculo"));
        m_rotulos.push_back({m_lblBaseCalculo, m_gradeOperacoes, 4, 5});
    }
    // m_quadro13 stays null until this line; posicionaRotulos and the grid reactions test it
    // before use.
    m_quadro13 = new LigacoesQuadro13(*this, m_fraGridMovimento);
}

void JanelaOperacoes::montaGradeUF() {
    std::vector<GridColumn> colunas = {
        {QStringLiteral("UF"), QStringLiteral("sig_unid_federacao"), false, true}};
    const QStringList legendas = legendasUF(m_lado);
    // The typed fields come before the ICMS-ST fields, so the first ST column is 1 +
    // colunasDigitadas, the column regrasLinhaUF and Carrega start the cursor on in typing mode.
    std::vector<const char*> campos = m_lado.camposDigitados;
    campos.insert(campos.end(), m_lado.camposST.begin(), m_lado.camposST.end());
    for (size_t c = 0; c < campos.size(); ++c)
        colunas.push_back({legendas[int(c)], QString::fromLatin1(campos[c]), true, false});
    m_gradeUF = new UnboundGrid(std::move(colunas), m_fraGridUF);
    m_gradeUF->setObjectName(m_lado.entradas() ? QStringLiteral("tdgUF") : QStringLiteral("tdgUf"));

    GridHandlers h;
    h.rowCount = [this] { return m_modo ? m_modo->NumLinhasUF() : 0; };
    // Unlike the operation grid, rows and columns go straight to the mode, both 0-based.
    h.cellValue = [this](int row, int column) { return m_modo->CelulaUF(row, column); };
    h.change = [this](int, int) { mostraPendencia(); };
    h.afterEscape = [this] { mostraPendencia(); };
    h.beforeColUpdate = [this](const CellEdit& e) {
        return checaCelula(e.text, e.leavingFor, true);
    };
    // gravaUF receives the 0-based row and checks it against 0..NumLinhasUF-1.
    h.writeRow = [this](int row, const QStringList& valores) { return gravaUF(row, valores); };
    h.afterUpdate = [this](int) { aposGravarUF(); };
    h.rowColChange = [this](int row, int column, int, int) { regrasLinhaUF(row, column); };
    h.failure = [this](const std::exception& e) {
        reportaFalha(e, QStringLiteral("gravar as informações"));
    };
    m_gradeUF->setHandlers(std::move(h));

    m_gradeUF->verticalHeader()->setDefaultSectionSize(kAlturaLinha);
    m_gradeUF->verticalHeader()->setFixedWidth(14);
    m_gradeUF->horizontalHeader()->setFixedHeight(kAlturaLinha + 2);
    m_gradeUF->fitColumnWidths();
    // The exits grid never scrolls horizontally, and its vertical bar is always present.
    // aplicaModo adds that bar's width to the grid's minimum width.
    m_gradeUF->setHorizontalScrollBarPolicy(m_lado.entradas() ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
    m_gradeUF->setVerticalScrollBarPolicy(m_lado.entradas() ? Qt::ScrollBarAsNeeded
                                                            : Qt::ScrollBarAlwaysOn);
    m_gradeUF->setMinimumHeight(kAlturaLinha * 4);
    m_gradeUF->reload();

    // The totals line under the grid, aligned with its columns.
    m_linhaTotais = new QWidget(m_fraGridUF);
    auto* totais = new QHBoxLayout(m_linhaTotais);
    // The left margin equals the grid frame, so the first box starts where the row header does.
    totais->setContentsMargins(m_gradeUF->frameWidth(), 0, 0, 0);
    totais->setSpacing(0);
    m_txtTOTAL = caixaSomenteLeitura(m_linhaTotais);
    m_txtTOTAL->setObjectName(QStringLiteral("txtTOTAL"));
    m_txtTOTAL->setText(QStringLiteral("TOTAL"));
    m_txtTOTAL->setEnabled(false);
    // The box sits under the row header and the UF column: that column widens when the word
    // would not fit.
    const int cabecalho = m_gradeUF->verticalHeader()->width();
    // The TOTAL box covers the row header and column 0. If the header is 14 pixels and the word
    // needs 50, column 0 grows to at least 36 and the box becomes 14 + 36 = 50 wide.
    m_gradeUF->setColumnWidth(
        0, std::max(m_gradeUF->columnWidth(0), LarguraParaTexto(m_txtTOTAL) - cabecalho));
    m_txtTOTAL->setFixedWidth(cabecalho + m_gradeUF->columnWidth(0));
    totais->addWidget(m_txtTOTAL);
    // The names follow UF grid columns 1 onward. Box k takes the width of column k + 1 and hides
    // with it, so this order must match the field order above.
    const QStringList nomes =
        m_lado.entradas() ? QStringList{"txtTotContabil", "txtTotBase",   "txtTotIsentas",
                                        "txtTotOutras",   "txtTotPetrol", "txtTotOutrosProd"}
                          : QStringList{"txtTotContabil_ncontrb", "txtTotContabil_contrb",
                                        "txtTotBasecalc_ncontrb", "txtTotBasecalc_contrb",
                                        "txtTotIsentas",          "txtTotOutras",
                                        "txtTotSubst_tributaria"};
    for (const QString& nome : nomes) {
        QLineEdit* caixa = caixaSomenteLeitura(m_linhaTotais);
        caixa->setObjectName(nome);
        caixa->setEnabled(false);
        caixa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caixa->setFixedWidth(m_gradeUF->columnWidth(int(m_totaisUF.size()) + 1));
        totais->addWidget(caixa);
        m_totaisUF.push_back(caixa);
    }
    totais->addStretch(1);

    if (m_lado.entradas()) {
        auto* rotulo = new QLabel(QStringLiteral("ICMS - Substituição Tributária"), m_faixaUF);
        rotulo->setObjectName(QStringLiteral("lblICMS"));
        m_rotulos.push_back({rotulo, m_gradeUF, 5, 6});
    } else {
        auto* contabil = new QLabel(QStringLiteral("Valor Contabil"), m_faixaUF);
        contabil->setObjectName(QStringLiteral("lblValorContabil"));
        m_rotulos.push_back({contabil, m_gradeUF, 1, 2});
        auto* base = new QLabel(QStringLiteral("Base Cálculo"), m_faixaUF);
        base->setObjectName(QStringLiteral("Label3"));
        m_rotulos.push_back({base, m_gradeUF, 3, 4});
    }
    // m_rotulos already holds the operation grid's labels, because montaGradeOperacoes ran first,
    // so they are centred here too.
    for (const Rotulo& r : m_rotulos) r.rotulo->setAlignment(Qt::AlignCenter);
}

// Each label spans from the left edge of the first visible column in its range to the right edge
// of the last visible one. For columns 3 to 5 at 100, 180 and 260, each 80 wide, it starts at 100
// and is 240 wide. A range whose columns are all hidden leaves its label where it was.
void JanelaOperacoes::posicionaRotulos() {
    for (const Rotulo& r : m_rotulos) {
        UnboundGrid* g = r.grade;
        int esquerda = -1, direita = -1;
        for (int c = r.primeira; c <= r.ultima; ++c) {
            if (g->isColumnHidden(c)) continue;
            const int x = g->columnViewportPosition(c);
            if (esquerda < 0) esquerda = x;
            direita = x + g->columnWidth(c);
        }
        if (esquerda < 0) continue;
        // Viewport positions are shifted past the grid's position, frame and row header.
        const int deslocamento = g->x() + g->frameWidth() + g->verticalHeader()->width();
        r.rotulo->setGeometry(deslocamento + esquerda, 0, direita - esquerda, 16);
    }
    // For example, import mode hides entries column 3, so box 2 (txtTotIsentas) hides with it.
    for (size_t k = 0; k < m_totaisUF.size(); ++k)
        m_totaisUF[k]->setVisible(!m_gradeUF->isColumnHidden(int(k) + 1));
    if (m_quadro13) m_quadro13->Posiciona();
}

// Column positions change with the window width, so the labels are placed again after each resize.
void JanelaOperacoes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    posicionaRotulos();
}

// Column positions are only final once the window is laid out for showing.
void JanelaOperacoes::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    posicionaRotulos();
}

}  // namespace jov
