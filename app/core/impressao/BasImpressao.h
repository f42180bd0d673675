#pragma once
// The module BasImpressao: the word wrap of the log lines, and the printing of the viewer's
// pages on A4 sheets with the page header. The sheet layout is worked out apart from the
// drawing, so that it can be checked without a printer.

#include <QString>
#include <QStringList>
#include <vector>

namespace BasImpressao {

// Word wrap at blanks. The cut falls after the blank before the last blank met within the
// width; line breaks already in the text restart the count. A line with no blank to cut at is
// cut at the width.
QString QuebraLinha(QString texto, int largura);

// The lines of a page's text: the pieces between CR LF pairs; an empty text has no lines.
QStringList LinhasDaPagina(const QString& texto);

// The body lines printed on a viewer page of the whole document before a new sheet is begun.
inline constexpr int kLinhasPorPagina = 76;

// One printed sheet. A numbered sheet begins with the page header; a continuation sheet (the
// lines that ran past the end of the sheet before) has none.
struct FolhaImpressa {
    int pagina = 0;  // the number in the header; 0 for a continuation sheet
    QStringList linhas;
    bool operator==(const FolhaImpressa&) const = default;
};

// How many body lines fit on a sheet, with and without the header above them.
struct CapacidadeFolha {
    int comCabecalho = 1;
    int semCabecalho = 1;
};

using Folhas = std::vector<FolhaImpressa>;

// The sheets of the current page alone: the header with its number, then every line; lines
// that do not fit go on to continuation sheets.
Folhas MontaPagina(const QString& texto, int pagina, CapacidadeFolha capacidade);

// The sheets of the viewer pages 1 to total: a numbered page is begun before the first line of
// every viewer page but the first and when the printed page already holds 76 lines, and only
// when a line is to be printed on it.
Folhas MontaDocumento(const QStringList& paginas, int total, CapacidadeFolha capacidade);

}  // namespace BasImpressao
