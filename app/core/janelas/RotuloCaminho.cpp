#include "RotuloCaminho.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace jov {

QString CaminhoAbreviado(const QString& caminho, const QFontMetrics& medida, int largura) {
    if (medida.horizontalAdvance(caminho) <= largura) return caminho;
    const qsizetype barra =
        std::max(caminho.lastIndexOf(QLatin1Char('/')), caminho.lastIndexOf(QLatin1Char('\\')));
    if (barra <= 0) return caminho;
    // The separator stays with the name, so that a shortened path still reads as one.
    const QString pastas = caminho.left(barra);
    const QString nome = caminho.mid(barra);
    const int resta = std::max(0, largura - medida.horizontalAdvance(nome));
    QString curtas = medida.elidedText(pastas, Qt::ElideMiddle, resta);
    // Some mark of what was left out, however narrow the label.
    if (curtas.isEmpty()) curtas = QString(QChar(0x2026));
    return curtas + nome;
}

RotuloCaminho::RotuloCaminho(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The label takes the room the row leaves it, however long the path.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QRect RotuloCaminho::AreaTexto() const {
    // The label's own indent: half an "x" inside a frame, as QLabel lays its text.
    int recuo = indent();
    if (recuo < 0)
        recuo = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const int m = margin() + recuo;
    return contentsRect().adjusted(m, margin(), -m, -margin());
}

QString RotuloCaminho::TextoVisivel() const {
    return CaminhoAbreviado(text(), fontMetrics(), AreaTexto().width());
}

void RotuloCaminho::paintEvent(QPaintEvent* evento) {
    QFrame::paintEvent(evento);
    QPainter pintor(this);
    style()->drawItemText(&pintor, AreaTexto(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), TextoVisivel(), foregroundRole());
}

bool RotuloCaminho::event(QEvent* evento) {
    // The whole path on demand, when the label shows it shortened.
    if (evento->type() == QEvent::ToolTip && toolTip().isEmpty() && TextoVisivel() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(evento);
}

}  // namespace jov
