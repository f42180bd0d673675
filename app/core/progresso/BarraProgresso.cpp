#include "BarraProgresso.h"

#include <QPainter>
#include <algorithm>

namespace jov {

BarraProgresso::BarraProgresso(QWidget* parent) : QWidget(parent) {
    setFixedSize(kLarguraTotal / kTwipsPorPixel, 14);
}

void BarraProgresso::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    // A job that takes more steps than it announced stops at the full bar.
    const int pixels = std::clamp(largura_, 0, kLarguraTotal) * width() / kLarguraTotal;
    pintor.fillRect(QRect(0, 0, pixels, height()), QColor(0, 0, 128));
}

qint16 LarguraPasso(qint16 passos) {
    const int divisor = std::max<int>(passos, 1);
    int quociente = BarraProgresso::kLarguraTotal / divisor;
    const int dobroResto = 2 * (BarraProgresso::kLarguraTotal % divisor);
    if (dobroResto > divisor || (dobroResto == divisor && quociente % 2 != 0)) ++quociente;
    return static_cast<qint16>(quociente);
}

}  // namespace jov
