#pragma once
// The record loader of one declaration: takes its record 01 and the lines up to the next one,
// each cleaned of accents and control characters, and turns them into the records the tables
// will get. Nothing is written here; a line that cannot be read refuses the whole declaration.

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
    std::string periodo_;                                 // columns 3-8 of the record 01
    int64_t numero_ = 0;                                  // the line being read
    std::vector<std::pair<std::string, int64_t>> itens_;  // detail items and their lines
};

// The record type of a line as a number; std::nullopt when it is none.
std::optional<int> TipoRegistro(std::string_view linha);

}  // namespace jov::importacao
