/*
 * Builds the frame, password boxes and button bar that the login windows share, and runs their
 * confirm and delete. The constructor reads AcaoLogin once to set cadastrando_, so a window keeps
 * one layout for its whole life. A derived window adds its key boxes to the grid and then calls
 * Inicia, which lays the window out, orders Tab, sets the focus and fills the lists through the
 * virtual PreencheListas. Confirm either deletes through Lexcluir_login or validates, writes and
 * clears through the derived overrides. Each step goes through Protegido, so a thrown failure
 * becomes a message, and closing the window closes the register's cursors.
 */
#include "JanelaLogin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "RegrasLogin.h"
#include "core/platform/AppFolder.h"
#include "core/platform/FalhaNumerada.h"
#include "core/platform/MessageService.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov::login {
namespace {

// Sizes of the two layouts, in pixels (15 twips each).
constexpr int kLargura = 491;
// Heights of the whole window and of its frame for the adding and the deleting layouts. The window
// takes the larger of its height and its size hint.
constexpr int kAlturaCadastro = 277;
constexpr int kAlturaExclusao = 167;
constexpr int kAlturaFrameCadastro = 209;
constexpr int kAlturaFrameExclusao = 97;
constexpr int kTopo = 15;

// Calls its action when the watched control loses the focus to another control of the window.
class FiltroSaida : public QObject {
  public:
    // Parented to the watched control, so the filter is deleted along with it.
    FiltroSaida(QObject* dono, std::function<void()> acao)
        : QObject(dono), acao_(std::move(acao)) {}

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusOut && !ocupado_) {
            const auto razao = static_cast<QFocusEvent*>(evento)->reason();
            // Focus lost because the window was deactivated or a popup opened, such as a message
            // box or a combo's list, does not count as leaving the box.
            if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) {
                // The check may show a message and move the focus: it must not run again from
                // that.
                ocupado_ = true;
                acao_();
                ocupado_ = false;
            }
        }
        // The event is never consumed, so the box still gets its own focus-out.
        return QObject::eventFilter(objeto, evento);
    }

  private:
    std::function<void()> acao_;
    bool ocupado_ = false;
};

QPushButton* BotaoFigura(const QString& objeto, const QString& icone, const QString& dica,
                         QWidget* pai) {
    auto* b = new QPushButton(QIcon(AppFolder::Resolve(QStringLiteral("Icones\\") + icone)),
                              QString(), pai);
    b->setObjectName(objeto);
    b->setToolTip(dica);
    b->setIconSize(QSize(32, 32));
    // Not auto-default, so a bar button does not become the dialog's default and Enter in a box
    // does not press it.
    b->setAutoDefault(false);
    b->setFixedSize(44, 44);
    return b;
}

QLineEdit* CaixaSenha(const QString& objeto, const QString& dica, QWidget* pai) {
    auto* t = new QLineEdit(pai);
    t->setObjectName(objeto);
    // Capped at the 7 characters the password rule demands, so a longer password cannot be typed.
    t->setMaxLength(kTamanhoSenha);
    t->setEchoMode(QLineEdit::Password);
    t->setToolTip(dica);
    return t;
}

}  // namespace

JanelaLogin::JanelaLogin(const TabelaLogin& tabela, const QString& legendaFrame, QWidget* parent)
    : QDialog(parent),
      registro_(tabela),
      cadastrando_(Compartilhado().AcaoLogin != kExcluir),
      fra_login_(new QGroupBox(legendaFrame, this)),
      grade_(new QGridLayout(fra_login_)),
      txt_login_(new QLineEdit(fra_login_)),
      txt_senha_(CaixaSenha(QStringLiteral("txt_senha"),
                            QStringLiteral("Senha do Login Habilitado"), fra_login_)),
      txt_confirme_senha_(CaixaSenha(QStringLiteral("txt_confirme_senha"),
                                     QStringLiteral("Confirmação da Senha do Login Habilitado"),
                                     fra_login_)),
      cmdConfirmar_(BotaoFigura(QStringLiteral("cmdConfirmar"), QStringLiteral("Confirma.ico"),
                                QStringLiteral("Confirmar as informações"), this)),
      cmdCancelar_(BotaoFigura(QStringLiteral("cmdCancelar"), QStringLiteral("Cancela.ico"),
                               QStringLiteral("Cancelar as informações"), this)),
      cmdFechar_(BotaoFigura(QStringLiteral("cmdFechar"), QStringLiteral("Sair.ico"),
                             QStringLiteral("Sair"), this)) {
    fra_login_->setObjectName(QStringLiteral("fra_login"));
    txt_login_->setObjectName(QStringLiteral("txt_login"));
    // Shown but not editable by the user.
    txt_login_->setEnabled(false);
    txt_login_->setToolTip(QStringLiteral("Login Habilitado para Entrega de Documentos"));

    auto* barra = new QHBoxLayout;
    barra->setSpacing(2);
    for (QPushButton* b : {cmdConfirmar_, cmdCancelar_, cmdFechar_}) barra->addWidget(b);
    barra->addStretch();
    auto* corpo = new QVBoxLayout(this);
    corpo->addLayout(barra);
    corpo->addWidget(fra_login_);
    corpo->addStretch();

    connect(cmdConfirmar_, &QPushButton::clicked, this, &JanelaLogin::cmdConfirmar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &JanelaLogin::cmdCancelar_Click);
    // Closing runs closeEvent, which also closes the register's cursors.
    connect(cmdFechar_, &QPushButton::clicked, this, &QDialog::close);
}

