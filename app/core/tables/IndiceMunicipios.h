#pragma once
// Look-ups over a municipality list. A verification or a receipt asks for one municipality per
// schedule row, thousands a run, against a list of some 5,000 rows: each is a hash look-up here.

#include <QHashFunctions>
#include <QString>
#include <unordered_map>
#include <unordered_set>

#include "ListasReferencia.h"

namespace BasGeral {

class IndiceMunicipios {
  public:
    explicit IndiceMunicipios(const ListaMunicipios& lista);

    // Some row's code is exactly this text.
    bool ExisteCodigo(const QString& codigo) const;
    // The name (trimmed) of the first row whose code has the numeric value of `codigo` and whose
    // UF equals `uf`, both trimmed; empty when none does or `codigo` is no number.
    QString Nome(const QString& codigo, const QString& uf) const;

  private:
    struct Chave {
        long long codigo;
        QString uf;
        bool operator==(const Chave&) const = default;
    };
    struct HashChave {
        size_t operator()(const Chave& c) const noexcept;
    };
    std::unordered_set<QString> codigos_;
    std::unordered_map<Chave, QString, HashChave> nomes_;
};

// The index of TabelaMunicipios, rebuilt whenever the list is loaded or replaced.
const IndiceMunicipios& IndiceTabelaMunicipios();

}  // namespace BasGeral
