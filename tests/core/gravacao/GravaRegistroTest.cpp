// The saves of one record's fields as the user typed them (a quadro's confirm, a CS-JOV row, an
// import-mode UF row, a login), killed before each of their writes or met by a write that fails:
// the record afterwards holds every value it held before or every value typed, never some of
// each.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <optional>

#include "core/BasGeral.h"
#include "core/TabelasTeste.h"
#include "core/gravacao/ArquivoDiario.h"
#include "core/gravacao/GravaRegistro.h"
#include "core/logins/RegistroLogin.h"
#include "core/platform/Texto.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/tables/Esquemas.h"
#include "core/tables/PercorreRegistros.h"
#include "declaration/LadoOperacoes.h"
#include "entries_exits/UFImportacao.h"
#include "quadros/LinhasCSJOV.h"
#include "support/EscritaFalha.h"
#include "support/GravacaoInterrompida.h"
#include "support/TempAppHome.h"

namespace jov::test {
namespace {

const ChaveDeclaracao kChave{QStringLiteral("123456789"), QStringLiteral("201203"),
                             QStringLiteral("N")};

// A save of one kind: the table it writes, the fields compared, what the table holds before, the
// save itself, and the table's live records once it is done.
struct Gravacao {
    const char* nome;
    std::function<QString()> tabela;
    std::vector<std::string> campos;
    std::vector<Registro> antes;
    std::function<void()> grava;
    QStringList depois;
};

// The live records of a table, each as the fields named joined by "|".
QStringList Vivos(const QString& tabela, const std::vector<std::string>& campos) {
    velmor::Velmor t;
    t.StartDb(CaminhoMotor(tabela));
    QStringList vivos;
    BasVelmor::PercorreVivos(t, [&] {
        QStringList valores;
        for (const std::string& c : campos) valores << LeCampo(t, c.c_str());
        vivos << valores.join('|');
    });
    t.StopDb();
    return vivos;
}

// The declaration's own key, before the fields of a record of its registration's tables.
Registro DaDeclaracao(std::vector<std::pair<std::string, std::string>> campos) {
    campos.insert(campos.begin(), {{"dtr_referencia_jov", "201203"}, {"sts_consolidada_jov", "N"}});
    return {std::move(campos)};
}

QString DaInscricao(const char* tabela) {
    return kChave.caminho(tabela);
}

QString Generica(const char* tabela) {
    return AppFolder::Resolve(QStringLiteral("Tabelas_genericas\\%1.vlm").arg(tabela));
}

// A Quadro 14 confirm: the figures typed and the totals computed from them, written as the
// quadro windows write their record.
void ConfirmaQuadro14() {
    velmor::Velmor t;
    TabelaAberta apuracao(t, DaInscricao("jov_apuracao"));
    GravaRegistroDaChave(*apuracao, kChave, "jov_apuracao",
                         {"dtr_referencia_jov", "sts_consolidada_jov"}, kChave.valores(),
                         {{"val_saida_tributada", "2500"},
                          {"val_entrada_tributada", "1000"},
                          {"val_total_deb", "2500"},
                          {"val_saldo_dev", "1500"}});
}

const std::vector<std::string> kCamposQuadro14 = {"val_saida_tributada", "val_entrada_tributada",
                                                  "val_total_deb", "val_saldo_dev"};

std::vector<Gravacao> Gravacoes() {
    return {
        {"Quadro 14 changed",
         [] { return DaInscricao("jov_apuracao"); },
         kCamposQuadro14,
         {DaDeclaracao({{"val_saida_tributada", "1500"},
                        {"val_entrada_tributada", "1000"},
                        {"val_total_deb", "1500"},
                        {"val_saldo_dev", "500"}})},
         ConfirmaQuadro14,
         {"2500|1000|2500|1500"}},
        {"Quadro 14 confirmed the first time",
         [] { return DaInscricao("jov_apuracao"); },
         kCamposQuadro14,
         {},
         ConfirmaQuadro14,
         {"2500|1000|2500|1500"}},
        {"a CS-JOV row",
         [] { return DaInscricao("jov_anexo"); },
         {"cod_municipio", "val_basecalc_anexo", "val_isenta_anexo", "val_outras_anexo"},
         {DaDeclaracao({{"num_inscricao_estad", "123456789"},
                        {"cod_entrada_saida", "E"},
                        {"cod_municipio", "3550"},
                        {"val_basecalc_anexo", "1"},
                        {"val_isenta_anexo", "2"},
                        {"val_outras_anexo", "3"}})},
         [] {
             velmor::Velmor t;
             TabelaAberta anexo(t, DaInscricao("jov_anexo"));
             EXPECT_TRUE(
                 csjov::GravaLinha(*anexo, kChave, "E", {"CIDADE", "10", "20", "30", "3550"}));
         },
         {"3550|10|20|30"}},
        {"an import-mode UF row",
         [] { return DaInscricao("jov_entrada_sinief"); },
         {"sig_unid_federacao", "val_contabil_sinief", "val_basecalc_sinief", "val_outras_sinief",
          "val_substrib_petrol"},
         {DaDeclaracao({{"sig_unid_federacao", "MG"},
                        {"val_contabil_sinief", "1"},
                        {"val_basecalc_sinief", "2"},
                        {"val_outras_sinief", "3"}})},
         [] {
             velmor::Velmor t;
             TabelaAberta sinief(t, DaInscricao("jov_entrada_sinief"));
             UFImportacao ufs(LadoEntradas(), kChave, *sinief);
             ufs.CarregaUFImportacao();
             for (int i = 0; i < ufs.NumLinhasUF(); ++i)
                 if (ufs.linha(i).codigo == QLatin1String("MG"))
                     ufs.GravaUFSinief(i, {"10", "20", "", "30", "4", ""});
         },
         {"MG|10|20|30|4"}},
        {"an accountant's login",
         [] { return Generica("jov_login_contador"); },
         {"num_crc_contab_jov", "nom_responsavel_jov", "des_login", "des_senha"},
         {{{{"num_crc_contab_jov", "1111111"},
            {"nom_responsavel_jov", "ANTIGO"},
            {"des_login", "antigo"},
            {"des_senha", "abc1234"}}}},
         [] {
             login::RegistroLogin contadores(login::kLoginContador);
             contadores.Grava({{"num_crc_contab_jov", "2222222"},
                               {"num_cpf_resp_jov", "12345678909"},
                               {"nom_responsavel_jov", "FULANO"},
                               {"des_login", "fulano"},
                               {"des_senha", "xyz9876"}});
         },
         {"1111111|ANTIGO|antigo|abc1234", "2222222|FULANO|fulano|xyz9876"}},
    };
}

class GravaRegistroTest : public ::testing::Test {
  protected:
    GravaRegistroTest() { LimpaEstadoGlobal(); }
    ~GravaRegistroTest() override { LimpaEstadoGlobal(); }

