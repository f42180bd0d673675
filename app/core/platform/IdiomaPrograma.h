#pragma once
// The program speaks Brazilian Portuguese in Qt's own widgets too (the file and folder dialogs,
// the standard buttons): the default locale, Qt's Portuguese catalogue, and a small catalogue
// of the program's own for the few Qt texts that one lacks.

#include <QLocale>
#include <QTranslator>
#include <memory>

namespace jov {

class IdiomaPrograma {
  public:
    // Needs the application object; installs both catalogues for its lifetime.
    IdiomaPrograma();
    ~IdiomaPrograma();
    IdiomaPrograma(const IdiomaPrograma&) = delete;
    IdiomaPrograma& operator=(const IdiomaPrograma&) = delete;

    // The locale of the program's screens: Portuguese (Brazil).
    static QLocale Local();

  private:
    QLocale anterior_;
    QTranslator traducaoQt_;
    std::unique_ptr<QTranslator> proprio_;
};

}  // namespace jov
