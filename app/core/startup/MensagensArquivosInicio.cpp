/*
 * Builds the Portuguese texts the start-up shows about its own files. NomeNaPasta shortens a path
 * to its place below the application folder, and both message builders pass every file they name
 * through it. FalhaNoInicio rethrows the stored exception to choose a cause and advice by its
 * type. It then appends the number NumeroDaFalha gives for that same exception.
 */
#include "MensagensArquivosInicio.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <new>

#include "core/platform/AppFolder.h"
#include "core/platform/FalhaArquivo.h"
#include "core/platform/FalhaNumerada.h"

namespace jov {

QString NomeNaPasta(const QString& caminho) {
    const QString relativo = QDir(AppFolder::Root()).relativeFilePath(caminho);
    // A relative result starting with ".." lies outside the root, and an absolute one could not be
    // made relative, so either keeps the full path: with root /home/u/jov, /home/u/jov/123/a.vlm
    // gives 123\a.vlm, while /tmp/x would give ../../../tmp/x and so stays /tmp/x.
    if (relativo.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relativo)) return caminho;
    // Copied because replace changes the string in place and relativo is const.
    return QString(relativo).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString ArquivoNaoLido(const QString& arquivo, const QString& papel,
                       gravacao::ArquivoRecusado recusa, uint64_t tamanho,
                       const QString& guardadoEm) {
    using gravacao::ArquivoRecusado;
    const QString lugar = QStringLiteral("No lugar do arquivo %1, que permite %2, há ")
                              .arg(NomeNaPasta(arquivo), papel);
    QString oQue;
    switch (recusa) {
        case ArquivoRecusado::Pasta:
            oQue = lugar + QStringLiteral("uma pasta.");
            break;
        case ArquivoRecusado::Atalho:
            oQue = lugar + QStringLiteral("um atalho.");
            break;
        case ArquivoRecusado::Especial:
            oQue = lugar + QStringLiteral("um arquivo especial, que não guarda dados.");
            break;
        // The only reason that uses tamanho, grouped the Brazilian way: 1234567 is shown as
        // 1.234.567.
        case ArquivoRecusado::GrandeDemais:
            oQue = QStringLiteral(
                       "O arquivo %1, que permite %2, tem %3 bytes: é maior do que qualquer um que "
                       "o programa grava.")
                       .arg(NomeNaPasta(arquivo), papel,
                            QLocale(QLocale::Portuguese, QLocale::Brazil)
                                .toString(static_cast<qulonglong>(tamanho)));
            break;
    }
    // Every reason ends with the same sentence, naming where the old contents were moved.
    return oQue + QStringLiteral(" O que estava lá não foi lido e foi guardado como %1.")
                      .arg(NomeNaPasta(guardadoEm));
}

QString FalhaNoInicio(const std::exception_ptr& falha, const QString& depois,
                      const QString& senao) {
    QString causa;
    QString conselho;
    try {
        // Rethrowing lets the catch clauses test the stored exception's dynamic type; catch (...)
        // must stay last or it would take every failure.
        std::rethrow_exception(falha);
    } catch (const FalhaArquivo& e) {
        causa = e.TextoNomeando(NomeNaPasta(e.Caminho()));
        conselho = QStringLiteral(
            "Libere esse arquivo (verifique se ele não está protegido contra gravação nem aberto "
            "em outro programa, e se há espaço no disco) e abra o programa novamente");
    } catch (const std::bad_alloc&) {
        causa = QStringLiteral("Não há memória suficiente.");
        conselho = QStringLiteral("Feche outros programas e abra este novamente");
    } catch (...) {
        causa = QStringLiteral("Houve um erro interno.");
        conselho = QStringLiteral("Abra o programa novamente");
    }
    // depois and senao finish the advice sentence, as in "... e abra o programa novamente, que a
    // concluirá ou desfará; se não for possível, restaure novamente a cópia de segurança."
    return QStringLiteral("%1 %2, que %3; se não for possível, %4. [Erro %5]")
        .arg(causa, conselho, depois, senao, QString::number(NumeroDaFalha(falha)));
}

}  // namespace jov
