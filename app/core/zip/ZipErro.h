#pragma once
// The one failure of the zip layer: what went wrong, in words the system can show inside its
// own messages, and the number its generic messages carry.

#include <QString>
#include <stdexcept>

namespace jov::zip {

class ZipErro : public std::runtime_error {
  public:
    enum class Tipo {
        Origem,      // a file to put into an archive could not be read
        Destino,     // the archive or an extracted file could not be written
        Danificado,  // not a zip archive, or its data do not check
        Senha,       // the password is missing or wrong
        Membro,      // a member is missing, ambiguous, too large or badly named
    };

    ZipErro(Tipo tipo, const QString& texto);

    Tipo tipo() const { return tipo_; }
    // The text, in the system's language, for the user.
    const QString& texto() const { return texto_; }
    // The number of the kind of failure: 53 a file that is not there, 75 any other.
    int numero() const;

  private:
    Tipo tipo_;
    QString texto_;
};

}  // namespace jov::zip
