#include "GravaDeclaracao.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>

#include "core/declarations/RegistroJOV.h"
#include "core/declarations/RemocaoDados.h"
#include "core/platform/Texto.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/ChaveDeclaracao.h"
#include "declaration/RegistroResponsavel.h"

namespace jov::importacao {
namespace {

// Where each table stood before the declaration's first append.
using Inicios = std::map<std::string, int32_t, std::less<>>;

void Campos(velmor::Velmor& t, const CamposLidos& campos) {
    for (const auto& [nome, valor] : campos) GravaCampo(t, nome.c_str(), FromCp1252(valor));
}

void Acrescenta(velmor::Velmor& cursor, const ChaveDeclaracao& chave, const DeclaracaoLida& d,
                const AntesDeAcrescentar& antes, Inicios& inicios) {
    const auto chaves = chave.valores();
    // Tables in the order of their first record, each opened once.
    std::vector<const char*> tabelas;
    for (const RegistroLido& r : d.registros)
        if (std::find(tabelas.begin(), tabelas.end(), std::string_view(r.tabela)) == tabelas.end())
            tabelas.push_back(r.tabela);
    for (const char* tabela : tabelas) {
        TabelaAberta t(cursor, chave.caminho(tabela));
        inicios.emplace(tabela, t->RecordCount());
        for (const RegistroLido& r : d.registros) {
            if (std::string_view(r.tabela) != tabela) continue;
            if (antes) antes(tabela);
            BasSelfCheck::MarcaSort(chave.contador(tabela));
            t->AddNew();
            t->Field("dtr_referencia_jov", chaves[0]);
            t->Field("sts_consolidada_jov", chaves[1]);
            Campos(*t, r.campos);
        }
    }
    // The register last: a declaration listed there has its records in place.
    TabelaAberta t(cursor, registro::Caminho());
    inicios.emplace("jov", t->RecordCount());
    if (antes) antes("jov");
    BasSelfCheck::MarcaSort("jov");
    t->AddNew();
    Campos(*t, d.registro);
}

}  // namespace

std::vector<TabelaGravada> TabelasDaImportacao(const DeclaracaoLida& d) {
    std::vector<TabelaGravada> tabelas =
        TabelasDaDeclaracao({d.inscricao, d.referencia, d.consolidada});
    tabelas.push_back({responsavel::Caminho(), responsavel::kTabela});
    return tabelas;
}

void GravaDeclaracao(velmor::Velmor& cursor, const DeclaracaoLida& d, TransacaoGravacao& transacao,
                     const AntesDeAcrescentar& antes, bool pastaNova) {
    const ChaveDeclaracao chave{d.inscricao, d.referencia, d.consolidada};
    Inicios inicios;
    Acrescenta(cursor, chave, d, antes, inicios);
    // In a folder made for it, a table the declaration left alone is empty: not opened to be
    // searched, which for thousands of new registrations was most of the import.
    ExcluiJOVAnterior(
        cursor, chave,
        [&](const char* tabela) {
            const auto it = inicios.find(std::string_view(tabela));
            if (it != inicios.end()) return it->second;
            return pastaNova ? 0 : INT32_MAX;
        },
        transacao);
}

}  // namespace jov::importacao
