/*
 * Builds the modal window that adds one municipality: a fixed list filled from the working
 * declaration's reference, and six money boxes, three per side, under the shared button bar. A
 * user choice or user typing puts the bar in the pending state. Leaving a box within the window
 * runs the value check, which may rewrite the text and, on refusal, warns and puts the focus back.
 * Confirm gathers the choice and the six texts into one request for csjov::ConfirmaInclusao on the
 * schedule window's cursor. A refusal sends the focus to the control the result names; an
 * acceptance rebuilds the sides it reports, empties the window and clears the bar.
 */
#include "JOV_CadMunicipioCSJOV.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "BotoesQuadro.h"
#include "InclusaoMunicipioCSJOV.h"
#include "JOV_CSJOV.h"
#include "MunicipiosCSJOV.h"
#include "core/ChecagemValor.h"
#include "core/declarations/EngoleClique.h"
#include "core/janelas/CaixaValor.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov {

namespace {

// Box names by index: 0 to 2 are the entry base, isentas and outras, and 3 to 5 the same for the
// exits. MontaTela uses index lado * 3 + c, so lado 1, c 1 gives 4, txtIsentasSai.
constexpr const char* kNomes[6] = {"txtBaseEnt", "txtIsentasEnt", "txtOutrasEnt",
                                   "txtBaseSai", "txtIsentasSai", "txtOutrasSai"};
// One caption per column c, shared by both frames.
constexpr const char* kRotulos[3] = {"Base de Cálculo", "Isentas/Não Tributadas", "Outras"};

}  // namespace

JOV_CadMunicipioCSJOV::JOV_CadMunicipioCSJOV(JOV_CSJOV& csjov)
    : QDialog(&csjov, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), csjov_(csjov) {
    CursorEspera espera;
    setObjectName(QStringLiteral("JOV_CadMunicipioCSJOV"));
    setWindowTitle(QStringLiteral("Cadastro de Municípios CS-JOV"));
    setModal(true);
    MontaTela();
    // Index -1 leaves no municipality chosen, which Confirma sends as an empty municipality.
    cmbMunEntradas_->addItems(csjov::MunicipiosOferecidos(ChaveDeclaracao::Atual().referencia));
    cmbMunEntradas_->setCurrentIndex(-1);
    // At load every button is on; the first choice or typing sets the pending state.
    for (QToolButton* b : {cmdConfirmar(), cmdCancelar(), cmdFechar()}) b->setEnabled(true);
    // 5685 by 4155 twips, 1635 from the top and 6060 from the left of the screen.
    resize(379, 277);
    move(404, 109);
}

QToolButton* JOV_CadMunicipioCSJOV::cmdConfirmar() const {
    return botoes_->cmdConfirmar();
}
QToolButton* JOV_CadMunicipioCSJOV::cmdCancelar() const {
    return botoes_->cmdCancelar();
}
QToolButton* JOV_CadMunicipioCSJOV::cmdFechar() const {
    return botoes_->cmdFechar();
}

void JOV_CadMunicipioCSJOV::MontaTela() {
    auto* principal = new QVBoxLayout(this);
    botoes_ = new BotoesQuadro(this);
    cmdConfirmar()->setToolTip(QStringLiteral("Confirmar inserção Município"));
    cmdCancelar()->setToolTip(QStringLiteral("Cancelar inserção do município"));
    principal->addWidget(botoes_);

    principal->addWidget(new QLabel(QStringLiteral("Município"), this));
    cmbMunEntradas_ = new QComboBox(this);
    cmbMunEntradas_->setObjectName(QStringLiteral("cmbMunEntradas"));
    cmbMunEntradas_->setEditable(false);
    principal->addWidget(cmbMunEntradas_);

    // lado 0 builds the Entradas frame and lado 1 the Saídas frame. Each box takes this window as
    // its event filter, so losing the focus triggers its check.
    for (int lado = 0; lado < 2; ++lado) {
        auto* moldura =
            new QGroupBox(lado == 0 ? QStringLiteral("Entradas") : QStringLiteral("Saídas"), this);
        auto* grade = new QGridLayout(moldura);
        for (int c = 0; c < 3; ++c) {
            const int i = lado * 3 + c;
            auto* caixa = new CaixaValor(moldura);
            caixa->setObjectName(QString::fromLatin1(kNomes[i]));
            caixa->installEventFilter(this);
            // textEdited, unlike textChanged, is not raised by setText, so only the user's typing
            // marks the bar pending.
            connect(caixa, &QLineEdit::textEdited, this, [this] { botoes_->Pendente(); });
            caixas_[size_t(i)] = caixa;
            grade->addWidget(new QLabel(QString::fromUtf8(kRotulos[c]), moldura), 0, c);
            grade->addWidget(caixa, 1, c);
        }
        principal->addWidget(moldura);
    }

    // activated is raised only by a user choice and not by setCurrentIndex, so Esvazia's reset
    // does not undo Limpo.
    connect(cmbMunEntradas_, &QComboBox::activated, this, [this] { botoes_->Pendente(); });
    connect(cmdConfirmar(), &QToolButton::clicked, this,
            [this] { Protegido([this] { Confirma(); }); });
    connect(cmdCancelar(), &QToolButton::clicked, this, [this] { Cancela(); });
    connect(cmdFechar(), &QToolButton::clicked, this, &QDialog::reject);
}

