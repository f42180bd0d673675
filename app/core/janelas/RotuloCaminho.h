#pragma once
// The sunken label of the dialogs that show a picked file or folder. A path rarely fits the
// label: the last name, the one the user picked, stays whole and the folders before it give
// way in the middle. The label's text stays the whole path, which is what the windows read.

#include <QLabel>

class QFontMetrics;

namespace jov {

// The path as it fits the width: whole when it fits, else the folders elided in the middle and
// the last name whole with its separator (even when the last name alone is wider).
QString CaminhoAbreviado(const QString& caminho, const QFontMetrics& medida, int largura);

class RotuloCaminho : public QLabel {
    Q_OBJECT
  public:
    explicit RotuloCaminho(QWidget* parent);

    // What the label shows at its present width.
    QString TextoVisivel() const;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    bool event(QEvent* evento) override;

  private:
    QRect AreaTexto() const;
};

}  // namespace jov
