#pragma once
// The values of one generation that the trailer record and the control file jov.dat both carry:
// time, date, global control number and its check digits, reference month and year, CPF. One
// type writes and reads both forms, so the writer and the receipt agree on them.

#include <optional>
#include <string>
#include <string_view>

#include "declfile/LinhaRegistro.h"

namespace jov::entrega {

struct ControleGeracao {
    std::string hora;      // "hh:mm:ss"
    std::string data;      // "dd/mm/yyyy"
    std::string controle;  // 15 digits
    std::string digitos;   // 2 check digits of the control number's last 6 digits
    std::string mes;       // month of the reference period, 2 digits
    std::string ano;       // last two digits of its year
    std::string cpf;       // 11 digits

    // The control number's check digits by the registration rule.
    static std::string DigitosDoControle(std::string_view controle);

    // The trailer of a file of that many declarations (120 columns, no code).
    LinhaRegistro Trailer(int quantidade) const;
    // The 58 characters of jov.dat, without the line end.
    std::string LinhaDat() const;

    // The values of a trailer line (the number of declarations is not among them); std::nullopt
    // when it is no trailer of 120 columns or more.
    static std::optional<ControleGeracao> DoTrailer(std::string_view linha);
    // The values of jov.dat's line (its line end already removed); std::nullopt when it is not
    // 58 characters ending with "INTERNET".
    static std::optional<ControleGeracao> DoDat(std::string_view linha);

    bool operator==(const ControleGeracao&) const = default;
};

}  // namespace jov::entrega
