/*
 * Lets a typed key reach an amount cell only when it can help build a number.
 */
#include "AmountKeyFilter.h"

namespace jov {

bool amountKeyPasses(QStringView keyText, QStringView cellText) {
    // Multi-character text is refused, while empty text passes.
    if (keyText.size() != 1) return keyText.isEmpty();
    const QChar c = keyText[0];
    if (c == u'\b') return true;
    if (c >= u'0' && c <= u'9') return true;
    // At most one comma: "12,5" refuses another.
    if (c == u',') return !cellText.contains(u',');
    return false;
}

}  // namespace jov