JanelaLogin::~JanelaLogin() = default;

QLabel* JanelaLogin::AdicionaLinha(const QString& rotulo, QWidget* controle, const QString& dica) {
    // Each call adds a row after the existing ones, so boxes the derived window adds before Inicia
    // sit above the login and password rows.
    const int linha = grade_->rowCount();
    auto* label = new QLabel(rotulo, fra_login_);
    label->setBuddy(controle);
    grade_->addWidget(label, linha, 0);
    grade_->addWidget(controle, linha, 1);
    if (!dica.isEmpty()) controle->setToolTip(dica);
    return label;
}

void JanelaLogin::Inicia(const QString& legendaCadastrar, const QString& legendaExcluir) {
    lbl_login_ = AdicionaLinha(QStringLiteral("Login Habilitado:"), txt_login_);
    lbl_senha_ = AdicionaLinha(QStringLiteral("Senha:"), txt_senha_);
    lbl_confirme_senha_ =
        AdicionaLinha(QStringLiteral("Confirmação da Senha:"), txt_confirme_senha_);
    grade_->setColumnStretch(1, 1);
    // AplicaLeiaute shows or hides the three labels, so it must come after they are created.
    // OrdemDasCaixas calls the derived caixaChave, which is why this sequence runs from the
    // derived window and not from the constructor.
    AplicaLeiaute(legendaCadastrar, legendaExcluir);
    OrdemDasCaixas();
    Protegido([this] { PreencheListas(); });
    // Runs even when filling the lists failed, because Protegido shows the failure instead of
    // throwing.
    QApplication::restoreOverrideCursor();
}

void JanelaLogin::OrdemDasCaixas() {
    // The boxes of the window were created before those of the register's own: Tab follows
    // the layout instead, the register's boxes first, and the window opens in its key box.
    QWidget* ultima = nullptr;
    // Walks the whole focus chain once, so ultima ends as the last tab-focusable derived box. When
    // the frame holds no such box, the Tab order is left as it is.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (fra_login_->isAncestorOf(w) && w != txt_login_ && w != txt_senha_ &&
            w != txt_confirme_senha_ && (w->focusPolicy() & Qt::TabFocus))
            ultima = w;
    if (ultima) {
        setTabOrder(ultima, txt_login_);
        setTabOrder(txt_login_, txt_senha_);
        setTabOrder(txt_senha_, txt_confirme_senha_);
    }
    caixaChave()->setFocus();
}

void JanelaLogin::AplicaLeiaute(const QString& legendaCadastrar, const QString& legendaExcluir) {
    setWindowTitle(cadastrando_ ? legendaCadastrar : legendaExcluir);
    for (QWidget* w : std::initializer_list<QWidget*>{txt_login_, txt_senha_, txt_confirme_senha_,
                                                      lbl_login_, lbl_senha_, lbl_confirme_senha_})
        w->setVisible(cadastrando_);
    fra_login_->setMinimumHeight(cadastrando_ ? kAlturaFrameCadastro : kAlturaFrameExclusao);
    setFixedWidth(kLargura);
    // Activated so that sizeHint below counts the rows just hidden or shown. For example, when
    // deleting, the height is max(167, hint).
    layout()->activate();
    resize(kLargura,
           std::max(cadastrando_ ? kAlturaCadastro : kAlturaExclusao, sizeHint().height()));
    // Centred across the main window's client area, near its top.
    if (const QWidget* area = parentWidget()) {
        const QPoint origem = area->mapToGlobal(QPoint(0, 0));
        move(origem.x() + (area->width() - width()) / 2, origem.y() + kTopo);
    }
}

