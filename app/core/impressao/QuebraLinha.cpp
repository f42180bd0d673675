#include <algorithm>

#include "BasImpressao.h"

namespace BasImpressao {

QString QuebraLinha(QString texto, int largura) {
    if (largura >= texto.size()) return texto;
    const QString quebra = QStringLiteral("\r\n");
    QString r;
    // Positions count from 1; b1 is the last blank met, b0 the one before it.
    qsizetype i = 1;
    qsizetype b1 = 1;
    qsizetype b0 = 0;
    for (;;) {
        if (i > texto.size()) return r + texto;
        const QChar c = texto.at(i - 1);
        if (c == QLatin1Char('\r')) {
            r += texto.left(i + 1);
            texto = texto.mid(i + 1);
            i = 0;
        } else if (c == QLatin1Char(' ')) {
            b0 = b1;
            b1 = i;
        }
        ++i;
        if (i > largura) {
            // With no blank met yet there is no place to cut: the line is cut at the width
            // (at least one character), or the wrap would never end.
            const qsizetype corte = b0 > 0 ? b0 : std::max(largura, 1);
            r += texto.left(corte) + quebra;
            texto = texto.mid(corte);
            i = 1;
            b1 = texto.size();
        }
    }
}

}  // namespace BasImpressao
