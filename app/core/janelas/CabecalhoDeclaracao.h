#pragma once
// The header that names the working declaration at the top of every quadro window: the
// registration and company, the month, the mode of filling and whether it is consolidated.
// The windows lay their headers out differently; what the header says is the same in all.

#include <QString>

class QLabel;
class QLineEdit;

namespace jov {

struct CaixasCabecalho {
    QLineEdit* txtEmpresa;
    QLineEdit* txtPeriodo;
    QLineEdit* txtModo;
    QLabel* lblConsolidada;
};

// Fills the header from the working declaration. The registration is shown as stored, nine
// digits with its leading zeros.
void PreencheCabecalho(const CaixasCabecalho& caixas);

// Shows a text in a read-only box from its first character. A box scrolls to its cursor, which
// a plain setText leaves at the end: a text wider than the box would lose its beginning, the
// registration.
void MostraDoInicio(QLineEdit* caixa, const QString& texto);

}  // namespace jov
