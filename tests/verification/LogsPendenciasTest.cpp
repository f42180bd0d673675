// The two error logs of the pending-items window, byte for byte against hand-made files.

#include "DeclaracaoComErros.h"
#include "core/platform/Settings.h"
#include "verification/LogsPendencias.h"

namespace jov::test {
namespace {

using LogsPendencias = DeclaracaoComErros;

TEST_F(LogsPendencias, OneGroupsLogAndTheLogOfAllGroups) {
    const auto r = Verifica();
    ASSERT_FALSE(r.grupos[0].aprovado);
    ASSERT_FALSE(r.grupos[1].aprovado);
    ASSERT_FALSE(r.grupos[3].aprovado);
    EXPECT_EQ(pendencias::LogErros(r, 0).toStdString(), Golden("LogErros_grupo0.txt"));
    EXPECT_EQ(pendencias::LogErros(r, 1).toStdString(), Golden("LogErros_grupo1.txt"));
    EXPECT_EQ(pendencias::LogTotalErros(r).toStdString(), Golden("LogTotalErros.txt"));
}

TEST_F(LogsPendencias, QuadrosFourteenAndTwentyTwoFailingAlone) {
    // Another period of the registration, every other group passing: a Quadro 14 whose
    // deductions exceed the debit balance and whose balances miss the totals, and a person
    // with a one-word name, a CRC without its UF and the capital's generic CEP.
    chave.referencia = QStringLiteral("201205");
    Registro();
    SenhaInscricao();
    Linhas("jov_apuracao", {{{"val_total_deb", "400"},
                             {"val_total_cred", "1000"},
                             {"val_saldo_cred_seguinte", "0"},
                             {"val_saldo_dev", "100"},
                             {"val_deducoes", "150"},
                             {"val_imposto_recolher", "-50"}}});
    Linhas("jov_informacoes_comp", {{{"qtd_empreg_contrb", "3"}}});
    Acrescenta(AppFolder::Resolve(QStringLiteral("tabelas_genericas\\responsavel_declaracao.vlm")),
               {{{"num_cpf_resp_jov", "12345678909"},
                 {"nom_responsavel_jov", "Maria"},
                 {"num_crc_contab_jov", "123"},
                 {"des_logradouro_resp", "Rua das Flores"},
                 {"num_cep_resp", Settings::CepGenericoCapital().toStdString()},
                 {"cod_municipio", "108"}}});
    const auto r = Verifica();
    for (int g = 0; g < pendencias::kGrupos; ++g)
        if (pendencias::GrupoConstruido(g) && g != 5 && g != 9) {
            EXPECT_TRUE(r.grupos[size_t(g)].aprovado) << g;
        }
    EXPECT_EQ(pendencias::LogTotalErros(r).toStdString(), Golden("LogTotalErros_grupos5e9.txt"));
}

TEST_F(LogsPendencias, QuadrosThirteenFourteenTwentyTwoAndTheScheduleFailing) {
    // Another period, every other group passing: a Quadro 13 record of side X and an entries
    // home-state item with no Outras line, deductions above the debit balance, a one-word name,
    // and a schedule that is due with no entries row and an exits row of an unknown town.
    chave.referencia = QStringLiteral("201207");
    Registro({{"cod_cs_jov", "I"}});
    SenhaInscricao();
    Linhas("jov_entrada_saida", {{{"cod_entrada_saida", "E"},
                                  {"cod_detalhe_linha", "0"},
                                  {"cod_tipo_detalhe_linha", "1"},
                                  {"val_contabil", "10"},
                                  {"val_base_calculo", "10"}}});
    Linhas("jov_val_dedutiveis", {{{"cod_entrada_saida", "X"}}});
    Linhas(
        "jov_detalhe_val_dedutiveis_dig",
        {{{"cod_entrada_saida", "E"}, {"cod_localidade", "0"}, {"cod_tipo_detalhe_linha", "10"}}});
    Linhas("jov_apuracao", {{{"val_total_deb", "100"},
                             {"val_saldo_dev", "100"},
                             {"val_deducoes", "150"},
                             {"val_imposto_recolher", "-50"}}});
    Linhas("jov_informacoes_comp", {{{"qtd_empreg_contrb", "3"}}});
    Linhas("jov_anexo", {{{"cod_entrada_saida", "S"}, {"cod_municipio", "999"}}});
    Acrescenta(AppFolder::Resolve(QStringLiteral("tabelas_genericas\\responsavel_declaracao.vlm")),
               {{{"num_cpf_resp_jov", "12345678909"},
                 {"nom_responsavel_jov", "Maria"},
                 {"num_crc_contab_jov", "123"},
                 {"sig_uf_crc_contador", "ZT"},
                 {"des_logradouro_resp", "Rua das Flores"},
                 {"num_cep_resp", "79010100"},
                 {"cod_municipio", "108"}}});
    const auto r = Verifica();
    for (int g = 0; g < pendencias::kGrupos; ++g)
        EXPECT_EQ(r.grupos[size_t(g)].aprovado, g != 4 && g != 5 && g != 9 && g != 10) << g;
    EXPECT_EQ(pendencias::LogTotalErros(r).toStdString(),
              Golden("LogTotalErros_grupos4_5_9e10.txt"));
}

TEST_F(LogsPendencias, EveryGroupPassedGivesOnlyTheFirstLine) {
    EXPECT_EQ(pendencias::LogTotalErros(pendencias::ResultadoVerificacao{}).toStdString(),
              Golden("LogTotalErros_vazio.txt"));
}

TEST_F(LogsPendencias, ALogIsWrittenWholeIntoTheDocumentsFolder) {
    pendencias::GravaLog(pendencias::kLogErros, "antes\r\n");
    pendencias::GravaLog(pendencias::kLogErros, "depois\r\n");
    EXPECT_EQ(Log("LogErros.txt"), "depois\r\n");
    // A folder in the log's place: the write fails, says so, and leaves nothing behind.
    QDir().mkpath(home.File("doc/LogTotalErros.txt"));
    EXPECT_THROW(pendencias::GravaLog(pendencias::kLogTotalErros, "x"), std::runtime_error);
    EXPECT_EQ(QDir(home.File("doc")).entryList({"Log*"}, QDir::Files), QStringList{"LogErros.txt"});
}

}  // namespace
}  // namespace jov::test
