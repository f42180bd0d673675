/*
 * Turns a picked file into a stream of lines. The constructor chooses the real text, either the
 * file itself or the archive member extracted to a temporary folder, checks it and opens it.
 * Proxima then cuts lines out of a buffer that Enche refills 64 KiB at a time, dropping the bytes
 * already consumed. The temporary folder and the open file are held as members until the reader is
 * destroyed.
 */
#include "LeitorDeclaracao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/platform/AppFolder.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "core/zip/LeitorZip.h"

namespace jov::entrega {
namespace {

// The amount read from the file on each refill.
constexpr qint64 kBloco = 64 * 1024;

// Only the file name, with native separators, goes into messages; the folder path is left out.
QString Nome(const QString& caminho) {
    return QDir::toNativeSeparators(QFileInfo(caminho).fileName());
}

}  // namespace

LeitorDeclaracao::Tipo LeitorDeclaracao::TipoDe(const QString& caminho) {
    return QFileInfo(caminho).suffix().compare(QStringLiteral("env"), Qt::CaseInsensitive) == 0
               ? Tipo::Arquivo
               : Tipo::Texto;
}

bool LeitorDeclaracao::MembroDeclaracao(const QString& membro) {
    return zip::LeitorZip::SemPasta(membro).compare(kMembro, Qt::CaseInsensitive) == 0;
}

LeitorDeclaracao::LeitorDeclaracao(const QString& caminho, Tipo tipo, int64_t limite) {
    QString texto = caminho;
    if (tipo == Tipo::Arquivo) {
        // The archive password is converted to CP1252 bytes before it reaches the zip reader.
        const std::string senha = ToCp1252(Settings::SenhaArquivo());
        zip::LeitorZip zip(caminho, QByteArray(senha.data(), qsizetype(senha.size())),
                           zip::LeitorZip::Procura::SemPasta);
        // The X's in the template are replaced to give a unique folder. QTemporaryDir removes it
        // with its contents when temporaria_ is destroyed.
        temporaria_ =
            std::make_unique<QTemporaryDir>(AppFolder::Root() + QStringLiteral("/.leitura-XXXXXX"));
        if (!temporaria_->isValid())
            throw zip::ZipErro(zip::ZipErro::Tipo::Destino,
                               QStringLiteral("Não foi possível criar um arquivo temporário."));
        texto = temporaria_->filePath(kMembro);
        zip.Extrai(kMembro, texto, limite);
    }
    // The checks run on the file that will actually be read: the extracted member when the input
    // is an archive. Messages still name the file the user picked.
    const QFileInfo info(texto);
    // A FIFO or a device named like the file would block the run or never end.
    if (!info.exists())
        throw ErroLeitura(QStringLiteral("O arquivo %1 não foi encontrado.").arg(Nome(caminho)));
    if (!info.isFile())
        throw ErroLeitura(QStringLiteral("%1 não é um arquivo comum.").arg(Nome(caminho)));
    if (info.size() > limite)
        throw ErroLeitura(QStringLiteral("O arquivo %1 é maior que o permitido (%2 bytes).")
                              .arg(Nome(caminho))
                              .arg(limite));
    // temporaria_ is declared before arquivo_, so arquivo_ is destroyed first. The file is
    // therefore closed before its folder is removed.
    arquivo_ = std::make_unique<QFile>(texto);
    if (!arquivo_->open(QIODevice::ReadOnly))
        throw ErroLeitura(QStringLiteral("O arquivo %1 não pôde ser lido.").arg(Nome(caminho)));
}

// The destructor is defined here because QFile is only declared in the header, and unique_ptr
// needs the complete type to delete it.
LeitorDeclaracao::~LeitorDeclaracao() = default;

bool LeitorDeclaracao::Enche() {
    if (fim_) return false;
    // Consumed bytes are dropped first, so the buffer only grows past one block when a single line
    // is longer than a block.
    buffer_.erase(0, posicao_);
    posicao_ = 0;
    const size_t antes = buffer_.size();
    buffer_.resize(antes + size_t(kBloco));
    const qint64 lidos = arquivo_->read(buffer_.data() + antes, kBloco);
    // A read error (-1) is treated like the end of the file: nothing is added and fim_ stops any
    // further reads.
    buffer_.resize(antes + size_t(lidos > 0 ? lidos : 0));
    if (lidos <= 0) fim_ = true;
    return lidos > 0;
}

bool LeitorDeclaracao::Proxima(std::string& linha) {
    size_t procura = posicao_;
    for (;;) {
        const size_t lf = buffer_.find('\n', procura);
        if (lf != std::string::npos) {
            size_t fimLinha = lf;
            // A CR is stripped only when it sits inside the current line. For "AB\r\n" the line is
            // "AB"; for "\r" alone followed by LF the line comes back empty.
            if (fimLinha > posicao_ && buffer_[fimLinha - 1] == '\r') --fimLinha;
            linha.assign(buffer_, posicao_, fimLinha - posicao_);
            posicao_ = lf + 1;
            ++numero_;
            return true;
        }
        // Measured before Enche moves the unread bytes to offset 0. This offset is the first new
        // byte, so bytes already searched are not searched again.
        procura = buffer_.size() - posicao_;  // where the search goes on after refilling
        if (!Enche()) break;
        // Enche moved the unread bytes to the front of the buffer.
    }
    // At the end with bytes left but no LF, for example "C" after "AB\r\n", the rest is the last
    // line. An empty remainder means no more lines.
    if (posicao_ >= buffer_.size()) return false;
    linha.assign(buffer_, posicao_, std::string::npos);
    posicao_ = buffer_.size();
    ++numero_;
    return true;
}

}  // namespace jov::entrega
