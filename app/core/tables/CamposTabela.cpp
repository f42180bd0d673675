/*
 * Reads and writes declaration table fields with no text cut. Lookups go through SuperFind, and
 * appends are first reported to the self-check.
 */
#include "CamposTabela.h"

#include "BuscaChave.h"
#include "core/Amount.h"
#include "core/platform/Texto.h"
#include "core/startup/BasSelfCheck.h"

namespace jov {

ValorForaDoLimite::ValorForaDoLimite() : std::runtime_error(Amount::kLimitMessage) {}

void ExigeCaber(const QString& texto) {
    // Counts UTF-16 units of the text; GravaCampo instead counts the encoded bytes against the
    // field's own length.
    if (texto.size() > Amount::kFieldWidth) throw ValorForaDoLimite();
}

bool Localiza(velmor::Velmor& tabela, const Campos& campos, const Valores& valores) {
    // An empty table is answered false without running a search.
    return tabela.RecordCount() > 0 && BasVelmor::SuperFind(tabela, campos, valores);
}

bool LocalizaOuAcrescenta(velmor::Velmor& tabela, const Campos& campos, const Valores& valores,
                          const std::string& contador) {
    if (Localiza(tabela, campos, valores)) return false;
    // Marked before AddNew, so a failure while appending still leaves the table due for sorting.
    BasSelfCheck::MarcaSort(contador);
    tabela.AddNew();
    for (size_t i = 0; i < campos.size(); ++i) tabela.Field(campos[i], valores[i]);
    return true;
}

QString LeCampo(velmor::Velmor& tabela, const char* campo) {
    return FromCp1252(tabela.FieldView(campo)).trimmed();
}

void GravaCampo(velmor::Velmor& tabela, const char* campo, const QString& valor) {
    const std::string bytes = ToCp1252(valor);
    // Compared in Windows-1252 bytes: a 12-byte value for a 10-byte field throws instead of being
    // cut.
    if (bytes.size() > size_t(tabela.FieldLength(std::string(campo)))) throw ValorForaDoLimite();
    tabela.Field(campo, bytes);
}

}  // namespace jov
