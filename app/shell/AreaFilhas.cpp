/*
 * Child-window area of the main window. It paints the emblem at twice its size, centred in the
 * viewport over the background. It also lays out the child windows for the Janela menu: open ones
 * side by side, minimised ones in rows rising from the bottom edge.
 */
#include "AreaFilhas.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <algorithm>

#include "core/janelas/IconesBarra.h"

namespace jov {

AreaFilhas::AreaFilhas(QWidget* parent) : QMdiArea(parent), brasao_(Brasao()) {
    setObjectName(QStringLiteral("AreaFilhas"));
    setBackground(QColor(0x5f, 0x7a, 0x94));
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void AreaFilhas::LadoALado() {
    QList<QMdiSubWindow*> abertas;
    for (QMdiSubWindow* janela : subWindowList(QMdiArea::CreationOrder))
        if (janela->isVisible() && !janela->isMinimized()) abertas << janela;
    if (abertas.isEmpty()) return;
    const QRect area = viewport()->rect();
    // The width is split evenly: a 900-pixel viewport with three open windows gives 300 each, but
    // a window whose minimumSizeHint is 400 takes 400 and pushes the next ones right.
    const int largura = area.width() / static_cast<int>(abertas.size());
    // A window never gets narrower than what it needs to show its fields whole: the windows
    // then reach past the area's edge and its scroll bars reach them.
    int x = 0;
    for (QMdiSubWindow* janela : abertas) {
        // Restores a maximised window before it is given its geometry.
        janela->showNormal();
        const int propria = std::max(largura, janela->minimumSizeHint().width());
        janela->setGeometry(x, 0, propria, area.height());
        x += propria;
    }
}

void AreaFilhas::OrganizaIcones() {
    const QRect area = viewport()->rect();
    int x = 0;
    int y = area.height();
    for (QMdiSubWindow* janela : subWindowList(QMdiArea::CreationOrder)) {
        if (!janela->isVisible() || !janela->isMinimized()) continue;
        const QSize tamanho = janela->size();
        // Wraps to the row above when the next window would cross the right edge; the x > 0 test
        // lets a window wider than the area still take a row of its own.
        if (x > 0 && x + tamanho.width() > area.width()) {
            x = 0;
            y -= tamanho.height();
        }
        janela->move(x, y - tamanho.height());
        x += tamanho.width();
    }
}

void AreaFilhas::paintEvent(QPaintEvent* event) {
    QMdiArea::paintEvent(event);
    if (brasao_.isNull()) return;
    QPainter pintor(viewport());
    // Drawn at double size; the target rect is shifted by the distance between its centre and the
    // viewport's centre.
    const QSize tamanho = brasao_.size() * 2;
    const QRect alvo(QPoint(0, 0), tamanho);
    pintor.drawPixmap(alvo.translated(viewport()->rect().center() - alvo.center()), brasao_);
}

}  // namespace jov