    // A fresh application folder with the generic tables and the registration's, and the save's
    // table holding what it holds before; its live records.
    QStringList Prepara(const Gravacao& g) {
        home_.emplace();
        QDir().mkpath(home_->File("tabelas_genericas"));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
        BasVelmor::CriaPastaInscricao(kChave.inscricao);
        BasVelmor::CriaTabelasInscricao(cursor, kChave.inscricao);
        Acrescenta(g.tabela(), g.antes);
        return Vivos(g.tabela(), g.campos);
    }

    BasGeral::ScopedListas listas_;
    std::optional<TempAppHome> home_;
};

TEST_F(GravaRegistroTest, AKillAnywhereLeavesTheRecordAsItWasOrAsTyped) {
    BasGeral::ScopedListas::Define({{"ZT", "Zanti"}, {"MG", "Minas Gerais"}}, {});
    for (const Gravacao& g : Gravacoes()) {
        SCOPED_TRACE(g.nome);
        const QStringList antes = Prepara(g);
        ASSERT_NE(antes, g.depois);
        const int mortes = VarreGravacao(g.grava, [&](bool concluida) {
            EXPECT_EQ(Vivos(g.tabela(), g.campos), concluida ? g.depois : antes);
        });
        // At least one kill between two fields of the record.
        EXPECT_GE(mortes, 2);
    }
}

TEST_F(GravaRegistroTest, AFailingWriteLeavesTheRecordAsItWas) {
    BasGeral::ScopedListas::Define({{"ZT", "Zanti"}, {"MG", "Minas Gerais"}}, {});
    for (const Gravacao& g : Gravacoes()) {
        SCOPED_TRACE(g.nome);
        const QStringList antes = Prepara(g);
        const int falhas = VarreFalhas(g.grava, [&](bool concluida) {
            EXPECT_EQ(Vivos(g.tabela(), g.campos), concluida ? g.depois : antes);
        });
        EXPECT_GE(falhas, 2);
    }
}

}  // namespace
}  // namespace jov::test
