#pragma once
// One verification run's view of a declaration: its register record, its movement and mode,
// its tables read once each, the reference lookups as sets, and the run's Quadro 13 state.
// Nothing here outlives the run.

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "CatalogoQuadro13.h"
#include "OutrasQuadro13.h"
#include "ReferenciasVerificacao.h"
#include "TabelaLida.h"
#include "core/declarations/RegistroJOV.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov::pendencias {

class DeclaracaoVerificada {
  public:
    // Reads the declaration's register record. Engine failures reach the caller. The reference
    // lookups are those given, shared with other declarations of a run, or its own.
    explicit DeclaracaoVerificada(ChaveDeclaracao chave,
                                  std::shared_ptr<ReferenciasVerificacao> referencias = {});

    const ChaveDeclaracao& Chave() const { return chave_; }
    // The register's record count, flagged records included.
    int TotalRegistro() const { return totalRegistro_; }
    // The declaration's record; none when the register lacks it.
    const std::optional<RegistroJOV>& Registro() const { return registro_; }
    // sts_movimento_jov is "S"; a declaration the register lacks has no movement.
    bool ComMovimento() const;
    // sts_modo, empty when the register lacks the declaration.
    QString Modo() const;
    // The register marks it imported ("I"); any other mode is a typed declaration.
    bool Importada() const;
    // The Quadro 13 detail table of the register's mode, whatever mode a window last set.
    quadro13::TabelaDetalhe DetalheQuadro13() const;

    // A table of the registration's folder, read on first use; later uses share the rows.
    const TabelaLida& Tabela(const char* nome);

    bool ExisteUF(const QString& sigla);
    bool ExisteAtividade(const QString& codigo);
    // Exact text against the municipality list's codes: callers trim what they pass.
    bool ExisteMunicipio(const QString& codigo) const;

    // The person responsible for the declaration by CPF (trimmed, exact), from the table of
    // people shared by every declaration, read on first use; none when the table lacks it.
    const LinhaLida* Responsavel(const QString& cpf);
    const TabelaLida& Responsaveis();

    OutrasQuadro13& Outras() { return outras_; }

  private:
    ChaveDeclaracao chave_;
    int totalRegistro_ = 0;
    std::optional<RegistroJOV> registro_;
    std::map<std::string, TabelaLida> tabelas_;
    std::shared_ptr<ReferenciasVerificacao> referencias_;
    OutrasQuadro13 outras_;
};

}  // namespace jov::pendencias
