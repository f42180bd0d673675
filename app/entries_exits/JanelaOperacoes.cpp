#include "JanelaOperacoes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>

#include "ChecagemLinha.h"
#include "LigacoesQuadro13.h"
#include "LinhasDigitacao.h"
#include "ModoDigitacao.h"
#include "ModoImportacao.h"
#include "TabelasDeclaracao.h"
#include "VelmorError.h"
#include "core/grid/UnboundGrid.h"
#include "core/grid/UnboundGridModel.h"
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

// Grid geometry, in pixels; the columns take the width of their captions and values.
constexpr int kAlturaLinha = 20;

// The hourglass pointer for the length of a step.
class Ampulheta {
  public:
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};

QStringList legendasOperacao(const Lado& lado) {
    if (lado.entradas())
        return {QStringLiteral("Valor Contábil"), QStringLiteral("Base de Cálculo"),
                QStringLiteral("Isentas / Não Tributadas"), QStringLiteral("Outras")};
    return {QStringLiteral("Não Contribuinte"),  QStringLiteral("Contribuinte"),
            QStringLiteral("Não Contribuinte"),  QStringLiteral("Contribuinte"),
            QStringLiteral("Isentas/Não Trib."), QStringLiteral("Outras")};
}

// A typed amount column named so that no two are alike: the exits grid has its pairs under
// a common heading.
QString legendaCompletaDe(const Lado& lado, int coluna) {
    const QString legenda = legendasOperacao(lado).value(coluna);
    if (lado.entradas() || coluna >= 4) return legenda;
    return (coluna < 2 ? QStringLiteral("Valor Contábil - ") : QStringLiteral("Base Cálculo - ")) +
           legenda;
}

QStringList legendasUF(const Lado& lado) {
    if (lado.entradas())
        return {QStringLiteral("Valor Contábil"),      QStringLiteral("Base de Cálculo"),
                QStringLiteral("Isentas / Não Trib."), QStringLiteral("Outras"),
                QStringLiteral("Petroleo/Energia"),    QStringLiteral("Outros Produtos")};
    QStringList l = legendasOperacao(lado);
    l << QStringLiteral("ICMS Retido ...");
    return l;
}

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

QLineEdit* caixaSomenteLeitura(QWidget* pai) {
    auto* caixa = new QLineEdit(pai);
    caixa->setReadOnly(true);
    caixa->setFocusPolicy(Qt::NoFocus);
    return caixa;
}

// The width a line box needs to show its whole text: frame, contents margins and the two
// pixels it keeps on each side of the text.
int LarguraParaTexto(const QLineEdit* caixa) {
    QStyleOptionFrame opcao;
    opcao.initFrom(caixa);
    opcao.lineWidth = caixa->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, caixa);
    const QFontMetrics medida(caixa->font());
    const QMargins margens = caixa->textMargins();
    const QSize texto(
        medida.horizontalAdvance(caixa->text()) + 4 + margens.left() + margens.right(),
        medida.height());
    return caixa->style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, texto, caixa).width();
}

}  // namespace

JanelaOperacoes::JanelaOperacoes(const Lado& lado, QWidget* parent)
    : QWidget(parent), m_lado(lado) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    montaTela();
}

JanelaOperacoes::~JanelaOperacoes() {
    // The grids read the mode's rows: they go first.
    delete m_gradeOperacoes;
    delete m_gradeUF;
    m_gradeOperacoes = m_gradeUF = nullptr;
}

// ---- layout -----------------------------------------------------------------------------------

void JanelaOperacoes::montaTela() {
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(6, 6, 6, 6);
    principal->setSpacing(4);

    // The header only displays.
    m_fraInfoJOV = new QGroupBox(this);
    m_fraInfoJOV->setObjectName(QStringLiteral("fraInfoJOV"));
    m_fraInfoJOV->setEnabled(false);
    auto* cabecalho = new QHBoxLayout(m_fraInfoJOV);
    cabecalho->setContentsMargins(6, 4, 6, 4);
    m_txtPeriodo = caixaSomenteLeitura(m_fraInfoJOV);
    m_txtPeriodo->setFixedWidth(70);
    m_txtPeriodo->setAlignment(Qt::AlignCenter);
    m_txtEmpresa = caixaSomenteLeitura(m_fraInfoJOV);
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
    m_cmbLocal->installEventFilter(this);
    connect(m_cmbLocal, &QComboBox::currentIndexChanged, this, &JanelaOperacoes::trocaLocal);

    m_fraGridMovimento = new QGroupBox(this);
    m_fraGridMovimento->setObjectName(QStringLiteral("fraGridMovimento"));
    auto* movimento = new QVBoxLayout(m_fraGridMovimento);
    // Room on the right for the Quadro 13 buttons beside their rows.
    movimento->setContentsMargins(6, 4, 8 + LigacoesQuadro13::kLargura, 6);
    movimento->setSpacing(2);
    auto* linhaLocal = new QHBoxLayout;
    linhaLocal->addWidget(m_cmbLocal);
    linhaLocal->addStretch(1);
    movimento->addLayout(linhaLocal);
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
    principal->addWidget(m_fraGridUF, 1);
    principal->addLayout(botoes);

    // The window's design size (entries 10485 x 6900 twips, exits 11835 x 6800).
    resize(m_lado.entradas() ? QSize(770, 560) : QSize(940, 560));
}

