#pragma once
// The record layouts of the declaration file, as one table: every field of every record type
// with its column, width and kind. The writer places fields by it, and the readers (receipt,
// analyser, import) take fields by it, for the current layout and for the previous one.

#include <cstdint>
#include <string_view>
#include <vector>

namespace jov::entrega {

// The layout version the writer puts in record 00, and the previous one.
inline constexpr std::string_view kVersaoLeiaute = "512W";
inline constexpr std::string_view kVersaoAnterior = "504W";

enum class Especie {
    Fixo,      // a literal of the layout
    Esquerda,  // text, left-aligned, blank-filled
    Direita,   // text, right-aligned, blank-filled
    Valor,     // 12-column amount field
};

struct CampoLeiaute {
    std::string_view nome;  // the table field it comes from, or a name of the layout's own
    int coluna;             // first column, from 1
    int largura;
    Especie especie;
    std::string_view fixo = {};  // the literal of a Fixo field
    bool limpo = true;  // false: written as it is, outside the cleaning (record 01's password)
};

struct LeiauteRegistro {
    std::string_view tipo;
    std::vector<CampoLeiaute> campos;  // in column order

    // The field of that name; throws std::out_of_range when the layout has none.
    const CampoLeiaute& Campo(std::string_view nome) const;
};

// The current layout of a record type: "00" to "22", "30", "31", "40" to "92" (detail lines,
// which the writer never writes) and "99". Throws std::out_of_range for another type.
const LeiauteRegistro& Leiaute(std::string_view tipo);

// A field as the previous layout places it: the same up to column 8 and in record 00; the
// registration fills columns 9-16 (8 digits) and every later column of records 01 to 92 is one
// less. The trailer is not part of that rule.
CampoLeiaute CampoAnterior(std::string_view tipo, std::string_view nome);

}  // namespace jov::entrega
