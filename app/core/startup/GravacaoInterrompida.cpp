#include "GravacaoInterrompida.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "BasSelfCheck.h"
#include "core/gravacao/DesfazGravacaoPendente.h"
#include "core/platform/FalhaNumerada.h"
#include "core/platform/MessageService.h"
#include "core/tables/Esquemas.h"

namespace jov {
namespace {

// What the damaged journal named, as the self-check's messages name registrations and files:
// the registrations whose tables or folder the save touched, else the tables.
QString Envolvidas(const ResultadoDesfazer& r) {
    QStringList inscricoes, tabelas;
    const auto inscricao = [&](const QString& nome) {
        if (BasVelmor::InscricaoServeDePasta(nome) && !inscricoes.contains(nome))
            inscricoes << nome;
    };
    for (const QString& t : r.tabelas) {
        inscricao(t.section(QLatin1Char('/'), 0, 0));
        tabelas << QString(t).replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    for (const QString& p : r.pastas) inscricao(p);
    if (!inscricoes.isEmpty())
        return QStringLiteral(" [ Inscrição: %1 ]").arg(inscricoes.join(QStringLiteral(", ")));
    if (!tabelas.isEmpty()) return QStringLiteral(" [%1]").arg(tabelas.join(QStringLiteral(", ")));
    return {};
}

}  // namespace

void DesfazGravacaoInterrompida() {
    try {
        const ResultadoDesfazer r = DesfazGravacaoPendente();
        if (r.fim == ResultadoDesfazer::Fim::Desfeita)
            MessageService::Aviso(
                QStringLiteral("A última gravação foi interrompida antes de terminar e foi "
                               "desfeita: os dados estão como estavam antes dela."),
                BasSelfCheck::kTitulo);
        else if (r.fim == ResultadoDesfazer::Fim::Recusada)
            MessageService::Erro(
                QStringLiteral("ERRO: A última gravação foi interrompida e o arquivo que "
                               "permitiria desfazê-la está danificado: ela não foi desfeita e os "
                               "dados que gravou podem estar incompletos. Confira esses dados ou "
                               "restaure o último BACKUP. O arquivo danificado foi guardado como "
                               "%1.")
                        .arg(QFileInfo(r.guardadoEm).fileName()) +
                    Envolvidas(r),
                BasSelfCheck::kTitulo);
    } catch (...) {
        MessageService::Erro(
            QStringLiteral("ERRO: A última gravação foi interrompida e não pôde ser desfeita. "
                           "Verifique o disco e abra o programa novamente. [%1]")
                .arg(MensagemDaFalha(std::current_exception())),
            BasSelfCheck::kTitulo);
        throw BasSelfCheck::EncerraPrograma();
    }
}

}  // namespace jov
