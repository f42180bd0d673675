#pragma once
// The 12-column amount field of the declaration file: whole cents, right-aligned, blank-filled,
// no separator. Writer and reader.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace jov::entrega {

inline constexpr size_t kLarguraValor = 12;

// Why a stored amount cannot be written.
class ValorInvalido : public std::runtime_error {
  public:
    enum class Motivo { NaoNumerico, Negativo, Largo };
    explicit ValorInvalido(Motivo motivo);
    Motivo motivo() const { return motivo_; }

  private:
    Motivo motivo_;
};

// The cents of a stored amount (Windows-1252 text with a decimal comma), rounded half to even;
// std::nullopt when it is not given (empty or blanks). Throws ValorInvalido when the text is not
// a number or the amount is negative (the receiving side reads amount fields as digits only).
std::optional<int64_t> CentavosArmazenados(std::string_view armazenado);

// The field of an amount in cents: the whole part (at least "0") and two decimal digits,
// right-aligned in 12 columns. Throws ValorInvalido when negative or wider than 12 columns.
std::string CampoValor(int64_t centavos);

// The field of an amount that is not given in a written record: "0" right-aligned.
std::string CampoValorAusente();

// The cents a field holds: blanks, then only digits to its end; std::nullopt for anything else
// (a sign, an inner blank, all blanks, a width other than 12).
std::optional<int64_t> LeCampoValor(std::string_view campo);

}  // namespace jov::entrega
