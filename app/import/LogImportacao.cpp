/*
 * Writes the import log through an ArquivoNovo. Each FalhaArquivo from building, writing or
 * concluding the log becomes an entrega::ErroLeitura, so callers catch log failures and read
 * failures alike.
 */
#include "LogImportacao.h"

#include <QFileInfo>

#include "core/platform/Texto.h"
#include "declfile/LeitorDeclaracao.h"

namespace jov::importacao {

QString CaminhoLog(const QString& arquivo) {
    return QFileInfo(arquivo).absolutePath() + QLatin1Char('/') + kNomeLog;
}

namespace {

// The log's failures reach the import's callers as its reading failures do.
template <class Acao>
auto Grava(Acao&& acao) -> decltype(acao()) {
    try {
        return acao();
    } catch (const FalhaArquivo& e) {
        throw entrega::ErroLeitura(e.Texto());
    }
}

}  // namespace

LogImportacao::LogImportacao(const QString& caminho, Modo modo) try : arquivo_(caminho) {
    // In Acrescenta mode, an existing log is first copied into the new file so that new lines
    // follow it. Novo starts empty.
    if (modo == Modo::Acrescenta && QFileInfo(caminho).isFile()) CopiaPara(caminho, arquivo_);
} catch (const FalhaArquivo& e) {
    throw entrega::ErroLeitura(e.Texto());
}

void LogImportacao::Escreve(const QString& mensagem) {
    // Each message becomes one Windows-1252 line ended by CR LF.
    Grava([&] { arquivo_.Escreve(ToCp1252(mensagem) + "\r\n"); });
}

void LogImportacao::Conclui() {
    Grava([&] { arquivo_.Conclui(); });
}

}  // namespace jov::importacao
