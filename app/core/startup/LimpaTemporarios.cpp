#include "LimpaTemporarios.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <initializer_list>

#include "core/gravacao/FormatoTroca.h"
#include "core/gravacao/PastaNova.h"
#include "core/gravacao/TrocaArquivos.h"
#include "core/platform/AppFolder.h"
#include "core/platform/ArquivoNovo.h"
#include "core/tables/Esquemas.h"

namespace jov {
namespace {

// The six letters or digits that mkstemp, QTemporaryFile and QTemporaryDir put for "XXXXXX".
const QString kUnico = QStringLiteral("[A-Za-z0-9]{6}");
// The zip writer's temporary archive: the archive's name, eight hex digits and ".tmp"; libzip
// writes it under that name and six more characters before renaming it.
const QString kZipTemporario = QStringLiteral("\\.[0-9a-f]{8}\\.tmp(\\.[A-Za-z0-9]{6})?");

QRegularExpression Exato(const QString& padrao) {
    return QRegularExpression(QStringLiteral("\\A") + padrao + QStringLiteral("\\z"));
}

// The temporary name of ArquivoNovo, for any file.
QRegularExpression ArquivoNovoTemporario() {
    return Exato(QStringLiteral("\\..+") +
                 QRegularExpression::escape(ArquivoNovo::kMarcaTemporario) + kUnico);
}

void RemoveArquivos(const QString& pasta, std::initializer_list<QRegularExpression> padroes) {
    const QDir dir(pasta);
    if (pasta.isEmpty() || !dir.exists()) return;
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        for (const QRegularExpression& padrao : padroes) {
            if (!padrao.match(nome).hasMatch()) continue;
            QFile::remove(dir.filePath(nome));
            break;
        }
    }
}

// exceto: the name of a folder to keep.
void RemovePastas(const QString& pasta, const QRegularExpression& padrao,
                  const QString& exceto = {}) {
    const QDir dir(pasta);
    for (const QString& nome :
         dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot))
        if (padrao.match(nome).hasMatch() && nome != exceto)
            QDir(dir.filePath(nome)).removeRecursively();
}

// The subfolders of the application folder whose names match.
QStringList Subpastas(const QString& raiz, const std::function<bool(const QString&)>& aceita) {
    QStringList pastas;
    const QDir dir(raiz);
    for (const QString& nome : dir.entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot))
        if (aceita(nome)) pastas << dir.filePath(nome);
    return pastas;
}

}  // namespace

void LimpaTemporarios() {
    const QString raiz = AppFolder::Root();
    const QString doc = AppFolder::Doc();
    const QRegularExpression novo = ArquivoNovoTemporario();

    // First the declaration text, unencrypted: the generation's and the analyser's working
    // copies, and the folders a declaration archive is read out into.
    RemoveArquivos(doc, {Exato(QStringLiteral("Ajov_") + kUnico + QStringLiteral("\\.tmp")),
                         Exato(QStringLiteral("ajovtemp_") + kUnico + QStringLiteral("\\.txt"))});
    RemovePastas(raiz, Exato(QStringLiteral("\\.leitura-") + kUnico));

    // A restore's working folder: a whole copy of the tables. The one whose swap a crash cut
    // short holds tables the swap has yet to put in place: the start-up needs it.
    RemovePastas(raiz, Exato(QRegularExpression::escape(gravacao::kPrefixoTrabalho) + kUnico),
                 QFileInfo(gravacao::PastaDaTrocaPendente()).fileName());
    // A registration's folder being built, or being removed by an undo.
    RemovePastas(
        raiz,
        Exato(QRegularExpression::escape(QLatin1String(gravacao::kPrefixoPastaNova)) + kUnico));

    // The tables' folders: the engine writes a new, sorted or compacted table as "." + the
    // table's file name + "." + six characters, beside it.
    QStringList tabelas =
        Subpastas(raiz, [](const QString& nome) { return BasVelmor::InscricaoServeDePasta(nome); });
    tabelas << AppFolder::TabelasGenericas();
    const QRegularExpression tabela = Exato(QStringLiteral("\\..+\\.vlm\\.") + kUnico);
    for (const QString& pasta : tabelas) RemoveArquivos(pasta, {tabela, novo});

    RemoveArquivos(raiz, {novo});
    RemoveArquivos(doc, {novo, Exato(QStringLiteral("jov_zt\\.env") + kZipTemporario)});

    // The backup sets and delivery folders made in the application folder (the dialogs start
    // there): the archives being written and the files beside them.
    const QRegularExpression conjunto =
        Exato(QStringLiteral("(BKP|D)[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}"));
    for (const QString& pasta :
         Subpastas(raiz, [&](const QString& nome) { return conjunto.match(nome).hasMatch(); }))
        RemoveArquivos(pasta, {novo, Exato(QStringLiteral("[^.].*\\.zip") + kZipTemporario),
                               Exato(QStringLiteral("JOV_ZT\\.env") + kZipTemporario)});
}

}  // namespace jov
