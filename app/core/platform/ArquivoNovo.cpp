#include "ArquivoNovo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <vector>

#include "SincronizaPasta.h"

namespace jov {
namespace {

// Small writes (a log's lines) gather here before they reach the disk.
constexpr size_t kBuffer = size_t{64} << 10;

std::string Nativo(const QString& caminho) {
    return QFile::encodeName(caminho).toStdString();
}

// A symbolic link is followed: the file it names gets the new version.
QString Alvo(const QString& destino) {
    const QFileInfo info(destino);
    if (info.isSymLink() && info.exists()) return info.canonicalFilePath();
    return info.absoluteFilePath();
}

// 0 when every byte went, else the errno of the failed write.
int EscreveTudo(int fd, const char* dados, size_t tamanho) {
    while (tamanho > 0) {
        const ssize_t n = ::write(fd, dados, tamanho);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;
        dados += n;
        tamanho -= static_cast<size_t>(n);
    }
    return 0;
}

}  // namespace

ArquivoNovo::ArquivoNovo(const QString& destino) : destino_(Alvo(destino)) {
    const QFileInfo info(destino_);
    temporario_ = Nativo(info.path() + QStringLiteral("/.") + info.fileName() + kMarcaTemporario +
                         QStringLiteral("XXXXXX"));
    fd_ = ::mkostemp(temporario_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int erro = errno;
        temporario_.clear();
        throw FalhaArquivo(destino_, erro);
    }
    buffer_.reserve(kBuffer);
}

ArquivoNovo::~ArquivoNovo() {
    if (fd_ >= 0) ::close(fd_);
    if (!concluido_ && !temporario_.empty()) ::unlink(temporario_.c_str());
}

void ArquivoNovo::Falha(int erro) {
    // What was written is of no use: the temporary file goes now, not only with the object.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporario_.empty()) ::unlink(temporario_.c_str());
    temporario_.clear();
    buffer_.clear();
    if (falha_ == 0) falha_ = erro;
    throw FalhaArquivo(destino_, falha_);
}

void ArquivoNovo::Pronto() {
    // A writer that goes on after a failure hears the same failure again.
    if (falha_ != 0) Falha(falha_);
    if (concluido_) Falha(EBADF);
}

void ArquivoNovo::Descarrega() {
    if (buffer_.empty()) return;
    const int erro = EscreveTudo(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
    if (erro != 0) Falha(erro);
}

void ArquivoNovo::Escreve(std::string_view bytes) {
    Pronto();
    if (buffer_.size() + bytes.size() > kBuffer) Descarrega();
    if (bytes.size() >= kBuffer) {
        if (const int erro = EscreveTudo(fd_, bytes.data(), bytes.size())) Falha(erro);
        return;
    }
    buffer_.append(bytes);
}

void ArquivoNovo::Fecha() {
    Pronto();
    if (fd_ < 0) return;  // closed before
    Descarrega();
    if (::fsync(fd_) != 0) Falha(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Falha(errno);
}

void ArquivoNovo::Conclui() {
    Fecha();
    if (::rename(temporario_.c_str(), Nativo(destino_).c_str()) != 0) Falha(errno);
    concluido_ = true;
    // Until its folder is on the disk, a power cut may bring the old version back.
    SincronizaPasta(QFileInfo(destino_).path());
}

QString ArquivoNovo::Temporario() const {
    return QFile::decodeName(temporario_.c_str());
}

void GravaArquivoInteiro(const QString& destino, std::string_view bytes) {
    ArquivoNovo arquivo(destino);
    arquivo.Escreve(bytes);
    arquivo.Conclui();
}

void CopiaPara(const QString& origem, ArquivoNovo& destino) {
    const int fd = ::open(Nativo(origem).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FalhaArquivo(origem, errno, FalhaArquivo::Operacao::Leitura);
    struct Fecha {
        int fd;
        ~Fecha() { ::close(fd); }
    } fecha{fd};
    std::vector<char> bloco(kBuffer);
    while (true) {
        const ssize_t n = ::read(fd, bloco.data(), bloco.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FalhaArquivo(origem, errno, FalhaArquivo::Operacao::Leitura);
        }
        if (n == 0) break;
        destino.Escreve(std::string_view(bloco.data(), static_cast<size_t>(n)));
    }
}

void CopiaArquivo(const QString& origem, const QString& destino) {
    ArquivoNovo copia(destino);
    CopiaPara(origem, copia);
    copia.Conclui();
}

}  // namespace jov
