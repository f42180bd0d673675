#pragma once
// What the receipt prints of a delivered file: one summary per declaration, in the order of
// its records 01, and the responsible person of its last records 00, 21 and 22. Filled while
// the archive is verified, printed by the receipt document.

#include <QString>
#include <array>
#include <vector>

#include "core/Amount.h"

namespace jov::entrega {

// One row of the supplementary schedule: municipality (or "TOTAL"), base, exempt, other.
struct LinhaCS {
    QString municipio;
    Amount base;
    Amount isenta;
    Amount outras;
};

struct ResumoRecibo {
    QString referencia;      // "mm/yyyy"
    QString inscricaoRazao;  // registration, " - ", company name
    QString municipio;       // home-state municipality; empty when not in the list
    bool retificadora = false;
    bool baixa = false;
    bool mudancaCondicao = false;
    bool anexo = false;  // has a supplementary schedule
    bool consolidada = false;
    QString dataBalanco;  // "dd/mm/yyyy" as the record holds it

    // Book value, taxable base, exempt, other. Entries: fixed assets, material for use or
    // consumption, other, total; exits: other, total.
    std::array<std::array<Amount, 4>, 4> entradas{};
    std::array<std::array<Amount, 4>, 2> saidas{};
    // Quadro 13: six parts and the total, entries and exits.
    std::array<Amount, 7> dedutiveisEntradas{};
    std::array<Amount, 7> dedutiveisSaidas{};
    // Quadro 14, in the receipt's order (1 taxed exits ... 15 credit for the next period).
    std::array<Amount, 15> apuracao{};
    // Base, exempt and other of every total line of records 10 and 11.
    Amount totalEntradas;
    Amount totalSaidas;
    Amount quadro13Entradas;
    Amount quadro13Saidas;

    std::vector<LinhaCS> csEntradas;
    std::vector<LinhaCS> csSaidas;
};

// The eight texts about the responsible person, in the receipt's order: CPF formatted, name,
// address, municipality, UF, CEP, telephone, CRC.
struct DadosResponsavelRecibo {
    QString cpf;
    QString nome;
    QString endereco;
    QString municipio;
    QString uf;
    QString cep;
    QString telefone;
    QString crc;
};

struct ConteudoEnv {
    DadosResponsavelRecibo responsavel;
    std::vector<ResumoRecibo> declaracoes;
};

}  // namespace jov::entrega
