#pragma once
// The check a quadro box runs when it is left, without the box: what a typed text becomes
// and which message refuses it. Money boxes and the quantity boxes of Quadro 21 share it.

#include <QString>
#include <QStringView>

namespace jov {

inline const QString kValorInvalido = QStringLiteral("Este valor está inválido!");

struct ChecagemValor {
    bool aceito = true;
    // The box's text after the check: the formatted value, or the text as it was when it
    // does not read as a number.
    QString texto;
    // The refusal's message; empty when accepted.
    QString mensagem;
};

// A money box: blank passes; a number shows as "#,##0.00" and is refused above
// 9.999.999.999,99 (keeping the formatted text); anything else is refused as invalid.
ChecagemValor ChecaValor(QStringView texto);

// A quantity box: blank passes; a number is rounded to a whole number (a half to the even
// one), refused above `limite` with `mensagemLimite` (the text stays as typed), else shown
// as "#,##0".
ChecagemValor ChecaQuantidade(QStringView texto, long long limite, const QString& mensagemLimite);

// The text a quantity box's whole number is shown with ("#,##0"); empty for a blank text,
// the text itself when it is not a number.
QString MostraQuantidade(QStringView texto);

// The screen form of a stored amount ("#,##0.00"); empty for an empty field, the stored text
// itself when it is not a number.
QString MostraValor(QStringView gravado);

}  // namespace jov