void JanelaOperacoes::montaGradeOperacoes() {
    std::vector<GridColumn> colunas = {
        // The entries grid heads the line number with its field's name; the exits grid leaves
        // it without a caption.
        {m_lado.entradas() ? QStringLiteral("tip_detalhe_linha") : QString(),
         m_lado.entradas() ? QStringLiteral("tip_detalhe_linha")
                           : QStringLiteral("cod_tipo_detalhe_linha"),
         false, true},
        {QStringLiteral("Operação"), QStringLiteral("des_detalhe_linha"), false, true}};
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
    h.change = [this](int, int) { marcaPendente(); };
    h.beforeColUpdate = [this](const CellEdit& e) {
        return checaCelula(e.text, e.leavingFor, false);
    };
    h.beforeUpdate = [this](int row, const QStringList& valores) {
        return checaLinha(row, valores);
    };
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
    m_gradeOperacoes->fitColumnWidth(0, QString::number(m_lado.totalEstado));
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
    m_gradeOperacoes->setFixedHeight(kAlturaLinha + 2 + m_lado.totalEstado * kAlturaLinha +
                                     2 * m_gradeOperacoes->frameWidth());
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
    m_quadro13 = new LigacoesQuadro13(*this, m_fraGridMovimento);
}

void JanelaOperacoes::montaGradeUF() {
    std::vector<GridColumn> colunas = {
        {QStringLiteral("UF"), QStringLiteral("sig_unid_federacao"), false, true}};
    const QStringList legendas = legendasUF(m_lado);
    std::vector<const char*> campos = m_lado.camposDigitados;
    campos.insert(campos.end(), m_lado.camposST.begin(), m_lado.camposST.end());
    for (size_t c = 0; c < campos.size(); ++c)
        colunas.push_back({legendas[int(c)], QString::fromLatin1(campos[c]), true, false});
    m_gradeUF = new UnboundGrid(std::move(colunas), m_fraGridUF);
    m_gradeUF->setObjectName(m_lado.entradas() ? QStringLiteral("tdgUF") : QStringLiteral("tdgUf"));

    GridHandlers h;
    h.rowCount = [this] { return m_modo ? m_modo->NumLinhasUF() : 0; };
    h.cellValue = [this](int row, int column) { return m_modo->CelulaUF(row, column); };
    h.change = [this](int, int) { marcaPendente(); };
    h.beforeColUpdate = [this](const CellEdit& e) {
        return checaCelula(e.text, e.leavingFor, true);
    };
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
    m_gradeUF->setHorizontalScrollBarPolicy(m_lado.entradas() ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
    m_gradeUF->setVerticalScrollBarPolicy(m_lado.entradas() ? Qt::ScrollBarAsNeeded
                                                            : Qt::ScrollBarAlwaysOn);
    m_gradeUF->setMinimumHeight(kAlturaLinha * 4);
    m_gradeUF->reload();

    // The totals line under the grid, aligned with its columns.
    m_linhaTotais = new QWidget(m_fraGridUF);
    auto* totais = new QHBoxLayout(m_linhaTotais);
    totais->setContentsMargins(m_gradeUF->frameWidth(), 0, 0, 0);
    totais->setSpacing(0);
    m_txtTOTAL = caixaSomenteLeitura(m_linhaTotais);
    m_txtTOTAL->setObjectName(QStringLiteral("txtTOTAL"));
    m_txtTOTAL->setText(QStringLiteral("TOTAL"));
    m_txtTOTAL->setEnabled(false);
    // The box sits under the row header and the UF column: that column widens when the word
    // would not fit.
    const int cabecalho = m_gradeUF->verticalHeader()->width();
    m_gradeUF->setColumnWidth(
        0, std::max(m_gradeUF->columnWidth(0), LarguraParaTexto(m_txtTOTAL) - cabecalho));
    m_txtTOTAL->setFixedWidth(cabecalho + m_gradeUF->columnWidth(0));
    totais->addWidget(m_txtTOTAL);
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
    for (const Rotulo& r : m_rotulos) r.rotulo->setAlignment(Qt::AlignCenter);
}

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
        const int deslocamento = g->x() + g->frameWidth() + g->verticalHeader()->width();
        r.rotulo->setGeometry(deslocamento + esquerda, 0, direita - esquerda, 16);
    }
    for (size_t k = 0; k < m_totaisUF.size(); ++k)
        m_totaisUF[k]->setVisible(!m_gradeUF->isColumnHidden(int(k) + 1));
    if (m_quadro13) m_quadro13->Posiciona();
}

