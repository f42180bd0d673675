#pragma once
// The key every record of a declaration carries in its registration's tables, and where those
// tables lie.

#include <QString>
#include <string>
#include <vector>

namespace jov {

struct ChaveDeclaracao {
    QString inscricao;    // the registration, also its folder's name
    QString referencia;   // six digits, year first
    QString consolidada;  // "S" or "N"

    // The working declaration's key.
    static ChaveDeclaracao Atual();

    // The path of a table of the registration's folder.
    QString caminho(const char* tabela) const;
    // The self-check key of a table: registration, backslash, table name.
    std::string contador(const char* tabela) const;
    // The key values that start every record of the declaration, then `resto`.
    std::vector<std::string> valores(const std::vector<QString>& resto = {}) const;
};

}  // namespace jov
