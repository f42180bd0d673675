/*
 * Builds a zip archive from files or in-memory bytes without ever leaving a partial archive at
 * caminho. GravaZip first validates the destination, the member names and the sources. Escreve
 * then creates the archive with libzip under a fresh temporary name, compressing and optionally
 * encrypting each member, and flushes it to disk. Confere reopens that file through LeitorZip and
 * streams every member back against its source through Comparacao. Only after both pass is the
 * file restricted to owner permissions, renamed over caminho, and its folder synced; any exception
 * before the rename removes the temporary file and is rethrown.
 */
#include "GravaZip.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <vector>

#include "LeitorZip.h"
#include "core/platform/FalhaArquivo.h"
#include "core/platform/SincronizaPasta.h"

namespace jov::zip {
namespace {

// The archive's bytes reach the disk before the name that says it is complete. 0, or the errno
// of the failure.
int Sincroniza(const QString& caminho) {
    // fsync needs only a descriptor, so the file is opened read-only; O_CLOEXEC keeps the
    // descriptor out of any child process started meanwhile.
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    // The errno is captured before close, which could overwrite it.
    const int erro = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return erro;
}

// Appends a random 32-bit number as eight zero-padded hex digits (0x3a7 gives caminho +
// ".000003a7.tmp") and draws again while that name exists. ZIP_EXCL in Escreve still refuses a
// file created between this check and the open.
QString NomeTemporario(const QString& caminho) {
    QString nome;
    do {
        nome = caminho + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8,
                                                       16, QLatin1Char('0'));
    } while (QFileInfo::exists(nome));
    return nome;
}

// erro: the errno of the failed call, 0 when libzip gave none.
ZipErro FalhaDeGravacao(const QString& caminho, int erro = 0) {
    return ZipErro(ZipErro::Tipo::Destino, FalhaArquivo(caminho, erro).Texto());
}

// The errno behind a libzip failure, when the system gave one.
int ErroDoSistema(zip_error_t* erro) {
    return zip_error_system_type(erro) == ZIP_ET_SYS ? zip_error_code_system(erro) : 0;
}

// With freep 0, libzip neither copies nor frees dados and reads them only at zip_close.
// zip_source_file with start 0 and length -1 takes the whole file, which is likewise read only at
// close.
zip_source_t* Fonte(::zip* arquivo, const MembroNovo& m) {
    if (m.origem.isEmpty()) return zip_source_buffer(arquivo, m.dados.data(), m.dados.size(), 0);
    return zip_source_file(arquivo, QFile::encodeName(m.origem).constData(), 0, -1);
}

void Escreve(const QString& temporario, const QString& caminho,
             const std::vector<MembroNovo>& membros, const QByteArray& senha) {
    int codigo = 0;
    ::zip* arquivo =
        zip_open(QFile::encodeName(temporario).constData(), ZIP_CREATE | ZIP_EXCL, &codigo);
    // Failures name caminho, the path the user chose, rather than the temporary file.
    if (arquivo == nullptr) throw FalhaDeGravacao(caminho);
    try {
        for (const MembroNovo& m : membros) {
            zip_source_t* fonte = Fonte(arquivo, m);
            if (fonte == nullptr)
                throw ZipErro(
                    ZipErro::Tipo::Origem,
                    QStringLiteral("Arquivo ilegível: %1").arg(QFileInfo(m.origem).fileName()));
            const zip_int64_t indice =
                zip_file_add(arquivo, m.nome.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8);
            if (indice < 0) {
                // When zip_file_add fails, the source is still ours to free; once it is added, the
                // archive owns it and zip_discard releases it.
                zip_source_free(fonte);
                throw FalhaDeGravacao(caminho);
            }
            const auto i = static_cast<zip_uint64_t>(indice);
            // Every member is deflated at level 9; encryption is set per member, and only when
            // senha is not empty.
            if (zip_set_file_compression(arquivo, i, ZIP_CM_DEFLATE, 9) != 0 ||
                (!senha.isEmpty() &&
                 zip_file_set_encryption(arquivo, i, ZIP_EM_TRAD_PKWARE, senha.constData()) != 0))
                throw FalhaDeGravacao(caminho);
        }
    } catch (...) {
        // Nothing has reached the disk yet, so discarding just drops the pending entries and their
        // sources; GravaZip still removes the temporary name.
        zip_discard(arquivo);
        throw;
    }
    // zip_close is where sources are actually read, compressed and written, so most I/O failures
    // surface here rather than in the loop.
    if (zip_close(arquivo) != 0) {
        // Both codes are read before zip_discard frees the archive together with its error.
        const int erro = zip_error_code_zip(zip_get_error(arquivo));
        const int sistema = ErroDoSistema(zip_get_error(arquivo));
        zip_discard(arquivo);
        // A source that vanished or cannot be read shows only now, when the data are copied.
        if (erro == ZIP_ER_OPEN || erro == ZIP_ER_READ || erro == ZIP_ER_NOENT ||
            erro == ZIP_ER_CHANGED)
            throw ZipErro(ZipErro::Tipo::Origem, QStringLiteral("Arquivo ilegível ao compactar %1")
                                                     .arg(QFileInfo(caminho).fileName()));
        throw FalhaDeGravacao(caminho, sistema);
    }
    // The bytes are flushed before GravaZip renames the file.
    if (const int erro = Sincroniza(temporario)) throw FalhaDeGravacao(caminho, erro);
}

// The source's bytes, handed piece by piece to compare with what the archive gives back.
class Comparacao {
  public:
    // Holds a reference to the member, which must outlive this object; an in-memory member has no
    // file to open.
    explicit Comparacao(const MembroNovo& m) : membro_(m) {
        if (m.origem.isEmpty()) return;
        arquivo_.setFileName(m.origem);
        if (!arquivo_.open(QIODevice::ReadOnly))
            throw ZipErro(
                ZipErro::Tipo::Origem,
                QStringLiteral("Arquivo ilegível: %1").arg(QFileInfo(m.origem).fileName()));
    }

