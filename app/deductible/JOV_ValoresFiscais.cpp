/*
 * Builds and runs the Quadro 13 deductible values window for the working declaration. Monta lays
 * out a read-only header, seven entries boxes and three exits boxes, and wires the buttons.
 * Carrega fills the header, reads both rows through quadro13::CarregaValores and shows them.
 * Typing in a typed box marks the window pending, which enables Confirmar and Cancelar and
 * disables Sair; leaving a box checks it and recomputes the entries total. Confirma stores the
 * four typed values only in import mode, Cancela reloads the stored rows, and the consistency
 * buttons are refused while changes are pending.
 */
#include "JOV_ValoresFiscais.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "BotaoFigura.h"
#include "JanelaConsistencia.h"
#include "core/janelas/CabecalhoDeclaracao.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov::quadro13 {

namespace {

const QString kInvalido = QStringLiteral("Este valor está inválido!");
const QString kPendente = QStringLiteral("Favor Confirmar/Cancelar informações pendentes");
// Shown by Carrega when the declaration is in typing mode, where the typed boxes are also
// disabled.
const QString kAvisoDigitacao = QStringLiteral(
    "Esta JOV está no modo de Digitação, portanto para alterar as informações desta tela, "
    "dirija-se à tela de Entradas e/ou Saídas.");

// The header boxes only display the declaration's identification, so they are read-only.
QLineEdit* CaixaCabecalho(QWidget* pai, const char* nome) {
    auto* caixa = new QLineEdit(pai);
    caixa->setObjectName(QLatin1String(nome));
    caixa->setReadOnly(true);
    return caixa;
}

// Row labels wrap; their wrapped height is what the fixed height set at the end of Monta makes
// room for.
QLabel* Rotulo(const QString& texto, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setWordWrap(true);
    return rotulo;
}

}  // namespace

JOV_ValoresFiscais::JOV_ValoresFiscais(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("JOV_ValoresFiscais"));
    setWindowTitle(QStringLiteral("Valores Fiscais Dedutíveis (Quadro 13)"));
    // A fixed single border without a maximise box.
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    Monta();
}

