// Whatever the tables hold, the checks give messages, never a crash, and write nothing.

#include <QDirIterator>
#include <QFile>
#include <map>
#include <random>

#include "VerificacaoTeste.h"

namespace jov::test {
namespace {

using EntradaRuim = VerificacaoTeste;

// Every file of the application folder's tables with its bytes.
std::map<QString, QByteArray> Arquivos(const QString& raiz) {
    // Maps each .vlm file under raiz, subfolders included, to its full contents. Comparing two
    // such maps shows any table file added, removed or changed.
    std::map<QString, QByteArray> arquivos;
    QDirIterator it(raiz, {"*.vlm"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        f.open(QIODevice::ReadOnly);
        arquivos[caminho] = f.readAll();
    }
    return arquivos;
}

TEST_F(EntradaRuim, JunkInEveryFieldGivesMessagesAndChangesNoTable) {
    // Each field draws from this pool, which mixes blanks, single codes, malformed and negative
    // numbers, amounts at and over the limit, and Qt arg placeholders.
    const char* valores[] = {
        "",     " ",      "0",  "01",   "1", "9",   "99",  "ZT", "ZZ",       "SP",
        "I",    "F",      "X",  "S",    "N", "abc", "1,5", "-3", "1.000,25", "9999999999,99",
        "0,00", "12,3,4", "%1", "%2 %3"};
    // A fixed seed gives the same draws on every run, so a failing round can be reproduced.
    std::mt19937 sorte(20261214);
    auto qualquer = [&] { return std::string(valores[sorte() % std::size(valores)]); };
    for (int rodada = 0; rodada < 6; ++rodada) {
        // The round number is zero-padded to two digits: round 0 gives "201201" and round 5 gives
        // "201206". Even rounds use mode "D" and odd rounds use mode "I".
        chave.referencia = QStringLiteral("2012%1").arg(rodada + 1, 2, 10, QLatin1Char('0'));
        Registro({{"sts_modo", rodada % 2 ? "I" : "D"},
                  {"sts_baixa_jov", qualquer()},
                  {"sts_mudanca_cond_jov", qualquer()},
                  {"dtc_enc_balanco_jov", qualquer()},
                  {"cod_municipio", qualquer()}});
        std::vector<CamposTeste> linhas, ufs, saidas, estoque;
        // Each table gets 40 random rows per round, with entry-exit lines alternating "S" for even
        // i and "E" for odd i.
        for (int i = 0; i < 40; ++i) {
            linhas.push_back({{"cod_entrada_saida", i % 2 ? "E" : "S"},
                              {"cod_detalhe_linha", qualquer()},
                              {"cod_tipo_detalhe_linha", qualquer()},
                              {"val_contabil", qualquer()},
                              {"val_base_calculo", qualquer()},
                              {"val_outras", qualquer()},
                              {"val_isentas_ntribut", qualquer()}});
            ufs.push_back({{"sig_unid_federacao", qualquer()},
                           {"val_contabil_sinief", qualquer()},
                           {"val_basecalc_sinief", qualquer()},
                           {"val_substrib_petrol", qualquer()}});
            saidas.push_back({{"sig_unid_federacao", qualquer()},
                              {"val_contabil_contrb", qualquer()},
                              {"val_subst_tributaria", qualquer()}});
            estoque.push_back({{"sts_natureza", qualquer()},
                               {"cod_tipo_estoque", qualquer()},
                               {"val_tributada_estoq", qualquer()},
                               {"val_total", qualquer()}});
        }
        Linhas("jov_entrada_saida", linhas);
        Linhas("jov_entrada_sinief", ufs);
        Linhas("jov_saida_sinief", saidas);
        Linhas("jov_estoque", estoque);
        // The snapshot is taken after the test's own writes and before Verifica, so only changes
        // made by the verification would show.
        const auto antes = Arquivos(home.Path());
        pendencias::ResultadoVerificacao r;
        // r is declared outside the assertion so that ASSERT_NO_THROW can wrap the assignment. A
        // throw ends the test at that round.
        ASSERT_NO_THROW(r = Verifica()) << rodada;
        EXPECT_FALSE(r.Aprovado());
        // Random lines must at least fail one of groups 1, 2 and 3, not only the overall result.
        EXPECT_FALSE(r.grupos[1].aprovado && r.grupos[2].aprovado && r.grupos[3].aprovado)
            << rodada;
        EXPECT_TRUE(Arquivos(home.Path()) == antes) << rodada;
        // Nothing may reach the fixture's mensagens collector; every finding must come back in r.
        EXPECT_TRUE(mensagens.Texts().isEmpty());
    }
}

TEST_F(EntradaRuim, JunkInTheQuadro13AndScheduleTablesGivesMessagesAndChangesNoTable) {
    const char* valores[] = {
        "",   " ",   "0",  "02",       "1",           "10",           "11", "12",
        "E",  "S",   "e",  "X",        "108",         "0108",         "SP", "abc",
        "-3", "1,5", "%1", "1.000,25", "10000000000", "9999999999,99"};
    std::mt19937 sorte(20261215);
    auto qualquer = [&] { return std::string(valores[sorte() % std::size(valores)]); };
    for (int rodada = 0; rodada < 6; ++rodada) {
        chave.referencia = QStringLiteral("2011%1").arg(rodada + 1, 2, 10, QLatin1Char('0'));
        Registro({{"sts_modo", rodada % 2 ? "I" : "D"}, {"cod_cs_jov", qualquer()}});
        std::vector<CamposTeste> linhas, quadro13, digitado, importado, anexo;
        for (int i = 0; i < 30; ++i) {
            // cod_entrada_saida is random here, but cod_detalhe_linha cycles 0, 1 and 2 so every
            // origin gets lines.
            linhas.push_back({{"cod_entrada_saida", qualquer()},
                              {"cod_detalhe_linha", std::to_string(i % 3)},
                              {"cod_tipo_detalhe_linha", qualquer()},
                              {"val_contabil", qualquer()},
                              {"val_base_calculo", qualquer()},
                              {"val_outras", qualquer()},
                              {"val_isentas_ntribut", qualquer()}});
            quadro13.push_back({{"cod_entrada_saida", qualquer()},
                                {"val_compra_ativo", qualquer()},
                                {"val_transf_material", qualquer()},
                                {"val_remessa_simbl", qualquer()},
                                {"val_outras_operacoes", qualquer()},
                                {"val_total", qualquer()}});
            const CamposTeste item = {{"cod_entrada_saida", qualquer()},
                                      {"cod_tipo_detalhe_linha", qualquer()},
                                      {"val_base_calculo", qualquer()},
                                      {"val_isentas_ntribut", qualquer()},
                                      {"val_outras", qualquer()}};
            // The same item is written to both detail tables, keyed by a random cod_localidade in
            // the typed one and a random cod_detalhe_linha in the imported one. The alternating
            // mode decides which table is read.
            digitado.push_back(item);
            digitado.back()["cod_localidade"] = qualquer();
            importado.push_back(item);
            importado.back()["cod_detalhe_linha"] = qualquer();
            anexo.push_back({{"cod_entrada_saida", qualquer()},
                             {"cod_municipio", qualquer()},
                             {"val_basecalc_anexo", qualquer()},
                             {"val_isenta_anexo", qualquer()},
                             {"val_outras_anexo", qualquer()}});
        }
        Linhas("jov_entrada_saida", linhas);
        Linhas("jov_val_dedutiveis", quadro13);
        Linhas("jov_detalhe_val_dedutiveis_dig", digitado);
        Linhas("jov_detalhe_val_dedutiveis", importado);
        Linhas("jov_anexo", anexo);
        const auto antes = Arquivos(home.Path());
        pendencias::ResultadoVerificacao r;
        ASSERT_NO_THROW(r = Verifica()) << rodada;
        EXPECT_FALSE(r.grupos[4].aprovado) << rodada;
        // Groups 4 and 10 must both report something for every round's random rows.
        EXPECT_FALSE(r.grupos[10].aprovado) << rodada;
        EXPECT_TRUE(Arquivos(home.Path()) == antes) << rodada;
        EXPECT_TRUE(mensagens.Texts().isEmpty());
    }
}

TEST_F(EntradaRuim, ShortKeysAndOnlyFlaggedRecords) {
    // A declaration whose register record is flagged deleted is not in the register.
    Registro({{"sts_modo", "I"}});
    {
        // The register table is opened directly, its first record is deleted, and the engine is
        // stopped before Verifica runs.
        velmor::Velmor t;
        t.StartDb(CaminhoMotor(AppFolder::Resolve(QStringLiteral("tabelas_genericas\\jov.vlm"))));
        t.MoveFirst();
        t.Delete();
        t.StopDb();
    }
    Linhas("jov_estoque",
           {{{"sts_natureza", "I"}, {"cod_tipo_estoque", "1"}, {"val_tributada_estoq", "1"}}});
    // A four-character reference still yields a result: no movement, and group 0 fails.
    chave.referencia = QStringLiteral("2012");
    auto r = Verifica();
    EXPECT_FALSE(r.movimento);
    EXPECT_FALSE(r.grupos[0].aprovado);  // no password
    chave.referencia = QStringLiteral("201203");
    // With the full reference the deleted record is not found, so there is no movement and modo is
    // empty.
    r = Verifica();
    EXPECT_FALSE(r.movimento);
    EXPECT_EQ(r.modo, QString());
    // Not in the register: Quadro 12 is not due, so stock given is refused.
    EXPECT_TRUE(r.grupos[3].texto.startsWith(QStringLiteral("Os dados do quadro 12")));
}

}  // namespace
}  // namespace jov::test
