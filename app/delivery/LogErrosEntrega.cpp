/*
 * Builds and writes the error log of a generation run. LogErrosEntrega turns the failed
 * verifications into one text, in the order given. It starts with the header. For each
 * declaration, a heading comes before its first failing group. Each failing group adds its title
 * from Titulos and its text wrapped by BasImpressao::QuebraLinha. The finished text is encoded to
 * Windows-1252. GravaLogErrosEntrega writes the bytes and rethrows a FalhaArquivo as ErroEntrega.
 */
#include "LogErrosEntrega.h"

#include <array>

#include "core/impressao/BasImpressao.h"
#include "core/platform/AppFolder.h"
#include "core/platform/ArquivoNovo.h"
#include "core/platform/Texto.h"
#include "declfile/ErroEntrega.h"

namespace jov::entrega {
namespace {

constexpr int kLargura = 120;
const QString kFimLinha = QStringLiteral("\r\n");

// The groups' titles in this log, which differ from the pending-items window's headings.
const std::array<QString, pendencias::kGrupos>& Titulos() {
    // Entry g titles group g of the verification. The array has kGrupos elements, so listing more
    // titles fails to compile, and listing fewer leaves the last titles empty.
    static const std::array<QString, pendencias::kGrupos> titulos = {
        QStringLiteral("INFORMAÇÕES JOV"),
        QStringLiteral("ENTRADAS (QDS 08,10)"),
        QStringLiteral("SAÍDAS (QDS 09,11)"),
        QStringLiteral("DEMONSTRATIVO DE ESTOQUE (QD.12)"),
        QStringLiteral("VALORES FISCAIS DEDUTÍVEIS (QD.13)"),
        QStringLiteral("APURAÇÃO DO IMPOSTO (QD.14)"),
        QStringLiteral("ICMS SUBST. TRIBUT./IMPORTAÇÃO/DIFERIMENTO/IMPOSTO RECOLHIDO (QDS.15-18)"),
        QStringLiteral("CRÉDITO FISCAL ACUMULADO (QDS.19,20)"),
        QStringLiteral("INFORMAÇÕES COMPLEMENTARES(QD.21)"),
        QStringLiteral("DADOS DO RESPONSÁVEL OU CONTABILISTA (QD.22)"),
        QStringLiteral("CS-JOV"),
    };
    return titulos;
}

}  // namespace

QByteArray LogErrosEntrega(const std::vector<pendencias::ResultadoVerificacao>& reprovadas) {
    const QString titulo = QStringLiteral("Erros encontrados nas JOVS");
    QString log = titulo + kFimLinha + titulo + kFimLinha + kFimLinha +
                  QStringLiteral("Não foram gerados arquivos no disco para as seguintes JOVS:") +
                  kFimLinha + kFimLinha;
    for (const pendencias::ResultadoVerificacao& r : reprovadas) {
        // A declaration whose groups all passed adds nothing. Otherwise its heading is written
        // once, just before its first failing group.
        bool primeiro = true;
        for (int g = 0; g < pendencias::kGrupos; ++g) {
            const pendencias::ResultadoGrupo& grupo = r.grupos[size_t(g)];
            if (grupo.aprovado) continue;
            if (primeiro) {
                // The reference is stored as "yyyyMM", so month and year are cut out and printed
                // as month/year.
                log += QStringLiteral("Inscrição: %1, Mês/Ano Referência: %2/%3, Consolidada: %4")
                           .arg(r.chave.inscricao, r.chave.referencia.mid(4, 2),
                                r.chave.referencia.left(4), r.chave.consolidada) +
                       kFimLinha + kFimLinha;
                primeiro = false;
            }
            // The title is kept whole; only the group's text is wrapped at kLargura columns, each
            // group followed by a blank line.
            log += Titulos()[size_t(g)] + kFimLinha +
                   BasImpressao::QuebraLinha(grupo.texto, kLargura) + kFimLinha;
        }
    }
    return QByteArray::fromStdString(ToCp1252(log));
}

void GravaLogErrosEntrega(const QString& pasta, const QByteArray& conteudo) {
    try {
        GravaArquivoInteiro(
            AppFolder::ResolveUnder(pasta, kLogErrosEntrega + QStringLiteral(".txt")), conteudo);
    } catch (const FalhaArquivo& e) {
        // Only FalhaArquivo is translated; the message of the file failure is kept as the text of
        // the ErroEntrega.
        throw ErroEntrega(e.Texto());
    }
}

}  // namespace jov::entrega
