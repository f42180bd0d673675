/*
 * Computes the integrity codes of the declaration file from weights in ConstantesIntegridade.
 * TipoDaLinha reads a line's two-digit record type. SomaControleGlobal adds a weighted sum over
 * columns 3 to kColunasRegistro of each line it is given, skipping type 99, and stops being valid
 * after any line without a type or too short. Numero then adds the date and time to that sum.
 * CodigoControleRegistro codes a single line, and the two NumeroControleGlobal overloads feed the
 * sum with lines taken from a text or a file.
 */
#include "CodigosControle.h"

#include <QFile>

#include "core/BasGeral.h"
#include "core/platform/MessageService.h"

namespace jov::entrega {

std::optional<int> TipoDaLinha(std::string_view linha) {
    if (linha.size() < 2 || !std::isdigit(static_cast<unsigned char>(linha[0])) ||
        !std::isdigit(static_cast<unsigned char>(linha[1])))
        return std::nullopt;
    // "12..." gives 12; a line starting "7A" or shorter than two characters gives none.
    return (linha[0] - '0') * 10 + (linha[1] - '0');
}

void SomaControleGlobal::Acrescenta(std::string_view linha) {
    const std::optional<int> tipo = TipoDaLinha(linha);
    if (tipo == 99) return;
    // One bad line invalidates the whole sum, and Numero then returns none.
    if (!tipo || linha.size() < kColunasRegistro) {
        valida_ = false;
        return;
    }
    // Columns count from 1 and the two type columns are left out; each column adds its byte, its
    // position times the column weight, and subtracts the type times the type weight.
    for (size_t c = 3; c <= kColunasRegistro; ++c)
        soma_ += static_cast<unsigned char>(linha[c - 1]) +
                 static_cast<int64_t>(c) * k_.pesoColunaGlobal - *tipo * k_.pesoTipoGlobal;
}

std::optional<std::string> SomaControleGlobal::Numero(std::string_view data,
                                                      std::string_view hora) const {
    if (!valida_) return std::nullopt;
    // The date comes before the time, and positions count from 1 over the joined text.
    const std::string momento = std::string(data) + std::string(hora);
    int64_t soma = soma_;
    for (size_t k = 1; k <= momento.size(); ++k)
        soma += static_cast<unsigned char>(momento[k - 1]) +
                static_cast<int64_t>(k) * k_.pesoPosicaoGlobal;
    return BasGeral::ZerosEsquerda(soma, 15);
}

}  // namespace jov::entrega

namespace BasGeral {

using jov::entrega::ConstantesIntegridade;
using jov::entrega::kColunasRegistro;

std::optional<std::string> CodigoControleRegistro(std::string_view linha,
                                                  const ConstantesIntegridade& k) {
    const std::optional<int> tipo = jov::entrega::TipoDaLinha(linha);
    if (!tipo || linha.size() < kColunasRegistro) return std::nullopt;
    int64_t soma = 0;
    for (size_t c = 3; c <= kColunasRegistro; ++c)
        soma += static_cast<unsigned char>(linha[c - 1]) + *tipo * k.pesoTipoLinha +
                static_cast<int64_t>(c) * k.pesoColunaLinha;
    const std::string a = ZerosEsquerda(soma, 10);
    // The check digits come from the complement digit text followed by the last five characters of
    // the ten-position sum, and are appended to that sum.
    return a + DigitosVerificadores(k.digitoComplementoLinha + a.substr(a.size() - 5));
}

std::optional<std::string> NumeroControleGlobal(std::string_view texto, std::string_view data,
                                                std::string_view hora,
                                                const ConstantesIntegridade& k) {
    jov::entrega::SomaControleGlobal soma(k);
    while (!texto.empty()) {
        // A final line without '\n' is still added, and a trailing '\n' adds no empty line, since
        // the loop ends once the text is empty.
        const size_t fim = texto.find('\n');
        std::string_view linha = texto.substr(0, fim);
        // A "\r\n" ending is reduced to the line itself.
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        soma.Acrescenta(linha);
        if (fim == std::string_view::npos) break;
        texto.remove_prefix(fim + 1);
    }
    return soma.Numero(data, hora);
}

std::optional<std::string> NumeroControleGlobal(const QString& caminho, std::string_view data,
                                                std::string_view hora,
                                                const ConstantesIntegridade& k) {
    QFile arquivo(caminho);
    jov::entrega::SomaControleGlobal soma(k);
    bool algumaLinha = false;
    if (arquivo.open(QIODevice::ReadOnly)) {
        while (!arquivo.atEnd()) {
            QByteArray linha = arquivo.readLine();
            // Both '\n' and a preceding '\r' are removed, so either line ending gives the same
            // sum.
            if (linha.endsWith('\n')) linha.chop(1);
            if (linha.endsWith('\r')) linha.chop(1);
            soma.Acrescenta(std::string_view(linha.constData(), static_cast<size_t>(linha.size())));
            algumaLinha = true;
        }
    }
    // A file that cannot be opened and an empty file both show this critical message and give no
    // number.
    if (!algumaLinha) {
        jov::MessageService::Show(
            {jov::MessageService::kTitle, jov::MsgIcon::Critical,
             QStringLiteral(
                 "Função que retorna o número de controle global => Erro: arquivo inexistente."),
             jov::MsgButtons::Ok});
        return std::nullopt;
    }
    return soma.Numero(data, hora);
}

}  // namespace BasGeral
