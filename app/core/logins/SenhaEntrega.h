#pragma once
// The delivery password and login of a declaration, as the delivery file carries them and the
// checks require them: the registration's own login first, the responsible accountant's second.

#include <memory>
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

// While one lives, BuscaSenhaEntrega answers from each register as it read it whole at its first
// lookup: a run that delivers many declarations looks each one up three times, and a register
// holds a record per company, so a search per lookup made the run grow with the square of the
// companies. Nothing a run does writes the registers.
class LoginsDaExecucao {
  public:
    LoginsDaExecucao();
    ~LoginsDaExecucao();
    LoginsDaExecucao(const LoginsDaExecucao&) = delete;
    LoginsDaExecucao& operator=(const LoginsDaExecucao&) = delete;

    struct Lidos;

  private:
    std::unique_ptr<Lidos> lidos_;
    Lidos* anteriores_;
};

}  // namespace jov::login
