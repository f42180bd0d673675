#pragma once
// The record writers of the declaration file: the header, and one declaration's records 01 to
// 31 in file order. Each appends its lines to the file being written; a value that cannot be
// written throws CampoInvalido, a missing table or declaration ErroEntrega.

#include <string>

#include "SaidaArquivo.h"

namespace jov::entrega {

// Record 00 of the responsible person of that CPF (11 digits).
void EscreveRegistro00(SaidaArquivo& saida, const std::string& cpf);

// Records 01, 08, 09, 10, 11 and 12; sets the schedule flag. Five progress steps.
void EscreveRegistros01a12(SaidaArquivo& saida, const DeclaracaoEntrega& declaracao,
                           const std::string& cpf, EstadoDeclaracao& estado);

// Records 13 to 22, 30 and 31; carries the use-or-consumption amount. Eight progress steps.
void EscreveRegistros13a31(SaidaArquivo& saida, const DeclaracaoEntrega& declaracao,
                           const std::string& cpf, EstadoDeclaracao& estado);

}  // namespace jov::entrega
