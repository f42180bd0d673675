/*
 * Checks entries and exits grid values with Amount's parsing. A cell is accepted or refused by its
 * verdict. A line passes when the sum of group 0's columns, rounded to the cent, equals the sum of
 * groups 1 to 3. A total line counts as empty when every value in it is blank or zero.
 */
#include "ChecagemLinha.h"

#include "core/Amount.h"

namespace jov {

namespace {

// A cell the cell check let through counts zero here when it is not a number.
Amount soma(const Lado& lado, const std::vector<QString>& valores, int grupo) {
    Amount total;
    for (int c : lado.derivados[size_t(grupo)].colunas) {
        // Values are indexed by grid column, so a row shorter than the group's columns throws.
        const Amount::Parsed p = Amount::parse(valores.at(size_t(c)));
        if (p.reading == Amount::Reading::Number) total += p.value;
    }
    return total;
}

}  // namespace

std::optional<QString> RecusaCelula(const QString& texto, const QString& mensagemInvalido) {
    switch (Amount::checkCell(texto)) {
        case Amount::CellVerdict::Blank:
        case Amount::CellVerdict::Ok:
            return std::nullopt;
        case Amount::CellVerdict::NotANumber:
            return mensagemInvalido;
        case Amount::CellVerdict::OverLimit:
            break;
    }
    // Reached only for OverLimit, which leaves the switch.
    return QString::fromUtf8(Amount::kLimitMessage);
}

bool LinhaConfere(const Lado& lado, const std::vector<QString>& valores) {
    const Amount contabil = soma(lado, valores, 0).roundedToCents();
    const Amount fiscal =
        (soma(lado, valores, 1) + soma(lado, valores, 2) + soma(lado, valores, 3)).roundedToCents();
    return contabil == fiscal;
}

bool TotalVazio(const std::vector<QString>& linhaTotal) {
    for (const QString& t : linhaTotal) {
        const Amount::Parsed p = Amount::parse(t);
        // Any text that is not a number makes the total count as filled.
        if (p.reading != Amount::Reading::Blank &&
            !(p.reading == Amount::Reading::Number && p.value.isZero()))
            return false;
    }
    return true;
}

}  // namespace jov
