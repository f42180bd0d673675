/*
 * Tracks the current page within 1..total and the enabled state of back and forward. Every move
 * sets both flags, so the buttons follow the page without their own checks.
 */
#include "NavegacaoPaginas.h"

namespace jov {

void NavegacaoPaginas::Reinicia(int total) {
    total_ = total;
    Primeira();
}

void NavegacaoPaginas::Primeira() {
    atual_ = 1;
    volta_ = false;
    avanca_ = true;
}

void NavegacaoPaginas::Anterior() {
    if (atual_ > 1) --atual_;
    avanca_ = true;
    if (atual_ == 1) volta_ = false;
}

void NavegacaoPaginas::Proxima() {
    if (atual_ < total_) ++atual_;
    volta_ = true;
    if (atual_ >= total_) avanca_ = false;
}

void NavegacaoPaginas::Ultima() {
    // With no pages, the last page is taken as 1, never 0.
    atual_ = total_ > 0 ? total_ : 1;
    volta_ = true;
    avanca_ = false;
}

QString NavegacaoPaginas::Rotulo() const {
    return QStringLiteral("Página %1 de %2").arg(atual_).arg(total_);
}

}  // namespace jov
