// Groups 7 and 8: Quadros 19 and 20 (accumulated fiscal credit: no more used in the month than
// the previous balance plus what the month generated) and Quadro 21 (complementary information:
// always filled, zeros count).

#include <initializer_list>

#include "GruposPendencias.h"

namespace jov::pendencias {
namespace {

struct QuadroCredito {
    std::initializer_list<const char*> disponivel;
    std::initializer_list<const char*> utilizado;
    std::string_view codigo;
};

const QuadroCredito kQuadros[] = {
    {{"val_saldo_exp_ant", "val_cred_exp_direta", "val_cred_exp_indireta"},
     {"val_cred_pgto_icms", "val_transferencia", "val_cred_terceiros", "val_cred_importacao",
      "val_cred_denuncia_exp", "val_cred_autuacao_fiscal"},
     "C1"},
    {{"val_saldo_ant_div", "val_cred_diferimento_div", "val_cred_isencao_div",
      "val_cred_reducao_base_div", "val_cred_outros_motivos_div"},
     {"val_cred_pagto_icms_div", "val_cred_importacao_div", "val_cred_denuncia_esp_div",
      "val_cred_autuacao_fiscal_div", "val_cred_transferido_div"},
     "C2"},
};

}  // namespace

void VerificaCreditoFiscalAcum(DeclaracaoVerificada& declaracao, TextoGrupo& texto) {
    constexpr const char* kTabela = "jov_credito_fiscal_diversos";
    const TabelaLida& t = declaracao.Tabela(kTabela);
    if (t.linhas.empty()) return;
    const LinhaLida& l = t.linhas.front();
    auto soma = [&](std::initializer_list<const char*> campos) {
        Amount s;
        for (const char* campo : campos) s += texto.Valor(t.Valor(l, campo), campo, kTabela);
        return s.roundedToCents();
    };
    for (const QuadroCredito& q : kQuadros)
        if (soma(q.utilizado) > soma(q.disponivel)) texto.Anota(q.codigo);
}

void VerificaInfComplementares(DeclaracaoVerificada& declaracao, TextoGrupo& texto) {
    // The table's tax to pay is not part of the quadro the user fills.
    const TabelaLida& t = declaracao.Tabela("jov_informacoes_comp");
    if (!t.linhas.empty()) {
        for (const char* campo :
             {"qtd_empreg_contrb", "qtd_energia_consum", "val_confins_recolhid",
              "val_compra_ativo_7", "val_compra_ativo_12", "val_compra_ativo_17",
              "val_compra_uso_7", "val_compra_uso_12", "val_compra_uso_17"})
            if (Dado(t.Valor(t.linhas.front(), campo))) return;
    }
    texto.Anota("C3");
}

}  // namespace jov::pendencias
