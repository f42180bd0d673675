#pragma once
// The one reading layer of the checks: a table read once, in stored order, on a cursor of the
// reader's own, closed again on every path. The rules then work on the rows in memory, so no
// rule searches the table per row and no cursor of a window is ever touched.

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ChaveDeclaracao.h"

namespace jov::pendencias {

using LinhaLida = std::vector<QString>;

class TabelaLida {
  public:
    // The live records of the declaration: the reference compared without regard to letter
    // case and surrounding blanks, the consolidated flag as exact text (the keyed lookup's
    // rules). Engine failures, a missing table among them, reach the caller.
    static TabelaLida DaDeclaracao(const ChaveDeclaracao& chave, const char* tabela);
    // Every record of a shipped reference table, flags not consulted: it is never written.
    static TabelaLida DeReferencia(const QString& caminho);
    // The live records of a table shared by every registration.
    static TabelaLida Generica(const QString& caminho, const char* nome);

    // The field's position in a row; a field the table lacks throws std::logic_error.
    int Indice(std::string_view campo) const;
    // A field of a row, as the engine returns it without surrounding blanks.
    const QString& Valor(const LinhaLida& linha, std::string_view campo) const {
        return linha[size_t(Indice(campo))];
    }

    // The first row whose field holds exactly `valor`, as the keyed lookup finds it; none.
    const LinhaLida* Primeira(std::string_view campo, const QString& valor) const;

    const char* nome = "";
    std::vector<std::string> campos;  // upper-cased, as the engine names them
    int32_t total = 0;                // the table's record count, flagged records included
    std::vector<LinhaLida> linhas;
};

}  // namespace jov::pendencias
