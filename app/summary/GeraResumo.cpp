/*
 * Produces the declaration summary. MontaResumo keys a RelatorioResumo by the working declaration,
 * lets each section writer add its lines in report order, and closes with a table rule and a blank
 * line. GeraResumo encodes those lines as Windows-1252 with CR LF endings and writes them to the
 * doc folder, turning a write failure into FalhaResumo. One progress callback runs through both
 * functions.
 */
#include "GeraResumo.h"

#include "core/platform/AppFolder.h"
#include "core/platform/ArquivoNovo.h"
#include "core/platform/Texto.h"
#include "core/progresso/JOV_Progresso.h"
#include "summary/SecoesResumo.h"

namespace jov::resumo {

QStringList MontaResumo(const DeclaracaoAtual& declaracao, const std::function<void()>& passo) {
    // Fields are trimmed and the consolidated value is upper-cased: for example " 123 " and "s"
    // become "123" and "S".
    const ChaveDeclaracao chave{declaracao.InscricaoAtual.trimmed(),
                                declaracao.ReferenciaAtual.trimmed(),
                                declaracao.ConsolidadaAtual.trimmed().toUpper()};
    RelatorioResumo r(chave, declaracao.ModoAtual, passo);
    ResumoCabecalho(r);
    ResumoQuadro08(r);
    ResumoQuadro09(r);
    ResumoQuadro10(r);
    ResumoDetalheEntradas(r);
    CabecalhoQuadro11(r);
    ResumoQuadro11(r);
    ResumoDetalheSaidas(r);
    ResumoQuadro12(r);
    ResumoQuadro13(r);
    ResumoQuadro14(r);
    ResumoQuadros15a18(r);
    ResumoQuadro19(r);
    ResumoQuadro20(r);
    ResumoQuadro21(r);
    ResumoQuadro22(r);
    ResumoCSJOV(r);
    r.Passo();
    r.Linha(ReguaTabela());
    r.Branca();
    return r.Linhas();
}

void GeraResumo(const std::function<void()>& passo) {
    const QString caminho =
        AppFolder::ResolveUnder(AppFolder::Doc(), kNomeResumo + QStringLiteral(".txt"));
    // Progress advances one step before the report is built and one after it is written.
    if (passo) passo();
    const QStringList linhas = MontaResumo(Atual(), passo);
    std::string bytes;
    for (const QString& linha : linhas) bytes += ToCp1252(linha) + "\r\n";
    // A failed run leaves an earlier report as it was; it is not shown for this one.
    try {
        GravaArquivoInteiro(caminho, bytes);
    } catch (const FalhaArquivo& e) {
        throw FalhaResumo(e.Texto());
    }
    if (passo) passo();
}

void GeraResumo() {
    GeraResumo(&JOV_Progresso::AvancaBarra);
}

}  // namespace jov::resumo
