#pragma once
// The vocabulary every section of the declaration summary is written in: rules, runs of blanks,
// labels with dots, and amount fields that end at a fixed column. A figure wider than its room
// is printed whole, one blank after what precedes it, and the rest of its line moves right:
// the summary never cuts a value the user has to check.

#include <QString>

namespace jov::resumo {

// Every rule of the summary is 100 characters long.
inline constexpr int kLarguraRegua = 100;

QString ReguaTitulo();  // underscores
QString ReguaTabela();  // hyphens
QString ReguaFim();     // full stops
// The line the viewer takes as the start of a new page.
inline const QString kQuebraPagina = QStringLiteral(">>");

// A label followed by a run of dots and its ending (":" or ": ").
QString Pontilhado(const QString& texto, int pontos, const QString& fim);

// One line, built from the left. Each piece has a nominal room; the line remembers where the
// nominal layout stands so that a field given by its end column is placed by the layout, not by
// whatever a too-wide figure before it did.
class LinhaResumo {
  public:
    LinhaResumo() = default;
    explicit LinhaResumo(const QString& inicio) { Texto(inicio); }

    LinhaResumo& Texto(const QString& texto);
    LinhaResumo& Brancos(int quantos);
    // The text from the left of a room of `largura` columns, blanks after it. A longer text is
    // kept whole and followed by one blank.
    LinhaResumo& Preenche(const QString& texto, int largura);
    // A right-aligned field of `largura` columns; an empty text leaves the room blank.
    LinhaResumo& Campo(const QString& texto, int largura);
    // The same field, its room running from the layout's current column to `fim` (from 1).
    LinhaResumo& CampoAte(const QString& texto, int fim);

    const QString& Linha() const { return linha_; }
    operator const QString&() const { return linha_; }

  private:
    QString linha_;
    int nominal_ = 0;  // the column the layout has reached, whatever the figures took
};

}  // namespace jov::resumo
