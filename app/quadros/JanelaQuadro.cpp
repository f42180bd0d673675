/*
 * Builds a single-record quadro window from its description and runs its load, check and save.
 * MontaTela lays out the frames and boxes, Liga connects the filters and buttons, Carrega opens
 * the table and shows the record found by the declaration key, and Confirmar_Dados writes it back.
 * The list controles_ pairs each box description with its editor and label, and loading, checking,
 * saving and clearing all walk it. A typed box is checked when the focus moves to another widget
 * of the window, except while the window returns the focus itself. Closing is refused while edits
 * are pending; otherwise it stops the table.
 */
#include "JanelaQuadro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "BotoesQuadro.h"
#include "CabecalhoQuadro.h"
#include "core/Amount.h"
#include "core/ChecagemValor.h"
#include "core/declarations/EngoleClique.h"
#include "core/gravacao/GravaRegistro.h"
#include "core/janelas/CaixaValor.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/platform/Settings.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov {

namespace {

const QString kPendente = QStringLiteral("Favor confirmar/cancelar informações pendentes.");
// The record is found and written by these two fields, matched in order with the values of
// ChaveDeclaracao::Atual().valores().
const Campos kCamposChave{"dtr_referencia_jov", "sts_consolidada_jov"};

// Only these two types are enabled, filtered and checked; every other box type stays disabled and
// is filled by the window.
bool Digitavel(TipoCaixa tipo) {
    return tipo == TipoCaixa::Digitada || tipo == TipoCaixa::Quantidade;
}

}  // namespace

// The constructor only builds and connects the window; no table is opened and no record read until
// Carrega.
JanelaQuadro::JanelaQuadro(DescricaoQuadro descricao, QWidget* parent)
    : QWidget(parent),
      descricao_(std::move(descricao)),
      tabela_(std::make_unique<velmor::Velmor>()) {
    setObjectName(QString::fromLatin1(descricao_.nome));
    setWindowTitle(QString::fromUtf8(descricao_.titulo));
    MontaTela();
    Liga();
}

JanelaQuadro::~JanelaQuadro() {
    // Whatever way the window goes, its table is not left open.
    FechaSemFalha(*tabela_);
}

// ---- layout -----------------------------------------------------------------------------------

void JanelaQuadro::MontaTela() {
    QVBoxLayout* principal = ColunaComCabecalho(this, cabecalho_);

    // Frames: the top ones stand in columns, the others inside their frame after its boxes.
    struct Moldura {
        QGroupBox* caixa;
        QGridLayout* grade;
        QVBoxLayout* filhas;
        // A vertical frame counts its rows, a horizontal one its columns.
        int linhas = 0;
        int colunas = 0;
    };
    // This list is indexed like descricao_.molduras, so a box's frame index and a frame's parent
    // index both reach into it.
    std::vector<Moldura> molduras;
    auto* colunas = new QHBoxLayout;
    std::map<int, QVBoxLayout*> colunaDe;
    for (const MolduraQuadro& m : descricao_.molduras) {
        auto* caixa = new QGroupBox(QString::fromUtf8(m.titulo), this);
        auto* corpo = new QVBoxLayout(caixa);
        corpo->setContentsMargins(6, 4, 6, 6);
        if (m.cabecalho) {
            auto* cabecalho = new QLabel(QString::fromUtf8(m.cabecalho), caixa);
            cabecalho->setAlignment(Qt::AlignCenter);
            corpo->addWidget(cabecalho);
        }
        auto* grade = new QGridLayout;
        grade->setVerticalSpacing(3);
        corpo->addLayout(grade);
        auto* filhas = new QVBoxLayout;
        corpo->addLayout(filhas);
        corpo->addStretch(1);
        // A child frame goes into its parent's list of frames, so the parent must come earlier in
        // the description: only frames already pushed can be reached here.
        if (m.pai >= 0) {
            molduras[size_t(m.pai)].filhas->addWidget(caixa);
        } else {
            // The first frame of a column creates its layout, so columns stand left to right in
            // the order their first frame appears, not by column number.
            QVBoxLayout*& coluna = colunaDe[m.coluna];
            if (!coluna) {
                coluna = new QVBoxLayout;
                colunas->addLayout(coluna, 1);
            }
            coluna->addWidget(caixa);
        }
        molduras.push_back({caixa, grade, filhas});
    }
    // The stretch at the end of each column keeps its frames at the top.
    for (auto& [indice, coluna] : colunaDe) coluna->addStretch(1);
    principal->addLayout(colunas, 1);

    for (const CaixaQuadro& c : descricao_.caixas) {
        Moldura& m = molduras[size_t(c.moldura)];
        auto* editor = new CaixaValor(m.caixa, c.digitados);
        editor->setObjectName(QString::fromLatin1(c.nome));
        editor->setMinimumWidth(120);
        editor->setEnabled(Digitavel(c.tipo));
        auto* rotulo = new QLabel(QString::fromUtf8(c.rotulo), m.caixa);
        // The label's name is the box's name with its first three characters replaced, e.g.
        // "txtTotal" gives "lblTotal".
        rotulo->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(c.nome).mid(3));
        QString dica = c.dica ? QString::fromUtf8(c.dica) : QString();
        // A settings key, when given, replaces the fixed tip.
        if (c.chaveDica) dica = Settings::Require(QString::fromLatin1(c.chaveDica));
        editor->setToolTip(dica);
        rotulo->setToolTip(dica);
        // In a horizontal frame each box takes a new column with its label above; otherwise each
        // takes a new row with its label to the left.
        if (descricao_.molduras[size_t(c.moldura)].horizontal) {
            rotulo->setWordWrap(true);
            rotulo->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            m.grade->addWidget(rotulo, 0, m.colunas);
            m.grade->addWidget(editor, 1, m.colunas);
            ++m.colunas;
        } else {
            m.grade->addWidget(rotulo, m.linhas, 0);
            m.grade->addWidget(editor, m.linhas, 1);
            ++m.linhas;
        }
        // The pointer refers into descricao_.caixas, which the window holds and does not change
        // after this.
        controles_.push_back({&c, editor, rotulo});
    }

    botoes_ = new BotoesQuadro(this);
    principal->addWidget(botoes_);
    // The window has a fixed border: its size is its design size, or what its contents need.
    setFixedSize(descricao_.tamanho.expandedTo(sizeHint()));
}

