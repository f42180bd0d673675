#pragma once
// A document of the viewer as pages. A document file is Windows-1252 text: line 1 is the
// title (the window caption), a line that is exactly ">>" ends a page, and every other line
// goes to the current page after a CR LF, so every page begins with an empty line. Pages of
// documents other than the two instructions are also ended by size, for the text box that
// shows them.

#include <QString>
#include <QStringList>
#include <optional>

class QFontMetrics;

namespace jov {

// A page of more than this many characters is not begun on again: the next line starts a new
// page.
inline constexpr qsizetype kTamanhoMaximoPagina = 32000;
// The line that ends a page; it is not shown.
inline const QString kMarcaPagina = QStringLiteral(">>");
// The settings key of the heading that stands for the title of the document "Portaria".
inline const QString kTituloPortaria = QStringLiteral("titulo_portaria");

struct PaginasDocumento {
    QString titulo;       // line 1 without surrounding blanks
    QStringList paginas;  // from page 1; at least one
};

// The name of the file of a document: the name without blanks, with ".txt".
QString NomeArquivoDocumento(const QString& sDoc);

// Whether the pages of the document are also ended by size ("Instrucao" and "InstrucaoJOV"
// are not).
bool DivideDocumentoPorTamanho(const QString& sDoc);

// The pages of a document's lines (line 1 the title). No lines at all is a document that
// cannot be read: std::nullopt.
std::optional<PaginasDocumento> PaginaDocumento(const QString& sDoc, const QStringList& linhas);

// The lines of a Windows-1252 text; lines end with CR LF or LF.
QStringList LinhasDoTexto(const QByteArray& bytes);

// The width, in pixels of that font, of the widest line of the pages.
int LarguraMaiorLinha(const QStringList& paginas, const QFontMetrics& medida);

// The caption of the viewer for a loaded document: its title, or the configured heading for the
// document "Portaria".
QString TituloDocumento(const QString& sDoc, const QString& titulo);

}  // namespace jov
