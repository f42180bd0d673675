/*
 * Checks how PaginaDocumento turns a document's lines into a trimmed title and a list of pages.
 * The title line never lands on a page. Each later line joins the current page with CR LF before
 * it, and a line that is exactly ">>" starts a new page. A page that has reached 32000 characters
 * sends the next line to a new page, except in the two instruction documents. It also checks file
 * names, reading CP1252 text into lines, and captions that a setting can override.
 */
#include <gtest/gtest.h>

#include "core/documento/PaginasDocumento.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"

namespace jov {
namespace {

// Records a failure when no document comes back but still returns an empty one, so the caller's
// checks report instead of crashing.
PaginasDocumento Pagina(const QString& sDoc, const QStringList& linhas) {
    auto documento = PaginaDocumento(sDoc, linhas);
    EXPECT_TRUE(documento);
    return documento.value_or(PaginasDocumento{});
}

TEST(PaginaDocumento, TitleMarksAndLineBreaks) {
    struct Caso {
        const char* nome;
        QStringList linhas;
        QStringList paginas;
    };
    // Example: {"T","a","","b",">>","c",">>"} gives "\r\na\r\n\r\nb" and "\r\nc", and the final
    // ">>" opens an empty last page.
    const Caso casos[] = {
        {"title only", {"  Título  "}, {""}},
        {"page mark first", {"T", ">>", "a"}, {"", "\r\na"}},
        {"lines and marks", {"T", "a", "", "b", ">>", "c", ">>"}, {"\r\na\r\n\r\nb", "\r\nc", ""}},
        {"a mark with a blank is text", {"T", " >>", ">> ", "x"}, {"\r\n >>\r\n>> \r\nx"}},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Pagina("Doc", caso.linhas).paginas, caso.paginas) << caso.nome;
    EXPECT_EQ(Pagina("Doc", {"  Título  "}).titulo, QStringLiteral("Título"));
    // With no lines at all there is no title, so no document is made.
    EXPECT_FALSE(PaginaDocumento("Doc", {}));
}

// Lines of 100 characters: each adds 102 to the page (its CR LF first).
QStringList LinhasLongas(int quantas) {
    QStringList linhas{QStringLiteral("Título")};
    for (int i = 0; i < quantas; ++i) linhas << QString(100, QLatin1Char('a' + i % 26));
    return linhas;
}

TEST(PaginaDocumento, APageOf32000CharactersOrMoreGoesOnOnANewPage) {
    // 313 lines make 31926 characters; the 314th brings the page to 32028, so the 315th begins
    // page 2.
    const auto documento = Pagina("ResumoJOV", LinhasLongas(320));
    ASSERT_EQ(documento.paginas.size(), 2);
    EXPECT_EQ(documento.paginas[0].size(), 314 * 102);
    EXPECT_EQ(documento.paginas[1].size(), 6 * 102);
    EXPECT_TRUE(
        documento.paginas[1].startsWith("\r\n" + QString(100, QLatin1Char('a' + 314 % 26))));
}

TEST(PaginaDocumento, TrailingBlanksDoNotCountTowardsTheSize) {
    // CR LF, 31994 letters and 10 blanks: 32006 characters, 31996 without the blanks, so "y"
    // still joins the page; then the page holds more than 32000 and "z" begins page 2.
    const QString longa = QString(31994, QLatin1Char('x')) + QString(10, QLatin1Char(' '));
    EXPECT_EQ(Pagina("Doc", {"T", longa, "y", "z"}).paginas,
              (QStringList{"\r\n" + longa + "\r\ny", "\r\nz"}));
    // Exactly 32000 characters already begins a new page.
    const QString exata = QString(31998, QLatin1Char('x'));
    EXPECT_EQ(Pagina("Doc", {"T", exata, "y"}).paginas, (QStringList{"\r\n" + exata, "\r\ny"}));
}

TEST(PaginaDocumento, TheTwoInstructionsAreNeverSplitBySize) {
    for (const char* nome : {"Instrucao", "InstrucaoJOV"}) {
        // 700 lines make 71400 characters on one page, yet the ">>" mark still breaks and puts
        // "fim" on page 2.
        const auto documento = Pagina(nome, LinhasLongas(700) << ">>"
                                                              << "fim");
        EXPECT_EQ(documento.paginas.size(), 2) << nome;
        EXPECT_EQ(documento.paginas[0].size(), 700 * 102) << nome;
    }
    // At 314 lines a page, 700 lines fill 314 + 314 + 72, which is three pages.
    EXPECT_EQ(Pagina("Portaria", LinhasLongas(700)).paginas.size(), 3);
}

TEST(PaginaDocumento, FileNamesLinesAndCaptions) {
    EXPECT_EQ(NomeArquivoDocumento("Instrucao JOV"), QStringLiteral("InstrucaoJOV.txt"));
    // The bytes are in CP1252, so accented letters must be decoded. Lines end with CR LF or a lone
    // LF, and the empty line between them is kept.
    const std::string bytes = ToCp1252(QStringLiteral("Título\r\nlinha ç\nsó LF\r\n\r\nfim"));
    EXPECT_EQ(LinhasDoTexto(QByteArray::fromStdString(bytes)),
              (QStringList{"Título", "linha ç", "só LF", "", "fim"}));
    // A final terminator adds no empty line: only the inner blank survives.
    EXPECT_EQ(LinhasDoTexto("a\r\n\r\n"), (QStringList{"a", ""}));

    // The setting holds only for this scope: the Portaria caption comes from it, while Instrucao
    // keeps the default it is given.
    ScopedSettings settings(
        Settings::Values{{kTituloPortaria, QStringLiteral("Portarias nº 1 e nº 2")}});
    EXPECT_EQ(TituloDocumento("Portaria", "Portarias"), QStringLiteral("Portarias nº 1 e nº 2"));
    EXPECT_EQ(TituloDocumento("Instrucao", "Instruções"), QStringLiteral("Instruções"));
}

}  // namespace
}  // namespace jov
