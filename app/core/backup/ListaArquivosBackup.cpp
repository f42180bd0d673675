/*
 * Lists the archive names a restore folder offers and reads the distinct registrations of the live
 * register. ListaArquivosBackup turns each ".zip" file into an upper-case name, leaves out "JOV"
 * and puts "RESP" first. InscricoesDoRegistro opens the register on the given cursor and walks its
 * live records, keeping the first spelling of each registration.
 */
#include <QDir>
#include <QFileInfo>

#include "BasBackup.h"
#include "ConjuntoBackup.h"
#include "SelecaoBackup.h"
#include "core/platform/AppFolder.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/PercorreRegistros.h"

namespace BasBackup {

QStringList ListaArquivosBackup(const QString& pasta) {
    QStringList nomes;
    if (pasta.isEmpty()) return nomes;
    const QDir dir(pasta);
    QStringList arquivos =
        dir.entryList({QStringLiteral("*.zip")}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    // In name order, as the file systems of the users list them.
    arquivos.sort(Qt::CaseInsensitive);
    for (const QString& arquivo : arquivos) {
        // The name is the text before the first dot, upper-cased: "resp.zip" gives "RESP".
        const QString nome = arquivo.section(QLatin1Char('.'), 0, 0).toUpper();
        if (nome == QLatin1String("JOV")) continue;
        nomes << nome;
        // A swap, not a shift: names A, B, RESP become RESP, B, A.
        if (nome == kNomeResp && nomes.size() > 1) nomes.swapItemsAt(0, nomes.size() - 1);
    }
    return nomes;
}

InscricoesRegistro InscricoesDoRegistro(velmor::Velmor& cursor) {
    InscricoesRegistro resultado;
    const QString caminho = jov::AppFolder::Resolve(kTabelaRegistro);
    // Without a register file the result is returned as default-constructed.
    if (!QFileInfo(caminho).isFile()) return resultado;
    jov::TabelaAberta tabela(cursor, caminho);
    resultado.vazio = tabela->RecordCount() == 0;
    // Compared as numbers: "012345678" and "12345678" are one registration.
    const auto chave = [](const QString& i) {
        bool numero = false;
        const qulonglong n = i.toULongLong(&numero);
        // Text that is not a number is its own key: "12A" stays "12A".
        return numero ? QString::number(n) : i;
    };
    QStringList chaves;
    BasVelmor::PercorreVivos(*tabela, [&] {
        const QString inscricao =
            QString::fromLatin1(velmor::ToText(tabela->Field("num_inscricao_estad"))).trimmed();
        // The first spelling wins: "012345678" then "12345678" keeps only "012345678".
        if (chaves.contains(chave(inscricao))) return;
        chaves << chave(inscricao);
        resultado.inscricoes << inscricao;
    });
    return resultado;
}

}  // namespace BasBackup
