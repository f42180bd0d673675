#include "SenhaEntrega.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "RegistroLogin.h"
#include "RegrasLogin.h"

namespace jov::login {

// A register read whole: the password and login of each key's first live record.
using Indice = std::unordered_map<std::string, SenhaEntrega>;

// One register as a run holds it.
struct RegistroLido {
    bool lido = false;             // the first lookup has tried to read it whole
    std::optional<Indice> indice;  // none when it could not be: each lookup then searches
};

struct LoginsDaExecucao::Lidos {
    RegistroLido habilitado, contador;
};

namespace {

LoginsDaExecucao::Lidos*& Ativos() {
    static LoginsDaExecucao::Lidos* ativos = nullptr;
    return ativos;
}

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

std::optional<Indice> LeIndice(const TabelaLogin& tabela, const char* campo) {
    try {
        RegistroLogin registro(tabela);
        Indice indice;
        registro.Percorre(campo, {"des_senha", "des_login"},
                          [&](std::string_view chave, const std::vector<std::string>& lidos) {
                              indice.try_emplace(std::string(chave), SemBrancos(lidos[0]),
                                                 SemBrancos(lidos[1]));
                          });
        return indice;
    } catch (const velmor::VelmorError&) {
        return std::nullopt;  // the search gives the register's failure where it is met
    }
}

std::optional<SenhaEntrega> Busca(const TabelaLogin& tabela, const char* campo,
                                  const std::string& valor, RegistroLido* registro) {
    // The searches compare without regard to case and surrounding blanks; a value of digits
    // alone (a registration, a CPF) is then equal to a stored key only when the two are the
    // same text: no other character folds to a digit.
    if (!registro || !SoDigitos(QString::fromLatin1(valor))) return Le(tabela, campo, valor);
    if (!registro->lido) {
        registro->indice = LeIndice(tabela, campo);
        registro->lido = true;
    }
    if (!registro->indice) return Le(tabela, campo, valor);
    const auto achado = registro->indice->find(valor);
    if (achado == registro->indice->end()) return std::nullopt;
    return achado->second;
}

}  // namespace

LoginsDaExecucao::LoginsDaExecucao()
    : lidos_(std::make_unique<Lidos>()), anteriores_(std::exchange(Ativos(), lidos_.get())) {}

LoginsDaExecucao::~LoginsDaExecucao() {
    Ativos() = anteriores_;
}

SenhaEntrega BuscaSenhaEntrega(const std::string& inscricao, const std::string& cpf) {
    LoginsDaExecucao::Lidos* ativos = Ativos();
    const SenhaEntrega daInscricao = Busca(kLoginHabilitado, "num_inscricao_estad", inscricao,
                                           ativos ? &ativos->habilitado : nullptr)
                                         .value_or(SenhaEntrega{});
    if (daInscricao.TemSenha()) return daInscricao;
    // A found accountant's login takes the registration's place even without a password.
    return Busca(kLoginContador, "num_cpf_resp_jov", cpf, ativos ? &ativos->contador : nullptr)
        .value_or(daInscricao);
}

}  // namespace jov::login
