#pragma once
// What the receipt takes from the lines of a delivered declaration file: a new summary at each
// record 01, the figures of records 10 to 15 and the schedule rows of records 30 and 31 into it,
// and the responsible person from records 00, 21 and 22. Lines come already checked.

#include <string_view>

#include "ResumoRecibo.h"

namespace jov::entrega {

class ColetaRecibo {
  public:
    // Takes what the line's record type gives. Throws ErroEntrega when a field it reads does
    // not hold a number, when a declaration's record comes before any record 01, or when the
    // street types cannot be read.
    void Linha(std::string_view linha);

    const ConteudoEnv& Conteudo() const { return conteudo_; }

  private:
    ResumoRecibo& Atual();
    void Registro01(std::string_view linha);
    void Operacoes(std::string_view linha, bool entradas);
    void Dedutiveis(std::string_view linha);
    void Apuracao14(std::string_view linha);
    void Apuracao15(std::string_view linha);
    void Responsavel21(std::string_view linha);
    void Responsavel22(std::string_view linha);
    void Anexo(std::string_view linha, bool entradas);

    ConteudoEnv conteudo_;
};

}  // namespace jov::entrega
