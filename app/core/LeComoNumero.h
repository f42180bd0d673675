#pragma once
// Whether a typed code reads as a number: an optional sign, digits, at most one decimal comma
// or point, at least one digit. The responsible person's CRC and CEP are judged with it by the
// Quadro 22 window and by the check of the declaration alike; callers trim first.

#include <QStringView>

namespace BasGeral {

inline bool LeComoNumero(QStringView texto) {
    qsizetype i = 0;
    if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) ++i;
    bool digito = false;
    bool separador = false;
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') {
            digito = true;
        } else if ((c == u',' || c == u'.') && !separador) {
            separador = true;
        } else {
            return false;
        }
    }
    return digito;
}

}  // namespace BasGeral
