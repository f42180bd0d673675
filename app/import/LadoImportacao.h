#pragma once
// What sets the two import windows apart, as data: the current layout ("512W") and the previous
// one ("504W", registration of 8 digits, every column from 17 on one less). The list reader,
// the loader and the windows take one of the two and are otherwise the same code.

#include <QString>
#include <string>
#include <string_view>

#include "declfile/LeiautesRegistro.h"

namespace jov::importacao {

struct LadoImportacao {
    bool anterior = false;  // the previous layout

    // The place of a field of a record type in this layout.
    entrega::CampoLeiaute Campo(std::string_view tipo, std::string_view nome) const;
    // A field's columns as they stand; a column beyond the end of a short line reads as blank.
    std::string Le(std::string_view linha, std::string_view tipo, std::string_view nome) const;

    // The registration of a line of types 01 to 92, as 9 characters when it is a number:
    // trimmed and zero-filled (the previous layout's 8 digits get a "0" in front); a text that
    // is no number stays as it is (trimmed). Empty when the columns are blank.
    std::string Inscricao(std::string_view linha) const;

    // Whether the header's version (columns 71-73, when column 71 holds a digit 1 to 9) is one
    // this window refuses: the current window everything below "510", the previous one "510"
    // and above.
    bool VersaoRecusada(std::string_view cabecalho) const;
};

inline constexpr LadoImportacao kImportacaoAtual{false};
inline constexpr LadoImportacao kImportacaoAnterior{true};

// Columns of a line, from 1, blank beyond its end.
std::string Colunas(std::string_view linha, int coluna, int largura);
// Without surrounding blanks.
std::string Apara(std::string_view texto);

}  // namespace jov::importacao
