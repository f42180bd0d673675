#pragma once
// The delivery password and login of a declaration of an analysed file, looked up in the login
// registers by its registration (columns 9-17 of its record 01) and the responsible person's
// CPF. Both the check of record 01 and the rebuild use it.

#include <string>
#include <string_view>

#include "core/logins/SenhaEntrega.h"

namespace jov::analisador {

// The registration is looked up as nine digits with leading zeros. A stored password that is
// not 7 letters and digits cannot be scrambled: it counts as none (empty password).
login::SenhaEntrega SenhaDeclaracao(std::string_view inscricao, const std::string& cpf);

}  // namespace jov::analisador
