/*
 * Runs the analyser on one chosen file and turns each outcome into one message box or the error
 * log. A blank name stops at once (false, the window stays open), as does a file that does not
 * exist or that NomeDeclaracaoAceito refuses. The name JOV_ZT.ENV in any letter case selects
 * archive reading; any other name is read as plain text. Failures of the analysis are told apart
 * by kind. A plain file found free of faults is then rebuilt and packed by GeraArquivoEntrega,
 * whose failures are reported the same way.
 */
#include "ExecucaoAnalisador.h"

#include <QFileInfo>
#include <exception>

#include "AnalisaDados.h"
#include "GeraArquivoEntrega.h"
#include "core/documento/JOV_Documento.h"
#include "core/janelas/EscolhaDeclaracao.h"
#include "core/platform/AppFolder.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/FalhaNumerada.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/progresso/JOV_Progresso.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/zip/ZipErro.h"
#include "declfile/LeitorDeclaracao.h"
#include "delivery/GeracaoEntrega.h"

namespace jov::analisador {
namespace {

// Compared with the upper-cased file name, so "jov_zt.env" in any letter case counts as the
// archive.
const QString kArquivo = QStringLiteral("JOV_ZT.ENV");

QString Contato() {
    return Settings::Find(kContatoAutoridade).value_or(QString());
}

void Mostra(MsgIcon icone, const QString& texto, const QString& titulo = MessageService::kTitle) {
    MessageService::Show({titulo, icone, texto, MsgButtons::Ok});
}

void MostraLog() {
    // The shared document folder is pointed at the documents folder, where LogAnalisador writes
    // ErroAnalisador.txt, before that document is shown.
    Compartilhado().PastaDocumento = AppFolder::Doc() + QLatin1Char('/');
    JOV_Documento::MostraDocumento(QStringLiteral("ErroAnalisador"), true,
                                   FormaDocumento::LinhasFixas);
}

// What the user is told of a failure that no message of the run names, with its reason.
void FalhaGeral(CursorEspera& espera, const QString& motivo) {
    // The wait cursor is restored before each message box is shown.
    espera.Restaura();
    Mostra(MsgIcon::Critical, QStringLiteral("Analisador - Erro desconhecido.\n") + Contato() +
                                  QLatin1Char('\n') + motivo);
}

// The default is the exception being handled, so this form only has a meaning when called inside a
// catch block.
void FalhaGeral(CursorEspera& espera,
                const std::exception_ptr& excecao = std::current_exception()) {
    FalhaGeral(espera, MensagemDaFalha(excecao));
}

}  // namespace

bool ExecutaAnalisador(const QString& arquivo) {
    if (arquivo.trimmed().isEmpty()) {
        Mostra(MsgIcon::Information, QStringLiteral("Selecione um arquivo para Analisar!"),
               QStringLiteral("Arquivo Inválido"));
        return false;
    }
    CursorEspera espera;
    const QFileInfo info(arquivo);
    // The folder of the file itself, whatever the names of the folders above it.
    const QString pastaArquivo = info.absolutePath();
    const QString nome = info.fileName().toUpper();
    if (!info.exists() || !entrega::NomeDeclaracaoAceito(arquivo)) {
        Mostra(MsgIcon::Critical, QStringLiteral("Arquivo ajov.txt ou jov_zt.env não encontrado."));
        return false;
    }
    // An archive is only analysed, never rebuilt or packed again.
    const bool pacote = nome == kArquivo;

    // A log of an earlier run stays until this run's takes its place, and is never shown for
    // this one's.
    bool semFalhas = false;
    try {
        // A false result means faults were logged; the log is then shown and the window still
        // closes.
        semFalhas = AnalisaDados(arquivo, pacote ? entrega::LeitorDeclaracao::Tipo::Arquivo
                                                 : entrega::LeitorDeclaracao::Tipo::Texto);
    } catch (const zip::ZipErro& e) {
        Mostra(MsgIcon::Critical,
               QStringLiteral("Ocorreu erro na descompactação do arquivo jov_zt.env.\n") +
                   e.texto() + QLatin1Char('\n') + Contato());
        return false;
    } catch (const AnaliseInterrompida& e) {
        // When the interruption carries a nested exception, the user is told of that inner cause;
        // otherwise of the interruption itself.
        const auto* causa = dynamic_cast<const std::nested_exception*>(&e);
        FalhaGeral(espera, causa ? causa->nested_ptr() : std::current_exception());
        // What the analysis found before the failure.
        MostraLog();
        return false;
    } catch (...) {
        FalhaGeral(espera);
        return false;
    }

    if (!semFalhas) {
        espera.Restaura();
        MostraLog();
        return true;
    }
    if (pacote) {
        espera.Restaura();
        Mostra(MsgIcon::Information, QStringLiteral("Análise dos dados finalizada com sucesso."));
        return true;
    }
    try {
        GeraArquivoEntrega(arquivo, pastaArquivo);
    } catch (const FalhaLinha& e) {
        // The reason shown is FalhaLinha's text, "Linha: " and the line number.
        FalhaGeral(espera, QString::fromLatin1(e.what()));
        return false;
    } catch (const ErroReconstrucao& e) {
        espera.Restaura();
        // Texts that start with kFalhaGravacao come from FalhaDisco and are disk failures, shown
        // as critical; kFalhaEntrega is shown as information.
        Mostra(e.texto().startsWith(entrega::kFalhaGravacao) ? MsgIcon::Critical
                                                             : MsgIcon::Information,
               e.texto());
        return false;
    } catch (...) {
        FalhaGeral(espera);
        return false;
    }
    espera.Restaura();
    Mostra(MsgIcon::Information,
           QStringLiteral("Análise dos dados finalizada com sucesso. \n") + InstrucoesEntrega());
    return true;
}

}  // namespace jov::analisador
