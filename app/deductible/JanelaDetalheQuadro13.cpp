/*
 * Builds and runs the Outras detail dialog of one side. Monta builds everything once at
 * construction: the button bar, the consistency button and an items frame holding one row per
 * Topos entry for the side (eleven for exits, ten for entries), each row a wrapped label and three
 * CaixaValor boxes, all hidden. Carrega then resolves the locality from the caller, sizes the
 * window, shows only that layout's items, labels them and fills them from the store. The enabled
 * state of cmdConfirmar serves as the pending-change flag: any user edit sets it, and load, a
 * successful confirm and cancel clear it. While it is set, the close box and Escape are refused.
 */
#include "JanelaDetalheQuadro13.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "BotaoFigura.h"
#include "JanelaConsistencia.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov::quadro13 {

namespace {

// The forms were drawn in twips for a narrow system font; a little more room per twip than the
// usual 15 keeps every label whole in the wider fonts of today.
constexpr int kTwip = JanelaDetalheQuadro13::kTwipsPorPixel;
// 9870 / 13 gives 759 pixels, the width of every layout.
constexpr int kLargura = 9870 / kTwip;
// In pixels, below the button bar that occupies the top 4 to 52.
constexpr int kTopoFrame2 = 66;
// The items frame's caption takes the top of the frame: its contents start below it.
constexpr int kTopoConteudo = 10;

// Shown when the window is asked to close while cmdConfirmar is still enabled.
const QString kPendente = QStringLiteral("Favor confirmar/cancelar as informações pendentes.");

// The item rows' tops in the items frame, in twips.
const std::vector<int>& Topos(TipoLado lado) {
    // Monta builds one row for each entry, so these counts fix how many item rows the side can
    // ever show.
    static const std::vector<int> saidas = {420,  960,  1680, 2340, 2820, 3330,
                                            3840, 4500, 5010, 5700, 6450};
    static const std::vector<int> entradas = {450,  1170, 1830, 2310, 2820,
                                              3330, 3990, 4500, 5190, 5820};
    return lado == TipoLado::Saidas ? saidas : entradas;
}

// The exceptions to the non-incidence item, one line each.
QString TextoExceto() {
    // The lines are joined with CRLF into a single message text.
    return QStringList{
        QStringLiteral("- operação com livros, jornais, periódicos e papel destinado à sua "
                       "impressão, inclusive os serviços de transporte dos mesmos;"),
        QStringLiteral("- operação que destine mercadorias ao exterior;"),
        QStringLiteral("- operação com as seguintes mercadorias, quando destinadas a "
                       "comercialização, industrialização, produção, geração ou extração, em "
                       "outra unidade da Federação (art. 1º, § 2º, III):"),
        QStringLiteral("a) energia elétrica;"),
        QStringLiteral("b) petróleo;"),
        QStringLiteral(
            "c) lubrificantes e combustíveis líquidos ou gasosos derivados de petróleo;")}
        .join(QStringLiteral("\r\n"));
}

// Any locality kind other than Estado or Exterior, OutrasUF among them, reaches the trailing
// return and gets the Outras Unidades caption.
QString Legenda(TipoLado lado, TipoLocal local) {
    const QString base = lado == TipoLado::Saidas ? QStringLiteral("Quadro 13 - Saidas ")
                                                  : QStringLiteral("Quadro 13 - Entradas ");
    switch (local) {
        case TipoLocal::Estado:
            return base + QStringLiteral("do Estado");
        case TipoLocal::Exterior:
            return base + QStringLiteral("do Exterior");
        case TipoLocal::OutrasUF:
            break;
    }
    return base + QStringLiteral("de Outras Unidades da Federação");
}

}  // namespace

// Integer pixels from twips, for example exits not abroad give 8205 / 13 = 631 for the window and
// 7095 / 13 = 545 for the frame.
JanelaDetalheQuadro13::Tamanho JanelaDetalheQuadro13::TamanhoDe(TipoLado lado, bool exterior) {
    if (lado == TipoLado::Saidas)
        return exterior ? Tamanho{4900 / kTwip, 3850 / kTwip} : Tamanho{8205 / kTwip, 7095 / kTwip};
    return exterior ? Tamanho{4500 / kTwip, 3350 / kTwip} : Tamanho{7395 / kTwip, 6345 / kTwip};
}

