/*
 * Undoes, at start-up, a save that a crash interrupted, and reports the outcome under the
 * self-check's title. DesfazGravacaoPendente does the undoing and returns a ResultadoDesfazer
 * whose fim picks the message: none when nothing was pending, a notice when the save was undone,
 * and an error when the journal was damaged or unreadable, after which the start goes on. Only an
 * exception ends the program: its message is shown first, then EncerraPrograma is thrown.
 */
#include "GravacaoInterrompida.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "BasSelfCheck.h"
#include "MensagensArquivosInicio.h"
#include "core/gravacao/ArquivoDiario.h"
#include "core/gravacao/DesfazGravacaoPendente.h"
#include "core/platform/MessageService.h"
#include "core/tables/Esquemas.h"

namespace jov {
namespace {

// What the damaged journal named, as the self-check's messages name registrations and files:
// the registrations whose tables or folder the save touched, else the tables.
QString Envolvidas(const ResultadoDesfazer& r) {
    // Registrations and tables are kept in the order the result lists them, each registration
    // once.
    QStringList inscricoes, tabelas;
    // A name counts as a registration only when InscricaoServeDePasta accepts it, so a folder or
    // table prefix that is not one is left out.
    const auto inscricao = [&](const QString& nome) {
        if (BasVelmor::InscricaoServeDePasta(nome) && !inscricoes.contains(nome))
            inscricoes << nome;
    };
    for (const QString& t : r.tabelas) {
        // The registration is the part before the first '/': "123/ABC" gives "123".
        inscricao(t.section(QLatin1Char('/'), 0, 0));
        // Tables are shown with backslashes, the way the self-check names them: "123/ABC" becomes
        // "123\ABC".
        tabelas << QString(t).replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    for (const QString& p : r.pastas) inscricao(p);
    // Registrations take precedence. With tabelas {"123/ABC"} and "123" accepted, this gives " [
    // Inscrição: 123 ]"; the leading space lets it follow the message directly.
    if (!inscricoes.isEmpty())
        return QStringLiteral(" [ Inscrição: %1 ]").arg(inscricoes.join(QStringLiteral(", ")));
    if (!tabelas.isEmpty()) return QStringLiteral(" [%1]").arg(tabelas.join(QStringLiteral(", ")));
    // Nothing named leaves the message ending at its own sentence.
    return {};
}

}  // namespace

void DesfazGravacaoInterrompida() {
    // Added only to the unreadable-journal message; the other cases carry their own advice.
    const QString conferir = QStringLiteral(
        "Se a última gravação foi interrompida, os dados que ela gravou podem estar incompletos: "
        "confira os dados em que trabalhou por último ou restaure o último BACKUP.");
    try {
        const ResultadoDesfazer r = DesfazGravacaoPendente();
        switch (r.fim) {
            case ResultadoDesfazer::Fim::Nenhuma:
                break;
            case ResultadoDesfazer::Fim::Desfeita:
                MessageService::Aviso(
                    QStringLiteral("A última gravação foi interrompida antes de terminar e foi "
                                   "desfeita: os dados estão como estavam antes dela."),
                    BasSelfCheck::kTitulo);
                break;
            case ResultadoDesfazer::Fim::Recusada:
                MessageService::Erro(
                    QStringLiteral("ERRO: A última gravação foi interrompida e o arquivo que "
                                   "permitiria desfazê-la está danificado: ela não foi desfeita e "
                                   "os dados que gravou podem estar incompletos. Confira esses "
                                   "dados ou restaure o último BACKUP. O arquivo danificado foi "
                                   "guardado como %1.")
                            .arg(NomeNaPasta(r.guardadoEm)) +
                        Envolvidas(r),
                    BasSelfCheck::kTitulo);
                break;
            // The journal could not be read. ArquivoNaoLido builds the text from its path, the
            // refusal, its size and where it was set aside.
            case ResultadoDesfazer::Fim::NaoLida:
                MessageService::Erro(
                    QStringLiteral("ERRO: ") +
                        ArquivoNaoLido(gravacao::CaminhoDiario(),
                                       QStringLiteral("desfazer uma gravação interrompida"),
                                       r.recusa, r.tamanho, r.guardadoEm) +
                        QLatin1Char(' ') + conferir,
                    BasSelfCheck::kTitulo);
                break;
        }
    } catch (...) {
        MessageService::Erro(
            QStringLiteral("ERRO: A última gravação foi interrompida e não pôde ser desfeita. ") +
                FalhaNoInicio(std::current_exception(), QStringLiteral("a desfará"),
                              QStringLiteral("restaure o último BACKUP")),
            BasSelfCheck::kTitulo);
        // Thrown only after the message, so the user knows why the program ends.
        throw BasSelfCheck::EncerraPrograma();
    }
}

}  // namespace jov
