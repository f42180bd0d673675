#pragma once
// How the check catalogue is written down: each group's messages are added by a function of
// their own, in files named after the group, from texts typed in UTF-8.

#include <QString>
#include <string_view>
#include <vector>

#include "CatalogoPendencias.h"

namespace jov::pendencias::catalogo {

inline MensagemPendencia M(int grupo, std::string_view codigo, const char* texto,
                           const char* seguintes = nullptr, Final final = Final::CrLfCrLf) {
    return {grupo, codigo, QString::fromUtf8(texto),
            seguintes ? QString::fromUtf8(seguintes) : QString(), final};
}

// Group 4: Quadro 13 against Quadros 10 and 11, and the detail of the "Outras" lines.
void ValoresFiscais(std::vector<MensagemPendencia>& m);
// Group 10: the supplementary schedule (CS-JOV).
void CSJOV(std::vector<MensagemPendencia>& m);

}  // namespace jov::pendencias::catalogo
