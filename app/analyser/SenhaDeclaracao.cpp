/*
 * Normalises the registration, looks up the delivery login by it and the trimmed CPF, and blanks
 * any stored password that is not exactly 7 letters or digits.
 */
#include "SenhaDeclaracao.h"

#include <algorithm>
#include <cctype>

#include "Colunas.h"
#include "core/TextoNumerico.h"

namespace jov::analisador {

login::SenhaEntrega SenhaDeclaracao(std::string_view inscricao, const std::string& cpf) {
    std::string numero(Aparado(inscricao));
    // Example: "12345" becomes "000012345"; longer or non-numeric registrations go unchanged.
    if (!numero.empty() && numero.size() < 9 && BasGeral::ChecaNumerico(numero))
        numero = std::string(9 - numero.size(), '0') + numero;
    login::SenhaEntrega achada = login::BuscaSenhaEntrega(numero, std::string(Aparado(cpf)));
    const bool valida = achada.senha.size() == 7 &&
                        std::all_of(achada.senha.begin(), achada.senha.end(), [](char c) {
                            // The cast to unsigned char keeps isalnum defined for bytes above 127.
                            return std::isalnum(static_cast<unsigned char>(c)) != 0;
                        });
    if (!valida) achada.senha.clear();
    return achada;
}

}  // namespace jov::analisador
