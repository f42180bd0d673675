/*
 * Filters the CPF combo box's edit text: a text equal to the one the window set, or matching a
 * list entry exactly, passes whole and becomes the digit filter's baseline; anything else goes
 * through digit filtering.
 */
#include "FiltroCPF.h"

#include <QComboBox>

namespace jov {

namespace {
// "999.999.999-99": the longest text the box shows.
constexpr int kLimiteCPF = 14;
}  // namespace

bool TeclaCPF(const QString& atual, QChar c) {
    // A digit passes while the text holds at most 10 characters, so the 11th is the last one
    // taken.
    return c >= u'0' && c <= u'9' && atual.size() <= 10;
}

FiltroCPF::FiltroCPF(QComboBox* caixa)
    : QValidator(caixa), caixa_(caixa), digitos_(TeclaCPF, kLimiteCPF, nullptr) {}

QValidator::State FiltroCPF::validate(QString& input, int& pos) const {
    if (input == proprio_ || caixa_->findText(input, Qt::MatchExactly) >= 0) {
        digitos_.Aceita(input);
        return Acceptable;
    }
    return digitos_.validate(input, pos);
}

void FiltroCPF::Aceita(const QString& texto) {
    proprio_ = texto;
    digitos_.Aceita(texto);
}

}  // namespace jov
