#pragma once
// What a verification looks up beside the declaration and that is the same for every
// declaration: the UF and economic activity codes and the table of responsible people, each
// read on first use. A run that verifies many declarations (a delivery) shares one, so each
// table is read once per run rather than once per declaration; nothing the run does writes
// them.

#include <QString>
#include <optional>
#include <set>

#include "TabelaLida.h"

namespace jov::pendencias {

class ReferenciasVerificacao {
  public:
    bool ExisteUF(const QString& sigla);
    bool ExisteAtividade(const QString& codigo);
    const TabelaLida& Responsaveis();

  private:
    static std::set<QString> Conjunto(const QString& tabela, const char* campo);

    std::optional<std::set<QString>> ufs_, atividades_;
    std::optional<TabelaLida> responsaveis_;
};

}  // namespace jov::pendencias
