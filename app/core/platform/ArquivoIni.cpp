#include "ArquivoIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "AppFolder.h"
#include "ArquivoNovo.h"
#include "Texto.h"

namespace jov {
namespace {

// The first line, without its line end; an empty file gives an empty line.
QString PrimeiraLinha(QFile& arquivo) {
    const QByteArray linha = arquivo.readLine();
    QString texto = FromCp1252(std::string_view(linha.constData(), linha.size()));
    while (texto.endsWith(QLatin1Char('\n')) || texto.endsWith(QLatin1Char('\r'))) texto.chop(1);
    return texto;
}

// A folder written with a trailing separator does not count, so that every dialog starts from
// one spelling of it; the root folder has no other spelling.
bool NomeiaPasta(const QString& linha) {
    if (linha.isEmpty()) return false;
    const bool raiz = QDir(linha).isRoot();
    if (!raiz && (linha.endsWith(QLatin1Char('/')) || linha.endsWith(QLatin1Char('\\'))))
        return false;
    return QFileInfo::exists(linha);
}

void EscreveComPastaDoPrograma(const QString& caminho, const QString& pasta) {
    try {
        GravaArquivoInteiro(caminho, ToCp1252(pasta) + "\r\n");
    } catch (const FalhaArquivo&) {
        // The folder is still the answer; the next reading tries again.
    }
}

}  // namespace

QString ArquivoIni() {
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return AppFolder::Root() + QLatin1Char('/') + programa + QStringLiteral(".ini");
}

QString LeDiretorioIni() {
    const QString caminho = ArquivoIni();
    const QString pastaPrograma = AppFolder::Root();
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::ReadOnly)) {
        const QString linha = PrimeiraLinha(arquivo);
        arquivo.close();
        if (NomeiaPasta(linha)) return linha;
    }
    EscreveComPastaDoPrograma(caminho, pastaPrograma);
    return pastaPrograma;
}

}  // namespace jov
