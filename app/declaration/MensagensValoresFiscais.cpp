// Group 4's messages: Quadro 13 against the fixed-asset and material lines of Quadro 10, the
// limits, the side codes, and the detail of each side and origin's "Outras" line. The detail
// texts differ from one origin to the next in more than the record types ("paras as",
// "Exterior da Federação", "Isentas" beside "Isentas ou Não Tributadas"): each is kept as the
// system has always written it, never composed.

#include <array>
#include <string>

#include "CodigosDetalhe.h"
#include "MensagensCatalogo.h"

namespace jov::pendencias {
namespace {

// The number of detail tests for each side and origin (T1 to T11). It sets the width of
// kTextosTeste's rows and the size of the code table (6 * 11 = 66). A row given fewer texts still
// compiles, with its missing entries left as null pointers, so each of the six rows must hold
// exactly kTestes texts.
constexpr int kTestes = 11;

// T1 to T11 of each side and origin: entries home state, other states, abroad, then exits.
constexpr std::array<std::array<const char*, kTestes>, 6> kTextosTeste = {{
    // Entries, home state
    {{
        "ENTRADAS - Não existe informação para as linhas do tipo 40 a 49 e existe para a linha "
        "Outras Dentro do Estado.",
        "ENTRADAS - Não existe informação para a linha Outras Dentro do Estado e existe para as "
        "linhas do tipo 40 a 49.",
        "ENTRADAS - O total Base de Cálculo ou Não Tributadas para Dentro do Estado procedência "
        "Outras ultrapassa o limite máximo (9.999.999.999,99).",
        "ENTRADAS - A soma Base de Cálculo ou Não Tributadas informadas nas linhas do tipos 40 a "
        "49 ultrapassa o limite máximo (9.999.999.999,99).",
        "ENTRADAS - O total Base de Cálculo para Dentro do Estado procedência Outras não "
        "corresponde a soma Base de Cálculo informadas nas linhas do tipos 40 a 49.",
        "ENTRADAS - O total Isentas ou Não Tributadas para Dentro do Estado procedência Outras "
        "ultrapassa o limite máximo (9.999.999.999,99).",
        "ENTRADAS - A soma Isentas ou Não Tributadas informadas nas linhas do tipos 40 a 49 "
        "ultrapassa o limite máximo (9.999.999.999,99).",
        "ENTRADAS - O total Isentas ou Não Tributadas para Dentro do Estado procedência Outras não "
        "corresponde a soma Isentas ou Não Tributadas informadas nas linhas do tipos 40 a 49.",
        "ENTRADAS - O total Outras para Dentro do Estado procedência Outras ultrapassa o limite "
        "máximo (9.999.999.999,99).",
        "ENTRADAS - A soma Outras informadas nas linhas do tipos 40 a 49 ultrapassa o limite "
        "máximo (9.999.999.999,99).",
        "ENTRADAS - O total Outras para Dentro do Estado procedência Outras não corresponde a soma "
        "Outras informadas nas linhas do tipos 40 a 49.",
    }},
    // Entries, other states
    {{
        "ENTRADAS - Não existe informação para as linhas do tipo 50 a 59 e existe para a linha "
        "Outras de Outras Unidades da Federação.",
        "ENTRADAS - Não existe informação para a linha Outras Outras Unidades da Federação e "
        "existe para as linhas do tipo 50 a 59.",
        "ENTRADAS - O total Base de Cálculo para Outras Unidades da Federação procedência Outras "
        "ultrapassa o limite máximo (9.999.999.999,99).",
        "ENTRADAS - A soma Base de Cálculo informadas nas linhas do tipos 50 a 59 ultrapassa o "
        "limite máximo (9.999.999.999,99).",
        "ENTRADAS - O total Base de Cálculo para Outras Unidades da Federação procedência Outras "
        "não corresponde a soma Base de Cálculo informadas nas linhas do tipos 50 a 59.",
        "ENTRADAS - O total Isentas para Outras Unidades da Federação procedência Outras "
        "ultrapassa o limite máximo (9.999.999.999,99).",
        "ENTRADAS - A soma Isentas informadas nas linhas do tipos 50 a 59 ultrapassa o limite "
        "máximo (9.999.999.999,99).",
        "ENTRADAS - O total Isentas ou Não Tributadas para Outras Unidades da Federação "
        "procedência Outras não corresponde a soma Isentas ou Não Tributadas informadas nas linhas "
        "do tipos 50 a 59.",
        "ENTRADAS - O total Outras para Outras Unidades da Federação procedência Outras ultrapassa "
        "o limite máximo (9.999.999.999,99).",
        "ENTRADAS - A soma Outras informadas nas linhas do tipos 50 a 59 ultrapassa o limite "
        "máximo (9.999.999.999,99).",
        "ENTRADAS - O total Outras para Outras Unidades da Federação procedência Outras não "
        "corresponde a soma Outras informadas nas linhas do tipos 50 a 59.",
    }},
    // Entries, abroad
    {{
        "ENTRADAS - Não existe informação para as linhas do tipo 60 a 64 e existe para a linha "
        "Outras do Exterior.",
        "ENTRADAS - Não existe informação para a linha Outras do Exterior e existe para as linhas "
        "do tipo 60 a 64.",
        "ENTRADAS - O total Base de Cálculo para Exterior procedência Outras ultrapassa o limite "
        "máximo (9.999.999.999,99).",
        "ENTRADAS - A soma Base de Cálculo informadas nas linhas do tipos 60 a 64 ultrapassa o "
        "limite máximo (9.999.999.999,99).",
        "ENTRADAS - O total Base de Cálculo para Exterior procedência Outras não corresponde a "
        "soma Base de Cálculo informadas nas linhas do tipos 60 a 64.",
        "ENTRADAS - O total Isentas para Exterior procedência Outras ultrapassa o limite máximo "
        "(9.999.999.999,99).",
        "ENTRADAS - A soma Isentas informadas nas linhas do tipos 60 a 64 ultrapassa o limite "
        "máximo (9.999.999.999,99).",
        "ENTRADAS - O total Isentas ou Não Tributadas para Exterior procedência Outras não "
        "corresponde a soma Isentas ou Não Tributadas informadas nas linhas do tipos 60 a 64.",
        "ENTRADAS - O total Outras para Exterior procedência Outras ultrapassa o limite máximo "
        "(9.999.999.999,99).",
        "ENTRADAS - A soma Outras informadas nas linhas do tipos 60 a 64 ultrapassa o limite "
        "máximo (9.999.999.999,99).",
        "ENTRADAS - O total Outras para Exterior procedência Outras não corresponde a soma Outras "
        "informadas nas linhas do tipos 60 a 64.",
    }},
    // Exits, home state
    {{
        "SAÍDAS - Não existe informação para as linhas do tipo 65 a 75 e existe para a linha "
        "Outras para Dentro do Estado.",
        "SAÍDAS - Não existe informação para a linha Outras para Dentro do Estado e existe paras "
        "as linhas do tipo 65 a 75.",
        "SAÍDAS - O total Base de Cálculo para Dentro do Estado procedência Outras ultrapassa o "
        "limite máximo (9.999.999.999,99).",
        "SAÍDAS - A soma Base de Cálculo informadas nas linhas do tipos 65 a 75 ultrapassa o "
        "limite máximo (9.999.999.999,99).",
        "SAÍDAS - O total Base de Cálculo para Dentro do Estado procedência Outras não corresponde "
        "a soma Base de Cálculo informadas nas linhas do tipos 65 a 75.",
        "SAÍDAS - O total Isentas para Dentro do Estado procedência Outras ultrapassa o limite "
        "máximo (9.999.999.999,99).",
        "SAÍDAS - A soma Isentas informadas nas linhas do tipos 65 a 75 ultrapassa o limite máximo "
        "(9.999.999.999,99).",
        "SAÍDAS - O total Isentas ou Não Tributadas para Dentro do Estado procedência Outras não "
        "corresponde a soma Isentas ou Não Tributadas informadas nas linhas do tipos 65 a 75.",
        "SAÍDAS - O total Outras para Dentro do Estado procedência Outras ultrapassa o limite "
        "máximo (9.999.999.999,99).",
        "SAÍDAS - A soma Outras informadas nas linhas do tipos 65 a 75 ultrapassa o limite máximo "
        "(9.999.999.999,99).",
        "SAÍDAS - O total Outras para Dentro do Estado procedência Outras não corresponde a soma "
        "Outras informadas nas linhas do tipos 65 a 75.",
    }},
    // Exits, other states
    {{
        "SAÍDAS - Não existe informação para as linhas do tipo 76 a 86 e existe para a linha "
        "Outras para Outras Unidades da Federação.",
        "SAÍDAS - Não existe informação para a linha Outras para Outras Unidades da Federação e "
        "existe paras as linhas do tipo 76 a 86.",
        "SAÍDAS - O total Base de Cálculo para Outras Unidades da Federação procedência Outras "
        "ultrapassa o limite máximo (9.999.999.999,99).",
        "SAÍDAS - A soma Base de Cálculo informadas nas linhas do tipos 76 a 86 ultrapassa o "
        "limite máximo (9.999.999.999,99).",
        "SAÍDAS - O total Base de Cálculo para Outras Unidades da Federação procedência Outras não "
        "corresponde a soma Base de Cálculo informadas nas linhas do tipos 76 a 86.",
        "SAÍDAS - O total Isentas para Outras Unidades da Federação procedência Outras ultrapassa "
        "o limite máximo (9.999.999.999,99).",
        "SAÍDAS - A soma Isentas informadas nas linhas do tipos 76 a 86 ultrapassa o limite máximo "
        "(9.999.999.999,99).",
        "SAÍDAS - O total Isentas ou Não Tributadas para Outras Unidades da Federação procedência "
        "Outras não corresponde a soma Isentas ou Não Tributadas informadas nas linhas do tipos 76 "
        "a 86.",
        "SAÍDAS - O total Outras para Outras Unidades da Federação procedência Outras ultrapassa o "
        "limite máximo (9.999.999.999,99).",
        "SAÍDAS - A soma Outras informadas nas linhas do tipos 76 a 86 ultrapassa o limite máximo "
        "(9.999.999.999,99).",
        "SAÍDAS - O total Outras para Outras Unidades da Federação procedência Outras não "
        "corresponde a soma Outras informadas nas linhas do tipos 76 a 86.",
    }},
    // Exits, abroad
    {{
        "SAÍDAS - Não existe informação para as linhas do tipo 87 a 92 e existe para a linha "
        "Outras para o Exterior.",
        "SAÍDAS - Não existe informação para a linha Outras Exterior e existe paras as linhas do "
        "tipo 87 a 92.",
        "SAÍDAS - O total Base de Cálculo para Exterior da Federação procedência Outras ultrapassa "
        "o limite máximo (9.999.999.999,99).",
        "SAÍDAS - A soma Base de Cálculo informadas nas linhas do tipos 87 a 92 ultrapassa o "
        "limite máximo (9.999.999.999,99).",
        "SAÍDAS - O total Base de Cálculo para Exterior procedência Outras não corresponde a soma "
        "Base de Cálculo informadas nas linhas do tipos 87 a 92.",
        "SAÍDAS - O total Isentas para Exterior da Federação procedência Outras ultrapassa o "
        "limite máximo (9.999.999.999,99).",
        "SAÍDAS - A soma Isentas informadas nas linhas do tipos 87 a 92 ultrapassa o limite máximo "
        "(9.999.999.999,99).",
        "SAÍDAS - O total Isentas ou Não Tributadas para Exterior procedência Outras não "
        "corresponde a soma Isentas ou Não Tributadas informadas nas linhas do tipos 87 a 92.",
        "SAÍDAS - O total Outras para Exterior da Federação procedência Outras ultrapassa o limite "
        "máximo (9.999.999.999,99).",
        "SAÍDAS - A soma Outras informadas nas linhas do tipos 87 a 92 ultrapassa o limite máximo "
        "(9.999.999.999,99).",
        "SAÍDAS - O total Outras para Exterior procedência Outras não corresponde a soma Outras "
        "informadas nas linhas do tipos 87 a 92.",
    }},
}};

// R1 and R2 of the entries, then of the exits.
constexpr std::array<std::array<const char*, 2>, 2> kTextosTotal = {{
    {{"ENTRADAS - Entradas e Retornos de Insumos para Industrialização por Encomendas não "
      "corresponde a soma: Base de Cálculo + Isentas ou Não Tributadas + Outras informadas nas "
      "linhas do tipos 41,45,51,55 e 61.",
      "ENTRADAS - Outras Entradas e Aquisições de Serviços Não Especificados não corresponde a "
      "soma: Base de Cálculo + Isentas ou Não Tributadas + Outras informadas nas linhas do tipos "
      "40,42,43,44,46,47,48,50,52,53,54,56,57,58,60,62 e 63."}},
    {{"SAÍDAS - Saídas e Remessas Simbólicas de Insumos para Industrialização por Encomendas não "
      "corresponde a soma: Base de Cálculo + Isentas ou Não Tributadas + Outras informadas nas "
      "linhas do tipos 67,71,78,82 e 89.",
      "SAÍDAS - Outras Saídas e Prestações de Serviços Não Especificados não corresponde a soma: "
      "Base de Cálculo + Isentas ou Não Tributadas + Outras informadas nas linhas do tipos "
      "65,66,68,69,70,72,73,74,76,77,79,80,81,83,84,85,87,88,90 e 91."}},
}};

// The codes live as long as the catalogue that keeps views of them.
const std::array<std::string, 6 * kTestes>& CodigosTeste() {
    // Built once, on the first call; C++ makes that first initialisation thread-safe. The strings
    // then live until the program ends, which is what lets CodigoTeste and the catalogue keep
    // string_views into them. Slot (lado * 3 + origem) * kTestes + teste - 1 holds the code. For
    // example, exits (1), abroad (2), test 5 gives (1 * 3 + 2) * 11 + 4 = 59, which holds "S2T5".
    static const std::array<std::string, 6 * kTestes> codigos = [] {
        std::array<std::string, 6 * kTestes> c;
        // The loops run side, then origin, then test, the same order as the index formula, so the
        // slots fill from 0 to 65 without gaps. Each code is the side letter (E for 0, S for 1),
        // the origin digit 0 to 2, "T", and the test number. For example, lado 0, origem 1, teste
        // 11 lands at slot 21 as "E1T11".
        for (int lado = 0; lado < 2; ++lado)
            for (int origem = 0; origem < 3; ++origem)
                for (int teste = 1; teste <= kTestes; ++teste)
                    c[size_t((lado * 3 + origem) * kTestes + teste - 1)] =
                        std::string(lado ? "S" : "E") + std::to_string(origem) + "T" +
                        std::to_string(teste);
        return c;
    }();
    return codigos;
}

}  // namespace

// Callers must pass origem 0 to 2 and teste 1 to 11; the index is not range-checked. The returned
// view points into the static table, so it stays valid for the whole run.
std::string_view CodigoTeste(LadoQuadro13 lado, int origem, int teste) {
    // Uses the same layout as the table's construction. For example, Entradas, origin 2, test 1
    // gives (0 + 2) * 11 + 0 = 22, which holds "E2T1".
    return CodigosTeste()[size_t((int(lado) * 3 + origem) * kTestes + teste - 1)];
}

// Maps total 1 or 2 to the R1 or R2 code of a side; any other total reads outside the array. The
// views point at string literals, so they never dangle. For example, Saidas with total 2 gives
// "SR2".
std::string_view CodigoTotalDetalhe(LadoQuadro13 lado, int total) {
    static constexpr std::array<std::array<std::string_view, 2>, 2> codigos = {
        {{"ER1", "ER2"}, {"SR1", "SR2"}}};
    return codigos[size_t(lado)][size_t(total - 1)];
}

namespace catalogo {

// Appends group 4's messages in a fixed order. First come 17 fixed ones: L1 to L3, A1 to A3, L4 to
// L6, M1 to M3, L7 to L10, and S1. Then, for each side, 33 detail tests and 2 totals follow. That
// makes 17 + 2 * 35 = 87 messages in all.
void ValoresFiscais(std::vector<MensagemPendencia>& m) {
    // L1 to L3 are the limits on the fixed-asset purchase, the transfer, and quadro 10's
    // fixed-asset total.
    m.push_back(M(4, "L1",
                  "O valor de Compras para Ativo Imobilizado ultrapassa o limite máximo "
                  "(9.999.999.999,99)."));
    m.push_back(M(4, "L2",
                  "O valor de Transferência para Ativo Imobilizado ultrapassa o limite máximo "
                  "(9.999.999.999,99)."));
    m.push_back(M(4, "L3",
                  "O valor total para Ativo Imobilizado no quadro 10 ultrapassa o limite máximo "
                  "(9.999.999.999,99)."));
    // A1 checks that quadro 13's fixed-asset purchases plus transfers equal quadro 10's
    // fixed-asset columns. A2 covers values present only in quadro 13, and A3 values present only
    // in quadro 10. The leading space in A2 and A3, as in M2, M3 and S1, is part of the stored
    // text.
    m.push_back(M(4, "A1",
                  "O soma das colunas Compras p/ Ativo Imobilizado e Transferências p/ Ativo de "
                  "Entradas do Quadro 13 deve ser igual à soma dos valores informados para Base "
                  "de Cálculo, Isentas não Tributadas e Outras referentes a Ativo do quadro 10"));
    m.push_back(M(4, "A2",
                  " Os valores para operações de Ativo Imobilizado do quadro 10 devem ser "
                  "informados, uma vez que foram informados valores para compras e transferências "
                  "de Ativo no quadro 13 (Valores Fiscais Dedutíveis)"));
    m.push_back(M(4, "A3",
                  " Os dados do quadro 13 (Valores Fiscais Dedutíveis) referentes a compras e "
                  "transferências de Ativo devem ser informados, uma vez que foram informados "
                  "valores para operações de Ativo Imobilizado no quadro 10"));
    // L4 to L6 repeat the L1 to L3 limits for material acquisitions, transfers and quadro 10's
    // material total.
    m.push_back(M(4, "L4",
                  "O valor de Aquisição de Material ultrapassa o limite máximo "
                  "(9.999.999.999,99)."));
    m.push_back(M(4, "L5",
                  "O valor de Transferência de Material ultrapassa o limite máximo "
                  "(9.999.999.999,99)."));
    m.push_back(M(4, "L6",
                  "O valor total de Material informado no Quadro 10 ultrapassa o limite máximo "
                  "(9.999.999.999,99)."));
    // M1 to M3 follow the same three-way pattern as A1 to A3, applied to materials for use or
    // consumption.
    m.push_back(M(4, "M1",
                  "A soma das colunas Aquisição e Transferência de Materiais na coluna Entradas "
                  "do Quadro 13 deve ser igual à soma dos valores informados para Base de "
                  "Cálculo, Isentas não Tributadas e Outras referentes a Materiais p/ Uso ou "
                  "Consumo do quadro 10"));
    m.push_back(M(4, "M2",
                  " Os valores para operações de Materiais p/ Uso ou Consumo do quadro 10 devem "
                  "ser informados, uma vez que foram informados valores para Aquisições e "
                  "Transferências de Materiais no quadro 13 (Valores Fiscais Dedutíveis)"));
    m.push_back(M(4, "M3",
                  " Os dados do quadro 13 (Valores Fiscais Dedutíveis) referentes a Aquisições e "
                  "Transferências de Materiais devem ser informados, uma vez que foram "
                  "informados valores para operações de Materiais p/ Uso ou Consumo no quadro "
                  "10"));
    // L7 to L10 limit the four quadro 13 amounts: two on the entries side, two on the exits side.
    m.push_back(M(4, "L7",
                  "O valor de Entradas e Retornos ultrapassa o limite máximo (9.999.999.999,99)."));
    m.push_back(M(4, "L8",
                  "O valor de Outras Entradas ou Aquisições de Serviços ultrapassa o limite "
                  "máximo (9.999.999.999,99)."));
    m.push_back(
        M(4, "L9", "O valor de Remessa Simbólica ultrapassa o limite máximo (9.999.999.999,99)."));
    m.push_back(M(4, "L10",
                  "O valor de Outras Saídas e Prestações de Serviços ultrapassa o limite máximo "
                  "(9.999.999.999,99)."));
    // This is the only group 4 text with a %1 placeholder, which holds the side code that was
    // neither E nor S. Group 10 also has an S1; the two entries differ only in their group number.
    m.push_back(M(4, "S1",
                  " O tipo de movimento está inválido (%1) . Os valores aceitáveis são E "
                  "(Entradas) ou S (Saidas)."));
    // For each side, this appends the 33 tests in origin-then-test order, followed by that side's
    // two totals. The result is E0T1 to E2T11, ER1, ER2, then S0T1 to S2T11, SR1, SR2. The codes
    // passed to M are views into static strings, so they outlive the catalogue entries that hold
    // them.
    for (int lado = 0; lado < 2; ++lado) {
        // The text row lado * 3 + origem matches the code layout. For example, lado 1, origem 0,
        // teste 3 takes row 3 (exits, home state), column 2, and is paired with code "S0T3".
        for (int origem = 0; origem < 3; ++origem)
            for (int teste = 1; teste <= kTestes; ++teste)
                m.push_back(M(4, CodigoTeste(LadoQuadro13(lado), origem, teste),
                              kTextosTeste[size_t(lado * 3 + origem)][size_t(teste - 1)]));
        // Totals are indexed by side and total - 1. For example, entries total 2 pairs "ER2" with
        // the "Outras Entradas e Aquisições" text.
        for (int total = 1; total <= 2; ++total)
            m.push_back(M(4, CodigoTotalDetalhe(LadoQuadro13(lado), total),
                          kTextosTotal[size_t(lado)][size_t(total - 1)]));
    }
}

}  // namespace catalogo
}  // namespace jov::pendencias
