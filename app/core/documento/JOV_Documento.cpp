/*
 * Hosts the single document viewer. Its one instance is kept in a static QPointer, built on first
 * use and destroyed on close. A load runs from MostraDocumento through the optional form settings
 * into CarregaDocumento, which reads the file, splits it into pages with PaginaDocumento, resets
 * navegacao_ and shows page 1. Each navigation button moves navegacao_ through a member pointer
 * and then redraws through MostraPagina. Imprime asks for the print choice and passes paginas_ and
 * mono_ to the printer. mono_ and linhasFixas_ are never cleared here, so they stay set for later
 * loads into the same open viewer.
 */
#include "JOV_Documento.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "JOV_SelecionaImpressao.h"
#include "PaginasDocumento.h"
#include "core/impressao/Impressora.h"
#include "core/janelas/IconesBarra.h"
#include "core/janelas/JanelasDoSistema.h"
#include "core/platform/AppFolder.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {
namespace {

const QString kTituloInicial = QStringLiteral("Nome do Documento");
const QString kRotuloInicial = QStringLiteral("Página 1");
// 10890 x 6000 twips at 15 twips a pixel.
constexpr QSize kTamanho(726, 400);

// A flat button: with autoRaise it shows no frame until the pointer is over it.
QToolButton* Botao(QWidget* parent, const QIcon& icone, const QString& semIcone) {
    QToolButton* botao = BotaoComIcone(parent, icone, semIcone, 24);
    botao->setAutoRaise(true);
    return botao;
}

}  // namespace

// The QPointer goes null by itself once the dialog is deleted, whether by closing
// (WA_DeleteOnClose) or by FechaAposFalha's deleteLater, so the next Instancia builds a new
// viewer.
QPointer<JOV_Documento>& JOV_Documento::Unica() {
    static QPointer<JOV_Documento> janela;
    return janela;
}

JOV_Documento& JOV_Documento::Instancia() {
    if (!Unica()) Unica() = new JOV_Documento(JanelaDona());
    return *Unica();
}

JOV_Documento* JOV_Documento::Existente() {
    return Unica();
}

JOV_Documento::JOV_Documento(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // Closing deletes the viewer, so nothing from one viewing carries into the next unless the
    // window stays open.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTituloInicial);
    // Fixed size: only AjustaLargura changes the width afterwards, and the height always stays
    // 400.
    setFixedSize(kTamanho);

    QStyle* estilo = style();
    QIcon impressora = QIcon::fromTheme(QStringLiteral("document-print"));
    if (impressora.isNull()) impressora = IconeBotao(QStringLiteral("cmdImprimir"));
    cmdImprimir = Botao(this, impressora, QStringLiteral("Imprimir"));
    cmdImprimir->setToolTip(QStringLiteral("Imprimir documento"));
    cmdSair = Botao(this, IconeDoSistema(QStringLiteral("Sair.ico")), QStringLiteral("Sair"));
    cmdSair->setToolTip(QStringLiteral("Sair"));
    lblPagina = new QLabel(kRotuloInicial, this);
    lblPagina->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The vertical bar is always on, so its width is a constant part of what AjustaLargura adds to
    // the longest line.
    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(FonteDocumento(false));

    Command1 =
        Botao(this, estilo->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("|<"));
    Command2 = Botao(this, estilo->standardIcon(QStyle::SP_MediaSeekBackward), QStringLiteral("<"));
    Command3 = Botao(this, estilo->standardIcon(QStyle::SP_MediaSeekForward), QStringLiteral(">"));
    Command4 = Botao(this, estilo->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral(">|"));

    auto* topo = new QHBoxLayout;
    topo->addWidget(cmdImprimir);
    topo->addWidget(cmdSair);
    topo->addStretch();
    topo->addWidget(lblPagina);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    for (QToolButton* botao : {Command1, Command2, Command3, Command4}) rodape->addWidget(botao);
    rodape->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(Text1, 1);
    layout->addLayout(rodape);

    connect(cmdImprimir, &QToolButton::clicked, this, [this] { Protegido([this] { Imprime(); }); });
    connect(cmdSair, &QToolButton::clicked, this, &JOV_Documento::close);
    connect(Command1, &QToolButton::clicked, this, [this] { Navega(&NavegacaoPaginas::Primeira); });
    connect(Command2, &QToolButton::clicked, this, [this] { Navega(&NavegacaoPaginas::Anterior); });
    connect(Command3, &QToolButton::clicked, this, [this] { Navega(&NavegacaoPaginas::Proxima); });
    connect(Command4, &QToolButton::clicked, this, [this] { Navega(&NavegacaoPaginas::Ultima); });
}

// The monospaced form implies fixed lines, so a report is never wrapped.
void JOV_Documento::FonteMono() {
    Text1->setFont(FonteDocumento(true));
    mono_ = true;
    LinhasFixas();
}

// Takes effect on the next CarregaDocumento, which then widens the window. MostraDocumento calls
// this before loading.
void JOV_Documento::LinhasFixas() {
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    linhasFixas_ = true;
}

// Example: a 700 px line, frame 1, margin 4, bar 17 gives 700+2+8+17+2 = 729. With window margins
// of 9 on each side that is 747, so the width is max(726, 747) = 747, then capped by the screen.
void JOV_Documento::AjustaLargura() {
    const int linha = LarguraMaiorLinha(paginas_, Text1->fontMetrics());
    // The text box's frame, its document margins and its vertical bar; the window's margins.
    const int texto = linha + 2 * Text1->frameWidth() +
                      2 * int(std::ceil(Text1->document()->documentMargin())) +
                      Text1->verticalScrollBar()->sizeHint().width() + 2;
    const QMargins margens = layout()->contentsMargins();
    int largura = std::max(kTamanho.width(), texto + margens.left() + margens.right());
    if (const QScreen* tela = screen())
        largura = std::min(largura, std::max(kTamanho.width(), tela->availableGeometry().width()));
    setFixedSize(largura, kTamanho.height());
}

