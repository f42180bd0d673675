#pragma once
// A name made or removed in a folder (a file put in place, a journal gone) reaches the disk only
// with the folder itself: until the folder is flushed, a power cut may bring back what was there
// before.

#include <QString>

namespace jov {

// Flushes the folder. Throws FalhaArquivo naming the folder: a name that may not be on the disk
// is a failed write, not a finished one.
void SincronizaPasta(const QString& pasta);

}  // namespace jov
