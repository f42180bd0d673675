#pragma once
// The amounts of one record as the writers handle them: read from a row, tested against the
// record's given set, placed into their 12-column fields, added into the record type's totals.
// A computed total is the sum of the cents written in its rows, so it equals its rows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TabelaEntrega.h"
#include "declfile/LinhaRegistro.h"

namespace jov::entrega {

// Cents of a given amount; std::nullopt when it is not given.
using Centavos = std::optional<int64_t>;

// The cents of a stored amount of a field. A text that is not a number, a negative amount or
// one wider than the field: CampoInvalido naming the record type and the field.
Centavos CentavosDoCampo(std::string_view tipo, std::string_view campo,
                         std::string_view armazenado);

class Montantes {
  public:
    explicit Montantes(std::string_view tipo) : tipo_(tipo) {}

    // Reads each field from the current row of the table.
    Montantes& Le(const TabelaEntrega& tabela, const std::vector<std::string_view>& campos);
    // One field from a stored text.
    Montantes& Acrescenta(std::string_view campo, std::string_view armazenado);

    // Whether any of the first n amounts (all when n is not given) is given.
    bool AlgumDado(size_t n = SIZE_MAX) const;
    // Each amount into its field: a given one encoded, another as "0".
    void Poe(LinhaRegistro& linha) const;

    const std::vector<std::string_view>& Campos() const { return campos_; }
    const std::vector<Centavos>& Valores() const { return valores_; }

  private:
    std::string_view tipo_;
    std::vector<std::string_view> campos_;
    std::vector<Centavos> valores_;
};

// The computed totals of a record type, one per amount column, from zero.
class Totais {
  public:
    explicit Totais(size_t colunas) : soma_(colunas, 0) {}
    // Adds the given amounts of a written row, column by column.
    void Acrescenta(const Montantes& montantes);
    // Each total into the field of the same place in `campos`.
    void Poe(LinhaRegistro& linha, const std::vector<std::string_view>& campos) const;

  private:
    std::vector<int64_t> soma_;
};

}  // namespace jov::entrega
