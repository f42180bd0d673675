// The main window's commands. A command whose window is not part of the program yet does
// nothing; the refusals that guard it belong to the main window and are in place.

#include <QMdiSubWindow>
#include <functional>
#include <memory>
#include <optional>

#include "AreaFilhas.h"
#include "JOV_Sobre.h"
#include "JOV_mdi.h"
#include "JanelaAjuda.h"
#include "MenusDoPrincipal.h"
#include "MenusPrincipal.h"
#include "analyser/JOV_Analisador.h"
#include "core/backup/JOV_FerCopia.h"
#include "core/backup/JOV_FerRestaura.h"
#include "core/declarations/JOV_Cadastro.h"
#include "core/declarations/JOV_Selecao.h"
#include "core/documento/JOV_Documento.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Calculadora.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/progresso/JOV_Progresso.h"
#include "core/tables/DeclaracaoAtual.h"
#include "deductible/JOV_ValoresFiscais.h"
#include "delivery/JOV_GerarDisco.h"
#include "delivery/JOV_ReciboInternet.h"
#include "entries_exits/JOV_Entradas.h"
#include "entries_exits/JOV_Saidas.h"
#include "import/JanelaImportacao.h"
#include "quadros/JOV_Apuracao.h"
#include "quadros/JOV_CSJOV.h"
#include "quadros/JOV_CreditoFiscalAcum.h"
#include "quadros/JOV_Estoque.h"
#include "quadros/JOV_ICMSubstituicao.h"
#include "quadros/JOV_InfComplem.h"
#include "quadros/JOV_Responsavel.h"
#include "verification/JOV_CheckList.h"

