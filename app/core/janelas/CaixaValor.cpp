#include "CaixaValor.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include "core/grid/AmountKeyFilter.h"

namespace jov {

namespace {

bool TeclaValor(const QString& atual, QChar c) {
    return amountKeyPasses(QStringView(&c, 1), atual);
}

}  // namespace

CaixaValor::CaixaValor(QWidget* parent, int limite) : CampoFiltrado(TeclaValor, limite, parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, [this] { selecionaNoClique_ = false; });
}

void CaixaValor::focusInEvent(QFocusEvent* evento) {
    CampoFiltrado::focusInEvent(evento);
    // The window becoming active gives the box back as it was left, an edit under way included.
    const auto razao = evento->reason();
    if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason) return;
    selecionaNoClique_ = true;
    if (razao == Qt::MouseFocusReason) selectAll();
}

void CaixaValor::mousePressEvent(QMouseEvent* evento) {
    CampoFiltrado::mousePressEvent(evento);
    if (selecionaNoClique_) selectAll();
}

void CaixaValor::mouseMoveEvent(QMouseEvent* evento) {
    // A drag of the click that selects the whole text does not shrink the selection.
    if (selecionaNoClique_) return;
    CampoFiltrado::mouseMoveEvent(evento);
}

void CaixaValor::mouseReleaseEvent(QMouseEvent* evento) {
    CampoFiltrado::mouseReleaseEvent(evento);
    if (!selecionaNoClique_) return;
    selectAll();
    selecionaNoClique_ = false;
}

}  // namespace jov