void JanelaQuadro::Liga() {
    for (const Controle& c : controles_) {
        // Disabled types get neither the filter nor the pending signal.
        if (!Digitavel(c.caixa->tipo)) continue;
        c.editor->installEventFilter(this);
        // Every edit of the user (typing, deleting, pasting) makes the window pending.
        connect(c.editor, &QLineEdit::textEdited, this, [this] { botoes_->Pendente(); });
    }
    connect(cmdConfirmar(), &QToolButton::clicked, this,
            [this] { Protegido([this] { Confirmar_Dados(); }); });
    connect(cmdCancelar(), &QToolButton::clicked, this,
            [this] { Protegido([this] { Cancela(); }); });
    connect(cmdFechar(), &QToolButton::clicked, this, [this] { close(); });
}

// ---- controls ---------------------------------------------------------------------------------

QLineEdit* JanelaQuadro::Caixa(const QString& nome) const {
    // Found by the editor's name, for both Caixa and Rotulo; null when no box has that name.
    for (const Controle& c : controles_)
        if (c.editor->objectName() == nome) return c.editor;
    return nullptr;
}

QLabel* JanelaQuadro::Rotulo(const QString& nome) const {
    for (const Controle& c : controles_)
        if (c.editor->objectName() == nome) return c.rotulo;
    return nullptr;
}

QToolButton* JanelaQuadro::cmdConfirmar() const {
    return botoes_->cmdConfirmar();
}
QToolButton* JanelaQuadro::cmdCancelar() const {
    return botoes_->cmdCancelar();
}
QToolButton* JanelaQuadro::cmdFechar() const {
    return botoes_->cmdFechar();
}

QLineEdit* JanelaQuadro::PrimeiraCaixa() const {
    return Caixa(QString::fromLatin1(descricao_.primeiraCaixa));
}

// Maps a filtered object back to its control; null for any other object.
const JanelaQuadro::Controle* JanelaQuadro::Procura(const QObject* editor) const {
    for (const Controle& c : controles_)
        if (c.editor == editor) return &c;
    return nullptr;
}

// The flag is raised only while setFocus runs, so the FocusOut sent to the box being left by that
// call is not checked.
void JanelaQuadro::DevolveFoco(QWidget* caixa) {
    devolvendoFoco_ = true;
    caixa->setFocus();
    devolvendoFoco_ = false;
}

