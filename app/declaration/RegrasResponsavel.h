#pragma once
// The rules of Quadro 22, the declaration's responsible person, apart from the window: the CPF's
// two forms, the required fields in their order, the name rule and the number test of the CRC
// and the CEP.

#include <QString>
#include <optional>

#include "core/logins/RegrasLogin.h"
#include "core/platform/MessageService.h"

namespace jov::responsavel {

// The CPF's two forms are those of the delivery logins.
using login::CPF_Desformatado;
using login::CPF_Formatado;

// The capital's generic CEP, which no person's address may give (setting
// "cep_generico_capital"); throws naming the key when it is missing.
QString CEPGenericoCapital();

// A CRC of 0: the person is not an accountant, and needs no council UF, type or classification.
bool CRCZero(const QString& crc);

// What the window holds when it is saved. A choice not made is an empty text.
struct DadosResponsavel {
    QString cpf;  // as the box shows it
    QString nome;
    QString crc;
    QString ufCrc;
    QString situacao;
    QString classificacao;
    QString ddd;
    QString telefone;
    QString ramal;
    QString tipoLogradouro;  // the chosen street type's code
    QString endereco;
    QString numero;
    QString bairro;
    QString ufEndereco;
    QString municipio;  // the chosen municipality's name
    QString cep;
};

// A refused field: the message as it is shown and the control that gets the focus.
struct Falha {
    QString mensagem;
    const char* controle;
    MsgIcon icone = MsgIcon::Warning;
    QString titulo = MessageService::kTitle;
};

// The first required field that fails, in the window's order; nothing when all pass.
std::optional<Falha> CamposObrigatorios(const DadosResponsavel& d, const QString& cepGenerico);

// The name must hold a blank that is not its last character.
std::optional<Falha> RegraNome(const QString& nome);

// The number test of the CRC, then of the CEP, before anything is written.
std::optional<Falha> NumerosGravacao(const DadosResponsavel& d);

}  // namespace jov::responsavel
