/*
 * Low-level file access for saves. It provides the path of the save journal and Descritor, which
 * owns one descriptor and reads and writes all requested bytes, retrying interrupted calls. It
 * also covers opening a regular file by name without following links, removing files, flushing
 * many files, and reading a table's header layout. Every failure throws jov::FalhaArquivo with the
 * path and errno, so each call either completes or throws and never returns a partial result.
 */
#include "ArquivoDiario.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <utility>

#include "TableFormat.h"
#include "core/platform/AppFolder.h"
#include "core/platform/FalhaArquivo.h"
#include "core/tables/CaminhoMotor.h"

namespace jov::gravacao {
namespace {

// A failed fstat is reported as a read failure of that path.
struct stat Estado(int fd, const QString& caminho) {
    struct stat st {};
    if (fstat(fd, &st) != 0) FalhaArquivo(caminho, errno, true);
    return st;
}

}  // namespace

// The program alone makes this file, always with this spelling: resolving its letter case would
// list the application folder (one folder per registration) whenever no save is under way.
QString CaminhoDiario() {
    return AppFolder::Root() + QStringLiteral("/gravacao.jnl");
}

GravacaoPorDesfazer::GravacaoPorDesfazer()
    : std::runtime_error(
          "Uma gravação interrompida ainda não foi desfeita. Feche o programa e abra-o "
          "novamente.") {}

// Always throws, so code after a call to it runs only when the checked operation succeeded.
void FalhaArquivo(const QString& caminho, int e, bool leitura) {
    throw jov::FalhaArquivo(
        caminho, e,
        leitura ? jov::FalhaArquivo::Operacao::Leitura : jov::FalhaArquivo::Operacao::Gravacao);
}

// Created files get mode 0600. When faltaPermitida is set and the file does not exist, fd_ is left
// at -1 instead of throwing. A failed read-only open is reported as a read failure.
Descritor::Descritor(const QString& caminho, int flags, bool faltaPermitida) : caminho_(caminho) {
    do {
        fd_ = open(CaminhoMotor(caminho).c_str(), flags | O_CLOEXEC, 0600);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0 && !(faltaPermitida && errno == ENOENT))
        FalhaArquivo(caminho, errno, (flags & O_ACCMODE) == O_RDONLY);
}

// Takes over an already open descriptor, which this object then closes.
Descritor Descritor::Assume(int fd, const QString& caminho) {
    Descritor d;
    d.fd_ = fd;
    d.caminho_ = caminho;
    return d;
}

Descritor::~Descritor() {
    Fecha();
}

// The source is left at -1, so only one of the two objects ever closes the descriptor.
Descritor::Descritor(Descritor&& outro) noexcept
    : fd_(std::exchange(outro.fd_, -1)), caminho_(std::move(outro.caminho_)) {}

Descritor& Descritor::operator=(Descritor&& outro) noexcept {
    if (this != &outro) {
        Fecha();
        fd_ = std::exchange(outro.fd_, -1);
        caminho_ = std::move(outro.caminho_);
    }
    return *this;
}

uint64_t Descritor::Tamanho() const {
    return static_cast<uint64_t>(Estado(fd_, caminho_).st_size);
}

std::pair<dev_t, ino_t> Descritor::Identidade() const {
    const struct stat st = Estado(fd_, caminho_);
    return {st.st_dev, st.st_ino};
}

// Fills the whole buffer, looping over short reads. End of file before the buffer is full is
// turned into EIO.
void Descritor::LeEm(uint64_t posicao, std::string& bytes) const {
    size_t lidos = 0;
    while (lidos < bytes.size()) {
        const ssize_t n = pread(fd_, bytes.data() + lidos, bytes.size() - lidos,
                                static_cast<off_t>(posicao + lidos));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) FalhaArquivo(caminho_, errno, true);
        if (n == 0) FalhaArquivo(caminho_, EIO, true);  // shorter than it was a moment ago
        lidos += size_t(n);
    }
}

// Writes at an absolute offset without moving the file position. A write that reports 0 bytes is
// treated as ENOSPC so the loop cannot spin.
void Descritor::EscreveEm(uint64_t posicao, std::string_view bytes) const {
    size_t feitos = 0;
    while (feitos < bytes.size()) {
        const ssize_t n = pwrite(fd_, bytes.data() + feitos, bytes.size() - feitos,
                                 static_cast<off_t>(posicao + feitos));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) FalhaArquivo(caminho_, n < 0 ? errno : ENOSPC);
        feitos += size_t(n);
    }
}

// Like EscreveEm but at the current position, which advances with each write.
void Descritor::Escreve(std::string_view bytes) const {
    size_t feitos = 0;
    while (feitos < bytes.size()) {
        const ssize_t n = write(fd_, bytes.data() + feitos, bytes.size() - feitos);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) FalhaArquivo(caminho_, n < 0 ? errno : ENOSPC);
        feitos += size_t(n);
    }
}

