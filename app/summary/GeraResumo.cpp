#include "GeraResumo.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "core/platform/AppFolder.h"
#include "core/platform/Texto.h"
#include "core/progresso/JOV_Progresso.h"
#include "summary/SecoesResumo.h"

namespace jov::resumo {

QStringList MontaResumo(const DeclaracaoAtual& declaracao, const std::function<void()>& passo) {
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
    // A report of an earlier run is never taken for this one's.
    if (QFile::exists(caminho) && !QFile::remove(caminho))
        throw FalhaResumo(QStringLiteral("O arquivo %1 não pôde ser substituído.")
                              .arg(QDir::toNativeSeparators(caminho)));
    if (passo) passo();
    const QStringList linhas = MontaResumo(Atual(), passo);
    std::string bytes;
    for (const QString& linha : linhas) bytes += ToCp1252(linha) + "\r\n";
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) ||
        arquivo.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !arquivo.commit())
        throw FalhaResumo(QStringLiteral("O arquivo %1 não pôde ser gravado (%2).")
                              .arg(QDir::toNativeSeparators(caminho), arquivo.errorString()));
    if (passo) passo();
}

void GeraResumo() {
    GeraResumo(&JOV_Progresso::AvancaBarra);
}

}  // namespace jov::resumo
