/*
 * The "Gerar Arquivo" dialog. The CPF list comes from the register; choosing a CPF refills the
 * months and empties the grid, and choosing a month loads the month's rows and enables the
 * buttons. The grid holds no data of its own: its handlers read and write vetGridGera_, turning
 * grid rows from 0 into the 1-based rows of ValorCelulaGrid and GravaLinhaGrid. "Gerar" commits
 * the row being edited, builds a PedidoGeracao from the combos, the folder label and the rows, and
 * runs ExecutaGeracao with servicos_, keeping the result in ultima_. The folder selector and the
 * services are members rather than direct calls.
 */
#include "JOV_GerarDisco.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ListaGeracao.h"
#include "core/grid/UnboundGrid.h"
#include "core/janelas/JanelasDoSistema.h"
#include "core/logins/RegrasLogin.h"
#include "core/platform/Clock.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/DirUtil.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {
namespace {

// Index of the tick column, used both for grid cells and for the values handed to GravaLinhaGrid.
constexpr int kColunaSeleciona = 3;

}  // namespace

JOV_GerarDisco::JOV_GerarDisco(QWidget* parent)
    : QDialog(parent),
      seletor_(&DirUtil::SelecionaPasta),
      servicos_(entrega::ServicosGeracao::Padrao()) {
    setWindowTitle(QStringLiteral("Gerar Arquivo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(560, 440);

    cmbCPF = new QComboBox(this);
    cmbCPF->setToolTip(QStringLiteral("Mostra lista de CPF´s"));
    cmbMesAno = new QComboBox(this);
    cmbMesAno->setToolTip(QStringLiteral("Mostra lista Mês/Ano"));
    auto* escolhas = new QGridLayout;
    escolhas->addWidget(new QLabel(QStringLiteral("CPF:"), this), 0, 0);
    escolhas->addWidget(cmbCPF, 0, 1);
    escolhas->addWidget(new QLabel(QStringLiteral("Mês/Ano Referência:"), this), 0, 2);
    escolhas->addWidget(cmbMesAno, 0, 3);
    escolhas->setColumnStretch(1, 1);
    escolhas->setColumnStretch(3, 1);

    auto* fraArquivo = new QGroupBox(QStringLiteral("Diretório para geração da Declaração "), this);
    LinhaPasta(fraArquivo, lbl_Arquivo, cmd_Arquivo);

    tdgGerarDisco = new UnboundGrid(
        {{QStringLiteral("Inscrição"), QStringLiteral("num_inscricao"), false, true},
         {QStringLiteral("Razão Social"), QStringLiteral("razao"), false, true},
         {QStringLiteral("Consolidada"), QStringLiteral("sts_consolidada"), false, true},
         {QStringLiteral("Seleciona"), QStringLiteral("seleciona"), false, false, true}},
        this);
    auto* fraJOVs = MolduraMarcacao(
        QStringLiteral("JOVs a serem geradas"),
        QStringLiteral(
            "Marca todas as JOVs listadas abaixo para que estas sejam gravadas no disco"),
        tdgGerarDisco, cmdMarcar, cmdDesmarcar, this);
    tdgGerarDisco->verticalHeader()->setVisible(false);
    // The company name takes the room the other columns leave: the list never scrolls sideways.
    tdgGerarDisco->setColumnWidth(0, 100);
    tdgGerarDisco->setColumnWidth(2, 95);
    tdgGerarDisco->fitColumnWidth(3);
    tdgGerarDisco->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridHandlers handlers;
    // Grid rows start at 0, the row methods at 1, hence the row + 1.
    handlers.rowCount = [this] { return QtdLinhasGera(); };
    handlers.cellValue = [this](int row, int column) { return ValorCelulaGrid(row + 1, column); };
    // The tick is kept as soon as it is given, in its own row.
    handlers.change = [this](int row, int column) {
        // Only edits of the tick within the loaded rows are kept; the cell trimmed to "1" means
        // ticked, any other text unticked.
        if (column != kColunaSeleciona || row < 0 || row >= QtdLinhasGera()) return;
        vetGridGera_[size_t(row)].marcada =
            tdgGerarDisco->cellText(kColunaSeleciona).trimmed() == QLatin1String("1");
    };
    handlers.writeRow = [this](int row, const QStringList& values) {
        return GravaLinhaGrid(row + 1, values);
    };
    tdgGerarDisco->setHandlers(std::move(handlers));

    cmdGerarDisco = BotaoDeFigura(QStringLiteral("Confirma.ico"), QStringLiteral("Gerar"),
                                  QStringLiteral("Gerar arquivo"), this);
    cmdFechar = BotaoDeFigura(QStringLiteral("Sair.ico"), QStringLiteral("Sair"),
                              QStringLiteral("Sair"), this);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdGerarDisco);
    botoes->addWidget(cmdFechar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(escolhas);
    layout->addWidget(fraArquivo);
    layout->addWidget(fraJOVs, 1);
    layout->addLayout(botoes);

    // Generation and marking stay disabled until a month is chosen.
    cmdGerarDisco->setEnabled(false);
    cmdMarcar->setEnabled(false);
    cmdDesmarcar->setEnabled(false);

    // Each handler runs inside Protegido, so the slots do not run their work unguarded.
    connect(cmbCPF, &QComboBox::activated, this, [this] { Protegido([this] { cmbCPF_Click(); }); });
    connect(cmbMesAno, &QComboBox::activated, this,
            [this] { Protegido([this] { cmbMesAno_Click(); }); });
    connect(cmdMarcar, &QPushButton::clicked, this,
            [this] { Protegido([this] { Recarrega(true); }); });
    connect(cmdDesmarcar, &QPushButton::clicked, this,
            [this] { Protegido([this] { Recarrega(false); }); });
    connect(cmd_Arquivo, &QPushButton::clicked, this, [this] {
        // An empty result means the choice was cancelled and the shown folder stays.
        const QString pasta = seletor_(QStringLiteral("Selecione pasta destino para declaração"),
                                       Compartilhado().PastaPadrao);
        if (!pasta.isEmpty()) lbl_Arquivo->setText(pasta);
    });
    connect(cmdGerarDisco, &QToolButton::clicked, this,
            [this] { Protegido([this] { cmdGerarDisco_Click(); }); });
    connect(cmdFechar, &QToolButton::clicked, this, &QDialog::reject);

    // The folder label starts at the default folder; it is what becomes the request's destination.
    Protegido([this] { PreencheComboCPF(); });
    lbl_Arquivo->setText(Compartilhado().PastaPadrao);
}

// Deleted before vetGridGera_ is destroyed, because the grid's handlers read the rows.
JOV_GerarDisco::~JOV_GerarDisco() {
    // The grid reads the rows: it goes first.
    delete tdgGerarDisco;
}

QString JOV_GerarDisco::CPF_Formatado(const QString& cpf) {
    return login::CPF_Formatado(cpf);
}

QString JOV_GerarDisco::CPF_Desformatado(const QString& cpf) {
    return login::CPF_Desformatado(cpf);
}

void JOV_GerarDisco::PreencheComboCPF() {
    cmbCPF->clear();
    for (const QString& cpf : entrega::CPFsDoRegistro()) cmbCPF->addItem(CPF_Formatado(cpf));
    // No CPF is preselected, so the month list stays empty until one is chosen.
    cmbCPF->setCurrentIndex(-1);
}

void JOV_GerarDisco::PreencheComboMesAno() {
    cmbMesAno->clear();
    // Without a chosen CPF the month list is left empty.
    if (cmbCPF->currentIndex() < 0) return;
    QStringList meses =
        entrega::MesesDoCPF(CPF_Desformatado(cmbCPF->currentText()), Clock::Today());
    // Sorted as text: month before year.
    meses.sort();
    cmbMesAno->addItems(meses);
    cmbMesAno->setCurrentIndex(-1);
}

void JOV_GerarDisco::PopularVet_GridGera(bool marcadas) {
    // Either combo without a choice leaves the grid empty.
    if (cmbCPF->currentIndex() < 0 || cmbMesAno->currentIndex() < 0)
        vetGridGera_.clear();
    else
        vetGridGera_ = entrega::LinhasDoMes(CPF_Desformatado(cmbCPF->currentText()),
                                            cmbMesAno->currentText(), marcadas);
    tdgGerarDisco->reload();
}

QString JOV_GerarDisco::ValorCelulaGrid(int linha, int coluna) const {
    // Rows outside 1..QtdLinhasGera read as empty text.
    if (linha < 1 || linha > QtdLinhasGera()) return {};
    const entrega::LinhaGera& l = vetGridGera_[size_t(linha - 1)];
    switch (coluna) {
        case 0:
            return l.inscricao;
        case 1:
            return l.razao;
        case 2:
            return l.consolidada;
        case 3:
            return l.marcada ? QStringLiteral("1") : QStringLiteral("0");
        default:
            return {};
    }
}

bool JOV_GerarDisco::GravaLinhaGrid(int linha, const QStringList& valores) {
    if (linha < 1 || linha > QtdLinhasGera()) {
        MessageService::Show({MessageService::kTitle, MsgIcon::None,
                              QStringLiteral("A linha %1 solicitada para gravação na tabela é "
                                             "invalida.")
                                  .arg(linha),
                              MsgButtons::Ok});
        return false;
    }
    // Values too short to hold the tick column are refused without a message.
    if (valores.size() <= kColunaSeleciona) return false;
    vetGridGera_[size_t(linha - 1)].marcada =
        valores[kColunaSeleciona].trimmed() == QLatin1String("1");
    return true;
}

void JOV_GerarDisco::Recarrega(bool marcadas) {
    CursorEspera espera;
    PopularVet_GridGera(marcadas);
}

void JOV_GerarDisco::cmbCPF_Click() {
    CursorEspera espera;
    PreencheComboMesAno();
    // The month list has just been refilled with no choice, so this empties the grid.
    PopularVet_GridGera(false);
}

void JOV_GerarDisco::cmbMesAno_Click() {
    // Nothing happens until a month is actually chosen.
    if (cmbMesAno->currentIndex() < 0) return;
    CursorEspera espera;
    PopularVet_GridGera(false);
    cmdGerarDisco->setEnabled(true);
    cmdMarcar->setEnabled(true);
    cmdDesmarcar->setEnabled(true);
}

void JOV_GerarDisco::cmdGerarDisco_Click() {
    // A tick given in a row not yet left counts.
    tdgGerarDisco->commitRow();
    entrega::PedidoGeracao pedido;
    // A combo without a choice leaves the field empty, which ExecutaGeracao rejects with its own
    // message.
    if (cmbCPF->currentIndex() >= 0) pedido.cpf = CPF_Desformatado(cmbCPF->currentText());
    if (cmbMesAno->currentIndex() >= 0) pedido.mesAno = cmbMesAno->currentText();
    pedido.destino = lbl_Arquivo->text();
    pedido.linhas = vetGridGera_;
    ultima_ = entrega::ExecutaGeracao(pedido, servicos_);
    // The focus goes to the combo whose missing choice stopped the run.
    if (ultima_.fim == entrega::FimGeracao::SemCPF) cmbCPF->setFocus();
    if (ultima_.fim == entrega::FimGeracao::SemMesAno) cmbMesAno->setFocus();
}

}  // namespace jov
