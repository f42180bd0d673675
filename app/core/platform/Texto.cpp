#include "Texto.h"

#include <QList>

#include "Cp1252.h"

namespace jov {

std::string ToCp1252(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (const char32_t cp : text.toUcs4()) out += static_cast<char>(cp1252::FromUnicode(cp));
    return out;
}

QString FromCp1252(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    // Every Windows-1252 character lies in the basic plane: one QChar each.
    for (const char b : bytes)
        out += QChar(static_cast<char16_t>(cp1252::ToUnicode(static_cast<unsigned char>(b))));
    return out;
}

}  // namespace jov
