#pragma once
// One pass over a declaration file for the import run: its header, then its declarations in
// file order (each a record 01 and the lines up to the next record 01 or the trailer), each
// either read whole by the loader or skipped. Memory holds one declaration at a time.

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "DeclaracaoLida.h"
#include "LadoImportacao.h"
#include "declfile/LeitorDeclaracao.h"

namespace jov::importacao {

// The responsible person of the file's header.
struct Responsavel {
    std::string cpf;   // 11 digits; empty when the CPF does not check
    std::string nome;  // trimmed
    bool cpfRecusado = false;
};
Responsavel LeResponsavel(std::string_view cabecalho);

class LeituraDeclaracoes {
  public:
    // Opens the picked file (text or archive). Throws entrega::ErroLeitura or zip::ZipErro.
    LeituraDeclaracoes(const QString& arquivo, const LadoImportacao& lado);

    // The file's first line (empty for an empty file).
    const std::string& Cabecalho() const { return cabecalho_; }

    // Moves to the next record 01, skipping what is left of the current declaration; false at
    // the end of the file.
    bool ProximaDeclaracao();
    const std::string& Registro01() const { return registro01_; }

    // Reads the current declaration whole, up to the next record 01 or the trailer. Throws
    // RecusaDeclaracao, also when the text ends first; the reading can go on with
    // ProximaDeclaracao either way.
    DeclaracaoLida Carrega(const std::string& cpf);

  private:
    bool ProximaLinha();

    const LadoImportacao& lado_;
    entrega::LeitorDeclaracao leitor_;
    std::string cabecalho_, registro01_, linha_;
    int64_t numero01_ = 0;
    bool pendente_ = false;  // linha_ holds a record 01 not yet taken
};

}  // namespace jov::importacao
