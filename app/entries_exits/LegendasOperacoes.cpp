/*
 * Builds the captions for the operations grids' columns. Entries get four plain captions. Exits
 * get six, whose first four are two pairs under the headings Valor Contábil and Base Cálculo.
 * legendaCompletaDe adds that heading to an exits pair caption, and legendasUF extends either list
 * for the UF grid.
 */
#include "LegendasOperacoes.h"

namespace jov {

QStringList legendasOperacao(const Lado& lado) {
    if (lado.entradas())
        return {QStringLiteral("Valor Contábil"), QStringLiteral("Base de Cálculo"),
                QStringLiteral("Isentas / Não Tributadas"), QStringLiteral("Outras")};
    return {QStringLiteral("Não Contribuinte"),  QStringLiteral("Contribuinte"),
            QStringLiteral("Não Contribuinte"),  QStringLiteral("Contribuinte"),
            QStringLiteral("Isentas/Não Trib."), QStringLiteral("Outras")};
}

// For exits, column 1 gives "Valor Contábil - Contribuinte" and column 2 gives "Base Cálculo - Não
// Contribuinte"; any entries column, and exits columns 4 and 5, come back unprefixed.
QString legendaCompletaDe(const Lado& lado, int coluna) {
    const QString legenda = legendasOperacao(lado).value(coluna);
    if (lado.entradas() || coluna >= 4) return legenda;
    return (coluna < 2 ? QStringLiteral("Valor Contábil - ") : QStringLiteral("Base Cálculo - ")) +
           legenda;
}

QStringList legendasUF(const Lado& lado) {
    if (lado.entradas())
        return {QStringLiteral("Valor Contábil"),      QStringLiteral("Base de Cálculo"),
                QStringLiteral("Isentas / Não Trib."), QStringLiteral("Outras"),
                QStringLiteral("Petroleo/Energia"),    QStringLiteral("Outros Produtos")};
    // The exits UF captions are the six operation captions followed by the retained ICMS column,
    // seven in all.
    QStringList l = legendasOperacao(lado);
    l << QStringLiteral("ICMS Retido ...");
    return l;
}

}  // namespace jov
