/*
 * Checks the fields of the two login windows in the order the user meets them and turns the first
 * failure into a Recusa. Recusa carries the text, the icon, the control to focus and what to
 * clear. The anonymous helpers fix three shapes of refusal: a plain warning, a password refusal
 * that empties both password boxes, and an "already registered" refusal that clears the whole
 * window. The register lookups arrive as callbacks and are called only after every field check has
 * passed, so nothing is looked up for bad input.
 */
#include "ChecagemLogin.h"

#include "RegrasLogin.h"
#include "core/Validadores.h"

namespace jov::login {
namespace {

// Appended to both "already registered" messages; the leading CR/LF puts it on its own line.
const QString kOrientacaoNovoCadastro = QStringLiteral(
    "\r\nPara novo Cadastramento exclua o Login cadastrado anteriormente, através do menu "
    "Ferramenta Login e Senha - Exclusão.");

// Clears nothing; the focus is optional and defaults to none.
Recusa Aviso(const QString& texto, std::optional<Campo> foco = std::nullopt) {
    return {texto, MsgIcon::Warning, foco};
}

// Always focuses the password box and sets limpaSenhas, so both password boxes are emptied.
Recusa SenhaRecusada(const QString& texto) {
    return {texto, MsgIcon::Warning, Campo::Senha, true};
}

// No focus and limpaJanela set: the window clears all its fields.
Recusa JaCadastrado(const QString& primeiraLinha) {
    return {primeiraLinha + kOrientacaoNovoCadastro, MsgIcon::Critical, std::nullopt, false, true};
}

}  // namespace

// Emptiness is tested on the raw text, but length and content on the trimmed text. Example: seven
// spaces pass the empty test, then trim to length 0 and get the length refusal. The confirmation
// is trimmed before it is compared.
std::optional<Recusa> ChecaSenhas(const QString& login, const QString& senha,
                                  const QString& confirmacao) {
    if (login.isEmpty()) return Aviso(QStringLiteral("É necessário informar o Login."));
    if (senha.isEmpty())
        return Aviso(QStringLiteral("É necessário informar a Senha."), Campo::Senha);
    if (confirmacao.isEmpty())
        return Aviso(QStringLiteral("É necessário confirmar a Senha."), Campo::Confirmacao);
    const QString s = senha.trimmed();
    if (s.size() != kTamanhoSenha)
        return SenhaRecusada(QStringLiteral("A senha deve conter sete dígitos."));
    if (!SenhaAlfanumerica(s))
        return SenhaRecusada(QStringLiteral("A senha deve ser formada por letras e números."));
    if (s != confirmacao.trimmed())
        return SenhaRecusada(
            QStringLiteral("A confirmação da senha não confere com a senha informada."));
    return std::nullopt;
}

std::optional<Recusa> ChecaHabilitado(const DadosHabilitado& dados, const Existe& existeLogin) {
    if (dados.inscricao.isEmpty())
        return Aviso(QStringLiteral("É necessário informar a Inscrição Estadual."), Campo::Chave);
    // Per the header, ValidaInscricao may show its own message before this refusal.
    if (!BasGeral::ValidaInscricao(dados.inscricao))
        return Recusa{kInscricaoInvalida, MsgIcon::Critical, Campo::Chave};
    // Password checks come after the registration checks and before the lookup, so the first
    // refusal the user sees follows the order of the boxes.
    if (auto r = ChecaSenhas(dados.login, dados.senha, dados.confirmacao)) return r;
    if (existeLogin())
        return JaCadastrado(
            QStringLiteral("Já existe Login Cadastrado para a Inscrição Estadual informada."));
    return std::nullopt;
}

std::optional<Recusa> ChecaContador(const DadosContador& dados, const Existe& existeCRC,
                                    const Existe& existeCPF) {
    const QString crc = dados.crc.trimmed();
    if (crc.isEmpty())
        return Aviso(QStringLiteral("É necessário informar o CRC do Contador."), Campo::Chave);
    if (dados.crc.size() > kTamanhoCRC) return Recusa{kCRCLongo, MsgIcon::Critical, Campo::Chave};
    if (!SoDigitos(crc)) return Recusa{kCRCNaoNumerico, MsgIcon::Critical, Campo::Chave};
    if (dados.cpf.trimmed().isEmpty())
        return Aviso(QStringLiteral("É necessário informar o CPF do Contador."), Campo::CPF);
    // An empty result from DigitosCPF is refused the same way as a CPF that fails validation.
    const QString cpf = DigitosCPF(dados.cpf);
    if (cpf.isEmpty() || !BasGeral::ValidaCPF(cpf)) return Aviso(kCPFInvalido, Campo::CPF);
    // A CRC of zero is no accountant's: the window keeps its UF empty, and so does this check.
    const bool crcZero = NumeroInicial(crc) == 0;
    if (dados.uf.trimmed().isEmpty() || crcZero)
        return Aviso(QStringLiteral("É necessário informar a UF do Contador."),
                     crcZero ? Campo::Chave : Campo::UF);
    if (dados.tipo.trimmed().isEmpty())
        return Aviso(QStringLiteral("É necessário informar o Tipo do Contador."), Campo::Tipo);
    if (dados.classificacao.trimmed().isEmpty())
        return Aviso(QStringLiteral("É necessário informar a Classificação do Contador."),
                     Campo::Classificacao);
    if (auto r = ChecaSenhas(dados.login, dados.senha, dados.confirmacao)) return r;
    // The CRC lookup runs before the CPF lookup, so when both exist the CRC message is the one
    // shown.
    if (existeCRC())
        return JaCadastrado(QStringLiteral("Já existe Login Cadastrado para esse CRC informado."));
    if (existeCPF())
        return JaCadastrado(QStringLiteral("Já existe CRC Cadastrado para esse CPF informado."));
    return std::nullopt;
}

}  // namespace jov::login
