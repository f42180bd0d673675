#pragma once
// The delivery password and login of a declaration, as the delivery file carries them and the
// checks require them: the registration's own login first, the responsible accountant's second.

#include <string>

namespace jov::login {

// Windows-1252 bytes as stored, without surrounding blanks. The password is as typed, not
// scrambled; it is never logged or shown.
struct SenhaEntrega {
    std::string senha;
    std::string login;

    bool TemSenha() const { return !senha.empty(); }
};

// The record of jov_login_habilitado for the registration gives password and login. When it
// yields no password, the record of jov_login_contador for the accountant's CPF (11 digits)
// gives its password when that is not empty, and its login in any case. An empty registration
// or CPF finds nothing. Engine failures reach the caller; the registers are closed again.
SenhaEntrega BuscaSenhaEntrega(const std::string& inscricao, const std::string& cpf);

}  // namespace jov::login
