/*
 * A single modeless window whose constructor lays out a toolbar and one hidden row per catalogue
 * group. On each window activation it runs pendencias::Verifica on the current declaration, stores
 * each group's result in resultado_ and reveals that group's row as the result arrives. A failed
 * group's button then writes and opens that group's error log, and the Listar button does the same
 * for the log of every group. Once a log has been shown, TelaAberta is set and later activations
 * no longer re-run the groups.
 */
#include "JOV_CheckList.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "LogsPendencias.h"
#include "core/documento/JOV_Documento.h"
#include "core/janelas/JanelasDoSistema.h"
#include "core/platform/AppFolder.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/Protegido.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {
namespace {

constexpr int kIcone = 24;

QString Figura(bool aprovado) {
    return aprovado ? QStringLiteral("Ok.ico") : QStringLiteral("Erro.ico");
}

}  // namespace

// The QPointer clears itself when the dialog is deleted on close (WA_DeleteOnClose), so the next
// Instancia builds a new window instead of returning a dangling one.
QPointer<JOV_CheckList>& JOV_CheckList::Unica() {
    static QPointer<JOV_CheckList> janela;
    return janela;
}

JOV_CheckList& JOV_CheckList::Instancia() {
    if (!Unica()) Unica() = new JOV_CheckList(JanelaDona());
    return *Unica();
}

JOV_CheckList* JOV_CheckList::Existente() {
    return Unica();
}

