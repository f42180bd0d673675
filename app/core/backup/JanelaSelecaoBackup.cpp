/*
 * A shared dialog for backup and restore: a folder row, a Total or Por Parte mode pair, a
 * two-column grid of marks and names, and confirm and exit buttons. The grid holds no data of its
 * own; its handlers read and write lista_, which subclasses replace through MostraLista.
 * Subclasses supply Confirmar and may react to PastaEscolhida, and they read the mode and the
 * committed marks through ModoAtual, Lista and ConfirmaEdicao.
 */
#include "JanelaSelecaoBackup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "../grid/UnboundGrid.h"
#include "core/janelas/JanelasDoSistema.h"
#include "core/platform/AppFolder.h"
#include "core/platform/DirUtil.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {
namespace {

// 5010 by 5355 twips at 15 twips a pixel.
constexpr int kLargura = 334;
constexpr int kAltura = 357;
// The width of the mark column; the name column takes the rest through setStretchLastSection.
constexpr int kLarguraMarca = 40;

}  // namespace

JanelaSelecaoBackup::JanelaSelecaoBackup(const QString& caption, const QString& dicaConfirmar,
                                         const QString& tituloSeletor, QWidget* parent)
    : QDialog(parent), tituloSeletor_(tituloSeletor) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kLargura, kAltura);
    // EscolhePasta calls through seletor_, so replacing it changes how a folder is picked without
    // touching that method.
    seletor_ = &DirUtil::SelecionaPasta;

    fraArquivo = new QGroupBox(QStringLiteral("Localização dos Arquivos de Backup"), this);
    LinhaPasta(fraArquivo, lbl_Arquivo, cmd_Arquivo);
    lbl_Arquivo->setMinimumWidth(10);

    OptCopiaTotal = new QRadioButton(QStringLiteral("Total"), this);
    OptCopiaPorparte = new QRadioButton(QStringLiteral("Por Parte"), this);
    // Total starts checked, so ModoAtual reports Total until Por Parte is clicked.
    OptCopiaTotal->setChecked(true);
    auto* linhaModo = new QHBoxLayout;
    linhaModo->addWidget(OptCopiaTotal);
    linhaModo->addWidget(OptCopiaPorparte);
    linhaModo->addStretch();

    tdgJOV = new UnboundGrid(
        {{QString(), QStringLiteral("marca")}, {QString(), QStringLiteral("nome"), false, true}},
        this);
    tdgJOV->horizontalHeader()->setVisible(false);
    tdgJOV->verticalHeader()->setVisible(false);
    tdgJOV->setColumnWidth(0, kLarguraMarca);
    tdgJOV->horizontalHeader()->setStretchLastSection(true);
    GridHandlers handlers;
    handlers.rowCount = [this] { return static_cast<int>(lista_.size()); };
    // The grid counts rows from 0 and ValorCelula counts from 1, hence row + 1.
    handlers.cellValue = [this](int row, int column) { return ValorCelula(row + 1, column); };
    handlers.writeRow = [this](int row, const QStringList& values) {
        // An out-of-range row or an empty value list is rejected and leaves lista_ unchanged.
        if (row < 0 || row >= static_cast<int>(lista_.size()) || values.isEmpty()) return false;
        // Anything but "1" leaves the row out: show it as such.
        lista_[static_cast<size_t>(row)].marca = values.front().trimmed() == BasBackup::kMarcado
                                                     ? BasBackup::kMarcado
                                                     : BasBackup::kDesmarcado;
        return true;
    };
    tdgJOV->setHandlers(std::move(handlers));

    cmdConfirmar = BotaoDeFigura(QStringLiteral("Confirma.ico"), QStringLiteral("Confirmar"),
                                 dicaConfirmar, this);
    cmdCancelar = BotaoDeFigura(QStringLiteral("Sair.ico"), QStringLiteral("Sair"),
                                QStringLiteral("Sair"), this);
    auto* linhaBotoes = new QHBoxLayout;
    linhaBotoes->addStretch();
    linhaBotoes->addWidget(cmdConfirmar);
    linhaBotoes->addWidget(cmdCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraArquivo);
    layout->addLayout(linhaModo);
    layout->addWidget(tdgJOV, 1);
    layout->addLayout(linhaBotoes);

    MostraPasta(Compartilhado().PastaPadrao);
    connect(cmd_Arquivo, &QPushButton::clicked, this, [this] { EscolhePasta(); });
    connect(OptCopiaTotal, &QRadioButton::clicked, this,
            [this] { MudaModo(BasBackup::Modo::Total); });
    connect(OptCopiaPorparte, &QRadioButton::clicked, this,
            [this] { MudaModo(BasBackup::Modo::PorParte); });
    connect(cmdConfirmar, &QToolButton::clicked, this, [this] { Confirmar(); });
    connect(cmdCancelar, &QToolButton::clicked, this, &QDialog::reject);
}

// Qt would delete child widgets only in QDialog's destructor, after members such as lista_ are
// already gone.
JanelaSelecaoBackup::~JanelaSelecaoBackup() {
    // The grid reads lista_: it goes first.
    delete tdgJOV;
}

QString JanelaSelecaoBackup::ValorCelula(int linha, int coluna) const {
    if (linha < 1 || linha > static_cast<int>(lista_.size())) return {};
    const BasBackup::LinhaSelecao& l = lista_[static_cast<size_t>(linha - 1)];
    if (coluna == 0) return l.marca;
    if (coluna == 1) return l.nome;
    return {};
}

BasBackup::Modo JanelaSelecaoBackup::ModoAtual() const {
    return OptCopiaPorparte->isChecked() ? BasBackup::Modo::PorParte : BasBackup::Modo::Total;
}

void JanelaSelecaoBackup::MostraLista(BasBackup::ListaSelecao lista) {
    lista_ = std::move(lista);
    // The list is replaced before reload so that the grid's handlers see the new rows.
    tdgJOV->reload();
}

void JanelaSelecaoBackup::ConfirmaEdicao() {
    // Subclasses call this before reading Lista(), so a mark still being edited is not lost.
    tdgJOV->commitRow();
}

void JanelaSelecaoBackup::MostraPasta(const QString& pasta) {
    lbl_Arquivo->setText(pasta);
    lbl_Arquivo->setToolTip(pasta);  // a long path does not fit the label
}

void JanelaSelecaoBackup::EscolhePasta() {
    const QString pasta = seletor_(tituloSeletor_, Compartilhado().PastaPadrao);
    // An empty answer from the selector falls back to the default folder. PastaEscolhida runs in
    // both cases, so the restore window reloads its list even then.
    MostraPasta(pasta.isEmpty() ? Compartilhado().PastaPadrao : pasta);
    PastaEscolhida();
}

void JanelaSelecaoBackup::MudaModo(BasBackup::Modo modo) {
    // Nothing is re-marked while the grid has no current row, for example when the list is empty.
    if (tdgJOV->currentRow() < 0) return;
    // Any edit in progress is discarded rather than committed before the marks are reset for the
    // new mode.
    tdgJOV->cancelPending();
    BasBackup::MarcaConformeModo(lista_, modo);
    tdgJOV->refresh();
}

}  // namespace jov
