/*
 * Implements LeitorZip over libzip. The constructor opens the archive read-only with stricter
 * consistency checks and sets the default password. Percorre finds one member by a plain name,
 * enforces the size limit from the header and again while reading, and streams the member in 64
 * KiB blocks to a callback. Le and Extrai are thin wrappers over Percorre that collect the data
 * into memory or into an ArquivoNovo. FalhaDeLeitura maps libzip error codes to ZipErro kinds.
 */
#include "LeitorZip.h"

#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <vector>

#include "core/platform/ArquivoNovo.h"

namespace jov::zip {
namespace {

// Members are read 64 KiB at a time, so memory use does not depend on a member's size.
constexpr qint64 kBloco = 64 * 1024;

QString Nome(const QString& caminho) {
    return QFileInfo(caminho).fileName();
}

// The failure a libzip error code stands for while reading. The traditional encryption checks
// a password against one byte only, so one wrong password in 256 gets past that check and is
// caught later by the data's own checks: for an encrypted member those also mean a wrong password.
ZipErro FalhaDeLeitura(int codigo, const QString& membro, bool cifrado = false) {
    switch (codigo) {
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD:
            return ZipErro(ZipErro::Tipo::Senha, QStringLiteral("Senha incorreta"));
        case ZIP_ER_MEMORY:
            // Running out of memory is thrown as std::bad_alloc rather than returned as a ZipErro.
            throw std::bad_alloc();
        case ZIP_ER_CRC:
        case ZIP_ER_ZLIB:
        case ZIP_ER_COMPRESSED_DATA:
        case ZIP_ER_INCONS:
            if (cifrado) return ZipErro(ZipErro::Tipo::Senha, QStringLiteral("Senha incorreta"));
            [[fallthrough]];
        default:
            return ZipErro(ZipErro::Tipo::Danificado,
                           QStringLiteral("Dados danificados em %1").arg(membro));
    }
}

}  // namespace

void LeitorZip::Fecha::operator()(::zip* arquivo) const {
    zip_discard(arquivo);  // read only: nothing to write back
}

LeitorZip::LeitorZip(const QString& caminho, const QByteArray& senha, Procura procura)
    : caminho_(caminho), procura_(procura) {
    // Checking first makes a missing file an Origem error, whatever code libzip would have given.
    if (!QFileInfo(caminho).isFile())
        throw ZipErro(ZipErro::Tipo::Origem,
                      QStringLiteral("Arquivo não encontrado: %1").arg(Nome(caminho)));
    int codigo = 0;
    ::zip* arquivo =
        zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo);
    if (arquivo == nullptr) {
        // Only failures to open or read the file are Origem; every other code, including a file
        // that is not a zip archive, becomes Danificado.
        if (codigo == ZIP_ER_OPEN || codigo == ZIP_ER_READ)
            throw ZipErro(ZipErro::Tipo::Origem,
                          QStringLiteral("Arquivo ilegível: %1").arg(Nome(caminho)));
        throw ZipErro(
            ZipErro::Tipo::Danificado,
            QStringLiteral("Arquivo compactado inválido ou danificado: %1").arg(Nome(caminho)));
    }
    // Ownership is taken before the password is set, so the throw below still discards the
    // archive.
    arquivo_.reset(arquivo);
    if (!senha.isEmpty() && zip_set_default_password(arquivo, senha.constData()) != 0)
        throw std::bad_alloc();
}

LeitorZip::~LeitorZip() = default;

QStringList LeitorZip::Membros() const {
    QStringList nomes;
    const zip_int64_t total = zip_get_num_entries(arquivo_.get(), 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        const char* nome = zip_get_name(arquivo_.get(), static_cast<zip_uint64_t>(i), 0);
        // A name libzip cannot return is kept as an empty string, so list positions stay equal to
        // libzip indices, which Percorre relies on.
        nomes << (nome ? QString::fromUtf8(nome) : QString());
    }
    return nomes;
}

QString LeitorZip::SemPasta(const QString& membro) {
    const QStringList partes =
        QString(membro).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    // "..", a drive or a name from the root is no folder below the archive's own: never taken.
    for (const QString& parte : partes)
        if (!NomeSimples(parte)) return {};
    return partes.last();
}

