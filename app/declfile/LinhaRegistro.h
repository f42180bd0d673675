#pragma once
// The line rule: a record's fields placed by its layout into 120 columns, every text cleaned of
// bytes below 32 and from 128 up (record 01's password and login excepted), then the line
// control code and CR LF. Lines are bytes from table to file; they never pass through QString.

#include <stdexcept>
#include <string>
#include <string_view>

#include "ConstantesIntegridade.h"
#include "LeiautesRegistro.h"

namespace jov::entrega {

// A value that cannot be written into its field: the record type, the field and why.
class CampoInvalido : public std::runtime_error {
  public:
    CampoInvalido(std::string_view tipo, std::string_view campo, std::string motivo);
    std::string tipo, campo, motivo;
};

class LinhaRegistro {
  public:
    // 120 blank columns holding the layout's literals.
    explicit LinhaRegistro(std::string_view tipo);

    // The head of records 01 to 92: type, year and month of the reference period (yyyymm),
    // registration.
    LinhaRegistro& Cabeca(std::string_view referencia, std::string_view inscricao);
    // A text field: the value without surrounding blanks, aligned as the layout says. Longer
    // than the field: CampoInvalido.
    LinhaRegistro& Texto(std::string_view campo, std::string_view valor);
    // An amount field, already encoded (CampoValor / CampoValorAusente).
    LinhaRegistro& Valor(std::string_view campo, std::string_view campo12);

    std::string_view Tipo() const { return leiaute_.tipo; }
    // The 120 columns as they stand.
    const std::string& Colunas() const { return colunas_; }
    // The finished line: the 120 columns, the line control code and CR LF.
    std::string Fecha(const ConstantesIntegridade& k) const;
    // The finished trailer line: the 120 columns and CR LF, no code.
    std::string FechaSemCodigo() const { return colunas_ + "\r\n"; }

  private:
    void Poe(const CampoLeiaute& campo, std::string_view valor);

    const LeiauteRegistro& leiaute_;
    std::string colunas_;
};

// A value without surrounding blanks.
std::string_view SemBrancos(std::string_view valor);

}  // namespace jov::entrega
