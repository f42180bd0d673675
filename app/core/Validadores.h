#pragma once
// The validators of the module BasGeral: CPF, state registration number, the check digits of
// the delivery file's control codes, and dates typed as "dd/mm/yyyy".

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace BasGeral {

// Two check digits of a CPF; std::nullopt stands for a null value. Punctuation must be removed
// by the caller; the length is not checked.
bool ValidaCPF(std::optional<std::string_view> cpf);
bool ValidaCPF(const QString& cpf);

// A state registration number of 8 or 9 digits with its check digits. A text that is not a
// number, or one of 10 or more characters, is refused with a message to the user.
bool ValidaInscricao(std::string_view inscricao);
bool ValidaInscricao(const QString& inscricao);
// The same check without a message: false for anything but 1 to 9 digits with their check
// digits. For readers of whole files, where one message per line would bury the user.
bool ConfereInscricao(std::string_view inscricao);

// The two check digits of the first six characters of a text (second computed first).
std::string DigitosInscricao(std::string_view texto);
std::string DigitosVerificadores(std::string_view texto);

// A real calendar date of 10 characters, "dd/mm/yyyy", year 1753 or later.
bool ValidaData(std::string_view data);
bool ValidaData(const QString& data);

}  // namespace BasGeral
