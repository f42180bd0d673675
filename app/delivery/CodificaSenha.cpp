/*
 * Scrambles the 7-byte delivery password by adding to each byte the key byte at the same place,
 * with either a given key or the key read from the settings file.
 */
#include "CodificaSenha.h"

#include "declfile/ConstantesIntegridade.h"
#include "declfile/ErroEntrega.h"

namespace BasGeral {

std::string CodificaSenha(std::string_view senha, std::string_view chave) {
    constexpr size_t kTamanho = 7;
    if (senha.size() != kTamanho || chave.size() != kTamanho)
        throw jov::entrega::ErroEntrega(
            QStringLiteral("A senha de entrega deve ter 7 caracteres."));
    std::string codificada(kTamanho, '\0');
    for (size_t i = 0; i < kTamanho; ++i) {
        const int soma =
            static_cast<unsigned char>(senha[i]) + static_cast<unsigned char>(chave[i]);
        // Bytes are summed as unsigned, so 'A' (65) plus a key byte of 200 gives 265 and is
        // refused instead of wrapping.
        if (soma > 255)
            throw jov::entrega::ErroEntrega(
                QStringLiteral("A senha de entrega deve ter apenas letras e números."));
        codificada[i] = static_cast<char>(soma);
    }
    return codificada;
}

std::string CodificaSenha(std::string_view senha) {
    return CodificaSenha(senha, jov::entrega::ConstantesIntegridade::LeChaveSenha());
}

std::string CodificaSenhaInscricao(std::string_view senha) {
    return CodificaSenha(senha);
}

}  // namespace BasGeral
