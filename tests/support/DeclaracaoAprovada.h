#pragma once
// A declaration that passes every check: obliged to the schedule, with entries and exits, fixed
// assets and a detailed Outras line, each figure agreeing with the others. The verification
// tests start from it; the delivery benchmark stores thousands of them.

#include <map>
#include <string>
#include <vector>

namespace jov::test {

using CamposAprovada = std::map<std::string, std::string>;

struct TabelaAprovada {
    const char* tabela;                  // a table of the registration's folder
    std::vector<CamposAprovada> linhas;  // without the declaration's key
};

// The rows of its registration's tables; the schedule's two rows in the home-state
// municipalities `municipio` (entries) and `outro` (exits).
inline std::vector<TabelaAprovada> LinhasDeclaracaoAprovada(const std::string& municipio,
                                                            const std::string& outro) {
    const auto linha = [](const char* lado, const char* linha, const char* contabil,
                          const char* base, const char* isentas = "", const char* outras = "") {
        return CamposAprovada{{"cod_entrada_saida", lado},
                              {"cod_detalhe_linha", "0"},
                              {"cod_tipo_detalhe_linha", linha},
                              {"val_contabil", contabil},
                              {"val_base_calculo", base},
                              {"val_isentas_ntribut", isentas},
                              {"val_outras", outras}};
    };
    return {
        {"jov_entrada_saida",
         {linha("E", "1", "1000", "1000"), linha("E", "7", "100", "100"),
          linha("E", "9", "50", "", "30", "20"), linha("S", "1", "800", "800")}},
        {"jov_val_dedutiveis",
         {{{"cod_entrada_saida", "E"},
           {"val_compra_ativo", "100"},
           {"val_remessa_simbl", "30"},
           {"val_outras_operacoes", "20"},
           {"val_total", "150"}}}},
        {"jov_detalhe_val_dedutiveis_dig",
         {{{"cod_entrada_saida", "E"},
           {"cod_localidade", "0"},
           {"cod_tipo_detalhe_linha", "2"},
           {"val_isentas_ntribut", "30"}},
          {{"cod_entrada_saida", "E"},
           {"cod_localidade", "0"},
           {"cod_tipo_detalhe_linha", "1"},
           {"val_outras", "20"}}}},
        // Quadro 10 less Quadro 13: 1.150,00 - 150,00; Quadro 11: 800,00.
        {"jov_anexo",
         {{{"cod_entrada_saida", "E"},
           {"cod_municipio", municipio},
           {"val_basecalc_anexo", "600"},
           {"val_outras_anexo", "400"}},
          {{"cod_entrada_saida", "S"}, {"cod_municipio", outro}, {"val_basecalc_anexo", "800"}}}},
        {"jov_apuracao", {{{"val_saldo_cred_anter", "0"}}}},
        {"jov_informacoes_comp", {{{"qtd_empreg_contrb", "3"}}}},
    };
}

// Its responsible person, of CPF 12345678909, living in the municipality `municipio`.
inline CamposAprovada PessoaAprovada(const std::string& municipio) {
    return {{"num_cpf_resp_jov", "12345678909"},
            {"nom_responsavel_jov", "Maria Souza"},
            {"num_crc_contab_jov", "12345"},
            {"sig_uf_crc_contador", "ZT"},
            {"des_logradouro_resp", "Rua das Flores"},
            {"num_cep_resp", "79010100"},
            {"cod_municipio", municipio}};
}

}  // namespace jov::test
