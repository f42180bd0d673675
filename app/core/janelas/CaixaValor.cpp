#include "CaixaValor.h"

#include "core/grid/AmountKeyFilter.h"

namespace jov {

namespace {

bool TeclaValor(const QString& atual, QChar c) {
    return amountKeyPasses(QStringView(&c, 1), atual);
}

}  // namespace

CaixaValor::CaixaValor(QWidget* parent, int limite) : CampoFiltrado(TeclaValor, limite, parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace jov