void JanelaOperacoes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    posicionaRotulos();
}

void JanelaOperacoes::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    posicionaRotulos();
}

// ---- load --------------------------------------------------------------------------------------

bool JanelaOperacoes::Carrega() {
    const Ampulheta ampulheta;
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

    const QString& referencia = atual.ReferenciaAtual;
    m_txtPeriodo->setText(referencia.mid(4, 2) + QLatin1Char('/') + referencia.left(4));
    m_txtEmpresa->setText(atual.InscricaoAtual + QStringLiteral(" - ") + atual.RazaoSocialAtual);
    atual.ConsolidadaAtual = atual.ConsolidadaAtual.toUpper();
    m_lblConsolidada->setText(atual.ConsolidadaAtual == QStringLiteral("S")
                                  ? QStringLiteral("Consolidada")
                                  : QStringLiteral("Mensal"));
    m_txtModo->setText(atual.ModoAtual);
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
    m_cmdCancelar->setEnabled(false);
    m_cmdFechar->setEnabled(true);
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
    const Ampulheta ampulheta;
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
    m_cmdCancelar->setEnabled(false);
    m_cmdFechar->setEnabled(true);
    if (m_digitacao) {
        // A UF row typed into and not yet stored stays with its UF when UFs come or go.
        const UnboundGridModel* ufs = m_gradeUF->gridModel();
        const QString ufPendente =
            ufs->isPending() ? m_modo->CelulaUF(ufs->pendingRow(), 0) : QString();
        m_modo->AposGravarLinha([this] { MessageService::Aviso(m_lado.mensagemExclusaoUF); });
        if (ufPendente.isEmpty()) {
            m_gradeUF->refresh();
        } else {
            int linha = m_modo->NumLinhasUF() - 1;
            while (linha >= 0 && m_modo->CelulaUF(linha, 0) != ufPendente) --linha;
            m_gradeUF->refreshPendingAt(linha);
        }
        mostraTotaisUF();
    }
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
    const Ampulheta ampulheta;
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
    if (m_lado.entradas()) m_gradeUF->setFocus();
    m_cmdCancelar->setEnabled(false);
    m_cmdFechar->setEnabled(true);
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

void JanelaOperacoes::marcaPendente() {
    m_cmdCancelar->setEnabled(true);
    m_cmdFechar->setEnabled(false);
}

void JanelaOperacoes::reportaFalha(const std::exception& e, const QString& acao) {
    QString texto = QString::fromUtf8(e.what());
    if (const auto* erro = dynamic_cast<const velmor::VelmorError*>(&e))
        texto = FromCp1252(erro->Description) + QStringLiteral(" [") +
                QString::number(erro->Number) + QLatin1Char(']');
    MessageService::Erro(QStringLiteral("Não foi possível %1: ").arg(acao) + texto,
                         MessageService::kTitle);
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
            if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) return false;
            return recusaTrocaPendente();
        }
        default:
            return false;
    }
}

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
    posicionaRotulos();
}

void JanelaOperacoes::cancela() {
    for (UnboundGrid* g : {m_gradeOperacoes, m_gradeUF})
        if (g->isPending()) g->cancelPending();
    m_cmdCancelar->setEnabled(false);
    m_cmdFechar->setEnabled(true);
    if (!m_lado.entradas()) {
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
        if (!g->isPending()) continue;
        MessageService::Aviso(kMensagemFechar);
        g->setFocus();
        event->ignore();
        return;
    }
    if (m_digitacao && m_modo && !m_primeiraSelecao && m_modo->ICMSNaoInformado() &&
        perguntaICMS()) {
        m_cmbLocal->setCurrentIndex(m_indiceLocalAtual);
        m_gradeUF->setFocus();
        event->ignore();
        return;
    }
    // The window's tables close with its mode.
    m_modo.reset();
    m_gradeOperacoes->reload();
    m_gradeUF->reload();
    event->accept();
}

}  // namespace jov
