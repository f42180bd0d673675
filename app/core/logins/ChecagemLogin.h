#pragma once
// The checks before a login is added, in the order the user meets them. The first that fails
// gives a refusal: its message, where the focus goes, and what the window empties. Shared by
// the registration window and the accountant window, which differ only in their key fields.

#include <QString>
#include <functional>
#include <optional>

#include "core/platform/MessageService.h"

namespace jov::login {

// The controls a refusal sends the focus to.
enum class Campo { Chave, CPF, UF, Tipo, Classificacao, Senha, Confirmacao };

struct Recusa {
    QString texto;
    MsgIcon icone = MsgIcon::Warning;
    std::optional<Campo> foco;
    bool limpaSenhas = false;  // both password boxes are emptied
    bool limpaJanela = false;  // the whole window is cleared
};

// The lookups of the register, asked only when every earlier check passed.
using Existe = std::function<bool()>;

struct DadosHabilitado {
    QString inscricao;
    QString login;
    QString senha;
    QString confirmacao;
};

struct DadosContador {
    QString crc;
    QString cpf;  // the CPF box as it stands, formatted or not
    QString uf;
    QString tipo;
    QString classificacao;
    QString login;
    QString senha;
    QString confirmacao;
};

// The login box and the two password boxes, the same in both windows.
std::optional<Recusa> ChecaSenhas(const QString& login, const QString& senha,
                                  const QString& confirmacao);

// The registration is checked again here: leaving its box is not the only way to reach the
// button. BasGeral::ValidaInscricao may show its own message first.
std::optional<Recusa> ChecaHabilitado(const DadosHabilitado& dados, const Existe& existeLogin);

// CRC and CPF are checked again here for the same reason.
std::optional<Recusa> ChecaContador(const DadosContador& dados, const Existe& existeCRC,
                                    const Existe& existeCPF);

// The refusals of the CRC and CPF boxes, shared by leaving the box and the confirm.
inline const QString kCRCLongo = QStringLiteral("Número de CRC não deve ultrapassar 7 caracteres");
inline const QString kCRCNaoNumerico =
    QStringLiteral("Número CRC do contador deve conter apenas dados numéricos.");
inline const QString kCPFInvalido = QStringLiteral("Número do CPF está inválido.");
inline const QString kInscricaoInvalida = QStringLiteral("Inscrição Estadual Inválida!");

// The longest CRC.
constexpr int kTamanhoCRC = 7;

}  // namespace jov::login
