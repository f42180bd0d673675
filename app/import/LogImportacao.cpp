#include "LogImportacao.h"

#include <QFileInfo>

#include "core/platform/Texto.h"
#include "declfile/LeitorDeclaracao.h"

namespace jov::importacao {

QString CaminhoLog(const QString& arquivo) {
    return QFileInfo(arquivo).absolutePath() + QLatin1Char('/') + kNomeLog;
}

LogImportacao::LogImportacao(const QString& caminho, Modo modo) : arquivo_(caminho) {
    const auto abertura = modo == Modo::Novo ? QIODevice::WriteOnly | QIODevice::Truncate
                                             : QIODevice::WriteOnly | QIODevice::Append;
    if (!arquivo_.open(abertura))
        throw entrega::ErroLeitura(
            QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho));
}

void LogImportacao::Escreve(const QString& mensagem) {
    const std::string linha = ToCp1252(mensagem) + "\r\n";
    arquivo_.write(linha.data(), qint64(linha.size()));
    arquivo_.flush();
}

}  // namespace jov::importacao
