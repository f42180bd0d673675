/*
 * LeResponsavel takes the CPF and name from the header. LeituraDeclaracoes pulls lines from one
 * LeitorDeclaracao: ProximaDeclaracao scans forward to a record 01, and Carrega feeds the lines
 * after it to CarregaDeclaracao until the next record 01 or the trailer. pendente_ carries a
 * record 01 that Carrega ran into, so the next ProximaDeclaracao takes that line instead of
 * reading past it.
 */
#include "LeituraDeclaracoes.h"

#include "CarregaDeclaracao.h"
#include "core/TextoNumerico.h"
#include "core/Validadores.h"

namespace jov::importacao {
namespace {

bool Registro(std::string_view linha, std::string_view tipo) {
    return linha.substr(0, 2) == tipo;
}

}  // namespace

Responsavel LeResponsavel(std::string_view cabecalho) {
    const std::string linha = BasGeral::TrocaCaracteresEspeciais(cabecalho);
    Responsavel r;
    std::string cpf = Apara(Colunas(linha, 9, 11));
    // A numeric CPF shorter than 11 digits is zero-filled before the check, so "1234567890"
    // becomes "01234567890".
    if (!cpf.empty() && BasGeral::ChecaNumerico(cpf) && cpf.size() < 11)
        cpf.insert(0, 11 - cpf.size(), '0');
    r.nome = Apara(Colunas(linha, 20, 35));
    if (cpf.empty() || !BasGeral::ChecaNumerico(cpf) || !BasGeral::ValidaCPF(std::string_view(cpf)))
        r.cpfRecusado = true;
    else
        r.cpf = cpf;
    return r;
}

LeituraDeclaracoes::LeituraDeclaracoes(const QString& arquivo, const LadoImportacao& lado)
    : lado_(lado), leitor_(arquivo, entrega::LeitorDeclaracao::TipoDe(arquivo)) {
    if (leitor_.Proxima(cabecalho_)) return;
    // For an empty file the header is cleared, so it is empty and not whatever Proxima left in it.
    cabecalho_.clear();
}

bool LeituraDeclaracoes::ProximaLinha() {
    return leitor_.Proxima(linha_);
}

bool LeituraDeclaracoes::ProximaDeclaracao() {
    // A line held back by Carrega is examined before anything further is read.
    while (pendente_ || ProximaLinha()) {
        pendente_ = false;
        if (Registro(linha_, "01")) {
            registro01_ = BasGeral::TrocaCaracteresEspeciais(linha_);
            numero01_ = leitor_.Numero();
            return true;
        }
    }
    return false;
}

DeclaracaoLida LeituraDeclaracoes::Carrega(const std::string& cpf) {
    CarregaDeclaracao carga(lado_, registro01_, numero01_, cpf);
    while (ProximaLinha()) {
        if (Registro(linha_, "01")) {
            // linha_ already holds the next declaration's record 01. Without this flag,
            // ProximaDeclaracao would read on and skip that declaration.
            pendente_ = true;
            return carga.Conclui();
        }
        if (Registro(linha_, "99")) return carga.Conclui();
        carga.Linha(linha_, leitor_.Numero());
    }
    // The text ends inside this declaration: it was cut, and its end is missing.
    throw RecusaDeclaracao(leitor_.Numero(), TextoSemTrailer());
}

}  // namespace jov::importacao
