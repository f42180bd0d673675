/*
 * Verifica opens one DeclaracaoVerificada for the key and records its movement and mode. It then
 * walks the catalogue's groups in order, running each group's routine from Rotinas with its own
 * TextoGrupo. Every group shares that one declaration object, so what groups 1 and 2 collect is
 * there for group 4. When all groups are done, the declaration's collected Outras are copied into
 * the result.
 */
#include "VerificaPendencias.h"

#include "GruposPendencias.h"
#include "declaration/DeclaracaoVerificada.h"
#include "declaration/TextoGrupo.h"

namespace jov::pendencias {
namespace {

using Rotina = void (*)(DeclaracaoVerificada&, TextoGrupo&);

// The routine of each group, in the catalogue's order; none where the checks are still to come.
const std::array<Rotina, kGrupos>& Rotinas() {
    // Rotinas is indexed by group number, so the position of each routine must equal its group's
    // number.
    static const std::array<Rotina, kGrupos> rotinas = {
        VerificaInformacoesJOV,
        VerificaEntradas,
        VerificaSaidas,
        VerificaEstoque,
        VerificaValoresFiscais,
        VerificaApuracao,
        VerificaICMSSubstituicao,
        VerificaCreditoFiscalAcum,
        VerificaInfComplementares,
        VerificaResponsavel,
        VerificaCSJOV,
    };
    return rotinas;
}

}  // namespace

bool ResultadoVerificacao::Aprovado() const {
    // A group never reached keeps aprovado false, so a partial result never passes.
    for (const ResultadoGrupo& g : grupos)
        if (!g.aprovado) return false;
    return true;
}

bool GrupoConstruido(int grupo) {
    return Rotinas()[size_t(grupo)] != nullptr;
}

ResultadoVerificacao Verifica(const ChaveDeclaracao& chave, const AposGrupo& apos,
                              std::shared_ptr<ReferenciasVerificacao> referencias) {
    DeclaracaoVerificada declaracao(chave, std::move(referencias));
    ResultadoVerificacao resultado;
    resultado.chave = chave;
    resultado.movimento = declaracao.ComMovimento();
    resultado.modo = declaracao.Modo();
    for (const GrupoPendencias& grupo : Grupos()) {
        ResultadoGrupo& r = resultado.grupos[size_t(grupo.numero)];
        // A group that needs movement passes without running when the declaration has none; since
        // it is passed, it is not shown as unverified.
        if (grupo.execucao == Execucao::ComMovimento && !resultado.movimento) {
            r.aprovado = true;
        } else if (const Rotina rotina = Rotinas()[size_t(grupo.numero)]) {
            TextoGrupo texto(grupo.numero);
            rotina(declaracao, texto);
            r.chamado = true;
            r.aprovado = texto.Aprovado();
            r.texto = texto.Texto();
        }
        // apos is called for every group, including those that were skipped or have no routine.
        if (apos) apos(grupo.numero, r);
    }
    // Read only after the last group, once every routine has added to it.
    resultado.outras = declaracao.Outras();
    return resultado;
}

}  // namespace jov::pendencias
