#pragma once
// The amount fields of the declaration lines as the analyser reads them, and the checkers of
// the ten record types that carry amounts, as one table.

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Amount.h"

namespace jov::analisador {

class LogAnalisador;

// One 12-column amount field: not given (blank, also beyond the end of a short line), invalid
// (anything but digits once trimmed), or a number of cents.
struct CampoLido {
    enum class Estado { NaoInformado, Invalido, Numero };
    Estado estado = Estado::NaoInformado;
    Amount valor;  // the cents read, zero unless Numero

    bool Informado() const { return estado != Estado::NaoInformado; }
    bool Conta() const { return estado == Estado::Numero; }
};

CampoLido LeCampo(std::string_view linha, size_t coluna);

// The value a 12-column amount field adds to a sum: any text that reads as a number (blanks
// around it, a sign, a decimal comma or point) counts, in cents, even when the value check
// refuses it; nothing for a blank field or one that is no number.
std::optional<Amount> ValorQueConta(std::string_view linha, size_t coluna);
// The same, 0 when the field does not count: how a total is compared.
inline Amount ValorOuZero(std::string_view linha, size_t coluna) {
    return ValorQueConta(linha, coluna).value_or(Amount());
}
// The cents of a 12-column field read by its leading digits, blanks skipped wherever they
// stand, up to the first other character: how the credit sums read their fields.
Amount DigitosIniciais(std::string_view linha, size_t coluna);

// The lines a checker leaves unchecked: none, the UF total line ("ZZ" in columns 18-19,
// exactly) or the origin total line ("9" in column 19).
enum class LinhaSaltada { Nenhuma, TotalUF, TotalOrigem };

struct CampoNomeado {
    size_t coluna;
    const char* nome;  // as the message names it
};

struct ChecadorValores {
    std::string_view tipo;
    LinhaSaltada saltada;
    std::vector<CampoNomeado> campos;

    // "   Registro Tipo tt - Valor <nome> inválido."
    QString Mensagem(const CampoNomeado& campo) const;
};

// The checker of a record type: "08" to "15", "30" or "31". Throws std::out_of_range otherwise.
const ChecadorValores& Checador(std::string_view tipo);

// Checks the amount fields of one line: one entry per invalid field, in column order. True when
// every field is blank or digits, or the line is the type's skipped total line.
bool AnalisaValores(std::string_view tipo, std::string_view linha, int64_t numero,
                    LogAnalisador& log);

}  // namespace jov::analisador
