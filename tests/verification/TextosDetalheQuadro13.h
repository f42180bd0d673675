#pragma once
// The totals checks of the Quadro 13 detail, typed once for the tests of group 4 that meet
// them: a Quadro 13 total with no item behind it gives them too.

#include <QString>

namespace jov::test {

inline const QString kR1Entradas = QStringLiteral(
    "ENTRADAS - Entradas e Retornos de Insumos para Industrialização por Encomendas não "
    "corresponde a soma: Base de Cálculo + Isentas ou Não Tributadas + Outras informadas nas "
    "linhas do tipos 41,45,51,55 e 61.");
inline const QString kR2Entradas = QStringLiteral(
    "ENTRADAS - Outras Entradas e Aquisições de Serviços Não Especificados não corresponde a "
    "soma: Base de Cálculo + Isentas ou Não Tributadas + Outras informadas nas linhas do tipos "
    "40,42,43,44,46,47,48,50,52,53,54,56,57,58,60,62 e 63.");
inline const QString kR1Saidas = QStringLiteral(
    "SAÍDAS - Saídas e Remessas Simbólicas de Insumos para Industrialização por Encomendas não "
    "corresponde a soma: Base de Cálculo + Isentas ou Não Tributadas + Outras informadas nas "
    "linhas do tipos 67,71,78,82 e 89.");
inline const QString kR2Saidas = QStringLiteral(
    "SAÍDAS - Outras Saídas e Prestações de Serviços Não Especificados não corresponde a soma: "
    "Base de Cálculo + Isentas ou Não Tributadas + Outras informadas nas linhas do tipos "
    "65,66,68,69,70,72,73,74,76,77,79,80,81,83,84,85,87,88,90 e 91.");

}  // namespace jov::test
