#pragma once
// The key filter of amount cells: only what can make a number reaches the cell.

#include <QStringView>

namespace jov {

// Whether a key that produces `keyText` may reach an amount cell holding
// `cellText`. Backspace always passes, the digits pass, the comma only while the
// cell holds none; every other character (letters, the point, the minus sign,
// control characters such as a paste) is swallowed. Keys that produce no text
// (arrows, Delete) are not filtered here.
bool amountKeyPasses(QStringView keyText, QStringView cellText);

}  // namespace jov