void JOV_ValoresFiscais::Monta() {
    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(6, 6, 6, 6);

    cmdConfirmar_ = BotaoFigura(this, "cmdConfirmar", QStringLiteral("Confirmar alterações"),
                                "Confirma.ico", QStyle::SP_DialogApplyButton);
    cmdCancelar_ = BotaoFigura(this, "cmdCancelar", QStringLiteral("Cancelar alterações"),
                               "Cancela.ico", QStyle::SP_DialogCancelButton);
    cmdFechar_ = BotaoFigura(this, "cmdFechar", QStringLiteral("Sair"), "Sair.ico",
                             QStyle::SP_DialogCloseButton);
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {cmdConfirmar_, cmdCancelar_, cmdFechar_}) barra->addWidget(b);
    barra->addStretch(1);
    tudo->addLayout(barra);

    fraSelecao_ = new QGroupBox(this);
    fraSelecao_->setObjectName(QStringLiteral("fraSelecao"));
    // The whole header frame is disabled, so none of its boxes takes the focus.
    fraSelecao_->setEnabled(false);
    txtEmpresa_ = CaixaCabecalho(fraSelecao_, "txtEmpresa");
    txtPeriodo_ = CaixaCabecalho(fraSelecao_, "txtPeriodo");
    txtModo_ = CaixaCabecalho(fraSelecao_, "txtModo");
    txtPeriodo_->setFixedWidth(70);
    txtPeriodo_->setAlignment(Qt::AlignCenter);
    lblConsolidada_ = new QLabel(fraSelecao_);
    lblConsolidada_->setObjectName(QStringLiteral("lblConsolidada"));
    lblConsolidada_->setAlignment(Qt::AlignCenter);
    auto* cabecalho = new QGridLayout(fraSelecao_);
    cabecalho->setContentsMargins(6, 4, 6, 4);
    cabecalho->addWidget(new QLabel(QStringLiteral("Inscrição / Razão Social:"), fraSelecao_), 0,
                         0);
    cabecalho->addWidget(txtEmpresa_, 0, 1, 1, 3);
    cabecalho->addWidget(new QLabel(QStringLiteral("Mês/Ano Referência:"), fraSelecao_), 1, 0);
    cabecalho->addWidget(txtPeriodo_, 1, 1);
    cabecalho->addWidget(new QLabel(QStringLiteral("Modo de Preenchimento:"), fraSelecao_), 1, 2,
                         Qt::AlignRight);
    cabecalho->addWidget(txtModo_, 1, 3);
    cabecalho->addWidget(lblConsolidada_, 2, 0, 1, 4);
    tudo->addWidget(fraSelecao_);

    fraValores_ = new QGroupBox(this);
    fraValores_->setObjectName(QStringLiteral("fraValores"));
    auto* valores = new QGridLayout(fraValores_);
    valores->setContentsMargins(6, 4, 6, 6);
    valores->setVerticalSpacing(3);
    valores->setColumnStretch(0, 1);
    valores->addWidget(new QLabel(QStringLiteral("Entradas"), fraValores_), 0, 1, Qt::AlignCenter);
    valores->addWidget(new QLabel(QStringLiteral("Saídas"), fraValores_), 0, 2, Qt::AlignCenter);
    const char* nomesEntradas[] = {"txtCompra_Ativo",   "txtAquisicao_Mat",
                                   "txtTransf_Ativo",   "txtTransf_Material",
                                   "txtRemessaEntrada", "txtOutras_Operacoes_Entradas",
                                   "txtTotEntradas"};
    const char* nomesSaidas[] = {"txtRemessaSaida", "txtOutras_Operacoes_Saidas", "txtTotSaidas"};
    const QString rotulos[] = {
        QStringLiteral("Compras para o Ativo Imobilizado:"),
        QStringLiteral("Aquisição de Material para Uso ou Consumo:"),
        QStringLiteral("Transferência para Ativo Imobilizado:"),
        QStringLiteral("Transferência de Material para Uso ou Consumo:"),
        QStringLiteral("Entradas e Retornos e/ou Saídas e Remessas Simbólicas de Insumos p/ "
                       "Industrialização por Encomendas:"),
        QStringLiteral("Outras Entradas e Aquisições de Serviços e/ou Outras Saídas e Prestações "
                       "de Serviços Não Especificadas:"),
        QStringLiteral("Total:")};
    // Each of the seven entries values gets row i + 1, because row 0 holds the column titles. From
    // i = 4 on (remessa, outras, total), the row also gets the matching exits box in column 2.
    // This makes saidas_[i - 4] sit on the same row as its entries counterpart.
    for (int i = 0; i < 7; ++i) {
        valores->addWidget(Rotulo(rotulos[i], fraValores_), i + 1, 0);
        caixas_[size_t(i)] = new CaixaValor(CaixaValor::kLimite, fraValores_);
        caixas_[size_t(i)]->setObjectName(QLatin1String(nomesEntradas[i]));
        caixas_[size_t(i)]->setFixedWidth(130);
        valores->addWidget(caixas_[size_t(i)], i + 1, 1);
        if (i >= 4) {
            CaixaValor* saida = new CaixaValor(CaixaValor::kLimite, fraValores_);
            saida->setObjectName(QLatin1String(nomesSaidas[i - 4]));
            saida->setFixedWidth(130);
            saidas_[size_t(i - 4)] = saida;
            valores->addWidget(saida, i + 1, 2);
        }
    }
    // Only the four purchase and transfer boxes are ever enabled.
    for (size_t i = 4; i < caixas_.size(); ++i) caixas_[i]->setEnabled(false);
    // The exits are never typed in this window.
    for (CaixaValor* c : saidas_) c->setEnabled(false);
    cmdConsEntrada_ =
        new QPushButton(QStringLiteral("Consistência dos Valores das Entradas"), fraValores_);
    cmdConsEntrada_->setObjectName(QStringLiteral("cmdConsEntrada"));
    cmdConsSaida_ =
        new QPushButton(QStringLiteral("Consistência dos Valores das Saídas"), fraValores_);
    cmdConsSaida_->setObjectName(QStringLiteral("cmdConsSaida"));
    for (QPushButton* b : {cmdConsEntrada_, cmdConsSaida_}) {
        b->setToolTip(b->text());
        b->setAutoDefault(false);
    }
    auto* consistencia = new QHBoxLayout;
    consistencia->addStretch(1);
    consistencia->addWidget(cmdConsEntrada_);
    consistencia->addWidget(cmdConsSaida_);
    // The consistency buttons take row 8, under the last entries row, and span all three columns.
    valores->addLayout(consistencia, 8, 0, 1, 3);
    tudo->addWidget(fraValores_, 1);

    // Only the first kCamposDigitados.size() boxes are wired: any change marks the window pending,
    // and leaving the box runs SaiCaixa.
    for (size_t i = 0; i < kCamposDigitados.size(); ++i) {
        CaixaValor* caixa = caixas_[i];
        connect(caixa, &CaixaValor::alterado, this, [this] { DefinePendente(true); });
        caixa->DefineSaida([this, caixa](QWidget* destino) {
            // Cancelar discards what was typed: it is not held up by the box's check.
            if (destino == cmdCancelar_) return true;
            // Starts true, so if SaiCaixa throws inside Protegido the box can still be left.
            bool aceito = true;
            Protegido([&] { aceito = SaiCaixa(caixa); });
            return aceito;
        });
    }
    connect(cmdConfirmar_, &QPushButton::clicked, this,
            [this] { Protegido([this] { Confirma(); }); });
    connect(cmdCancelar_, &QPushButton::clicked, this,
            [this] { Protegido([this] { Cancela(); }); });
    connect(cmdFechar_, &QPushButton::clicked, this, [this] {
        // As a child window its frame closes, and this window with it.
        if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
            moldura->close();
        else
            close();
    });
    connect(cmdConsEntrada_, &QPushButton::clicked, this,
            [this] { Consistencia(TipoLado::Entradas); });
    connect(cmdConsSaida_, &QPushButton::clicked, this, [this] { Consistencia(TipoLado::Saidas); });

    // 8370 x 5670 twips, with a fixed border; taller when the wrapped row labels need it.
    const int largura = std::max(558, minimumSizeHint().width());
    setFixedSize(largura, std::max(378, tudo->totalHeightForWidth(largura)));
}