void Descritor::Corta(uint64_t tamanho) const {
    if (ftruncate(fd_, static_cast<off_t>(tamanho)) != 0) FalhaArquivo(caminho_, errno);
}

void Descritor::Sincroniza() const {
    if (fsync(fd_) != 0) FalhaArquivo(caminho_, errno);
}

// Flushes the whole filesystem that holds this file, not just the file.
void Descritor::SincronizaSistema() const {
    if (syncfs(fd_) != 0) FalhaArquivo(caminho_, errno);
}

void Descritor::ComecaEscrita() const {
    // Only a hint: whatever it does not start, the flush that follows writes.
    const int comecou = sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    (void)comecou;
}

void Descritor::Fecha() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

// The file is examined with lstat first and then opened. O_NOFOLLOW refuses a link that replaced
// it, and O_NONBLOCK keeps a FIFO swapped in meanwhile from blocking the open. Comparing device
// and inode afterwards confirms the opened file is the one examined. A missing file returns r as
// initialized, and anything not regular returns Outro with its type.
ArquivoRegular AbreRegular(int pasta, const std::string& nome, const QString& caminho, int flags) {
    ArquivoRegular r;
    struct stat visto {};
    if (fstatat(pasta, nome.c_str(), &visto, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return r;
        FalhaArquivo(caminho, errno, true);
    }
    const auto outro = [&r](mode_t tipo) {
        r.estado = ArquivoRegular::Estado::Outro;
        r.tipo = tipo;
        return std::move(r);
    };
    if (!S_ISREG(visto.st_mode)) return outro(visto.st_mode);
    int fd = -1;
    do {
        fd = openat(pasta, nome.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Replaced since it was looked at.
        if (errno == ENOENT) return r;
        if (errno == ELOOP) return outro(S_IFLNK);
        FalhaArquivo(caminho, errno, (flags & O_ACCMODE) == O_RDONLY);
    }
    r.arquivo = Descritor::Assume(fd, caminho);
    if (fstat(fd, &r.st) != 0) FalhaArquivo(caminho, errno, true);
    if (!S_ISREG(r.st.st_mode) || r.st.st_ino != visto.st_ino || r.st.st_dev != visto.st_dev)
        return outro(r.st.st_mode);
    r.estado = ArquivoRegular::Estado::Aberto;
    return r;
}

QString NomeDoDisco(const std::string& nome) {
    // Bytes of a name on disk become a QString in the local file-name encoding.
    return QFile::decodeName(QByteArray::fromStdString(nome));
}

void RemoveArquivo(const QString& caminho) {
    // A file that is already gone is not a failure.
    if (unlink(CaminhoMotor(caminho).c_str()) != 0 && errno != ENOENT) FalhaArquivo(caminho, errno);
}

// Each batch first starts writeback on all its files and only then waits on each fsync, so the
// flushes overlap. The batch's descriptors close when the vector goes out of scope at the end of
// each round.
void SincronizaArquivos(const std::vector<QString>& caminhos) {
    // Files open at once: well below the smallest usual limit of a process.
    constexpr size_t kDeUmaVez = 128;
    for (size_t desde = 0; desde < caminhos.size(); desde += kDeUmaVez) {
        std::vector<Descritor> abertos;
        for (size_t i = desde; i < std::min(caminhos.size(), desde + kDeUmaVez); ++i) {
            abertos.emplace_back(caminhos[i], O_RDONLY);
            abertos.back().ComecaEscrita();
        }
        for (const Descritor& d : abertos) d.Sincroniza();
    }
}

LeiauteTabela LeLeiaute(const Descritor& arquivo, uint64_t tamanhoArquivo) {
    namespace format = velmor::format;
    // The prefix is read only as far as the file reaches, so a file shorter than a prefix is still
    // decoded from what exists.
    std::string prefixo(std::min<uint64_t>(tamanhoArquivo, format::kPrefixSize), '\0');
    arquivo.LeEm(0, prefixo);
    int entradas = 2;
    // The 16-bit little-endian value at byte 4 gives the number of entries, at least 2, and sizes
    // the second read of prefix plus entries.
    if (prefixo.size() == format::kPrefixSize)
        entradas = std::max<int>(
            entradas, format::GetLE16(reinterpret_cast<const unsigned char*>(prefixo.data()) + 4));
    std::string cabecalho(
        std::min<uint64_t>(tamanhoArquivo, format::kPrefixSize + format::kEntrySize * entradas),
        '\0');
    arquivo.LeEm(0, cabecalho);
    const auto h = format::TableHeader::Decode(
        reinterpret_cast<const unsigned char*>(cabecalho.data()), cabecalho.size());
    return {h.Length(), static_cast<uint64_t>(h.RecordLength())};
}

}  // namespace jov::gravacao