// Unchanged text is left alone; the box must be one of the window's editors, since the cast
// assumes a CaixaValor.
void JanelaQuadro::Define(QLineEdit* caixa, const QString& texto) {
    if (caixa->text() == texto) return;
    static_cast<CaixaValor*>(caixa)->Define(texto);
}

// ---- load -------------------------------------------------------------------------------------

void JanelaQuadro::Carrega() {
    // The table is opened only when closed, so a second load reuses it.
    if (!tabela_->DBOpen)
        tabela_->StartDb(CaminhoMotor(ChaveDeclaracao::Atual().caminho(descricao_.tabela)));
    cabecalho_->Preenche();
    const bool achou = Carregar_Dados();
    // The mode follows whether the record exists and later decides what a cancel does and whether
    // an empty save writes.
    modoEdicao_ = achou ? QStringLiteral("Alteracao") : QStringLiteral("Insercao");
    // Loaded texts are set by the window and are not user edits, so the buttons start clean.
    botoes_->Limpo();
}

bool JanelaQuadro::Carregar_Dados() {
    const ChaveDeclaracao chave = ChaveDeclaracao::Atual();
    const bool achou = Localiza(*tabela_, kCamposChave, chave.valores());
    if (achou) {
        for (const Controle& c : controles_) {
            const CaixaQuadro& caixa = *c.caixa;
            // Computed boxes are computed again; the others show their field.
            if (!caixa.campo || caixa.tipo == TipoCaixa::Calculada) continue;
            if (caixa.tipo == TipoCaixa::SempreVazia) {
                Define(c.editor, {});
                continue;
            }
            const QString gravado = LeCampo(*tabela_, caixa.campo);
            Define(c.editor, caixa.tipo == TipoCaixa::Quantidade ? MostraQuantidade(gravado)
                                                                 : MostraValor(gravado));
        }
    } else if (descricao_.estilo == EstiloGravacao::PorChave) {
        Limpar_Dados();
    }
    AposCarregar(achou);
    return achou;
}

void JanelaQuadro::Limpar_Dados() {
    for (const Controle& c : controles_) Define(c.editor, {});
}

// ---- check on leaving -------------------------------------------------------------------------

bool JanelaQuadro::eventFilter(QObject* objeto, QEvent* evento) {
    const Controle* controle = Procura(objeto);
    // Every event is passed on afterwards, so the filter never consumes one.
    if (!controle) return QWidget::eventFilter(objeto, evento);
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Delete and Backspace make the window pending already on the key press.
        if (tecla == Qt::Key_Delete || tecla == Qt::Key_Backspace) botoes_->Pendente();
        return QWidget::eventFilter(objeto, evento);
    }
    // A FocusOut caused by DevolveFoco is not checked again.
    if (evento->type() != QEvent::FocusOut || devolvendoFoco_)
        return QWidget::eventFilter(objeto, evento);
    const auto razao = static_cast<QFocusEvent*>(evento)->reason();
    QWidget* novo = QApplication::focusWidget();
    // Only a move within the window is a leaving: a window that merely loses activation (a
    // message box, another window) still has the box as its focus.
    if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason || !novo ||
        novo == objeto || !isAncestorOf(novo))
        return QWidget::eventFilter(objeto, evento);
    // Towards the buttons that discard the edit, the insert-or-alter style does not check.
    if (descricao_.estilo == EstiloGravacao::InsereOuAltera &&
        (novo == cmdCancelar() || novo == cmdFechar()))
        return QWidget::eventFilter(objeto, evento);
    bool aceito = true;
    Protegido([&] {
        aceito = ChecaCaixa(*controle);
        if (aceito) AposChecar(controle->editor);
    });
    // After a refusal, a button that was taking the focus is handed to an EngoleClique.
    if (!aceito && qobject_cast<QAbstractButton*>(novo)) new EngoleClique(novo);
    return QWidget::eventFilter(objeto, evento);
}

bool JanelaQuadro::ChecaCaixa(const Controle& controle) {
    const CaixaQuadro& caixa = *controle.caixa;
    // Quantity boxes are checked against their own limit and message; every other box gets the
    // plain value check.
    const ChecagemValor checagem = caixa.tipo == TipoCaixa::Quantidade
                                       ? ChecaQuantidade(controle.editor->text(), caixa.limite,
                                                         QString::fromUtf8(caixa.mensagemLimite))
                                       : ChecaValor(controle.editor->text());
    // The formatted text is written back even when the check refuses.
    Define(controle.editor, checagem.texto);
    if (checagem.aceito) return true;
    MessageService::Aviso(checagem.mensagem);
    DevolveFoco(controle.editor);
    return false;
}

