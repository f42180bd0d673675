/*
 * Turns a document file's bytes into lines, lines into a title plus pages, and pages back into a
 * pixel width. It also derives the file name and the caption. CarregaDocumento calls these in the
 * order LinhasDoTexto, PaginaDocumento, then TituloDocumento.
 */
#include "PaginasDocumento.h"

#include <QFontMetrics>
#include <algorithm>

#include "core/platform/Settings.h"
#include "core/platform/Texto.h"

namespace jov {
namespace {

// The text without its leading and trailing blanks (blanks only: line breaks stay).
QStringView SemBrancosNasPontas(QStringView texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio) == QLatin1Char(' ')) ++inicio;
    while (fim > inicio && texto.at(fim - 1) == QLatin1Char(' ')) --fim;
    return texto.sliced(inicio, fim - inicio);
}

}  // namespace

QString NomeArquivoDocumento(const QString& sDoc) {
    QString nome = sDoc;
    // Every blank is removed, not only those at the ends: "Nota Fiscal" gives "NotaFiscal.txt".
    nome.remove(QLatin1Char(' '));
    return nome + QStringLiteral(".txt");
}

bool DivideDocumentoPorTamanho(const QString& sDoc) {
    return sDoc != QLatin1String("Instrucao") && sDoc != QLatin1String("InstrucaoJOV");
}

std::optional<PaginasDocumento> PaginaDocumento(const QString& sDoc, const QStringList& linhas) {
    if (linhas.isEmpty()) return std::nullopt;
    PaginasDocumento documento;
    documento.titulo = SemBrancosNasPontas(linhas.first()).toString();
    // Page 1 exists before any body line is read, so a file with only a title still has one empty
    // page.
    documento.paginas << QString();
    const bool porTamanho = DivideDocumentoPorTamanho(sDoc);
    for (qsizetype n = 1; n < linhas.size(); ++n) {
        const QString& linha = linhas.at(n);
        if (linha == kMarcaPagina) {
            documento.paginas << QString();
            continue;
        }
        // The size is checked before the line is appended, so a page can pass 32000 characters by
        // one line. Blanks at its ends do not count toward the size.
        if (porTamanho &&
            SemBrancosNasPontas(documento.paginas.last()).size() >= kTamanhoMaximoPagina)
            documento.paginas << QString();
        // Each line is preceded by CR LF, which is why every page opens with an empty line.
        documento.paginas.last() += QStringLiteral("\r\n") + linha;
    }
    return documento;
}

QStringList LinhasDoTexto(const QByteArray& bytes) {
    QStringList linhas =
        FromCp1252(std::string_view(bytes.constData(), bytes.size())).split(QLatin1Char('\n'));
    // The line end of the last line leaves an empty piece that is no line.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    // Only one CR is dropped, so CR LF and bare LF endings give the same lines.
    for (QString& linha : linhas)
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
    return linhas;
}

int LarguraMaiorLinha(const QStringList& paginas, const QFontMetrics& medida) {
    int maior = 0;
    for (const QString& pagina : paginas)
        for (const QStringView linha : QStringView(pagina).split(u"\r\n"))
            maior = std::max(maior, medida.horizontalAdvance(linha.toString()));
    return maior;
}

QString TituloDocumento(const QString& sDoc, const QString& titulo) {
    // The configured heading replaces the title only when it exists and is not empty.
    if (sDoc == QLatin1String("Portaria"))
        if (auto cabecalho = Settings::Find(kTituloPortaria); cabecalho && !cabecalho->isEmpty())
            return *cabecalho;
    return titulo;
}

}  // namespace jov
