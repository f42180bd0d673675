/*
 * Writes the analyser's error log through an ArquivoNovo. Each text line is wrapped at kLargura by
 * BasImpressao::QuebraLinha, converted to Windows-1252 and ended with CR LF. Rulers and blank
 * lines are written as raw bytes. Entrada counts every entry it writes, which Entradas reports.
 */
#include "LogAnalisador.h"

#include <string>

#include "core/TextoNumerico.h"
#include "core/impressao/BasImpressao.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Texto.h"

namespace jov::analisador {
namespace {

const QString kTitulo = QStringLiteral("Analisador - Log de Erros");
// The ruler is 110 asterisks, narrower than the 120-column wrap.
const std::string kRegua(110, '*');

std::string SemBrancos(std::string_view s) {
    const size_t inicio = s.find_first_not_of(' ');
    // An all-blank registration becomes empty, so Banner falls back to the cleaned text as read.
    if (inicio == std::string_view::npos) return {};
    return std::string(s.substr(inicio, s.find_last_not_of(' ') - inicio + 1));
}

}  // namespace

QString LogAnalisador::Caminho() {
    return AppFolder::ResolveUnder(AppFolder::Doc(), kNome);
}

LogAnalisador::LogAnalisador(const QString& caminho) : arquivo_(caminho) {
    Escreve(kTitulo);
    // The heading is written twice, then followed by a blank line.
    Escreve(kTitulo);
    EscreveBytes("\r\n");
}

void LogAnalisador::Banner(std::string_view inscricao, std::string_view mes, std::string_view ano) {
    std::string numero = SemBrancos(inscricao);
    // Example: " 1234 " trims to "1234" and, when ChecaNumerico accepts it, becomes "000001234";
    // ten digits go as read.
    if (!numero.empty() && numero.size() <= 9 && BasGeral::ChecaNumerico(numero))
        numero = std::string(9 - numero.size(), '0') + numero;
    else
        numero = BasGeral::TrocaCaracteresEspeciais(inscricao);
    EscreveBytes("\r\n" + kRegua + "\r\n");
    Escreve(QStringLiteral("Número de Inscrição Estadual:") + FromCp1252(numero) +
            QStringLiteral("     Período de Referência: ") +
            FromCp1252(BasGeral::TrocaCaracteresEspeciais(mes)) + QLatin1Char('/') +
            FromCp1252(BasGeral::TrocaCaracteresEspeciais(ano)));
    EscreveBytes(kRegua + "\r\n");
}

void LogAnalisador::Entrada(int64_t linha, const QString& mensagem) {
    ++entradas_;
    // No separator is added, because the message starts with its own blanks.
    Escreve(QStringLiteral("Linha: ") + QString::number(linha) + mensagem);
}

void LogAnalisador::Escreve(const QString& texto) {
    EscreveBytes(ToCp1252(BasImpressao::QuebraLinha(texto, kLargura)) + "\r\n");
}

void LogAnalisador::EscreveBytes(std::string_view bytes) {
    arquivo_.Escreve(bytes);
}

}  // namespace jov::analisador