// chamador_ is kept as a reference, so the caller must outlive the window.
JanelaDetalheQuadro13::JanelaDetalheQuadro13(TipoLado lado, const ChamadorQuadro13& chamador,
                                             QWidget* parent)
    : QDialog(parent), lado_(lado), chamador_(chamador) {
    setObjectName(lado == TipoLado::Saidas ? QStringLiteral("JOV_Quadro13SaidasOutras")
                                           : QStringLiteral("JOV_Quadro13EntradasOutras"));
    setWindowTitle(QStringLiteral("Outras"));
    setWindowFlags((windowFlags() | Qt::WindowCloseButtonHint) & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    // After Monta the items frame is hidden; the window shows no rows until Carrega picks a
    // layout.
    Monta();
}

void JanelaDetalheQuadro13::Monta() {
    const bool saidas = lado_ == TipoLado::Saidas;
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    cmdConfirmar_ = BotaoFigura(frame1_, "cmdConfirmar", QStringLiteral("Confirmar alterações"),
                                "Confirma.ico", QStyle::SP_DialogApplyButton);
    cmdCancelar_ = BotaoFigura(frame1_, "cmdCancelar", QStringLiteral("Sair"), "Cancela.ico",
                               QStyle::SP_DialogCancelButton);
    auto* barra = new QHBoxLayout(frame1_);
    barra->setContentsMargins(4, 4, 4, 4);
    barra->addWidget(cmdConfirmar_);
    barra->addWidget(cmdCancelar_);
    // A fixed geometry, since the dialog itself is placed without layouts.
    frame1_->setGeometry(4, 4, 88, 48);

    cmdConsistencia_ =
        new QPushButton(saidas ? QStringLiteral("Consistência dos Valores das Saídas")
                               : QStringLiteral("Consistência dos Valores das Entradas"),
                        this);
    cmdConsistencia_->setObjectName(QStringLiteral("cmdConsistencia"));
    // Without this, the button could become the dialog's default and pressing Enter in a box would
    // open the consistency view.
    cmdConsistencia_->setAutoDefault(false);
    QFont negrito = cmdConsistencia_->font();
    negrito.setBold(true);
    cmdConsistencia_->setFont(negrito);
    cmdConsistencia_->adjustSize();
    // adjustSize first so the width fits the bold text; the button then sits 8 pixels inside the
    // right edge of the 759-pixel window.
    cmdConsistencia_->move(kLargura - cmdConsistencia_->width() - 8, 16);

    frame2_ = new QGroupBox(this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    const auto cabecalho = [this](const char* nome, const QString& texto, int esquerda) {
        auto* rotulo = new QLabel(texto, frame2_);
        rotulo->setObjectName(QLatin1String(nome));
        rotulo->setAlignment(Qt::AlignCenter);
        // Each header is 10 pixels wider than its box column on either side; for Base, 4500 / 13 -
        // 10 = 336 to the left and 115 + 20 = 135 wide.
        rotulo->setGeometry(esquerda / kTwip - 10, 12 + kTopoConteudo, 1500 / kTwip + 20, 16);
        return rotulo;
    };
    lblBaseCalc_ = cabecalho("lblBaseCalc", QStringLiteral("Base de Cálculo"), 4500);
    lblIsentasntrib_ = cabecalho(
        "lblIsentasntrib",
        saidas ? QStringLiteral("Isentas ou ntribut") : QStringLiteral("Isentas/Não Tributadas"),
        6210);
    lblOutras_ = cabecalho("lblOutras", QStringLiteral("Outras"), 7920);

    const std::vector<int>& topos = Topos(lado_);
    QFont pequena = font();
    // Item labels and boxes use 85% of the dialog font so the long item texts fit their rows.
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    for (size_t i = 0; i < topos.size(); ++i) {
        const int n = int(i) + 1;
        const int topo = topos[i] / kTwip + kTopoConteudo;
        // A label reaches down to just above the next row; the last row, having no next one, gets
        // 46 pixels.
        const int proximo = i + 1 < topos.size() ? topos[i + 1] / kTwip + kTopoConteudo : topo + 46;
        LinhaItem linha{};
        linha.rotulo = new QLabel(frame2_);
        linha.rotulo->setObjectName(QStringLiteral("lblItem%1").arg(n));
        linha.rotulo->setWordWrap(true);
        linha.rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        linha.rotulo->setFont(pequena);
        // The label runs from 120 twips to 4 pixels short of the Base column: 346 - 9 - 4 = 333
        // pixels wide.
        linha.rotulo->setGeometry(120 / kTwip, topo, 4500 / kTwip - 120 / kTwip - 4,
                                  proximo - topo - 1);
        // The exits item-11 Isentas and Outras boxes take 13 typed characters.
        const int limite = saidas && n == 11 ? 13 : CaixaValor::kLimite;
        const auto caixa = [&](const QString& nome, int esquerda, int lim) {
            auto* c = new CaixaValor(lim, frame2_);
            c->setObjectName(nome.arg(n));
            // Every box is 1500 / 13 = 115 wide and 345 / 13 = 26 high.
            c->setGeometry(esquerda / kTwip, topo, 1500 / kTwip, 345 / kTwip);
            c->setFont(pequena);
            // Any change of its text by the user, typed or pasted, is a pending change.
            connect(c, &QLineEdit::textEdited, cmdConfirmar_,
                    [this] { cmdConfirmar_->setEnabled(true); });
            // The callback given to DefineSaida formats the box and always returns true.
            c->DefineSaida([c](QWidget*) {
                c->Formata();
                return true;
            });
            return c;
        };
        // The Base column keeps the default limit on every side and item; only Isentas and Outras
        // take the item-11 exception.
        linha.base = caixa(QStringLiteral("txtBaseCalcItem%1"), 4500, CaixaValor::kLimite);
        linha.isentas = caixa(QStringLiteral("txtIsentasntribItem%1"), 6210, limite);
        linha.outras = caixa(QStringLiteral("txtOutrasItem%1"), 7920, limite);
        linhas_.push_back(linha);
    }
    cmdExceto_ = new QPushButton(QStringLiteral("Exceto"), frame2_);
    cmdExceto_->setObjectName(QStringLiteral("cmdExceto"));
    cmdExceto_->setAutoDefault(false);
    // The button's top depends on the side, and it lies over the item rows' area, which is why
    // ExibeItens raises it.
    cmdExceto_->setGeometry(3360 / kTwip, (saidas ? 1170 : 660) / kTwip + kTopoConteudo,
                            1035 / kTwip, 315 / kTwip);

    connect(cmdConfirmar_, &QPushButton::clicked, this, [this] { Confirma(); });
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { Cancela(); });
    connect(cmdExceto_, &QPushButton::clicked, this, [this] { Exceto(); });
    // The consistency view is built from this window's boxes as they stand, even with changes
    // still pending.
    connect(cmdConsistencia_, &QPushButton::clicked, this,
            [this] { MostraConsistencia([this] { return CriaConsDetalhe(*this, this); }); });

    // Starts at the full layout for the side; Carrega resizes the window and the frame for the
    // locality's kind.
    const Tamanho inteiro = TamanhoDe(lado_, false);
    frame2_->setGeometry(4, kTopoFrame2, kLargura - 8, inteiro.alturaFrame);
    setFixedSize(kLargura, inteiro.altura);
    OcultaItens();
}

// Hides every row, not only the visible ones, so rows shown for an earlier locality do not linger
// when the next layout has fewer items.
void JanelaDetalheQuadro13::OcultaItens() {
    frame2_->hide();
    cmdExceto_->hide();
    for (const LinhaItem& l : linhas_)
        for (QWidget* w : {static_cast<QWidget*>(l.rotulo), static_cast<QWidget*>(l.base),
                           static_cast<QWidget*>(l.isentas), static_cast<QWidget*>(l.outras)})
            w->hide();
}

// quantos must not exceed the number of rows: linhas_ is indexed without a bounds check.
void JanelaDetalheQuadro13::ExibeItens(int quantos) {
    frame2_->show();
    cmdExceto_->show();
    // Shown after the rows and raised so that the rows never cover the button.
    cmdExceto_->raise();
    for (int i = 0; i < quantos; ++i) {
        const LinhaItem& l = linhas_[size_t(i)];
        for (QWidget* w : {static_cast<QWidget*>(l.rotulo), static_cast<QWidget*>(l.base),
                           static_cast<QWidget*>(l.isentas), static_cast<QWidget*>(l.outras)})
            w->show();
    }
    itensVisiveis_ = quantos;
}

bool JanelaDetalheQuadro13::Carrega() {
    OcultaItens();
    itensVisiveis_ = 0;
    const QString texto = chamador_.TextoLocal();
    const QString& modo = Atual().ModoAtual;
    // The code is read with the current mode; an empty code leaves the frame hidden and the load
    // counts as successful.
    codLocalidade_ = CodigoLocalidade(lado_, texto, modo);
    if (!codLocalidade_.isEmpty()) {
        const Localidade local = Localidade::De(LadoDe(lado_), texto, modo == kModoDigitacao);
        const TipoLocal tipo = TipoLocalDe(local);
        const Tamanho tamanho = TamanhoDe(lado_, local.exterior());
        setFixedSize(kLargura, tamanho.altura);
        move(15 / kTwip, 1125 / kTwip);
        // Only the height changes; the width set in Monta is kept.
        frame2_->resize(frame2_->width(), tamanho.alturaFrame);
        const auto& itens = Itens(lado_, tipo);
        ExibeItens(int(itens.size()));
        frame2_->setTitle(Legenda(lado_, tipo));
        // Item numbers count from 1; lblItem uses at(), so a number beyond the row count throws.
        for (const ItemQuadro13& item : itens) lblItem(item.numero)->setText(item.rotulo);
        bool lido = false;
        // lido turns true only when the whole load inside Protegido completes, so a failure leaves
        // it false.
        Protegido([&] {
            const ItensDetalhe carregados =
                CarregaDetalhes(ChaveDeclaracao::Atual(), modo, lado_, codLocalidade_);
            // Bounded by both sizes: stored items beyond the rows are ignored, and rows beyond the
            // stored items are not touched.
            for (size_t i = 0; i < carregados.size() && i < linhas_.size(); ++i) {
                linhas_[i].base->Define(carregados[i].base);
                linhas_[i].isentas->Define(carregados[i].isentas);
                linhas_[i].outras->Define(carregados[i].outras);
            }
            lido = true;
        });
        // On failure the method returns before the pending flag is cleared, and the caller is not
        // to show the window.
        if (!lido) return false;
    }
    // Cleared only after the boxes are filled, so the loaded values never count as a pending
    // change.
    cmdConfirmar_->setEnabled(false);
    return true;
}

// Collects every row, the hidden ones included, in row order.
ItensDetalhe JanelaDetalheQuadro13::Caixas() const {
    ItensDetalhe itens;
    for (const LinhaItem& l : linhas_)
        itens.push_back({l.base->text(), l.isentas->text(), l.outras->text()});
    return itens;
}

// The locality is taken again from the caller's current text, not from the codLocalidade_ found at
// load.
bool JanelaDetalheQuadro13::GravaDetalhes() {
    return quadro13::GravaDetalhes(ChaveDeclaracao::Atual(), Atual().ModoAtual, lado_,
                                   chamador_.TextoLocal(), Caixas());
}

// Any column other than Base or Isentas, Outras among them, falls through to the Outras box.
CaixaValor* JanelaDetalheQuadro13::Caixa(ColunaDetalhe coluna, int item) const {
    switch (coluna) {
        case ColunaDetalhe::Base:
            return txtBaseCalcItem(item);
        case ColunaDetalhe::Isentas:
            return txtIsentasntribItem(item);
        case ColunaDetalhe::Outras:
            break;
    }
    return txtOutrasItem(item);
}

void JanelaDetalheQuadro13::Confirma() {
    using R = ConferenciaDetalhe::Resultado;
    Protegido([&] {
        // Checks the visible item count, every box and the caller's current Outras line; the
        // result names the offending column and item.
        const ConferenciaDetalhe c =
            ConfereDetalhe(lado_, itensVisiveis_, Caixas(), LeLinhaOutras(lado_, chamador_));
        // Each refusal shows its warning and falls through to focus the reported box; only Aceita
        // returns early.
        switch (c.resultado) {
            case R::NaoNumerico:
                MessageService::Aviso(kNaoNumerico);
                break;
            case R::ForaDoLimite:
                MessageService::Aviso(Amount::kLimitMessage);
                break;
            case R::Diferente:
                MessageService::Aviso(c.mensagem);
                break;
            case R::Aceita:
                // A repeated confirm rewrites the detail and the totals whole.
                if (!GravaDetalhes()) return;
                cmdConfirmar_->setEnabled(false);
                accept();
                return;
        }
        // Caixa reaches the row through at(), so c.item must lie between 1 and the row count.
        Caixa(c.coluna, c.item)->setFocus();
    });
}

bool JanelaDetalheQuadro13::ChecaValor(const Amount& valor) {
    // Amounts within the limit pass without any message.
    if (!valor.exceedsLimit()) return true;
    MessageService::Aviso(Amount::kLimitMessage);
    return false;
}

bool JanelaDetalheQuadro13::RecusaFecharPendente() {
    // No pending change means closing is allowed and nothing is shown.
    if (!cmdConfirmar_->isEnabled()) return false;
    MessageService::Aviso(kPendente);
    cmdConfirmar_->setFocus();
    return true;
}

void JanelaDetalheQuadro13::closeEvent(QCloseEvent* evento) {
    // An ignored event keeps the window open, with the focus on cmdConfirmar.
    if (RecusaFecharPendente())
        evento->ignore();
    else
        QDialog::closeEvent(evento);
}

void JanelaDetalheQuadro13::reject() {
    // Escape closes the window as its close box does.
    if (!RecusaFecharPendente()) QDialog::reject();
}

// Cancel drops pending edits on purpose: it clears the flag and calls QDialog::reject directly,
// skipping the pending check of reject.
void JanelaDetalheQuadro13::Cancela() {
    cmdConfirmar_->setEnabled(false);
    QDialog::reject();
}

// A plain information box listing the exceptions; the window's state does not change.
void JanelaDetalheQuadro13::Exceto() {
    MessageService::Show(
        {MessageService::kTitle, MsgIcon::Information, TextoExceto(), MsgButtons::Ok});
}

}  // namespace jov::quadro13
