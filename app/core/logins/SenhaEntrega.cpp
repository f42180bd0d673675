#include "SenhaEntrega.h"

#include <optional>
#include <vector>

#include "RegistroLogin.h"

namespace jov::login {
namespace {

std::string SemBrancos(const std::string& s) {
    const size_t inicio = s.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return s.substr(inicio, s.find_last_not_of(' ') - inicio + 1);
}

// Password and login of the first live record whose key field holds the value.
std::optional<SenhaEntrega> Le(const TabelaLogin& tabela, const char* campo,
                               const std::string& valor) {
    RegistroLogin registro(tabela);
    const std::vector<std::string> lidos = registro.Le(campo, valor, {"des_senha", "des_login"});
    if (lidos.empty()) return std::nullopt;
    return SenhaEntrega{SemBrancos(lidos[0]), SemBrancos(lidos[1])};
}

}  // namespace

SenhaEntrega BuscaSenhaEntrega(const std::string& inscricao, const std::string& cpf) {
    const SenhaEntrega daInscricao =
        Le(kLoginHabilitado, "num_inscricao_estad", inscricao).value_or(SenhaEntrega{});
    if (daInscricao.TemSenha()) return daInscricao;
    // A found accountant's login takes the registration's place even without a password.
    return Le(kLoginContador, "num_cpf_resp_jov", cpf).value_or(daInscricao);
}

}  // namespace jov::login