void JanelaLogin::AoSair(QWidget* controle, std::function<void()> acao) {
    controle->installEventFilter(new FiltroSaida(controle, std::move(acao)));
}

bool JanelaLogin::SenhaAlfanumerica() const {
    return login::SenhaAlfanumerica(txt_senha_->text());
}

void JanelaLogin::MostraRecusa(const Recusa& recusa) {
    MessageService::Show({MessageService::kTitle, recusa.icone, recusa.texto, MsgButtons::Ok});
    if (recusa.limpaSenhas) {
        txt_senha_->clear();
        txt_confirme_senha_->clear();
    }
    if (recusa.limpaJanela) LimpaTela();
    // The focus is set last, after any clearing, so the box named by the refusal ends up with it.
    // A field with no control (ControleDe returns null) leaves the focus where it is.
    if (recusa.foco)
        if (QWidget* w = ControleDe(*recusa.foco)) w->setFocus();
}

void JanelaLogin::MostraFalha(const std::exception_ptr& falha) {
    MessageService::Show(
        {MessageService::kTitle, MsgIcon::Critical, TextoDaFalha(falha), MsgButtons::Ok});
}

void JanelaLogin::Protegido(const std::function<void()>& trabalho) {
    try {
        trabalho();
    } catch (...) {
        // catch (...) also takes exceptions that are not std::exception, and hands them to
        // TextoDaFalha as they are.
        MostraFalha(std::current_exception());
    }
}

void JanelaLogin::cmdConfirmar_Click() {
    Protegido([this] {
        // Deleting skips Lvalidar_dados: only the key box's text matters.
        if (!cadastrando_) {
            Lexcluir_login();
            return;
        }
        // A refusal stops before writing. The boxes keep what was typed, except what the refusal
        // asks to clear.
        if (const auto recusa = Lvalidar_dados()) {
            MostraRecusa(*recusa);
            return;
        }
        // If GravaLogin throws, Protegido shows the failure, and neither the success message nor
        // the clearing runs.
        GravaLogin();
        MessageService::Show({MessageService::kTitle, MsgIcon::Information,
                              QStringLiteral("Login Cadastrado com Sucesso!"), MsgButtons::Ok});
        LimpaTela();
    });
}

void JanelaLogin::cmdCancelar_Click() {
    LimpaTela();
}

void JanelaLogin::Lexcluir_login() {
    const TextosExclusao textos = Exclusao();
    const QString chave = ChaveExclusao();
    // An empty key asks nothing and deletes nothing, and the focus returns to the key box.
    if (chave.isEmpty()) {
        MessageService::Show(
            {MessageService::kTitle, MsgIcon::None, textos.semChave, MsgButtons::Ok});
        caixaChave()->setFocus();
        return;
    }
    // The question is pergunta, then the key, then "?". Answering no clears the window instead of
    // keeping the key.
    if (!MessageService::PerguntaDestrutiva(textos.pergunta + chave + u'?')) {
        LimpaTela();
        return;
    }
    // Exclui tries each of ValoresChave against the register's key field and closes its delete
    // cursor whether or not it found a record.
    if (!registro_.Exclui(registro_.Tabela().campoChave, ValoresChave())) {
        MessageService::Show(
            {MessageService::kTitle, MsgIcon::Critical, textos.naoExiste, MsgButtons::Ok});
        caixaChave()->setFocus();
        return;
    }
    MessageService::Show({MessageService::kTitle, MsgIcon::Information,
                          QStringLiteral("Login Excluído com Sucesso!"), MsgButtons::Ok});
    LimpaTela();
}

void JanelaLogin::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        // F1 is handled here and not passed on. The topic is 6 in the adding layout and 7 in the
        // deleting one.
        emit AjudaPedida(HelpContextID());
        return;
    }
    QDialog::keyPressEvent(event);
}

void JanelaLogin::closeEvent(QCloseEvent* event) {
    // The cursors are closed before the dialog handles the close, so reopening reads the file
    // afresh.
    registro_.Fecha();
    QDialog::closeEvent(event);
}

}  // namespace jov::login
