#include <algorithm>

#include "BasImpressao.h"

namespace BasImpressao {

QString QuebraLinha(QString texto, int largura) {
    if (largura >= texto.size()) return texto;
    const QString quebra = QStringLiteral("\r\n");
    const QStringView todo(texto);
    QString r;
    r.reserve(texto.size() + (texto.size() / std::max(largura, 1) + 1) * quebra.size());
    // The rest of the text starts at `inicio`; the rest is never copied, so the wrap takes time
    // linear in the text (logs of thousands of messages). Positions count from 1 within the
    // rest; b1 is the last blank met, b0 the one before it.
    qsizetype inicio = 0;
    auto avanca = [&](qsizetype n) { inicio = std::min(inicio + n, todo.size()); };
    qsizetype i = 1;
    qsizetype b1 = 1;
    qsizetype b0 = 0;
    for (;;) {
        if (i > todo.size() - inicio) {
            r += todo.mid(inicio);
            return r;
        }
        const QChar c = todo.at(inicio + i - 1);
        if (c == QLatin1Char('\r')) {
            r += todo.mid(inicio, i + 1);
            avanca(i + 1);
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
            r += todo.mid(inicio, std::min(corte, todo.size() - inicio));
            r += quebra;
            avanca(corte);
            i = 1;
            b1 = todo.size() - inicio;
        }
    }
}

}  // namespace BasImpressao