// ---- save, cancel, close ----------------------------------------------------------------------

QString JanelaQuadro::TextoGravado(const Controle& controle) {
    if (controle.caixa->tipo == TipoCaixa::SempreVazia) return {};
    const QString texto = controle.editor->text();
    const Amount::Parsed lido = Amount::parse(texto);
    // A number is stored in its stored form, a blank as empty, any other text trimmed.
    if (lido.reading == Amount::Reading::Number) return lido.value.text();
    return lido.reading == Amount::Reading::Blank ? QString() : texto.trimmed();
}

bool JanelaQuadro::TodasVazias() const {
    for (const Controle& c : controles_)
        if (!c.editor->text().trimmed().isEmpty()) return false;
    return true;
}

void JanelaQuadro::Confirmar_Dados() {
    // Pasted text and a box the user never left reach the save unchecked: every box the user
    // can type in is checked again, and one refusal writes nothing.
    for (const Controle& c : controles_)
        if (Digitavel(c.caixa->tipo) && c.editor->isEnabled() && !ChecaCaixa(c)) return;
    // A null box tells the hook that every box passed.
    AposChecar(nullptr);
    if (!AntesDeGravar()) return;

    // What each field receives, in the order of writing; a text that would not fit its field
    // refuses the save before anything is written.
    CamposGravados gravar;
    // Fields are written in the order of ordemGravacao; a control whose field is not listed is not
    // written, and a listed field with no control is skipped.
    for (const char* campo : descricao_.ordemGravacao)
        for (const Controle& c : controles_)
            if (c.caixa->campo && QByteArray(c.caixa->campo) == campo) {
                const QString texto = TextoGravado(c);
                try {
                    ExigeCaber(texto);
                } catch (const ValorForaDoLimite&) {
                    MessageService::Aviso(QString::fromUtf8(Amount::kLimitMessage));
                    if (c.editor->isEnabled()) DevolveFoco(c.editor);
                    return;
                }
                gravar.emplace_back(campo, texto);
            }

    // Example: the insert-or-alter style in "Insercao" with every box blank writes no record, and
    // the mode stays "Insercao".
    const bool nadaAGravar = descricao_.estilo == EstiloGravacao::InsereOuAltera &&
                             modoEdicao_ == QLatin1String("Insercao") && TodasVazias();
    if (!nadaAGravar) {
        // Every box or none: a quadro whose fields disagree would be delivered as it stands.
        const ChaveDeclaracao chave = ChaveDeclaracao::Atual();
        GravaRegistroDaChave(*tabela_, chave, descricao_.tabela, kCamposChave, chave.valores(),
                             gravar);
        // After any write the record exists, so later saves and cancels treat it as an alteration.
        modoEdicao_ = QStringLiteral("Alteracao");
    }
    botoes_->Limpo();
    if (descricao_.estilo == EstiloGravacao::InsereOuAltera) DevolveFoco(PrimeiraCaixa());
    AposGravar();
}

void JanelaQuadro::Cancela() {
    // The by-key style always reloads; an insert with no record yet has nothing to reload, so its
    // boxes are emptied.
    if (descricao_.estilo == EstiloGravacao::PorChave || modoEdicao_ == QLatin1String("Alteracao"))
        Carregar_Dados();
    else
        Limpar_Dados();
    botoes_->Limpo();
    if (descricao_.estilo == EstiloGravacao::InsereOuAltera) DevolveFoco(PrimeiraCaixa());
}

void JanelaQuadro::closeEvent(QCloseEvent* event) {
    if (botoes_->EstaPendente()) {
        MessageService::Aviso(kPendente);
        // The insert-or-alter style puts the focus on Cancel, the way out of the pending edit.
        if (descricao_.estilo == EstiloGravacao::InsereOuAltera) DevolveFoco(cmdCancelar());
        event->ignore();
        return;
    }
    Protegido([this] {
        // The table is stopped only on an accepted close; the destructor also closes it without
        // failing.
        if (tabela_->DBOpen) tabela_->StopDb();
    });
    event->accept();
}

}  // namespace jov
