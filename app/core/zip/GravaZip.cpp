#include "GravaZip.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "LeitorZip.h"

namespace jov::zip {
namespace {

// The archive's bytes reach the disk before the name that says it is complete.
bool Sincroniza(const QString& caminho) {
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

QString NomeTemporario(const QString& caminho) {
    QString nome;
    do {
        nome = caminho + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8,
                                                       16, QLatin1Char('0'));
    } while (QFileInfo::exists(nome));
    return nome;
}

ZipErro FalhaDeGravacao(const QString& caminho) {
    return ZipErro(ZipErro::Tipo::Destino,
                   QStringLiteral("Não foi possível gravar %1").arg(QFileInfo(caminho).fileName()));
}

void Escreve(const QString& temporario, const QString& caminho,
             const std::vector<MembroNovo>& membros, const QByteArray& senha) {
    int codigo = 0;
    ::zip* arquivo =
        zip_open(QFile::encodeName(temporario).constData(), ZIP_CREATE | ZIP_EXCL, &codigo);
    if (arquivo == nullptr) throw FalhaDeGravacao(caminho);
    try {
        for (const MembroNovo& m : membros) {
            zip_source_t* fonte =
                zip_source_file(arquivo, QFile::encodeName(m.origem).constData(), 0, -1);
            if (fonte == nullptr)
                throw ZipErro(
                    ZipErro::Tipo::Origem,
                    QStringLiteral("Arquivo ilegível: %1").arg(QFileInfo(m.origem).fileName()));
            const zip_int64_t indice =
                zip_file_add(arquivo, m.nome.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8);
            if (indice < 0) {
                zip_source_free(fonte);
                throw FalhaDeGravacao(caminho);
            }
            const auto i = static_cast<zip_uint64_t>(indice);
            if (zip_set_file_compression(arquivo, i, ZIP_CM_DEFLATE, 9) != 0 ||
                (!senha.isEmpty() &&
                 zip_file_set_encryption(arquivo, i, ZIP_EM_TRAD_PKWARE, senha.constData()) != 0))
                throw FalhaDeGravacao(caminho);
        }
    } catch (...) {
        zip_discard(arquivo);
        throw;
    }
    if (zip_close(arquivo) != 0) {
        const int erro = zip_error_code_zip(zip_get_error(arquivo));
        zip_discard(arquivo);
        // A source that vanished or cannot be read shows only now, when the data are copied.
        if (erro == ZIP_ER_OPEN || erro == ZIP_ER_READ || erro == ZIP_ER_NOENT ||
            erro == ZIP_ER_CHANGED)
            throw ZipErro(ZipErro::Tipo::Origem, QStringLiteral("Arquivo ilegível ao compactar %1")
                                                     .arg(QFileInfo(caminho).fileName()));
        throw FalhaDeGravacao(caminho);
    }
    if (!Sincroniza(temporario)) throw FalhaDeGravacao(caminho);
}

void Confere(const QString& temporario, const QString& caminho,
             const std::vector<MembroNovo>& membros, const QByteArray& senha) {
    const LeitorZip leitor(temporario, senha);
    const auto diferente = [&] {
        return ZipErro(ZipErro::Tipo::Danificado,
                       QStringLiteral("%1 não confere com os arquivos de origem")
                           .arg(QFileInfo(caminho).fileName()));
    };
    if (leitor.Membros().size() != static_cast<qsizetype>(membros.size())) throw diferente();
    for (const MembroNovo& m : membros) {
        QFile origem(m.origem);
        if (!origem.open(QIODevice::ReadOnly))
            throw ZipErro(
                ZipErro::Tipo::Origem,
                QStringLiteral("Arquivo ilegível: %1").arg(QFileInfo(m.origem).fileName()));
        const QByteArray dados = leitor.Le(m.nome, origem.size() + 1);
        if (dados != origem.readAll() || !origem.atEnd()) throw diferente();
    }
}

}  // namespace

void GravaZip(const QString& caminho, const std::vector<MembroNovo>& membros,
              const QByteArray& senha) {
    if (QFileInfo::exists(caminho))
        throw ZipErro(ZipErro::Tipo::Destino,
                      QStringLiteral("%1 já existe").arg(QFileInfo(caminho).fileName()));
    if (membros.empty())
        throw ZipErro(ZipErro::Tipo::Membro,
                      QStringLiteral("%1 ficaria vazio").arg(QFileInfo(caminho).fileName()));
    for (const MembroNovo& m : membros)
        if (!LeitorZip::NomeSimples(m.nome))
            throw ZipErro(ZipErro::Tipo::Membro,
                          QStringLiteral("Nome de membro inválido: %1").arg(m.nome));
    for (const MembroNovo& m : membros)
        if (!QFileInfo(m.origem).isFile())
            throw ZipErro(
                ZipErro::Tipo::Origem,
                QStringLiteral("Arquivo não encontrado: %1").arg(QFileInfo(m.origem).fileName()));
    const QString temporario = NomeTemporario(caminho);
    try {
        Escreve(temporario, caminho, membros, senha);
        Confere(temporario, caminho, membros, senha);
        QFile::setPermissions(temporario, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!QFile::rename(temporario, caminho)) throw FalhaDeGravacao(caminho);
    } catch (...) {
        QFile::remove(temporario);
        throw;
    }
}

}  // namespace jov::zip
