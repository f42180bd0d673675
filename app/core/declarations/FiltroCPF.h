#pragma once
// The CPF boxes of the responsible person and of the accountant logins: a combo box whose text
// the user types as 11 digits and the window shows as "999.999.999-99".

#include <QString>
#include <QValidator>

#include "CampoFiltrado.h"

class QComboBox;

namespace jov {

// A key the CPF box takes: a digit, and none once the box holds 11 characters.
bool TeclaCPF(const QString& atual, QChar c);

// The CPF box's filter. What the user types or pastes keeps its digits (up to 11); a text the
// box's list or the window sets (a CPF formatted) passes whole, as the box must show it.
class FiltroCPF : public QValidator {
  public:
    explicit FiltroCPF(QComboBox* caixa);

    State validate(QString& input, int& pos) const override;

    // The text the window is about to set.
    void Aceita(const QString& texto);

  private:
    QComboBox* caixa_;
    FiltroDigitacao digitos_;
    QString proprio_;
};

}  // namespace jov
