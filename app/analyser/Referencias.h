#pragma once
// The reference lists the checks look codes up in, read once per run into keyed sets: the UFs,
// the municipalities and the economic activities.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace jov::analisador {

class Referencias {
  public:
    // From the UF and municipality lists of the application and the generic table
    // atividade_economica. Engine failures (a missing table) reach the caller.
    static Referencias Carrega();

    bool UFValida(std::string_view uf) const;
    // A municipality code of the list: a number compared as five digits with leading zeros,
    // any other text as it is (trimmed). The list is read up to its first row without a code.
    bool MunicipioValido(std::string_view codigo) const;
    // The transport mark of an economic activity, looked up by the number its code reads as;
    // nullptr when the code is no number or the activity is not in the table.
    const std::string* Atividade(std::string_view codigo) const;
    // A municipality of the list by its code as a number and its UF.
    bool MunicipioDaUF(long long codigo, std::string_view uf) const;
    // A UF of the generic table unidade_federacao (trimmed; blank is never one).
    bool UFGenerica(std::string_view uf) const;

    std::set<std::string> ufs;
    std::set<std::string> municipios;
    std::map<std::string, std::string> atividades;  // code without leading zeros -> mark
    std::set<std::pair<long long, std::string>> municipiosPorUF;  // numeric code, UF
    std::set<std::string> tiposLogradouro;  // cod_tipo_logradouro of tipo_logradouro
    std::set<std::string> ufsGenericas;     // sig_unid_federacao of unidade_federacao
    std::string cepGenerico;  // the home state's capital's generic CEP, refused by record 22
};

}  // namespace jov::analisador