bool JOV_Documento::CarregaDocumento(const QString& sDoc) {
    sDoc_ = sDoc;
    // The shared folder is filled once with the default, and later loads reuse whatever is stored
    // there.
    QString& pasta = Compartilhado().PastaDocumento;
    if (pasta.isEmpty()) pasta = AppFolder::Doc();
    // Cleared before the file is looked at, so a missing file leaves an empty box and zero pages.
    Text1->clear();
    paginas_.clear();
    navegacao_.Reinicia(0);

    QFile arquivo(AppFolder::ResolveUnder(pasta, NomeArquivoDocumento(sDoc)));
    if (!arquivo.exists()) {
        // Nothing to navigate or print.
        MostraBotoes(false, false);
        return true;
    }
    lblPagina->setText(QStringLiteral("Carregando documento..."));
    CursorEspera espera;
    std::optional<PaginasDocumento> documento;
    // An empty file also fails here: it splits into no lines, and PaginaDocumento returns nullopt
    // for that.
    if (arquivo.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = arquivo.readAll();
        if (arquivo.error() == QFileDevice::NoError)
            documento = PaginaDocumento(sDoc, LinhasDoTexto(bytes));
    }
    if (!documento) {
        // The wait cursor is restored before the message so the message box is not shown under it.
        espera.Restaura();
        MessageService::Show(
            {QStringLiteral("ERRO"), MsgIcon::Critical,
             QStringLiteral("Erro na abertura do documento '") + sDoc + QLatin1Char('\''),
             MsgButtons::Ok});
        // Returns false so the caller does not show a viewer that is already being deleted.
        FechaAposFalha();
        return false;
    }
    setWindowTitle(TituloDocumento(sDoc, documento->titulo));
    paginas_ = documento->paginas;
    // Runs only after paginas_ is filled, because the width is measured over all pages.
    if (linhasFixas_) AjustaLargura();
    navegacao_.Reinicia(paginas_.size());
    MostraPagina();
    // Navigation appears only for two or more pages, while printing is offered for any loaded
    // document.
    MostraBotoes(navegacao_.BotoesVisiveis(), true);
    return true;
}

void JOV_Documento::MostraDocumento(const QString& sDoc, bool modal, FormaDocumento forma) {
    JOV_Documento& janela = Instancia();
    // Texto sets nothing, so it keeps whatever forms were set earlier on this viewer.
    if (forma == FormaDocumento::Relatorio) janela.FonteMono();
    if (forma == FormaDocumento::LinhasFixas) janela.LinhasFixas();
    if (!janela.CarregaDocumento(sDoc)) return;
    if (modal)
        janela.exec();
    else
        janela.show();
}

void JOV_Documento::FechaAposFalha() {
    // Clears the slot only when it holds this viewer. deleteLater defers deletion until this
    // call's callers have returned.
    if (Unica() == this) Unica() = nullptr;
    hide();
    deleteLater();
}

void JOV_Documento::MostraBotoes(bool navegacao, bool impressao) {
    for (QToolButton* botao : {Command1, Command2, Command3, Command4})
        botao->setVisible(navegacao);
    cmdImprimir->setVisible(impressao);
}

void JOV_Documento::Navega(void (NavegacaoPaginas::*passo)()) {
    (navegacao_.*passo)();
    MostraPagina();
}

void JOV_Documento::MostraPagina() {
    const int atual = navegacao_.Atual();
    // With no pages, atual is 1 and the total is 0: the text is left as it is and only the label
    // changes, to "Página 1 de 0".
    if (atual >= 1 && atual <= paginas_.size()) {
        QString texto = paginas_.at(atual - 1);
        // Pages are joined with CR LF, and each one starts with an empty line.
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        Text1->setPlainText(texto);
    }
    lblPagina->setText(navegacao_.Rotulo());
    Command1->setEnabled(navegacao_.VoltaHabilitado());
    Command2->setEnabled(navegacao_.VoltaHabilitado());
    Command3->setEnabled(navegacao_.AvancaHabilitado());
    Command4->setEnabled(navegacao_.AvancaHabilitado());
}

void JOV_Documento::Imprime() {
    TipoImpressao = JOV_SelecionaImpressao::Escolhe(this);
    // Nothing is printed when the user cancels or the document has no pages. TipoImpressao keeps
    // the last choice.
    if (TipoImpressao == JOV_SelecionaImpressao::Nada || paginas_.isEmpty()) return;
    CursorEspera espera;
    BasImpressao::Impressora impressora(sDoc_);
    // Receipts get a notice before printing, whatever the letter case of the name.
    if (sDoc_.compare(QLatin1String("recibo"), Qt::CaseInsensitive) == 0) {
        espera.Restaura();
        MessageService::Show({MessageService::kTitle, MsgIcon::None,
                              QStringLiteral("Conserve este arquivo por 5 (cinco) anos"),
                              MsgButtons::Ok});
    }
    if (!impressora.Inicia()) {
        // The program goes on: the user may set the printer up and print again.
        espera.Restaura();
        MessageService::Erro(BasImpressao::kFalhaInicio);
        return;
    }
    const int atual = navegacao_.Atual();
    if (TipoImpressao == JOV_SelecionaImpressao::PaginaAtual)
        impressora.ImprimePagina(paginas_.at(atual - 1), atual, mono_);
    else
        impressora.ImprimeDocumento(paginas_, paginas_.size(), mono_);
    espera.Restaura();
    impressora.Termina();
}

}  // namespace jov
