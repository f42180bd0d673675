#pragma once
// The rules of Quadro 22, the declaration's responsible person, apart from the window: the CPF's
// two forms, the required fields in their order, the name rule and the number test of the CRC
// and the CEP.

#include <QString>
#include <optional>

#include "core/platform/MessageService.h"

namespace jov::responsavel {

// 11 digits to 000.000.000-00 (characters 1-3, ".", 4-6, ".", 7-9, "-", 10-11).
QString CPF_Formatado(const QString& digitos);
// The reverse: characters 1-3, 5-7, 9-11 and 13-14.
QString CPF_Desformatado(const QString& formatado);

// The capital's generic CEP, which no person's address may give (setting
// "cep_generico_capital"); throws naming the key when it is missing.
QString CEPGenericoCapital();

// Whether a text reads as a number (the CRC and the CEP must).
bool EhNumero(const QString& texto);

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
