/*
 * Decides whether a file is a table of the system: the table's name finds its schema, the file is
 * opened through the cursor, and each of the schema's fields is looked up in it.
 */
#include "ConfereTabela.h"

#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"

namespace BasBackup {
namespace {

const BasVelmor::Esquema* EsquemaDe(std::string_view tabela) {
    for (const auto* lista : {&BasVelmor::TabelasGenericas(), &BasVelmor::TabelasInscricao()})
        for (const BasVelmor::Esquema& e : *lista)
            if (e.tabela == tabela) return &e;
    return nullptr;
}

}  // namespace

bool TabelaConfere(velmor::Velmor& cursor, const QString& caminho, std::string_view tabela) {
    const BasVelmor::Esquema* esquema = EsquemaDe(tabela);
    // A name in neither schema list is refused without opening the file, and any engine error
    // while opening or looking up a field also gives false.
    if (esquema == nullptr) return false;
    try {
        jov::TabelaAberta aberta(cursor, caminho);
        for (const BasVelmor::Campo& campo : esquema->campos)
            aberta->FieldLength(std::string(campo.nome));  // an unknown field throws
        return true;
    } catch (const velmor::VelmorError&) {
        return false;
    }
}

}  // namespace BasBackup
