/*
 * A dialog that imports JOV declarations, built in two forms that differ only by the
 * LadoImportacao handed to the base class. Confirmar reads the chosen file's list through
 * LeListaJOVs into lista_, and the grid shows that vector through its handlers, so a mark given in
 * the grid lands in the list's seleciona field. Importar then passes the list and the file it came
 * from to ImportaMarcadas and emits Importou when anything was stored. Dimensiona sets the window
 * to one of three heights, and the list frame is visible only at the list height.
 */
#include "JanelaImportacao.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/grid/UnboundGrid.h"
#include "core/janelas/EscolhaDeclaracao.h"
#include "core/janelas/JanelasDoSistema.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"

namespace jov {
namespace {

using importacao::LadoImportacao;

// The fourth of the grid's five columns; ValorCelula and both grid handlers read the mark only at
// this index.
constexpr int kColunaSeleciona = 3;

// 8235 twips wide at 15 twips a pixel; 1845 high at opening, 5085 with the list, 1665 after
// the list is cancelled; placed at 15 and 1125 twips.
constexpr int kLargura = 549;
// Dimensiona uses Abertura in the constructor, Lista on Confirmar and Cancelada on Cancelar.
constexpr int kAlturaAbertura = 123;
constexpr int kAlturaLista = 339;
constexpr int kAlturaCancelada = 111;

// What the twins show differently.
struct Aparencia {
    const char* nome;
    const char* titulo;
    const char* legendaLista;
    // True gives a maximize button and a window Dimensiona only resizes; false gives a window of
    // fixed size.
    bool redimensionavel;
};

// Both appearances are static, so the reference stays valid; lado.anterior alone picks between
// them.
const Aparencia& AparenciaDe(const LadoImportacao& lado) {
    static const Aparencia atual{"JOV_ImportarDados", "Importar Dados", "JOVs a serem importadas ",
                                 false};
    static const Aparencia anterior{"JOV_ImportarVersaoAnterior",
                                    "JOV Importar Dados Versão Anterior 504W",
                                    "JOVs a serem importadas versão anterior 504W", true};
    return lado.anterior ? anterior : atual;
}

// A message with a single OK button.
void Mostra(MsgIcon icone, const QString& titulo, const QString& texto) {
    MessageService::Show({titulo, icone, texto, MsgButtons::Ok});
}

}  // namespace

JanelaImportacao::JanelaImportacao(const LadoImportacao& lado, QWidget* parent)
    : QDialog(parent), lado_(lado) {
    const Aparencia& aparencia = AparenciaDe(lado);
    setObjectName(QString::fromLatin1(aparencia.nome));
    setWindowTitle(QString::fromUtf8(aparencia.titulo));
    Qt::WindowFlags bordas = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // The fixed-size hint here and setFixedSize in Dimensiona go together; the resizable form gets
    // a maximize button instead.
    bordas |=
        aparencia.redimensionavel ? Qt::WindowMaximizeButtonHint : Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(bordas);
    // The designed position of 15 and 1125 twips, at 15 twips a pixel, is 1 and 75.
    move(1, 75);

    auto* fraBotoes = new QGroupBox(this);
    cmdConfirmar =
        BotaoDeFigura(QStringLiteral("Confirma.ico"), QStringLiteral("Confirmar"),
                      QStringLiteral("Mostrar lista de JOV's a serem importadas"), fraBotoes);
    cmdCancelar =
        BotaoDeFigura(QStringLiteral("Cancela.ico"), QStringLiteral("Cancelar"),
                      QStringLiteral("Cancelar lista de JOV's a serem importadas"), fraBotoes);
    cmdImportarDados = BotaoDeFigura(QStringLiteral("Ok.ico"), QStringLiteral("Importar"),
                                     QStringLiteral("Importar Dados"), fraBotoes);
    cmdFechar = BotaoDeFigura(QStringLiteral("Sair.ico"), QStringLiteral("Sair"),
                              QStringLiteral("Sair"), fraBotoes);
    auto* linhaBotoes = new QHBoxLayout(fraBotoes);
    for (QToolButton* b : {cmdConfirmar, cmdCancelar, cmdImportarDados, cmdFechar})
        linhaBotoes->addWidget(b);

    auto* fraArquivo = new QGroupBox(this);
    LinhaPasta(fraArquivo, lbl_Arquivo, cmd_Arquivo);

    // The order of these columns must match the cases of ValorCelula: inscription 0, name 1, month
    // 2, mark 3, consolidated status 4.
    tdgJOV = new UnboundGrid(
        {{QStringLiteral("Inscrição"), QStringLiteral("num_inscricao"), false, true},
         {QStringLiteral("Razão Social"), QStringLiteral("razao"), false, true},
         {QStringLiteral("Mês/Ano"), QStringLiteral("dtr_referencia"), false, true},
         {QStringLiteral("Seleciona"), QStringLiteral("seleciona"), false, false, true},
         {QStringLiteral("status de consolidada"), QStringLiteral("sts_consolidada"), false, true}},
        this);
    fraJOVs = MolduraMarcacao(
        QString::fromUtf8(aparencia.legendaLista),
        QStringLiteral("Marca todas as JOVs listadas abaixo para que estas entrem no disco"),
        tdgJOV, cmdMarcar, cmdDesmarcar, this);
    tdgJOV->verticalHeader()->setVisible(false);
    // The short columns take what their captions and values need; the company's name, the
    // longest text of a row, takes all the room they leave.
    QHeaderView* colunas = tdgJOV->horizontalHeader();
    colunas->setStretchLastSection(false);
    colunas->setSectionResizeMode(QHeaderView::ResizeToContents);
    colunas->setSectionResizeMode(1, QHeaderView::Stretch);
    GridHandlers handlers;
    handlers.rowCount = [this] { return TotalJOVs(); };
    handlers.cellValue = [this](int row, int column) { return ValorCelula(row, column); };
    // A mark counts as soon as it is given, in its own row, left or not.
    handlers.change = [this](int row, int column) {
        // Other columns and rows outside the list are ignored. The cell's trimmed text sets the
        // mark: " 1 " gives 1, while "2" or an empty cell gives 0.
        if (column != kColunaSeleciona || row < 0 || row >= TotalJOVs()) return;
        lista_[size_t(row)].seleciona =
            tdgJOV->cellText(kColunaSeleciona).trimmed() == QLatin1String("1") ? 1 : 0;
    };
    handlers.writeRow = [this](int row, const QStringList& values) {
        // Fails for a row outside the list or for values too short to reach the mark column, that
        // is fewer than four entries.
        if (row < 0 || row >= TotalJOVs() || values.size() <= kColunaSeleciona) return false;
        lista_[size_t(row)].seleciona =
            values[kColunaSeleciona].trimmed() == QLatin1String("1") ? 1 : 0;
        return true;
    };
    tdgJOV->setHandlers(std::move(handlers));

    auto* topo = new QHBoxLayout;
    topo->addWidget(fraBotoes);
    topo->addWidget(fraArquivo, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(fraJOVs, 1);

    const auto liga = [this](auto* botao, void (JanelaImportacao::*handler)()) {
        // Each click runs its handler inside Protegido.
        connect(botao, &QAbstractButton::clicked, this,
                [this, handler] { Protegido([&] { (this->*handler)(); }); });
    };
    liga(cmd_Arquivo, &JanelaImportacao::cmd_Arquivo_Click);
    liga(cmdConfirmar, &JanelaImportacao::cmdConfirmar_Click);
    liga(cmdCancelar, &JanelaImportacao::cmdCancelar_Click);
    liga(cmdMarcar, &JanelaImportacao::cmdMarcar_Click);
    liga(cmdDesmarcar, &JanelaImportacao::cmdDesmarcar_Click);
    liga(cmdImportarDados, &JanelaImportacao::cmdImportarDados_Click);
    // Sair closes the dialog directly, without going through Protegido.
    connect(cmdFechar, &QToolButton::clicked, this, &QDialog::reject);

    // Importar stays off until a list is read and approved, and Cancelar stays off until a list is
    // read.
    cmdCancelar->setEnabled(false);
    cmdImportarDados->setEnabled(false);
    Dimensiona(Altura::Abertura);
}

JanelaImportacao::~JanelaImportacao() {
    // The grid reads the list: it goes first.
    delete tdgJOV;
}

bool JanelaImportacao::ListaVisivel() const {
    return !fraJOVs->isHidden();
}

void JanelaImportacao::Dimensiona(Altura altura) {
    // The list frame is shown only at the list height, and the width below is worked out anew on
    // each call.
    const int pixels = altura == Altura::Lista      ? kAlturaLista
                       : altura == Altura::Abertura ? kAlturaAbertura
                                                    : kAlturaCancelada;
    fraJOVs->setVisible(altura == Altura::Lista);
    // Wider than designed only when the list's names need it, and never wider than the screen.
    int largura = std::max(kLargura, minimumSizeHint().width());
    if (const QScreen* tela = screen())
        largura = std::min(largura, std::max(kLargura, tela->availableGeometry().width()));
    if (AparenciaDe(lado_).redimensionavel) {
        // Clears any minimum set earlier, so resize can also shrink the window.
        setMinimumSize(0, 0);
        resize(largura, pixels);
    } else {
        setFixedSize(largura, pixels);
    }
}

void JanelaImportacao::AjustaGradeAosNomes() {
    // Every column whole, the company's name the longest of them: the grid asks for that much
    // room, and the window gives it (Dimensiona).
    const QAbstractItemView* grade = tdgJOV;
    int colunas = 0;
    // Each column takes the larger of its caption's and its values' widths. For example,
    // 80+300+60+70+140 = 650, plus a 17-pixel scroll bar and two 1-pixel frames, gives a minimum
    // of 669.
    for (int c = 0; c < tdgJOV->model()->columnCount(); ++c)
        colunas +=
            std::max(tdgJOV->horizontalHeader()->sectionSizeHint(c), grade->sizeHintForColumn(c));
    tdgJOV->setMinimumWidth(colunas + tdgJOV->verticalScrollBar()->sizeHint().width() +
                            2 * tdgJOV->frameWidth());
}

QString JanelaImportacao::ValorCelula(int linha, int coluna) const {
    // Rows outside the list show empty cells.
    if (linha < 0 || linha >= TotalJOVs()) return {};
    const importacao::LinhaLista& l = lista_[size_t(linha)];
    switch (coluna) {
        case 0:
            return l.num_inscricao;
        case 1:
            return l.razao;
        case 2:
            return l.dtr_referencia;
        case kColunaSeleciona:
            // The mark is shown as the number it holds, 0 or 1.
            return QString::number(l.seleciona);
        case 4:
            return l.sts_consolidada;
        default:
            return {};
    }
}

void JanelaImportacao::cmd_Arquivo_Click() {
    entrega::MostraEscolha(entrega::PerguntaDeclaracao(this), lbl_Arquivo);
}

void JanelaImportacao::cmdConfirmar_Click() {
    const QString arquivo = lbl_Arquivo->text();
    if (arquivo.trimmed().isEmpty()) {
        Mostra(MsgIcon::Information, QStringLiteral("Arquivo Inválido!"),
               QStringLiteral("Selecione um arquivo válido para impórtação!"));
        return;
    }
    pastaArquivo_ = QFileInfo(arquivo).absolutePath();
    // The list height is set before the file check, so the frame already shows when the file is
    // missing.
    Dimensiona(Altura::Lista);
    if (!QFileInfo(arquivo).isFile()) {
        Mostra(MsgIcon::Warning, MessageService::kTitle,
               QStringLiteral("Arquivo ajov.txt ou JOV_zt.env não encontrado."));
        return;
    }
    importacao::ResultadoLista r;
    {
        CursorEspera espera;
        // The wait cursor lasts only for the reading, ending with this block.
        r = importacao::LeListaJOVs(arquivo, lado_);
    }
    // The rows are shown even when the list was not approved, but Importar then stays off.
    // arquivoLista_ keeps the file the rows came from for the import, whatever lbl_Arquivo shows
    // later.
    lista_ = std::move(r.linhas);
    arquivoLista_ = arquivo;
    listaAprovada_ = r.aprovado;
    if (r.aprovado) {
        // Only an approved list changes the buttons; after a refused one they stay as they were.
        cmdConfirmar->setEnabled(false);
        for (QWidget* b :
             std::initializer_list<QWidget*>{cmdCancelar, cmdImportarDados, cmdMarcar, cmdFechar})
            b->setEnabled(true);
    } else {
        QString texto = QStringLiteral(
            "Foram encontrados ERROS no arquivo. Verifique o arquivo ErroImportação no diretório "
            "onde se encontra o arquivo ajov.txt");
        // A file that could not be read at all says why (a wrong password, a damaged archive).
        if (!r.falha.isEmpty()) texto += QStringLiteral("\n\n") + r.falha;
        Mostra(MsgIcon::Warning, MessageService::kTitle, texto);
    }
    tdgJOV->reload();
    // Dimensiona runs again after the grid asks for its width, so the window takes in the names
    // just read.
    AjustaGradeAosNomes();
    Dimensiona(Altura::Lista);
}

void JanelaImportacao::cmdCancelar_Click() {
    // Drops the width asked for by the names, so the window can return to 549.
    tdgJOV->setMinimumWidth(0);
    Dimensiona(Altura::Cancelada);
    cmdMarcar->setEnabled(false);
    cmdImportarDados->setEnabled(false);
    lista_.clear();
    // Clearing the approval keeps MarcaTodas from enabling Importar until a new list is confirmed.
    listaAprovada_ = false;
    tdgJOV->reload();
    cmdConfirmar->setEnabled(true);
}

void JanelaImportacao::MarcaTodas(int valor) {
    // Every row gets the same mark, and reload shows it.
    for (importacao::LinhaLista& l : lista_) l.seleciona = valor;
    tdgJOV->reload();
    cmdCancelar->setEnabled(true);
    cmdConfirmar->setEnabled(false);
    // After Marcar, that button is disabled; after Desmarcar, it is enabled again.
    cmdMarcar->setEnabled(valor == 0);
    cmdFechar->setEnabled(true);
    // Only a list that passed its checks may be imported.
    cmdImportarDados->setEnabled(listaAprovada_);
}

void JanelaImportacao::cmdMarcar_Click() {
    MarcaTodas(1);
}

void JanelaImportacao::cmdDesmarcar_Click() {
    MarcaTodas(0);
}

void JanelaImportacao::cmdImportarDados_Click() {
    // Writes a mark still being edited into lista_ through writeRow before ImportaMarcadas reads
    // the marks.
    tdgJOV->commitRow();
    {
        CursorEspera espera;
        ultima_ = importacao::ImportaMarcadas(vlmImportar_, arquivoLista_, lado_, lista_);
    }
    tdgJOV->refresh();
    // Importou is emitted only when at least one declaration was stored, even if others failed.
    if (ultima_.gravadas > 0) emit Importou();
}

void ErroAberturaImportacao() {
    // The text as the system has always shown it, its typo included.
    MessageService::Show(
        {MessageService::kProgramTitle, MsgIcon::Warning,
         QStringLiteral("Erro Geral de Sistema! Contacte a ORVAN para orientaçãod e procedimento!"),
         MsgButtons::Ok});
}

// The form for the current version, whose appearance AparenciaDe picks from the current side.
JOV_ImportarDados::JOV_ImportarDados(QWidget* parent)
    : JanelaImportacao(importacao::kImportacaoAtual, parent) {}

// The form for the earlier 504W version, resizable and titled as AparenciaDe gives it.
JOV_ImportarVersaoAnterior::JOV_ImportarVersaoAnterior(QWidget* parent)
    : JanelaImportacao(importacao::kImportacaoAnterior, parent) {}

}  // namespace jov
