// Group 10's messages: the supplementary schedule (CS-JOV).

#include "MensagensCatalogo.h"

namespace jov::pendencias::catalogo {

// Appends group 10's fourteen messages, S1 to S14, to the end of the given vector in code order.
// Nothing is cleared or checked first, so a second call adds every code again.
void CSJOV(std::vector<MensagemPendencia>& m) {
    m.push_back(M(10, "S1",
                  "O cadastramento da CS-JOV não é permitido, uma vez que a declaração não é de "
                  "Inscrição Única, nem de Regime Especial nem é de Empresa de Transporte ou "
                  "Telecomunicações."));
    // The exits side's text has always lacked the telecommunications.
    m.push_back(M(10, "S2",
                  "O cadastramento da CS-JOV não é permitido, uma vez que a declaração não é de "
                  "Inscrição Única, nem de Regime Especial nem é de Empresa de Transporte."));
    // S3 and S4 are the only texts of this group with a %1 placeholder, which is where the
    // municipality code goes. Every other text here is complete as written.
    m.push_back(M(10, "S3", "O código do Município informado (%1) está inválido."));
    m.push_back(M(10, "S4", "O código do município (%1) está duplicado."));
    m.push_back(M(10, "S5", "Os valores de Entrada para a CS-JOV não foram informados."));
    // S6 and S11 mirror each other: the entries total is checked against quadro 10 minus quadro
    // 13, and the exits total against quadro 11 minus quadro 13.
    m.push_back(M(10, "S6",
                  "O Total de valores informados para CS-JOV de Entradas não está correspondendo "
                  "à subtração do total do quadro 10 (Entradas) com o total do quadro 13 "
                  "(Entradas)."));
    m.push_back(M(10, "S7",
                  "ENTRADAS - O Total de valores informados para a coluna Base de Cálculo "
                  "ultrapassa o limite máximo (9.999.999.999,99)."));
    m.push_back(M(10, "S8",
                  "ENTRADAS - O Total de valores informados para a coluna Isentas ultrapassa o "
                  "limite máximo (9.999.999.999,99)."));
    m.push_back(M(10, "S9",
                  "ENTRADAS - O Total de valores informados para a coluna Outras ultrapassa o "
                  "limite máximo (9.999.999.999,99)."));
    // S10 is the exits counterpart of S5. Both report the case where the side has no values at
    // all.
    m.push_back(M(10, "S10", "Os valores de Saída para a CS-JOV não foram informados."));
    m.push_back(M(10, "S11",
                  "O Total de valores informados para CS-JOV de Saídas não está correspondendo à "
                  "subtração do total do quadro 11 (Saidas) com o total do quadro 13 (Saidas)."));
    m.push_back(M(10, "S12",
                  "SAÍDAS - O Total de valores informados para a coluna Base de Cálculo "
                  "ultrapassa o limite máximo (9.999.999.999,99)."));
    m.push_back(M(10, "S13",
                  "SAÍDAS - O Total de valores informados para a coluna Isentas ultrapassa o "
                  "limite máximo (9.999.999.999,99)."));
    m.push_back(M(10, "S14",
                  "SAÍDAS - O Total de valores informados para a coluna Outras ultrapassa o "
                  "limite máximo (9.999.999.999,99)."));
}

}  // namespace jov::pendencias::catalogo
