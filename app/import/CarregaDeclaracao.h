#pragma once
// The record loader of one declaration: takes its record 01 and the lines up to the next one,
// each cleaned of accents and control characters, and turns them into the records the tables
// will get. Nothing is written here; a line that cannot be read refuses the whole declaration.
// A line may end before the last column read, as exporters that trim trailing blanks write it:
// the missing columns read as blank. A tab or another control character reads as a blank too,
// being cleaned before any field is taken.

#include <optional>
#include <string>
#include <string_view>

#include "DeclaracaoLida.h"
#include "LadoImportacao.h"

namespace jov::importacao {

class CarregaDeclaracao {
  public:
    // `registro01`: the declaration's record 01 as read; `cpf`: the responsible person's CPF of
    // the file's header as accepted (empty when refused), stored in the register record.
    // Throws RecusaDeclaracao when the key is no declaration's key.
    CarregaDeclaracao(const LadoImportacao& lado, std::string_view registro01, int64_t numero,
                      const std::string& cpf);

    // A further line of the declaration, as read. Throws RecusaDeclaracao.
    void Linha(std::string_view linha, int64_t numero);

    // The declaration read.
    DeclaracaoLida Conclui();

  private:
    void Acrescenta(const char* tabela, CamposLidos campos);
    CamposLidos& Completa(const char* tabela);

    const LadoImportacao& lado_;
    DeclaracaoLida d_;
    std::string periodo_;  // columns 3-8 of the record 01
    int64_t numero_ = 0;   // the line being read
};

// The record type of a line: columns 1 and 2 as a number when both are digits; std::nullopt
// otherwise (" 9" is no record type of the layouts).
std::optional<int> TipoRegistro(std::string_view linha);

// A text whose last line is not the trailer was cut short: what follows the cut is missing.
QString TextoSemTrailer();

}  // namespace jov::importacao