bool JOV_ValoresFiscais::Carrega() {
    PreencheCabecalho({txtEmpresa_, txtPeriodo_, txtModo_, lblConsolidada_});
    const DeclaracaoAtual& atual = Atual();
    // In typing mode the notice is shown and the typed boxes are disabled; in any other mode they
    // are enabled.
    const bool digitacao = atual.ModoAtual == kModoDigitacao;
    if (digitacao)
        MessageService::Show(
            {MessageService::kProgramTitle, MsgIcon::Information, kAvisoDigitacao, MsgButtons::Ok});
    for (size_t i = 0; i < kCamposDigitados.size(); ++i) caixas_[i]->setEnabled(!digitacao);
    // A failed read returns before the pending state is reset, and Carrega reports false, so the
    // window is not shown.
    if (!CarregaValores()) return false;
    // The load ends with Confirmar and Cancelar disabled and Sair enabled, whatever the Define
    // calls during the load did to the pending state.
    DefinePendente(false);
    return true;
}

bool JOV_ValoresFiscais::CarregaValores() {
    // Stays false when the read or the display throws inside Protegido, which is how a failed read
    // becomes a false return.
    bool lido = false;
    Protegido([&] {
        Mostra(quadro13::CarregaValores(ChaveDeclaracao::Atual()));
        lido = true;
    });
    return lido;
}

void JOV_ValoresFiscais::Mostra(const ValoresFiscais& valores) {
    // The first kCamposLinha entries boxes take the entries row's values in field order. The exits
    // row is read by field into its three boxes: Remessa, Outras, Total.
    for (int c = 0; c < kCamposLinha; ++c)
        caixas_[size_t(c)]->Define(quadro13::Mostra(valores.entradas.valores[size_t(c)]));
    const CampoLinha saidas[] = {CampoLinha::Remessa, CampoLinha::Outras, CampoLinha::Total};
    for (size_t i = 0; i < saidas_.size(); ++i)
        saidas_[i]->Define(quadro13::Mostra(valores.saidas[saidas[i]]));
}

