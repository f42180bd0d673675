/*
 * Keeps at most one progress window through a guarded pointer, created on demand and deleted when
 * it closes. Executa sets the step count, caption and job name, then shows the window. The first
 * show centres it and fixes the step width from PASSOS, and a zero-delay timer runs the job once
 * the window is up. The job, looked up by name in TarefasProgresso, grows the bar through
 * AvancaBarra. The window then closes itself, after showing the summary viewer or the success
 * message for the summary and delivery-file jobs.
 */
#include "JOV_Progresso.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <exception>

#include "TarefasProgresso.h"
#include "core/documento/JOV_Documento.h"
#include "core/janelas/JanelasDoSistema.h"
#include "core/platform/AppFolder.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/platform/Settings.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {
namespace {

// 4050 x 330 twips at 15 twips a pixel.
constexpr QSize kTamanho(270, 22);

QString MensagemArquivosGerados() {
    return QStringLiteral("Arquivos Gerados com Sucesso.\n") + InstrucoesEntrega();
}

}  // namespace

QString InstrucoesEntrega() {
    return QStringLiteral(
               "Para efetuar o envio da JOV, acesse a central de entrega de documentos fiscais "
               "da ORVAN-ZT, no endereço abaixo listado ") +
           Settings::Find(kEnderecoEntrega).value_or(QString()) +
           QStringLiteral(
               " \n\nOBS: Após a transmissão via Internet ou a entrega dos dados na "
               "Inspetoria, acesse o menu Impressão (neste sistema) para emissão do "
               "recibo de entrega com o carimbo eletrônico.");
}

// QPointer clears itself when WA_DeleteOnClose deletes the window, so the next Instancia builds a
// fresh one with carregado_ and ativado_ false again.
QPointer<JOV_Progresso>& JOV_Progresso::Unica() {
    static QPointer<JOV_Progresso> janela;
    return janela;
}

JOV_Progresso& JOV_Progresso::Instancia() {
    if (!Unica()) Unica() = new JOV_Progresso(JanelaDona());
    return *Unica();
}

JOV_Progresso* JOV_Progresso::Existente() {
    return Unica();
}

void JOV_Progresso::AvancaBarra() {
    JOV_Progresso* janela = Existente();
    if (!janela) return;
    // Each step adds the same width. With PASSOS = 7 a step is 555 twips (3885 / 7), so seven
    // steps fill exactly 3885.
    janela->shpProgresso->SetWidth(janela->shpProgresso->Width() + janela->iBarSize);
    // The job keeps the thread busy: the bar moves only if painted now.
    janela->repaint();
}

void JOV_Progresso::Executa(qint16 passos, const QString& legenda, const QString& nomPai,
                            bool modal) {
    JOV_Progresso& janela = Instancia();
    // PASSOS has to be set before the show, because Carrega reads it on the first show to size a
    // step.
    janela.PASSOS = passos;
    janela.setWindowTitle(legenda);
    janela.nom_pai = nomPai;
    // exec() returns only after the job has run and the window has closed; show() returns at once.
    if (modal)
        janela.exec();
    else
        janela.show();
}

JOV_Progresso::JOV_Progresso(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kTamanho);
    setAutoFillBackground(true);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);
    shpProgresso = new BarraProgresso(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(shpProgresso, 0, Qt::AlignCenter);
}

void JOV_Progresso::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!carregado_) Carrega();
    if (!ativado_) {
        ativado_ = true;
        // Once the window is on screen.
        QTimer::singleShot(0, this, &JOV_Progresso::Ativa);
    }
}

void JOV_Progresso::Carrega() {
    carregado_ = true;
    CursorEspera espera;
    if (QScreen* tela = screen())
        move(tela->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // Computed once per window: a PASSOS changed afterwards on the same window does not change the
    // step.
    iBarSize = LarguraPasso(PASSOS);
}

void JOV_Progresso::Ativa() {
    shpProgresso->SetWidth(0);
    repaint();
    // A job that throws is reported by Protegido, and the window still closes on the next line.
    Protegido([this] { ExecutaTarefa(); });
    close();
}

void JOV_Progresso::ExecutaTarefa() {
    // Upper-casing matches the registry's upper-case keys and the constants kTarefaResumo and
    // kTarefaTxt.
    const QString nome = nom_pai.toUpper();
    const TarefaProgresso tarefa = TarefasProgresso::Procura(nome);
    // A name without a registered job is run like any other unknown name: nothing.
    if (!tarefa) return;
    const bool sucesso = tarefa();
    // A summary that failed has told the user why; an earlier report is not shown in its place.
    if (nome == kTarefaResumo && sucesso) {
        CursorEspera espera;
        JOV_Documento& visualizador = JOV_Documento::Instancia();
        visualizador.FonteMono();
        // The summary is written to the documents folder, whatever folder the viewer last
        // showed a log from.
        Compartilhado().PastaDocumento = AppFolder::Doc();
        // When the summary cannot be loaded, the viewer is not opened.
        if (!visualizador.CarregaDocumento(QStringLiteral("ResumoJOV"))) return;
        espera.Restaura();
        visualizador.exec();
    } else if (nome == kTarefaTxt && sucesso) {
        MessageService::Show({MessageService::kTitle, MsgIcon::Information,
                              MensagemArquivosGerados(), MsgButtons::Ok});
    }
}

}  // namespace jov
