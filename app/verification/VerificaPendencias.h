#pragma once
// The verification of a declaration: the eleven groups in their fixed order, with the movement
// and the mode the register holds for it, and per group whether it was called, whether it
// passed and its pending-item text. The pending-items window, the job "PENDENCIA" and the
// delivery run all use this one result.

#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "core/tables/ChaveDeclaracao.h"
#include "declaration/CatalogoPendencias.h"
#include "declaration/OutrasQuadro13.h"
#include "declaration/ReferenciasVerificacao.h"

namespace jov::pendencias {

struct ResultadoGrupo {
    bool chamado = false;   // the group's routine ran
    bool aprovado = false;  // nothing pending (a group not called for want of movement passes)
    QString texto;          // the group's pending-item text (TextoPendencias), empty if passed

    // Neither run nor passed: the group's checks are not part of the program yet.
    bool NaoVerificado() const { return !chamado && !aprovado; }
};

struct ResultadoVerificacao {
    ChaveDeclaracao chave;
    bool movimento = false;
    QString modo;
    std::array<ResultadoGrupo, kGrupos> grupos;
    // What groups 1 and 2 collected for the Quadro 13 checks of this run.
    OutrasQuadro13 outras;

    // Every group passed.
    bool Aprovado() const;
};

// Called after each of the eleven places, whether its group ran or not.
using AposGrupo = std::function<void(int grupo, const ResultadoGrupo&)>;

// Whether the program holds the checks of a group.
bool GrupoConstruido(int grupo);

// Runs the groups on the declaration. It writes no table. An engine failure (a missing table
// among them) reaches the caller; the groups after it were never reported to `apos`.
// `referencias`, when given, are the reference lookups shared by the declarations of a run.
ResultadoVerificacao Verifica(const ChaveDeclaracao& chave, const AposGrupo& apos = {},
                              std::shared_ptr<ReferenciasVerificacao> referencias = {});

}  // namespace jov::pendencias