namespace jov {

namespace {

// Shows a child window that exists once: loaded first when it is not open (a failed load shows
// nothing), at the top left of the client area at its own size; else brought forward.
template <typename Janela>
void MostraUnica(JOV_mdi& mdi, QPointer<Janela>& janela,
                 const std::function<std::unique_ptr<Janela>()>& cria) {
    if (janela) {
        mdi.MostraFilha(janela);
        return;
    }
    std::unique_ptr<Janela> nova = cria();
    if (!nova->Carrega()) return;
    janela = nova.release();
    QMdiSubWindow* moldura = mdi.MostraFilha(janela);
    moldura->resize(moldura->sizeHint().expandedTo(janela->size()));
    moldura->move(0, 0);
}

// An import window, modally; a run that stored a declaration sets the menus at once.
template <typename Janela>
void MostraImportacao(JOV_mdi& mdi) {
    const std::unique_ptr<Janela> janela =
        AbreJanelaImportacao([&] { return std::make_unique<Janela>(&mdi); });
    if (!janela) return;
    QObject::connect(janela.get(), &JanelaImportacao::Importou, &mdi, &JOV_mdi::AposImportacao);
    janela->exec();
}

}  // namespace

bool JOV_mdi::RecusaComFilhaAberta(const QString& antesDe) {
    if (!ExisteFilhaAtiva()) return false;
    MessageService::Aviso(
        QStringLiteral("Existe uma ou mais telas abertas.  Favor fechá-las antes de ") + antesDe);
    return true;
}

void JOV_mdi::MostraCadastro(int modo) {
    Compartilhado().ModoCadastro = modo;
    CursorEspera espera;
    // A register or activity table that cannot be read is reported, and no window is shown.
    std::optional<JOV_Cadastro> cadastro;
    Protegido([&] { cadastro.emplace(MenusDoPrincipal(), this); });
    espera.Restaura();
    if (cadastro) cadastro->exec();
}

void JOV_mdi::MostraSelecao(bool abrir) {
    const auto uso = abrir ? JOV_Selecao::Uso::Abrir : JOV_Selecao::Uso::Excluir;
    // While the window is open the other item only switches its use; its lists stay.
    for (QMdiSubWindow* aberta : area_->subWindowList())
        if (auto* selecao = qobject_cast<JOV_Selecao*>(aberta->widget());
            selecao && !selecao->isHidden()) {
            selecao->DefineUso(uso);
            MostraFilha(selecao);
            return;
        }
    auto* selecao = new JOV_Selecao(MenusDoPrincipal());
    selecao->Abre(uso);
    MostraFilha(selecao);
    // At the top left of the area, at its own size.
    if (QMdiSubWindow* moldura = area_->activeSubWindow()) {
        moldura->move(0, 0);
        moldura->resize(moldura->sizeHint());
    }
}

void JOV_mdi::mnuArqNovaJOV_Click() {
    MostraCadastro(0);
}

void JOV_mdi::mnuArqAbrirJOV_Click() {
    MostraSelecao(true);
}

void JOV_mdi::mnuArqExcluir_Click() {
    MostraSelecao(false);
}

void JOV_mdi::mnuArqFecharJOV_Click() {
    if (RecusaComFilhaAberta(QStringLiteral("fechar a JOV de trabalho."))) return;
    // The working declaration stays as it is: whether one is open is told by the menus.
    estado_.FechaDeclaracao();
    AtualizaMenus();
}

void JOV_mdi::cmdSair_Click() {
    if (Finaliza(QStringLiteral("A aplicação será finalizada. Confirma?"), false)) close();
}

void JOV_mdi::mnuCadInfoJOV_Click() {
    if (RecusaComFilhaAberta(QStringLiteral("abrir a tela com as Informações da JOV (quadro 01).")))
        return;
    MostraCadastro(1);
}

void JOV_mdi::mnuCadEntradas_Click() {
    MostraOperacoes(entradas_, true);
}

void JOV_mdi::mnuCadSaidas_Click() {
    MostraOperacoes(saidas_, false);
}

void JOV_mdi::MostraOperacoes(QPointer<JanelaOperacoes>& janela, bool entradas) {
    MostraUnica<JanelaOperacoes>(*this, janela, [entradas]() -> std::unique_ptr<JanelaOperacoes> {
        if (entradas) return std::make_unique<JOV_Entradas>();
        return std::make_unique<JOV_Saidas>();
    });
}

void JOV_mdi::mnuCadValFiscais_Click() {
    CursorEspera espera;
    MostraUnica<quadro13::JOV_ValoresFiscais>(
        *this, valoresFiscais_, [] { return std::make_unique<quadro13::JOV_ValoresFiscais>(); });
    // The window has no maximise box.
    auto* moldura =
        valoresFiscais_ ? qobject_cast<QMdiSubWindow*>(valoresFiscais_->parentWidget()) : nullptr;
    if (moldura && moldura->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
        moldura->setWindowFlags(moldura->windowFlags() & ~Qt::WindowMaximizeButtonHint);
        moldura->show();
    }
}

void JOV_mdi::MostraQuadro(Item item, const std::function<std::unique_ptr<QWidget>()>& carrega) {
    CursorEspera espera;
    QPointer<QWidget>& janela = quadros_[item];
    if (janela) {
        MostraFilha(janela);
        return;
    }
    std::unique_ptr<QWidget> nova;
    Protegido([&] { nova = carrega(); });
    if (!nova) return;
    janela = nova.release();
    QMdiSubWindow* moldura = MostraFilha(janela);
    // A quadro window has a fixed border and no maximize button; it stands at the top left of
    // the client area, at its own size.
    moldura->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    moldura->resize(moldura->sizeHint().expandedTo(janela->size()));
    moldura->move(0, 0);
}

void JOV_mdi::mnuCadDemonst_Click() {
    MostraQuadro(Item::Demonst, CarregaJanela<JOV_Estoque>);
}

void JOV_mdi::mnuCadApuracao_Click() {
    MostraQuadro(Item::Apuracao, CarregaJanela<JOV_Apuracao>);
}

void JOV_mdi::mnuCadICMS_Click() {
    MostraQuadro(Item::ICMS, CarregaJanela<JOV_ICMSubstituicao>);
}

void JOV_mdi::mnuCadCreditoFiscal_Click() {
    MostraQuadro(Item::CreditoFiscal, CarregaJanela<JOV_CreditoFiscalAcum>);
}

void JOV_mdi::mnuCadInfComplem_Click() {
    MostraQuadro(Item::InfComplem, CarregaJanela<JOV_InfComplem>);
}

void JOV_mdi::mnuCadDadosContab_Click() {
    MostraQuadro(Item::DadosContab, CarregaJanela<JOV_Responsavel>);
}

void JOV_mdi::mnuCadCSJOV_Click() {
    MostraQuadro(Item::CSJOV, CarregaJanela<JOV_CSJOV>);
}

void JOV_mdi::mnuCadVerificar_Click() {
    if (RecusaComFilhaAberta(QStringLiteral("Verificar Pendências."))) return;
    CursorEspera espera;
    JOV_CheckList& janela = JOV_CheckList::Instancia();
    espera.Restaura();
    janela.show();
    janela.raise();
    janela.activateWindow();
}

void JOV_mdi::mnuCadGerarDisco_Click() {
    JOV_GerarDisco janela(this);
    janela.exec();
}

void JOV_mdi::mnuDocRecibo_Click() {
    JOV_ReciboInternet janela(this);
    janela.exec();
}

void JOV_mdi::mnuDocResumo_Click() {
    JOV_Progresso::Executa(24, QStringLiteral("Preparando Arquivos p/ Resumo..."),
                           QStringLiteral("Resumo"), false);
}

void JOV_mdi::MostraDocumentoDoPrograma(const QString& documento) {
    CursorEspera espera;
    // The shipped documents are in the documents folder, whatever folder the viewer last
    // showed a log from.
    Compartilhado().PastaDocumento = AppFolder::Doc();
    JOV_Documento::MostraDocumento(documento, false);
    if (JOV_Documento* visualizador = JOV_Documento::Existente()) {
        visualizador->raise();
        visualizador->activateWindow();
    }
}

void JOV_mdi::mnuDocPortaria_Click() {
    MostraDocumentoDoPrograma(QStringLiteral("Portaria"));
}

void JOV_mdi::mnuDocInstrucao_Click() {
    MostraDocumentoDoPrograma(QStringLiteral("Instrucao"));
}

void JOV_mdi::mnuDocInstrucaoJOV_Click() {
    MostraDocumentoDoPrograma(QStringLiteral("InstrucaoJOV"));
}

void JOV_mdi::mnuFerCalculadora_Click() {
    AbreCalculadora(PastasCalculadora(),
                    CalculadorasRegistradas(PastasAplicacoes(), DesktopAtual()));
}

void JOV_mdi::AbreCalculadora(const QStringList& pastas, const QStringList& registradas) {
    if (!IniciaCalculadora(pastas, registradas))
        MessageService::Aviso(
            QStringLiteral("A Calculadora do Windows não foi encontrada.  Verifique se a "
                           "instalação do sistema operacional foi corrompida!"));
}

void JOV_mdi::mnuJanLado_Click() {
    area_->LadoALado();
}

void JOV_mdi::mnuJanCascata_Click() {
    area_->cascadeSubWindows();
}

void JOV_mdi::mnuJanIcones_Click() {
    area_->OrganizaIcones();
}

void JOV_mdi::AbreAjuda(int contexto) {
    activateWindow();
    if (!ajuda_) ajuda_ = new JanelaAjuda(this);
    if (!ajuda_->Abre(arquivoAjuda_, contexto))
        MessageService::Aviso(
            QStringLiteral("A ajuda do sistema JOV não foi encontrada na pasta do programa."));
}

void JOV_mdi::mnuAjuda_Click() {
    AbreAjuda(kContextoAjuda);
}

void JOV_mdi::mnuAjuConteudo_Click() {
    AbreAjuda(kContextoConteudo);
}

void JOV_mdi::mnuAjuErros_Click() {
    AbreAjuda(kContextoErros);
}

void JOV_mdi::mnuFerImportar_Click() {
    MostraImportacao<JOV_ImportarDados>(*this);
}

void JOV_mdi::mnuFerImportarVersao504w_Click() {
    MostraImportacao<JOV_ImportarVersaoAnterior>(*this);
}

void JOV_mdi::mnuFerCopia_Click() {
    JOV_FerCopia janela(this);
    janela.exec();
}

void JOV_mdi::mnuFerAnalisador_Click() {
    // The hourglass stays while the analyser is shown; its own dialogs run over it.
    CursorEspera espera;
    JOV_Analisador janela(this);
    janela.exec();
}

void JOV_mdi::mnuFerRestaurar_Click() {
    JOV_FerRestaura janela(this);
    // The restored tables count only after a new start, whose self-check sees them.
    connect(&janela, &JOV_FerRestaura::Restaurado, this,
            [] { BasGeral::DesabilitaMenusRestaura(); });
    janela.exec();
}

void JOV_mdi::mnuAjuSobre_Click() {
    JOV_Sobre::Instance().exec();
}

}  // namespace jov