// Acts only on a box's focus loss. While DevolveFoco is moving the focus back it stands aside, so
// that move does not start a second check and a second warning.
bool JOV_CadMunicipioCSJOV::eventFilter(QObject* objeto, QEvent* evento) {
    auto* caixa = qobject_cast<QLineEdit*>(objeto);
    if (!caixa || evento->type() != QEvent::FocusOut || devolvendoFoco_)
        return QDialog::eventFilter(objeto, evento);
    const auto razao = static_cast<QFocusEvent*>(evento)->reason();
    QWidget* novo = QApplication::focusWidget();
    // Only a move within the window is a leaving; whatever control takes the focus, the box is
    // checked.
    if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason || !novo ||
        novo == objeto || !isAncestorOf(novo))
        return QDialog::eventFilter(objeto, evento);
    // When the check fails and the focus went to a button, an EngoleClique is created on that
    // button.
    if (!ChecaCaixa(caixa) && qobject_cast<QAbstractButton*>(novo)) new EngoleClique(novo);
    return QDialog::eventFilter(objeto, evento);
}

bool JOV_CadMunicipioCSJOV::ChecaCaixa(QLineEdit* caixa) {
    // The check may return a reformatted text. The box is rewritten only when the text differs,
    // whether or not the value is accepted.
    const ChecagemValor checagem = ChecaValor(caixa->text());
    if (caixa->text() != checagem.texto) static_cast<CaixaValor*>(caixa)->Define(checagem.texto);
    if (checagem.aceito) return true;
    MessageService::Aviso(checagem.mensagem);
    DevolveFoco(caixa);
    return false;
}

void JOV_CadMunicipioCSJOV::DevolveFoco(QWidget* controle) {
    devolvendoFoco_ = true;
    controle->setFocus();
    devolvendoFoco_ = false;
}

// An unchosen list sends an empty municipality. The texts go as typed: the entries from boxes 0 to
// 2, the exits from 3 to 5.
void JOV_CadMunicipioCSJOV::Confirma() {
    csjov::PedidoInclusao pedido;
    if (cmbMunEntradas_->currentIndex() >= 0) pedido.municipio = cmbMunEntradas_->currentText();
    for (size_t i = 0; i < 3; ++i) {
        pedido.entradas[i] = caixas_[i]->text();
        pedido.saidas[i] = caixas_[i + 3]->text();
    }
    const csjov::ResultadoInclusao resultado =
        csjov::ConfirmaInclusao(csjov_.vlmEntradas(), ChaveDeclaracao::Atual(), pedido);
    if (!resultado.aceito()) {
        MessageService::Aviso(resultado.mensagem);
        // The refusal names where the focus goes: a box by its index (for example 3 is the exit
        // base), otherwise the list.
        if (resultado.foco == csjov::FocoInclusao::Caixa) {
            QLineEdit* caixa = caixas_[size_t(resultado.caixa)];
            DevolveFoco(caixa);
        } else {
            DevolveFoco(cmbMunEntradas_);
        }
        return;
    }
    CursorEspera espera;
    // Only the sides the result reports are rebuilt, so a municipality with amounts only on the
    // exits leaves the entries grid as it was.
    if (resultado.entrada) csjov_.Popularvet_GridEnt();
    if (resultado.saida) csjov_.Popularvet_GridSaida();
    // Emptied and cleared last, so the window stays open for the next municipality.
    Esvazia();
    botoes_->Limpo();
}

// Drops the typed values without a check. The focus moves to the list through DevolveFoco, so the
// box it leaves is not checked.
void JOV_CadMunicipioCSJOV::Cancela() {
    Esvazia();
    DevolveFoco(cmbMunEntradas_);
    botoes_->Limpo();
}

void JOV_CadMunicipioCSJOV::Esvazia() {
    cmbMunEntradas_->setCurrentIndex(-1);
    for (QLineEdit* caixa : caixas_) static_cast<CaixaValor*>(caixa)->Define({});
}

}  // namespace jov
