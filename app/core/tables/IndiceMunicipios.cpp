/*
 * Indexes a municipality list two ways: exact code texts for ExisteCodigo, and numeric code plus
 * trimmed UF to trimmed name for Nome. Because Nome compares numbers, "00123" and " 123" find the
 * same row.
 */
#include "IndiceMunicipios.h"

namespace BasGeral {

IndiceMunicipios::IndiceMunicipios(const ListaMunicipios& lista) {
    for (const Municipio& m : lista) {
        codigos_.insert(m.codigo);
        bool numero = false;
        const long long codigo = m.codigo.trimmed().toLongLong(&numero);
        // try_emplace keeps the first row of a repeated key. A code that is not a number is left
        // out of the name index.
        if (numero) nomes_.try_emplace({codigo, m.uf.trimmed()}, m.nome.trimmed());
    }
}

size_t IndiceMunicipios::HashChave::operator()(const Chave& c) const noexcept {
    return std::hash<long long>()(c.codigo) ^ (qHash(c.uf) << 1);
}

bool IndiceMunicipios::ExisteCodigo(const QString& codigo) const {
    return codigos_.contains(codigo);
}

QString IndiceMunicipios::Nome(const QString& codigo, const QString& uf) const {
    bool numero = false;
    const long long procurado = codigo.trimmed().toLongLong(&numero);
    if (!numero) return {};
    const auto it = nomes_.find({procurado, uf.trimmed()});
    return it == nomes_.end() ? QString() : it->second;
}

}  // namespace BasGeral
