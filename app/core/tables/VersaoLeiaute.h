#pragma once
// The layout version of the declaration this program writes, and its dotted form for captions.

#include <QString>

namespace jov {

inline const QString kVersaoLeiaute = QStringLiteral("512W");

// "512W" is shown as 5.1.2W: the first character, a point, the second, a point, the rest.
inline QString VersaoPontuada(const QString& versao = kVersaoLeiaute) {
    return versao.left(1) + QLatin1Char('.') + versao.mid(1, 1) + QLatin1Char('.') + versao.mid(2);
}

}  // namespace jov
