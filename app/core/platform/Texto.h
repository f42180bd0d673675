#pragma once
// The boundary between text on screen (QString, Unicode) and the Windows-1252 bytes of every
// file the system reads or writes. A character with no Windows-1252 byte becomes '?'.

#include <QString>
#include <string>
#include <string_view>

namespace jov {

std::string ToCp1252(const QString& text);
QString FromCp1252(std::string_view bytes);

}  // namespace jov
