#pragma once
// The password scrambler of record 01 (and of the registration password form): each byte of the
// 7-character password plus the byte of the key at its place. The result may hold bytes from
// 128 up, so it stays bytes and never passes through QString.

#include <string>
#include <string_view>

namespace BasGeral {

// Throws jov::entrega::ErroEntrega when the password is not 7 characters, or a sum would not
// fit one byte (the login registers keep passwords to 7 letters and digits).
std::string CodificaSenha(std::string_view senha, std::string_view chave);
inline std::string CodificaSenhaInscricao(std::string_view senha, std::string_view chave) {
    return CodificaSenha(senha, chave);
}

// The same with the key of the settings file (a missing or malformed key: ErroEntrega naming
// it).
std::string CodificaSenha(std::string_view senha);
std::string CodificaSenhaInscricao(std::string_view senha);

}  // namespace BasGeral