JOV_CheckList::JOV_CheckList(QWidget* parent) : QDialog(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Verificação de Pendências"));

    fraToolbar = new QFrame(this);
    fraToolbar->setFrameShape(QFrame::StyledPanel);
    cmdListarErros = BotaoComIcone(fraToolbar, IconeDoSistema(QStringLiteral("Selecao.ico")),
                                   QStringLiteral("Listar"), kIcone);
    cmdListarErros->setToolTip(QStringLiteral("Lista todos os erros gerados na verificação"));
    cmdFechar = BotaoComIcone(fraToolbar, IconeDoSistema(QStringLiteral("Sair.ico")),
                              QStringLiteral("Sair"), kIcone);
    cmdFechar->setToolTip(QStringLiteral("Sair"));
    lblMensagem =
        new QLabel(QStringLiteral("Para ver o detalhamento dos erros, clique no botão ERRO."));
    QFont negrito = lblMensagem->font();
    negrito.setBold(true);
    lblMensagem->setFont(negrito);
    auto* barra = new QHBoxLayout(fraToolbar);
    barra->addWidget(cmdListarErros);
    barra->addWidget(cmdFechar);
    barra->addSpacing(12);
    barra->addWidget(lblMensagem, 1);

    fraCheckList = new QFrame(this);
    fraCheckList->setFrameShape(QFrame::StyledPanel);
    fraCheckList->setAutoFillBackground(true);
    QPalette branco = fraCheckList->palette();
    branco.setColor(QPalette::Window, Qt::white);
    fraCheckList->setPalette(branco);
    auto* linhas = new QVBoxLayout(fraCheckList);
    // The rows are indexed by group number, so every number in the catalogue must lie below
    // kGrupos, the size of cmdStatus and lblCheck.
    for (const pendencias::GrupoPendencias& g : pendencias::Grupos()) {
        const size_t i = size_t(g.numero);
        cmdStatus[i] = new QToolButton(fraCheckList);
        cmdStatus[i]->setIconSize(QSize(kIcone, kIcone));
        cmdStatus[i]->setFixedSize(kIcone + 8, kIcone + 8);
        lblCheck[i] = new QLabel(g.legenda, fraCheckList);
        lblCheck[i]->setFont(negrito);
        // Hidden until the group has finished in a run: the rows appear one by one.
        cmdStatus[i]->hide();
        lblCheck[i]->hide();
        auto* linha = new QHBoxLayout;
        linha->addWidget(cmdStatus[i]);
        linha->addWidget(lblCheck[i], 1);
        linhas->addLayout(linha);
        // The group number is captured by value, so each button reports its own group; Protegido
        // runs the handler.
        connect(cmdStatus[i], &QToolButton::clicked, this,
                [this, g = g.numero] { Protegido([&] { cmdStatus_Click(g); }); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraToolbar);
    layout->addWidget(fraCheckList);
    connect(cmdListarErros, &QToolButton::clicked, this,
            [this] { Protegido([this] { cmdListarErros_Click(); }); });
    connect(cmdFechar, &QToolButton::clicked, this, &QDialog::close);

    // The rows keep their place while hidden, so the size is fixed from the start.
    for (size_t i = 0; i < cmdStatus.size(); ++i) {
        cmdStatus[i]->show();
        lblCheck[i]->show();
    }
    // The width is at least 560 even when the rows' size hint is narrower.
    setFixedSize(sizeHint().expandedTo(QSize(560, 0)));
    for (size_t i = 0; i < cmdStatus.size(); ++i) {
        cmdStatus[i]->hide();
        lblCheck[i]->hide();
    }
    // Centres the window on its owner's geometry; with no owner, the position is left to the
    // system.
    if (parent) move(parent->geometry().center() - rect().center());
}

bool JOV_CheckList::event(QEvent* e) {
    // The base class handles the event first and its answer is returned unchanged; a run starts
    // only on WindowActivate.
    const bool r = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) Ativa();
    return r;
}

void JOV_CheckList::Ativa() {
    // verificando_ stops an activation that arrives during a run from starting a second one, and
    // TelaAberta stops runs once a log has been shown.
    if (TelaAberta || verificando_) return;
    verificando_ = true;
    CursorEspera espera;
    // Cleared first, so groups not reached after a failure keep the default state, neither called
    // nor passed.
    resultado_ = {};
    // A failure is reported once; the groups after it keep their rows hidden.
    Protegido([this] {
        pendencias::Verifica(ChaveDeclaracao::Atual(),
                             [this](int grupo, const pendencias::ResultadoGrupo& r) {
                                 resultado_.grupos[size_t(grupo)] = r;
                                 MostraLinha(grupo, r);
                             });
    });
    // Reached even after a failure, because Protegido returns, so later activations can run again.
    verificando_ = false;
}

void JOV_CheckList::MostraLinha(int grupo, const pendencias::ResultadoGrupo& r) {
    QToolButton* botao = cmdStatus[size_t(grupo)];
    botao->setText(QString());
    botao->setToolTip(QString());
    // The picture's file name is kept on the button and is empty while the group is unverified.
    botao->setProperty("figura", r.NaoVerificado() ? QString() : Figura(r.aprovado));
    if (r.NaoVerificado()) {
        // Checks still to come: neither picture, so the group never looks passed.
        botao->setIcon(QIcon());
        botao->setText(QStringLiteral("?"));
        botao->setToolTip(QStringLiteral("Grupo ainda não verificado"));
        botao->setEnabled(false);
    } else {
        // Loaded each time it is set, as the pictures folder holds it now. A passed group's
        // button is disabled and shows the picture as it is, not greyed.
        QIcon figura = IconeDoSistema(Figura(r.aprovado));
        if (!figura.isNull())
            figura.addPixmap(figura.pixmap(QSize(kIcone, kIcone)), QIcon::Disabled);
        botao->setIcon(figura);
        // When the picture could not be loaded, the text OK or ERRO stands in its place.
        if (figura.isNull())
            botao->setText(r.aprovado ? QStringLiteral("OK") : QStringLiteral("ERRO"));
        // Only failed groups stay clickable, and clicking one opens that group's log.
        botao->setEnabled(!r.aprovado);
    }
    botao->show();
    lblCheck[size_t(grupo)]->show();
    // The row is painted at once rather than queued, because the run goes on inside this same
    // call.
    repaint();
}

void JOV_CheckList::cmdStatus_Click(int grupo) {
    // Reads the stored result of the last run, so the log matches the rows on screen.
    MostraLog(pendencias::kLogErros, pendencias::LogErros(resultado_, grupo));
}

void JOV_CheckList::cmdListarErros_Click() {
    MostraLog(pendencias::kLogTotalErros, pendencias::LogTotalErros(resultado_));
}

void JOV_CheckList::MostraLog(const QString& nome, const QByteArray& conteudo) {
    // If writing throws, the steps below never run: TelaAberta stays false and the viewer is not
    // opened.
    pendencias::GravaLog(nome, conteudo);
    TelaAberta = true;
    // The logs are in the documents folder whatever folder the viewer showed last.
    Compartilhado().PastaDocumento = AppFolder::Doc();
    JOV_Documento::MostraDocumento(nome, true, FormaDocumento::LinhasFixas);
}

}  // namespace jov
