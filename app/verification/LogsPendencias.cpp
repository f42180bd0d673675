/*
 * Builds the pending-item logs as Windows-1252 bytes with CR LF line ends, wrapping each group's
 * text at 120 columns with BasImpressao::QuebraLinha, and writes a log into the documents folder.
 */
#include "LogsPendencias.h"

#include <QDir>

#include "core/impressao/BasImpressao.h"
#include "core/platform/AppFolder.h"
#include "core/platform/ArquivoNovo.h"
#include "core/platform/Texto.h"

namespace jov::pendencias {
namespace {

constexpr int kLargura = 120;
const QString kFimLinha = QStringLiteral("\r\n");

QByteArray Bytes(const QString& texto) {
    return QByteArray::fromStdString(ToCp1252(texto));
}

QString Corpo(const QString& texto) {
    // The wrapped text always ends with a line end.
    return BasImpressao::QuebraLinha(texto, kLargura) + kFimLinha;
}

}  // namespace

QByteArray LogErros(const ResultadoVerificacao& resultado, int grupo) {
    const QString& cabecalho = Grupos()[size_t(grupo)].cabecalho;
    return Bytes(cabecalho + kFimLinha + cabecalho + kFimLinha + kFimLinha +
                 Corpo(resultado.grupos[size_t(grupo)].texto));
}

QByteArray LogTotalErros(const ResultadoVerificacao& resultado) {
    QString log = QStringLiteral("Erros encontrados no Verificar Pendências") + kFimLinha;
    for (const GrupoPendencias& g : Grupos()) {
        const QString& texto = resultado.grupos[size_t(g.numero)].texto;
        // Groups whose text is blank are skipped, so passed groups and groups that never ran are
        // left out; when every group is skipped, the log holds only its first line.
        if (texto.trimmed().isEmpty()) continue;
        log += QStringLiteral("=>") + g.cabecalho + kFimLinha + Corpo(texto) + kFimLinha;
    }
    return Bytes(log);
}

void GravaLog(const QString& nome, const QByteArray& conteudo) {
    const QString pasta = AppFolder::Doc();
    // Creates the documents folder and any missing parents before the file is written.
    QDir().mkpath(pasta);
    GravaArquivoInteiro(pasta + QLatin1Char('/') + nome + QStringLiteral(".txt"), conteudo);
}

}  // namespace jov::pendencias
