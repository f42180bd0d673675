/*
 * Checks the service's answer file against the control file beside it, then copies the answer's
 * fields for the receipt. ConstantesRec::Le must come first, because it supplies the header tag
 * and the byte offset that ValidaArquivoRec needs. From each file only the first line is read,
 * through PrimeiraLinha. The answer is tested in turn for its header tag, its check field, an "OK"
 * status and fields equal to the control file's. Each failed test is reported to the user and
 * gives std::nullopt.
 */
#include "RespostaRec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ControleGeracao.h"
#include "GeracaoEntrega.h"
#include "core/Validadores.h"
#include "core/platform/AppFolder.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "declfile/ErroEntrega.h"
#include "declfile/LinhaRegistro.h"

namespace jov::entrega {
namespace {

// At most this many bytes are read, so a longer first line is cut here.
constexpr qint64 kLimiteLinha = 4096;

ErroEntrega Configuracao(const QString& chave) {
    return ErroEntrega(QStringLiteral("Configuração ausente ou inválida em %1: %2")
                           .arg(Settings::kFileName, chave));
}

// Columns `de` to `ate` (from 1) of a line; what of them the line holds.
std::string_view Colunas(std::string_view linha, size_t de, size_t ate) {
    // Columns past the end are dropped by substr. For example, columns 113-118 of a 115-byte line
    // give the 3 bytes at 113-115, and a line shorter than `de` gives empty.
    if (linha.size() < de) return {};
    return linha.substr(de - 1, ate - de + 1);
}

bool Falha(const QString& texto) {
    MessageService::Aviso(texto);
    return false;
}

}  // namespace

ConstantesRec ConstantesRec::Le() {
    ConstantesRec k;
    const std::optional<QString> cabecalho = Settings::Find(kRecCabecalho);
    // The tag must be exactly 15 bytes in CP-1252, because it is compared with columns 1-15.
    if (!cabecalho || ToCp1252(*cabecalho).size() != 15) throw Configuracao(kRecCabecalho);
    k.cabecalho = ToCp1252(*cabecalho);
    bool ok = false;
    // A missing key reads as an empty text, which toInt rejects, so it throws like a malformed
    // one.
    k.deslocamento = Settings::Find(kRecDeslocamento).value_or(QString()).toInt(&ok);
    // The offset is subtracted from each byte (0 to 255), which limits it to that range.
    if (!ok || k.deslocamento < 0 || k.deslocamento > 255) throw Configuracao(kRecDeslocamento);
    return k;
}

std::string CalculaControleRec(std::string_view linha, int deslocamento) {
    // An empty result never equals the 6-character field, so a short line fails ValidaLinhaRec.
    if (linha.size() < 112) return {};
    int64_t soma = 0;
    // Indexes 10 to 111 are columns 11-112, so columns 1-10 and the check field itself are left
    // out.
    for (size_t i = 10; i < 112; ++i)
        soma += int64_t(static_cast<unsigned char>(linha[i])) - deslocamento;
    // Bytes below the offset can make the sum negative: no check field is written
    // so.
    if (soma < 0) return {};
    std::string digitos = std::to_string(soma);
    // A sum shorter than 4 digits is padded; for example, 57 becomes "0057" and then "000057"
    // below. A sum over 9999 keeps all its digits.
    if (digitos.size() < 4) digitos.insert(0, 4 - digitos.size(), '0');
    const std::string texto = "00" + digitos;
    std::string campo = texto + BasGeral::DigitosVerificadores(texto);
    // Written as a number: no leading zeros.
    const size_t primeiro = campo.find_first_not_of('0');
    // Leading zeros are dropped, so a sum of 3366 gives a field starting "3366". A field of zeros
    // only becomes "0".
    return primeiro == std::string::npos ? std::string("0") : campo.substr(primeiro);
}

bool ValidaLinhaRec(std::string_view linha, int deslocamento) {
    const std::string campo = CalculaControleRec(linha, deslocamento);
    // The line must reach column 118 before its columns 113-118 are compared.
    return campo.size() == 6 && linha.size() >= 118 && Colunas(linha, 113, 118) == campo;
}

std::string NumeroRecibo(std::string_view controle) {
    // A control number of 15 digits keeps "2345" of "...2345", and the check digits of "002345"
    // are appended. A shorter number is kept whole.
    const std::string ultimos(controle.substr(controle.size() >= 4 ? controle.size() - 4 : 0));
    return ultimos + BasGeral::DigitosVerificadores("00" + ultimos);
}

std::optional<std::string> PrimeiraLinha(const QString& caminho) {
    QFile arquivo(caminho);
    if (!QFileInfo(caminho).isFile() || !arquivo.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = arquivo.read(kLimiteLinha);
    std::string linha(bytes.constData(), size_t(bytes.size()));
    // The line ends at the first LF. A trailing CR is dropped as well, so CRLF files read the
    // same. An empty file gives an empty line, not std::nullopt.
    const size_t fim = linha.find('\n');
    if (fim != std::string::npos) linha.resize(fim);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    return linha;
}

std::optional<RespostaRec> ValidaArquivoRec(const QString& arquivoRec, const ConstantesRec& k) {
    if (arquivoRec.trimmed().isEmpty() || !QFileInfo(arquivoRec).isFile()) {
        Falha(kRecNaoEncontrado);
        return std::nullopt;
    }
    const std::optional<std::string> lida = PrimeiraLinha(arquivoRec);
    if (!lida) {
        Falha(kRecNaoEncontrado);
        return std::nullopt;
    }
    const std::string& rec = *lida;
    if (Colunas(rec, 1, 15) != k.cabecalho) {
        Falha(kRecCabecalhoInvalido);
        return std::nullopt;
    }
    if (!ValidaLinhaRec(rec, k.deslocamento)) {
        Falha(kRecControleInvalido);
        return std::nullopt;
    }
    // Columns 109-112 carry the status. If the user agrees, the service's error text from column
    // 126 on is shown; either way nothing is returned.
    if (entrega::SemBrancos(Colunas(rec, 109, 112)) != "OK") {
        if (MessageService::Pergunta(kRecComErro, MessageService::kTitle, MsgIcon::None))
            MessageService::Show({MessageService::kTitle, MsgIcon::None,
                                  FromCp1252(std::string(Colunas(rec, 126, rec.size()))),
                                  MsgButtons::Ok});
        return std::nullopt;
    }
    const QString pasta = QFileInfo(arquivoRec).absolutePath();
    // The control file is looked for in the answer file's own folder.
    const QString dat = AppFolder::ResolveUnder(pasta, kNomeControle);
    const std::optional<std::string> linhaDat =
        QFileInfo(dat).isFile() ? PrimeiraLinha(dat) : std::nullopt;
    if (!linhaDat) {
        Falha(kDatNaoEncontrado);
        return std::nullopt;
    }
    const std::optional<ControleGeracao> c = ControleGeracao::DoDat(*linhaDat);
    // A control line that does not parse fails first, before any of its fields are read. Only
    // hh:mm of the hour is compared (columns 16-20).
    if (!c || Colunas(rec, 16, 20) != std::string_view(c->hora).substr(0, 5) ||
        Colunas(rec, 26, 35) != c->data || Colunas(rec, 36, 50) != c->controle ||
        Colunas(rec, 51, 52) != c->digitos || Colunas(rec, 53, 56) != c->mes + c->ano ||
        Colunas(rec, 57, 67) != c->cpf) {
        Falha(kRecInconsistente);
        return std::nullopt;
    }
    RespostaRec r;
    r.dataArquivo = Colunas(rec, 26, 35);
    // Columns 16-23 are kept, seconds included, although only 16-20 were matched.
    r.horaArquivo = Colunas(rec, 16, 23);
    r.cpfResponsavel = Colunas(rec, 57, 67);
    r.numeroControle = Colunas(rec, 36, 50);
    r.digitosControle = Colunas(rec, 51, 52);
    r.mesAnoReferencia = Colunas(rec, 53, 56);
    r.dataRecepcao = Colunas(rec, 68, 77);
    r.horaRecepcao = Colunas(rec, 78, 85);
    r.protocolo = Colunas(rec, 86, 101);
    // This equals columns 36-50, as checked above.
    r.numeroRecibo = NumeroRecibo(c->controle);
    return r;
}

}  // namespace jov::entrega
