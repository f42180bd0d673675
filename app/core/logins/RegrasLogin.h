#pragma once
// The rules the two login windows share and the values they derive from what was typed, kept
// apart from the windows so that they can be checked directly.

#include <QString>
#include <optional>

namespace jov::login {

// The password is scrambled into the delivery file, and the scrambler only takes ASCII letters
// and digits: seven of them, at least one letter and one digit.
constexpr int kTamanhoSenha = 7;
bool SenhaAlfanumerica(const QString& senha);

// The number that the leading digits of a text give (0 when there are none).
qint64 NumeroInicial(const QString& texto);

// A text made only of the digits 0 to 9 (at least one); blanks around are not allowed.
bool SoDigitos(const QString& texto);

// A registration number as the register keeps it: 9 digits with leading zeros. Texts that are
// not 1 to 9 digits give nothing.
std::optional<QString> InscricaoNoveDigitos(const QString& texto);

// The registration's delivery login: its number without leading zeros followed by "00".
QString LoginInscricao(const QString& inscricao);

// The accountant's delivery login: CRC, UF, Tipo and the first character of the
// classification, each without surrounding blanks, followed by "00".
QString LoginContador(const QString& crc, const QString& uf, const QString& tipo,
                      const QString& classificacao);

// "999.999.999-99" from 11 digits, and back.
QString CPF_Formatado(const QString& cpf);
QString CPF_Desformatado(const QString& cpf);

// The 11 digits of a CPF box, typed plain or formatted; empty when the box holds no such CPF.
QString DigitosCPF(const QString& caixa);

}  // namespace jov::login
