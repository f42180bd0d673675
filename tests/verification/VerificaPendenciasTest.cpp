// The run: the eleven places in order, the movement rule, a declaration that passes them all,
// a failure that stops the run, and the run's own Quadro 13 state.

#include <QFile>

#include "VerificacaoTeste.h"
#include "declaration/CatalogoPendencias.h"
#include "declaration/LadoPendencias.h"
#include "support/DeclaracaoAprovada.h"

namespace jov::test {
namespace {

using Verificacao = VerificacaoTeste;

// The callback gets each group's number as the run reports it. Only the register and login rows
// are written, so groups 8 and 9 report pending items and the run as a whole is not approved.
TEST_F(Verificacao, ElevenPlacesInOrderEachReported) {
    Registro();
    SenhaInscricao();
    std::vector<int> ordem;
    const auto r = pendencias::Verifica(
        chave, [&](int grupo, const pendencias::ResultadoGrupo&) { ordem.push_back(grupo); });
    // The callback fires once per reported group, so this one list shows the order and that no
    // group is skipped or repeated.
    EXPECT_EQ(ordem, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int g : {0, 1, 2, 3, 4, 5, 6, 7, 10}) {
        EXPECT_TRUE(r.grupos[size_t(g)].chamado) << g;
        EXPECT_TRUE(r.grupos[size_t(g)].aprovado) << g;
    }
    // Quadros 21 and 22 are always due.
    for (int g : {8, 9}) {
        EXPECT_TRUE(r.grupos[size_t(g)].chamado) << g;
        EXPECT_FALSE(r.grupos[size_t(g)].aprovado) << g;
    }
    EXPECT_FALSE(r.Aprovado());
    // After a full run, each index below kGrupos must report its group as built.
    for (int g = 0; g < pendencias::kGrupos; ++g) EXPECT_TRUE(pendencias::GrupoConstruido(g)) << g;
}

TEST_F(Verificacao, ADeclarationThatPassesEveryGroup) {
    // Obliged to the schedule, with entries and exits, fixed assets and a detailed Outras line,
    // each figure agreeing with the others.
    Registro({{"cod_cs_jov", "I"}});
    SenhaInscricao();
    // Each pair is a table of the registration and its rows. Linhas gives each row the
    // declaration's key. The municipality codes "108" and "205" are the two the fixture lists
    // under ZT.
    for (const auto& [tabela, linhas] : LinhasDeclaracaoAprovada("108", "205"))
        Linhas(tabela, linhas);
    // The responsible person lives in a generic table, not in one of the registration's, so
    // Acrescenta is called directly instead of Linhas.
    Acrescenta(AppFolder::Resolve(QStringLiteral("tabelas_genericas\\responsavel_declaracao.vlm")),
               {PessoaAprovada("108")});
    const auto r = Verifica();
    for (int g = 0; g < pendencias::kGrupos; ++g) {
        EXPECT_TRUE(r.grupos[size_t(g)].chamado) << g;
        // Comparing with QString() prints any unexpected pending text when the check fails. An
        // empty text is what passing means.
        EXPECT_EQ(r.grupos[size_t(g)].texto, QString()) << g;
    }
    EXPECT_TRUE(r.Aprovado());
}

TEST_F(Verificacao, WithoutMovementTheMovementGroupsPassUncalled) {
    // Overrides the register's default "S".
    Registro({{"sts_movimento_jov", "N"}});
    SenhaInscricao();
    // Rows that would fail the entries check are not looked at.
    Linhas("jov_entrada_saida", {{{"cod_entrada_saida", "E"},
                                  {"cod_detalhe_linha", "0"},
                                  {"cod_tipo_detalhe_linha", "1"},
                                  {"val_contabil", "10"}}});
    const auto r = Verifica();
    EXPECT_FALSE(r.movimento);
    // These are the six groups the catalogue marks ComMovimento. They are skipped: not called, yet
    // approved with no text, so they cannot hold back approval.
    for (int g : {1, 2, 4, 5, 6, 7}) {
        EXPECT_FALSE(r.grupos[size_t(g)].chamado) << g;
        EXPECT_TRUE(r.grupos[size_t(g)].aprovado) << g;
        EXPECT_TRUE(r.grupos[size_t(g)].texto.isEmpty()) << g;
    }
    // Groups 0 and 3 run whether or not there is movement.
    EXPECT_TRUE(r.grupos[0].chamado);
    EXPECT_TRUE(r.grupos[3].chamado);
}

TEST_F(Verificacao, MovementAndModeComeFromTheRegisterNotFromTheWorkingState) {
    Registro({{"sts_movimento_jov", "S"}, {"sts_modo", "I"}});
    // The working state says the opposite of the register, so a result that read it would show no
    // movement and the typing mode.
    Atual().MovimentoAtual = QStringLiteral("N");
    Atual().ModoAtual = kModoDigitacao;
    const auto r = Verifica();
    EXPECT_TRUE(r.movimento);
    EXPECT_EQ(r.modo, QStringLiteral("I"));
    // A declaration the register lacks has no movement.
    chave.referencia = QStringLiteral("201101");
    EXPECT_FALSE(Verifica().movimento);
}

TEST_F(Verificacao, AMissingTableStopsTheRunAndNoLaterGroupIsReported) {
    Registro();
    SenhaInscricao();
    // Group 3 (Quadro 12, the stock) needs jov_estoque. Removing it makes the run throw there,
    // after groups 0 to 2 were already reported through the callback.
    ASSERT_TRUE(QFile::remove(chave.caminho("jov_estoque")));
    std::vector<int> ordem;
    EXPECT_ANY_THROW(pendencias::Verifica(
        chave, [&](int grupo, const pendencias::ResultadoGrupo&) { ordem.push_back(grupo); }));
    EXPECT_EQ(ordem, (std::vector<int>{0, 1, 2}));
}

TEST_F(Verificacao, TheQuadro13StateBelongsToOneRun) {
    // A declaration whose run fails after group 2 ...
    Registro();
    SenhaInscricao();
    // An Outras entry row of 100 that the run takes up toward Quadro 13 before it fails.
    Linhas("jov_entrada_saida", {{{"cod_entrada_saida", "E"},
                                  {"cod_detalhe_linha", "0"},
                                  {"cod_tipo_detalhe_linha", "9"},
                                  {"val_contabil", "100"},
                                  {"val_base_calculo", "100"}}});
    const QString estoque = chave.caminho("jov_estoque");
    // The table is renamed, not removed, so it can be put back for the second declaration.
    ASSERT_TRUE(QFile::rename(estoque, estoque + ".fora"));
    EXPECT_ANY_THROW(Verifica());
    ASSERT_TRUE(QFile::rename(estoque + ".fora", estoque));

    // ... then another declaration: only its own Outras lines reach Quadro 13.
    chave.referencia = QStringLiteral("201204");
    // The new reference needs its own register record. The login rows written earlier still apply.
    Registro();
    Linhas("jov_entrada_saida", {{{"cod_entrada_saida", "E"},
                                  {"cod_detalhe_linha", "0"},
                                  {"cod_tipo_detalhe_linha", "09"},
                                  {"val_contabil", "7"},
                                  {"val_base_calculo", "7"}}});
    const auto r = Verifica();
    // Expected base is 700 cents, the 7 of this row alone. Any of the failed run's 100 left in the
    // Quadro 13 state would change it.
    const auto& estado = r.outras.De(pendencias::LadoQuadro13::Entradas, 0);
    EXPECT_TRUE(estado.tem);
    EXPECT_EQ(estado.base, Amount::fromCents(700));
}

TEST(CatalogoPendencias, GroupsInTheirFixedOrder) {
    const auto& g = pendencias::Grupos();
    EXPECT_EQ(g[0].legenda, QStringLiteral("Informações JOV"));
    EXPECT_EQ(g[3].cabecalho,
              QStringLiteral("Erros encontrados em Demonstrativo do Estoque(Qd 12)"));
    EXPECT_EQ(g[10].legenda, QStringLiteral("CS-JOV"));
    // Each group's numero equals its position in the list.
    for (int i = 0; i < pendencias::kGrupos; ++i) EXPECT_EQ(g[size_t(i)].numero, i);
    using pendencias::Execucao;
    for (int i : {1, 2, 4, 5, 6, 7}) EXPECT_EQ(g[size_t(i)].execucao, Execucao::ComMovimento);
    for (int i : {0, 3, 8, 9, 10}) EXPECT_EQ(g[size_t(i)].execucao, Execucao::Sempre);
    // An unknown code throws logic_error rather than yielding an empty message.
    EXPECT_THROW(pendencias::Mensagem(1, "NoSuchCode"), std::logic_error);
}

TEST(CatalogoPendencias, EveryCodeOfTheSidesHasItsGroupsText) {
    for (const pendencias::LadoPendencias* lado :
         {&pendencias::LadoEntradasPendencias(), &pendencias::LadoSaidasPendencias()}) {
        // Every code a side's compared columns can raise must exist under that side's group.
        // Otherwise the lookup would throw during a run.
        for (const pendencias::ColunaComparada& c : lado->colunas) {
            for (std::string_view codigo : {c.limiteLinhas, c.diferenca, c.ufVazio, c.linhasVazio})
                EXPECT_NO_THROW(pendencias::Mensagem(lado->grupo, codigo)) << codigo;
            for (const pendencias::ColunaUF& uf : c.colunasUF)
                EXPECT_NO_THROW(pendencias::Mensagem(lado->grupo, uf.limite)) << uf.limite;
        }
    }
    // Group 2's texts are checked word for word, the limit figure included.
    EXPECT_EQ(
        pendencias::Mensagem(2, "LimiteBaseUFNaoContribuinte").texto,
        QStringLiteral("O valor total da coluna Base de Cálculo Não Contribuinte do quadro 09 "
                       "ultrapassa o limite máximo (9.999.999.999,99)."));
    EXPECT_EQ(pendencias::Mensagem(2, "DiferencaBase").texto,
              QStringLiteral("O total da coluna Base de Cálculo do quadro 09 deve ser igual ao "
                             "total da coluna Base de Cálculo do quadro 11 referente a Outras "
                             "Unidades da Federação"));
    EXPECT_EQ(pendencias::Mensagem(2, "OutrasUFVazio").texto,
              QStringLiteral("Os dados da coluna Outras do quadro 09 devem ser preenchidos sempre "
                             "que forem informados dados para Outras do quadro 11 referente a "
                             "Outras Unidades da Federação"));
}

}  // namespace
}  // namespace jov::test
