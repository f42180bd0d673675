#pragma once
// The one failure of the delivery file writer: the text for the user, in the system's language.
// Nothing of a delivery is kept after it.

#include <QString>
#include <stdexcept>

namespace jov::entrega {

class ErroEntrega : public std::runtime_error {
  public:
    explicit ErroEntrega(const QString& texto)
        : std::runtime_error(texto.toStdString()), texto_(texto) {}

    const QString& texto() const { return texto_; }

  private:
    QString texto_;
};

}  // namespace jov::entrega