bool JOV_ValoresFiscais::Pendente() const {
    // The pending state is not kept in a separate field: it is the enabled state of Confirmar,
    // which only DefinePendente sets.
    return cmdConfirmar_->isEnabled();
}

void JOV_ValoresFiscais::DefinePendente(bool pendente) {
    cmdConfirmar_->setEnabled(pendente);
    cmdCancelar_->setEnabled(pendente);
    // Sair is the opposite of the other two buttons, so the window cannot be left through Sair
    // while changes are pending.
    cmdFechar_->setEnabled(!pendente);
}

bool JOV_ValoresFiscais::SaiCaixa(CaixaValor* caixa) {
    // A blank box is not read at all; only the total is recomputed and the box may be left.
    if (!caixa->text().trimmed().isEmpty()) {
        const Amount::Reading lido = caixa->Formata();
        // For a value that is not a number, the user is warned and the focus stays in the box, and
        // the total is not recomputed.
        if (lido == Amount::Reading::NotANumber) {
            MessageService::Aviso(kInvalido);
            return false;
        }
        // The value stays in the box and counts in the total.
        if (lido == Amount::Reading::TooLarge ||
            Amount::parse(caixa->text()).value.exceedsLimit()) {
            Calcula_Total_Entrada();
            MessageService::Aviso(Amount::kLimitMessage);
            return false;
        }
    }
    Calcula_Total_Entrada();
    return true;
}

// Sums the first six boxes and skips the seventh, the total box itself. Boxes holding 100,00,
// blank, 50,00, "abc", 0,00 and 0,00 give 150,00. The blank box and the unreadable box add
// nothing, and neither does a box that reads as too large.
void JOV_ValoresFiscais::Calcula_Total_Entrada() {
    Amount total;
    for (size_t i = 0; i + 1 < caixas_.size(); ++i) {
        const Amount::Parsed lido = Amount::parse(caixas_[i]->text());
        if (lido.reading == Amount::Reading::Number) total += lido.value;
    }
    txtTotEntradas()->Define(total.display());
}

// Needed because a refused exit leaves its text in the box, so a bad value can still be there when
// Confirmar is clicked.
bool JOV_ValoresFiscais::ChecaDigitado(CaixaValor* caixa) {
    const Amount::Parsed lido = Amount::parse(caixa->text());
    QString recusa;
    if (lido.reading == Amount::Reading::NotANumber)
        recusa = kInvalido;
    else if (lido.reading == Amount::Reading::TooLarge || lido.value.exceedsLimit())
        recusa = Amount::kLimitMessage;
    if (recusa.isEmpty()) return true;
    MessageService::Aviso(recusa);
    caixa->setFocus();
    return false;
}

void JOV_ValoresFiscais::Confirma() {
    // Only import mode stores anything; in any other mode Confirmar only clears the pending state.
    if (Atual().ModoAtual == kModoImportacao) {
        std::array<QString, 4> digitados;
        for (size_t i = 0; i < digitados.size(); ++i) {
            // Stops at the first box that fails, before anything is stored, so the window stays
            // pending with the focus on that box.
            if (!ChecaDigitado(caixas_[i])) return;
            digitados[i] = caixas_[i]->text();
        }
        // Every box, the totals included, is redrawn from what GravaValores returns. If it throws,
        // DefinePendente is not reached and the window stays pending.
        Mostra(GravaValores(ChaveDeclaracao::Atual(), digitados));
    }
    DefinePendente(false);
}

void JOV_ValoresFiscais::Cancela() {
    // Discards what was typed by reading the stored rows again. If that read fails, the window
    // stays pending.
    if (CarregaValores()) DefinePendente(false);
}

void JOV_ValoresFiscais::Consistencia(TipoLado lado) {
    // The consistency views read the value boxes, so they are refused while the boxes hold
    // unconfirmed values.
    if (Pendente()) {
        MessageService::Aviso(kPendente);
        return;
    }
    // MostraConsistencia receives a factory rather than a finished view. The side asked for
    // decides whether CriaConsEntrada or CriaConsSaida runs.
    MostraConsistencia([this, lado] {
        return lado == TipoLado::Entradas ? CriaConsEntrada(*this, this)
                                          : CriaConsSaida(*this, this);
    });
}

}  // namespace jov::quadro13
