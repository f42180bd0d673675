/*
 * Builds the current declaration's key and derives from it the table file path, the self-check
 * counter name and the search values.
 */
#include "ChaveDeclaracao.h"

#include "DeclaracaoAtual.h"
#include "Esquemas.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Texto.h"

namespace jov {

ChaveDeclaracao ChaveDeclaracao::Atual() {
    const DeclaracaoAtual& atual = jov::Atual();
    // Consolidada is uppercased so "s" and "S" give the same key.
    return {atual.InscricaoAtual.trimmed(), atual.ReferenciaAtual.trimmed(),
            atual.ConsolidadaAtual.trimmed().toUpper()};
}

QString ChaveDeclaracao::caminho(const char* tabela) const {
    return AppFolder::ResolveUnder(BasVelmor::PastaInscricao(inscricao),
                                   QString::fromLatin1(tabela) + QStringLiteral(".vlm"));
}

std::string ChaveDeclaracao::contador(const char* tabela) const {
    // The counter name is inscricao, a backslash, then the table: inscricao 123 and table Foo give
    // 123\Foo.
    return ToCp1252(inscricao.trimmed()) + "\\" + tabela;
}

std::vector<std::string> ChaveDeclaracao::valores(const std::vector<QString>& resto) const {
    // Inscricao is not among the values, since each inscricao's tables sit in its own folder; the
    // extra values follow in order, not trimmed.
    std::vector<std::string> v{ToCp1252(referencia.trimmed()), ToCp1252(consolidada.trimmed())};
    for (const QString& r : resto) v.push_back(ToCp1252(r));
    return v;
}

}  // namespace jov