    qint64 Tamanho() const {
        return membro_.origem.isEmpty() ? qint64(membro_.dados.size()) : arquivo_.size();
    }

    // False when the next n bytes of the source differ from p.
    bool Confere(const char* p, qint64 n) {
        if (membro_.origem.isEmpty()) {
            // The bound is tested first, so memcmp never reads past the end of dados.
            if (lidos_ + n > qint64(membro_.dados.size()) ||
                std::memcmp(membro_.dados.data() + lidos_, p, size_t(n)) != 0)
                return false;
            lidos_ += n;
            return true;
        }
        // bloco_ is reused for every piece and only grows to the largest one seen.
        bloco_.resize(size_t(n));
        // A short read, as when the file shrank after it was written, counts as a difference.
        if (arquivo_.read(bloco_.data(), n) != n) return false;
        lidos_ += n;
        return std::memcmp(bloco_.data(), p, size_t(n)) == 0;
    }

    // True when the source has no byte left over.
    bool NoFim() {
        if (membro_.origem.isEmpty()) return lidos_ == qint64(membro_.dados.size());
        char resto;
        // Asking for one more byte must hit end of file; a source that grew after writing fails
        // here.
        return arquivo_.read(&resto, 1) == 0;
    }

  private:
    const MembroNovo& membro_;
    QFile arquivo_;
    std::vector<char> bloco_;
    qint64 lidos_ = 0;
};

void Confere(const QString& temporario, const QString& caminho,
             const std::vector<MembroNovo>& membros, const QByteArray& senha) {
    const LeitorZip leitor(temporario, senha);
    const auto diferente = [&] {
        return ZipErro(ZipErro::Tipo::Danificado,
                       QStringLiteral("%1 não confere com os arquivos de origem")
                           .arg(QFileInfo(caminho).fileName()));
    };
    // Equal counts, plus one successful lookup per name below (Percorre throws on a second match),
    // leave no room for an extra member in the archive.
    if (leitor.Membros().size() != static_cast<qsizetype>(membros.size())) throw diferente();
    for (const MembroNovo& m : membros) {
        Comparacao origem(m);
        bool igual = true;
        // A limit one above the source's size lets a member that is one byte longer reach the
        // comparison and fail there. A member longer still is stopped by Percorre with a Membro
        // error.
        leitor.Percorre(m.nome, origem.Tamanho() + 1,
                        [&](const char* p, qint64 n) { igual = igual && origem.Confere(p, n); });
        if (!igual || !origem.NoFim()) throw diferente();
    }
}

}  // namespace

void GravaZip(const QString& caminho, const std::vector<MembroNovo>& membros,
              const QByteArray& senha, Existente existente) {
    // With Substitui, an existing archive is left alone until the rename replaces it.
    if (existente == Existente::Recusa && QFileInfo::exists(caminho))
        throw ZipErro(ZipErro::Tipo::Destino,
                      QStringLiteral("%1 já existe").arg(QFileInfo(caminho).fileName()));
    if (membros.empty())
        throw ZipErro(ZipErro::Tipo::Membro,
                      QStringLiteral("%1 ficaria vazio").arg(QFileInfo(caminho).fileName()));
    for (const MembroNovo& m : membros)
        if (!LeitorZip::NomeSimples(m.nome))
            throw ZipErro(ZipErro::Tipo::Membro,
                          QStringLiteral("Nome de membro inválido: %1").arg(m.nome));
    // Sources are checked before anything is written; one that disappears later is caught at
    // zip_close.
    for (const MembroNovo& m : membros)
        if (!m.origem.isEmpty() && !QFileInfo(m.origem).isFile())
            throw ZipErro(
                ZipErro::Tipo::Origem,
                QStringLiteral("Arquivo não encontrado: %1").arg(QFileInfo(m.origem).fileName()));
    const QString temporario = NomeTemporario(caminho);
    try {
        Escreve(temporario, caminho, membros, senha);
        Confere(temporario, caminho, membros, senha);
        // Permissions are set while the file still has its temporary name, so caminho never
        // appears with wider ones.
        QFile::setPermissions(temporario, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // rename replaces an existing caminho in one step, so readers see either the old archive
        // or the new one.
        if (::rename(QFile::encodeName(temporario).constData(),
                     QFile::encodeName(caminho).constData()) != 0)
            throw FalhaDeGravacao(caminho, errno);
    } catch (...) {
        // Removing is harmless when the temporary file was never created.
        QFile::remove(temporario);
        throw;
    }
    // Until its folder is on the disk, a power cut may take the archive's name away again.
    try {
        SincronizaPasta(QFileInfo(caminho).absolutePath());
    } catch (const FalhaArquivo& e) {
        // The archive is already in place here; only the kind of failure is converted.
        throw ZipErro(ZipErro::Tipo::Destino, e.Texto());
    }
}

}  // namespace jov::zip
