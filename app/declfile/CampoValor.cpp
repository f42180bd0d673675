/*
 * Converts amounts between stored text and the declaration file's 12-column cents field.
 * CentavosArmazenados turns stored text into whole cents. CampoValor and CampoValorAusente write
 * the field, and LeCampoValor reads it back. Every failure on writing is a ValorInvalido carrying
 * its reason.
 */
#include "CampoValor.h"

#include "core/Amount.h"
#include "core/platform/Texto.h"

namespace jov::entrega {

ValorInvalido::ValorInvalido(Motivo motivo) : std::runtime_error("amount field"), motivo_(motivo) {}

std::optional<int64_t> CentavosArmazenados(std::string_view armazenado) {
    const Amount::Parsed lido = Amount::parse(FromCp1252(armazenado));
    switch (lido.reading) {
        case Amount::Reading::Blank:
            return std::nullopt;
        case Amount::Reading::Number:
            break;
        default:
            throw ValorInvalido(ValorInvalido::Motivo::NaoNumerico);
    }
    // One cent in the amount's own units.
    const Amount::Raw centavo = Amount::fromCents(1).raw();
    // Dividing the rounded raw value by the raw value of one cent gives whole cents: "12,34"
    // becomes 1234.
    const Amount::Raw centavos = lido.value.roundedToCents().raw() / centavo;
    if (centavos < 0) throw ValorInvalido(ValorInvalido::Motivo::Negativo);
    if (centavos > Amount::Raw(999'999'999'999)) throw ValorInvalido(ValorInvalido::Motivo::Largo);
    return static_cast<int64_t>(centavos);
}

std::string CampoValor(int64_t centavos) {
    if (centavos < 0) throw ValorInvalido(ValorInvalido::Motivo::Negativo);
    std::string digitos = std::to_string(centavos);
    // Padding to three digits keeps a whole part: 5 cents becomes "005", that is 0,05.
    if (digitos.size() < 3) digitos.insert(0, 3 - digitos.size(), '0');
    if (digitos.size() > kLarguraValor) throw ValorInvalido(ValorInvalido::Motivo::Largo);
    // Blanks fill the left: 1234 becomes eight blanks followed by "1234".
    return std::string(kLarguraValor - digitos.size(), ' ') + digitos;
}

std::string CampoValorAusente() {
    // Eleven blanks and "0", the same as CampoValor(0) would give were it padded to one digit.
    return std::string(kLarguraValor - 1, ' ') + '0';
}

std::optional<int64_t> LeCampoValor(std::string_view campo) {
    if (campo.size() != kLarguraValor) return std::nullopt;
    const size_t inicio = campo.find_first_not_of(' ');
    // A field of all blanks holds no value.
    if (inicio == std::string_view::npos) return std::nullopt;
    int64_t centavos = 0;
    for (const char c : campo.substr(inicio)) {
        if (c < '0' || c > '9') return std::nullopt;
        // At most 12 digits are reached, since the width is checked above, so the value stays well
        // inside int64_t.
        centavos = centavos * 10 + (c - '0');
    }
    return centavos;
}

}  // namespace jov::entrega
