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
#include <vector>

#include "ArquivoDiario.h"
#include "VelmorError.h"
#include "core/platform/AppFolder.h"
#include "core/platform/FalhaArquivo.h"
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

QString NomeDaTabela(const BasVelmor::Esquema& e) {
    return QString::fromLatin1(e.tabela.data(), qsizetype(e.tabela.size())) +
           QStringLiteral(".vlm");
}

}  // namespace

PastaNova::PastaNova(const QString& inscricao) : inscricao_(inscricao) {
    const QString destino = BasVelmor::PastaInscricao(inscricao);
    caminho_ = PastaTemporaria(QFileInfo(destino).path());
    if (caminho_.isEmpty()) FalhaArquivo(destino, errno);
    try {
        std::vector<QString> tabelas;
        velmor::Velmor cursor;
        for (const BasVelmor::Esquema& e : BasVelmor::TabelasInscricao()) {
            tabelas.push_back(caminho_ + QLatin1Char('/') + NomeDaTabela(e));
            GravaNoArquivo(tabelas.back(),
                           [&] { BasVelmor::CriaTabela(cursor, e, tabelas.back()); });
        }
        SincronizaArquivos(tabelas);
        SincronizaPasta(caminho_);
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
    QSet<QString> esperadas;
    for (const BasVelmor::Esquema& e : BasVelmor::TabelasInscricao())
        esperadas.insert(NomeDaTabela(e));
    const QStringList nomes = QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                    QDir::NoDotAndDotDot);
    if (nomes.size() != esperadas.size()) return false;
    for (const QString& nome : nomes) {
        if (!esperadas.contains(nome)) return false;
        const QString caminho = pasta + QLatin1Char('/') + nome;
        struct stat st {};
        if (lstat(CaminhoMotor(caminho).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
        const Descritor tabela(caminho, O_RDONLY | O_NOFOLLOW);
        try {
            if (LeLeiaute(tabela, tabela.Tamanho()).inicio != tabela.Tamanho()) return false;
        } catch (const velmor::VelmorError&) {
            return false;  // no table
        }
    }
    return true;
}

}  // namespace jov::gravacao
