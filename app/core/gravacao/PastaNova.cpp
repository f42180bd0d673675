#include "PastaNova.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "ArquivoDiario.h"
#include "VelmorError.h"
#include "core/platform/AppFolder.h"
#include "core/platform/FalhaArquivo.h"
#include "core/platform/SincronizaPasta.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"

namespace jov::gravacao {
namespace {

// A new empty folder of a temporary name in pasta, private to the user; its path, or empty
// with errno set.
QString PastaTemporaria(const QString& pasta) {
    std::string modelo = CaminhoMotor(pasta + QLatin1Char('/') + QLatin1String(kPrefixoPastaNova) +
                                      QStringLiteral("XXXXXX"));
    if (!mkdtemp(modelo.data())) return {};
    // A umask that takes the owner's bits too would leave it unusable.
    if (chmod(modelo.c_str(), S_IRWXU) != 0) {
        const int erro = errno;
        rmdir(modelo.c_str());
        errno = erro;
        return {};
    }
    return NomeDoDisco(modelo);
}

// The entries of the folder, when each is a regular file named as a registration's table.
std::optional<QStringList> ArquivosDeTabelas(const QString& pasta) {
    const std::vector<QString> nomes = NomesTabelasInscricao();
    const QSet<QString> esperadas(nomes.begin(), nomes.end());
    const QStringList entradas = QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    for (const QString& nome : entradas) {
        if (!esperadas.contains(nome)) return std::nullopt;
        struct stat st {};
        if (lstat(CaminhoMotor(pasta + QLatin1Char('/') + nome).c_str(), &st) != 0 ||
            !S_ISREG(st.st_mode))
            return std::nullopt;
    }
    return entradas;
}

}  // namespace

std::vector<QString> NomesTabelasInscricao() {
    std::vector<QString> nomes;
    for (const BasVelmor::Esquema& e : BasVelmor::TabelasInscricao())
        nomes.push_back(QString::fromLatin1(e.tabela.data(), qsizetype(e.tabela.size())) +
                        QStringLiteral(".vlm"));
    return nomes;
}

PastaNova::PastaNova(const QString& inscricao) : inscricao_(inscricao) {
    const QString destino = BasVelmor::PastaInscricao(inscricao);
    caminho_ = PastaTemporaria(QFileInfo(destino).path());
    if (caminho_.isEmpty()) FalhaArquivo(destino, errno);
    try {
        const std::vector<QString> nomes = NomesTabelasInscricao();
        velmor::Velmor cursor;
        for (size_t i = 0; i < nomes.size(); ++i) {
            const QString tabela = caminho_ + QLatin1Char('/') + nomes[i];
            GravaNoArquivo(tabela, [&] {
                BasVelmor::CriaTabela(cursor, BasVelmor::TabelasInscricao()[i], tabela);
            });
        }
    } catch (...) {
        QDir(caminho_).removeRecursively();
        throw;
    }
}

PastaNova::~PastaNova() {
    if (!colocada_) QDir(caminho_).removeRecursively();
}

void RemovePastaCriada(const QString& pasta) {
    const QString mae = QFileInfo(pasta).path();
    const QString temporaria = PastaTemporaria(mae);
    if (temporaria.isEmpty()) FalhaArquivo(pasta, errno);
    // The empty temporary folder is replaced by the renamed one.
    if (rename(CaminhoMotor(pasta).c_str(), CaminhoMotor(temporaria).c_str()) != 0) {
        const int erro = errno;
        QDir().rmdir(temporaria);
        if (erro == ENOENT) return;
        FalhaArquivo(pasta, erro);
    }
    SincronizaPasta(mae);
    // What is left of it a crash leaves to the start-up's removal of temporary files.
    QDir(temporaria).removeRecursively();
}

bool SoTabelasVazias(const QString& pasta) {
    const std::optional<QStringList> nomes = ArquivosDeTabelas(pasta);
    if (!nomes || size_t(nomes->size()) != BasVelmor::TabelasInscricao().size()) return false;
    for (const QString& nome : *nomes) {
        const Descritor tabela(pasta + QLatin1Char('/') + nome, O_RDONLY | O_NOFOLLOW);
        try {
            if (LeLeiaute(tabela, tabela.Tamanho()).inicio != tabela.Tamanho()) return false;
        } catch (const velmor::VelmorError&) {
            return false;  // no table
        }
    }
    return true;
}

bool SoArquivosDeTabelas(const QString& pasta) {
    return ArquivosDeTabelas(pasta).has_value();
}

}  // namespace jov::gravacao