bool LeitorZip::NomeSimples(const QString& nome) {
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..")) return false;
    for (const QChar c : nome)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.unicode() < 0x20)
            return false;
    return true;
}

void LeitorZip::Percorre(const QString& nome, qint64 limite,
                         const std::function<void(const char*, qint64)>& bloco) const {
    const auto ausente = [&] {
        return ZipErro(ZipErro::Tipo::Membro,
                       QStringLiteral("%1 não contém %2").arg(Nome(caminho_), nome));
    };
    // A name with a folder part could never match, so it is reported as absent straight away.
    if (!NomeSimples(nome)) throw ausente();
    const QStringList membros = Membros();
    zip_int64_t indice = -1;
    for (qsizetype i = 0; i < membros.size(); ++i) {
        const QString membro = procura_ == Procura::SemPasta ? SemPasta(membros[i]) : membros[i];
        if (membro.compare(nome, Qt::CaseInsensitive) != 0) continue;
        // A second match is an error instead of taking the first, as with "A.TXT" and "a.txt" in
        // one archive.
        if (indice >= 0)
            throw ZipErro(ZipErro::Tipo::Membro,
                          QStringLiteral("%1 contém %2 mais de uma vez").arg(Nome(caminho_), nome));
        indice = i;
    }
    if (indice < 0) throw ausente();

    zip_stat_t estado;
    zip_stat_init(&estado);
    if (zip_stat_index(arquivo_.get(), static_cast<zip_uint64_t>(indice), 0, &estado) != 0)
        throw FalhaDeLeitura(zip_error_code_zip(zip_get_error(arquivo_.get())), nome);
    const auto grande = [&] {
        return ZipErro(ZipErro::Tipo::Membro, QStringLiteral("%1 maior que o permitido").arg(nome));
    };
    // The declared size turns away an oversized member before any reading. The bytes actually read
    // are checked again below, since the header's size is only a claim.
    if ((estado.valid & ZIP_STAT_SIZE) && estado.size > static_cast<zip_uint64_t>(limite))
        throw grande();

    const bool cifrado =
        (estado.valid & ZIP_STAT_ENCRYPTION_METHOD) && estado.encryption_method != ZIP_EM_NONE;
    zip_file_t* membro = zip_fopen_index(arquivo_.get(), static_cast<zip_uint64_t>(indice), 0);
    if (membro == nullptr)
        throw FalhaDeLeitura(zip_error_code_zip(zip_get_error(arquivo_.get())), nome, cifrado);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> fecha(membro, zip_fclose);
    std::vector<char> buffer(kBloco);
    qint64 lidos = 0;
    while (true) {
        const zip_int64_t n = zip_fread(membro, buffer.data(), buffer.size());
        if (n < 0)
            throw FalhaDeLeitura(zip_error_code_zip(zip_file_get_error(membro)), nome, cifrado);
        // Reading until zip_fread returns 0 lets libzip verify the member's checksum at its end.
        if (n == 0) break;
        lidos += n;
        if (lidos > limite) throw grande();
        // The limit is tested before a block is handed on, so bloco never receives more than
        // limite bytes in total.
        bloco(buffer.data(), n);
    }
}

QByteArray LeitorZip::Le(const QString& nome, qint64 limite) const {
    QByteArray dados;
    Percorre(nome, limite, [&](const char* p, qint64 n) { dados.append(p, n); });
    return dados;
}

void LeitorZip::Extrai(const QString& nome, const QString& destino, qint64 limite) const {
    try {
        ArquivoNovo arquivo(destino);
        Percorre(nome, limite,
                 [&](const char* p, qint64 n) { arquivo.Escreve(std::string_view(p, size_t(n))); });
        // Conclui is reached only after Percorre returns, so an exception from reading skips it.
        arquivo.Conclui();
    } catch (const FalhaArquivo& e) {
        // Only file-writing failures are converted; a ZipErro from Percorre passes through
        // unchanged.
        throw ZipErro(ZipErro::Tipo::Destino, e.Texto());
    }
}

}  // namespace jov::zip
