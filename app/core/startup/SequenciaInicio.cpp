#include "SequenciaInicio.h"

#include <QString>

#include "BasSelfCheck.h"
#include "GravacaoInterrompida.h"
#include "LimpaTemporarios.h"
#include "RestauracaoInterrompida.h"
#include "VelmorError.h"
#include "core/platform/FalhaNumerada.h"
#include "core/platform/MessageService.h"
#include "core/tables/ListasReferencia.h"

namespace jov {
namespace {

// The lists have no numbered message of their own: a list that cannot be loaded ends the
// program in the manner of the self-check's failures.
void CarregaListas(JanelaPrincipal& principal, const std::function<void(int)>& passo) {
    const char* rotina = "CarregaUF";
    try {
        BasGeral::CarregaUF(principal.vlmMDI());
        passo(6);
        rotina = "CarregaMunicipios";
        if (!BasGeral::CarregaMunicipios()) throw velmor::VelmorError(velmor::err::FileNotFound);
        passo(7);
    } catch (const BasGeral::ListaDanificada& e) {
        BasSelfCheck::MostraArquivoDanificado(e.Caminho(), e.Motivo());
        throw BasSelfCheck::EncerraPrograma();
    } catch (...) {
        // The main window made its missing tables on its way here: a file or folder that
        // could not be written is named.
        MessageService::Erro(QStringLiteral("ERRO: Genérico em %1. [%2]")
                                     .arg(QLatin1String(rotina))
                                     .arg(NumeroDaFalha(std::current_exception())) +
                                 ArquivoDaFalha(std::current_exception()),
                             BasSelfCheck::kTitulo);
        throw BasSelfCheck::EncerraPrograma();
    }
}

}  // namespace

SequenciaInicio::Resultado SequenciaInicio::Executa(const std::function<void(int)>& aoConcluir) {
    const auto passo = [&](int n) {
        if (aoConcluir) aoConcluir(n);
    };
    // Before anything in the folder is read or written: it may belong to another copy.
    if (!TomaPastaAplicacao(trava_)) return Resultado::Encerrar;
    LimpaTemporarios();
    try {
        DesfazGravacaoInterrompida();
        ResolveRestauracaoInterrompida();
        BasSelfCheck::IniciarTabelaControle(controle_);
        passo(1);
        BasSelfCheck::ChecarTabelasSistema();
        passo(2);
        restrito_ = BasSelfCheck::ChecarTabelasUsuario(principal_) ||
                    BasSelfCheck::ChecarLeituraTabelas(principal_);
        passo(3);
        if (!restrito_) {
            BasSelfCheck::SF_Compact(controle_);
            passo(4);
            BasSelfCheck::SF_Sort(controle_);
            passo(5);
            CarregaListas(principal_, passo);
        }
        return Resultado::MostrarPrincipal;
    } catch (const BasSelfCheck::EncerraPrograma&) {
        return Resultado::Encerrar;
    }
}

}  // namespace jov
