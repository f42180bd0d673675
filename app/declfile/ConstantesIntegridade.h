#pragma once
// The integrity constants of the declaration file and the scrambler key, read from the settings
// file: the writer and every reader of the file use the same values. They are never logged or
// shown; an error names the key only.

#include <QString>
#include <cstdint>
#include <string>

namespace jov::entrega {

// Settings keys.
inline const QString kPesoTipoLinha = QStringLiteral("peso_tipo_linha");
inline const QString kPesoColunaLinha = QStringLiteral("peso_coluna_linha");
inline const QString kDigitoComplementoLinha = QStringLiteral("digito_complemento_linha");
inline const QString kPesoColunaGlobal = QStringLiteral("peso_coluna_global");
inline const QString kPesoTipoGlobal = QStringLiteral("peso_tipo_global");
inline const QString kPesoPosicaoGlobal = QStringLiteral("peso_posicao_global");

struct ConstantesIntegridade {
    // Line control code.
    int64_t pesoTipoLinha = 0;
    int64_t pesoColunaLinha = 0;
    char digitoComplementoLinha = '0';
    // Global control number.
    int64_t pesoColunaGlobal = 0;
    int64_t pesoTipoGlobal = 0;
    int64_t pesoPosicaoGlobal = 0;
    // The 7 ASCII letters of the password scrambler.
    std::string chaveSenha;

    // Reads every value from Settings. A missing or malformed value throws ErroEntrega naming
    // its key: weights are whole numbers of 1 to 6 digits, the filler one digit, the key 7
    // ASCII letters.
    static ConstantesIntegridade Le();
    // The scrambler key alone, checked the same way (the callers that only scramble).
    static std::string LeChaveSenha();
};

}  // namespace jov::entrega
