/*
 * Loads the reference lists once into sets and maps, and answers lookups by turning codes into the
 * same form they were stored in. UFs and municipalities come from application tables.
 * tipo_logradouro and unidade_federacao are read so that a failure leaves an empty set, while a
 * failure on atividade_economica reaches the caller. Municipality codes are kept both as
 * five-digit text and as number and UF pairs.
 */
#include "Referencias.h"

#include "Colunas.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "core/tables/ListasReferencia.h"
#include "declaration/TabelaLida.h"

namespace jov::analisador {
namespace {

// A number without its leading zeros ("0" for zero); any other text trimmed.
std::string SemZeros(std::string_view codigo) {
    const std::string_view t = Aparado(codigo);
    long long n = 0;
    // Examples: "007" gives "7", " 0 " gives "0", and "A1" stays "A1".
    return NumeroInteiro(t, n) ? std::to_string(n) : std::string(t);
}

std::string CincoDigitos(std::string_view codigo) {
    const std::string_view t = Aparado(codigo);
    long long n = 0;
    if (!NumeroInteiro(t, n)) return std::string(t);
    std::string s = std::to_string(n);
    // Example: "42" gives "00042"; "123456" stays as it is.
    return s.size() < 5 ? std::string(5 - s.size(), '0') + s : s;
}

// The trimmed values of one field of a generic table; none when the table cannot be read, so
// that every lookup in it fails and the field is reported.
std::set<std::string> Conjunto(const char* tabela, const char* campo) {
    std::set<std::string> valores;
    try {
        const pendencias::TabelaLida lida = pendencias::TabelaLida::DeReferencia(
            AppFolder::ResolveUnder(AppFolder::TabelasGenericas(),
                                    QString::fromLatin1(tabela) + QStringLiteral(".vlm")));
        const int i = lida.Indice(campo);
        for (const pendencias::LinhaLida& linha : lida.linhas)
            valores.insert(std::string(Aparado(ToCp1252(linha[size_t(i)]))));
    } catch (const std::exception&) {
        // Values inserted before the failure are dropped, so a table read only in part counts as
        // unreadable.
        valores.clear();
    }
    return valores;
}

}  // namespace

Referencias Referencias::Carrega() {
    Referencias r;
    for (const BasGeral::UnidadeFederacao& uf : BasGeral::TabelaUF())
        r.ufs.insert(std::string(Aparado(ToCp1252(uf.sigla))));
    for (const BasGeral::Municipio& m : BasGeral::TabelaMunicipios()) {
        const std::string codigo = ToCp1252(m.codigo);
        // The first row with a blank code ends the list; rows after it are never read.
        if (Aparado(codigo).empty()) break;
        r.municipios.insert(CincoDigitos(codigo));
        long long numero = 0;
        // A code that is no number goes only into municipios, so MunicipioDaUF never finds it.
        if (NumeroInteiro(Aparado(codigo), numero))
            r.municipiosPorUF.emplace(numero, std::string(Aparado(ToCp1252(m.uf))));
    }
    r.tiposLogradouro = Conjunto("tipo_logradouro", "cod_tipo_logradouro");
    r.ufsGenericas = Conjunto("unidade_federacao", "sig_unid_federacao");
    r.cepGenerico = ToCp1252(Settings::CepGenericoCapital());
    const pendencias::TabelaLida atividades = pendencias::TabelaLida::DeReferencia(
        AppFolder::ResolveUnder(AppFolder::TabelasGenericas(), "atividade_economica.vlm"));
    // Unlike Conjunto, there is no catch here: a failure on this table reaches Carrega's caller.
    const int codigo = atividades.Indice("cod_atividade");
    const int marca = atividades.Indice("sts_ativ_transporte");
    for (const pendencias::LinhaLida& linha : atividades.linhas)
        r.atividades.emplace(SemZeros(ToCp1252(linha[size_t(codigo)])),
                             ToCp1252(linha[size_t(marca)]));
    return r;
}

bool Referencias::UFValida(std::string_view uf) const {
    return ufs.contains(std::string(Aparado(uf)));
}

bool Referencias::MunicipioValido(std::string_view codigo) const {
    if (Aparado(codigo).empty()) return false;
    // A blank code is refused before any lookup.
    return municipios.contains(CincoDigitos(codigo));
}

bool Referencias::MunicipioDaUF(long long codigo, std::string_view uf) const {
    // The UF is compared as given, with no trimming, so the caller must pass the bare code.
    return municipiosPorUF.contains({codigo, std::string(uf)});
}

bool Referencias::UFGenerica(std::string_view uf) const {
    const std::string_view sigla = Aparado(uf);
    return !sigla.empty() && ufsGenericas.contains(std::string(sigla));
}

const std::string* Referencias::Atividade(std::string_view codigo) const {
    long long n = 0;
    if (!NumeroInteiro(Aparado(codigo), n)) return nullptr;
    const auto it = atividades.find(std::to_string(n));
    // The pointer refers into atividades and stays valid only while this Referencias lives and the
    // map is unchanged.
    return it == atividades.end() ? nullptr : &it->second;
}

}  // namespace jov::analisador
