// The whole summary of a declaration against files written by hand from the layout, and the
// writing of the report file.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DeclaracaoCompleta.h"
#include "FixtureResumo.h"
#include "summary/GeraResumo.h"
#include "summary/TarefaResumo.h"
#include "support/DiscoCheio.h"

namespace jov::test {
namespace {

// Reads the expected report as raw bytes from the source tree, so the comparison covers encoding
// and line endings too.
std::string Golden(const char* nome) {
    return LeBytes(QStringLiteral(JOV_SOURCE_DIR "/tests/summary/golden/") + nome);
}

class GeraResumoTest : public FixtureResumo {
  protected:
    QString Arquivo() const { return home.File("doc/ResumoJOV.txt"); }
    // `passos` is reset on each call, so the count covers one run only. This lets the second-run
    // test expect 29 rather than 30+29.
    void Gera() {
        passos = 0;
        resumo::GeraResumo([this] { ++passos; });
    }
};

// Compares the whole report, byte for byte, with the hand-written file.
TEST_F(GeraResumoTest, AFilledDeclarationGivesTheHandWrittenReport) {
    PreencheDeclaracaoCompleta();
    Gera();
    EXPECT_EQ(LeBytes(Arquivo()), Golden("ResumoCompleto.txt"));
    // The CS-JOV pages make the thirtieth step.
    EXPECT_EQ(passos, 30);
}

// The register has an empty `cod_cs_jov`, and every section table holds nothing under the current
// reference. The step count stays at 30 even so.
TEST_F(GeraResumoTest, ADeclarationWithoutRecordsGivesEveryShortShape) {
    // Other declarations in some tables, nothing at all in the others.
    Registra({{"sts_baixa_jov", "N"},
              {"sts_mudanca_cond_jov", "N"},
              {"sts_retific_jov", "N"},
              {"cod_cs_jov", ""},
              {"cod_atividade", "0123456"},
              {"nom_razsocial_contrb", "Empresa Sem Movimento"},
              {"cod_municipio", "00789"}});
    // Only activity "4711302" is stored, so the register's "0123456" matches no row.
    Generica("atividade_economica",
             {{{"cod_atividade", "4711302"}, {"des_atividade", "Comércio varejista"}}});
    const std::string outra = "201112";
    Declaracao("jov_entrada_sinief", {{{"sig_unid_federacao", "ZT"}, {"val_contabil_sinief", "1"}}},
               outra);
    Declaracao("jov_entrada_saida",
               {{{"cod_entrada_saida", "E"},
                 {"cod_detalhe_linha", "0"},
                 {"cod_tipo_detalhe_linha", "1"},
                 {"val_contabil", "1"}},
                {{"cod_entrada_saida", "S"},
                 {"cod_detalhe_linha", "0"},
                 {"cod_tipo_detalhe_linha", "1"},
                 {"val_contabil", "1"}}},
               outra);
    Declaracao("jov_estoque", {{{"sts_natureza", "I"}, {"cod_tipo_estoque", "1"}}}, outra);
    Declaracao("jov_apuracao", {{{"val_saida_tributada", "1"}}}, outra);
    Declaracao("jov_informacoes_comp", {{{"qtd_empreg_contrb", "1"}}}, outra);
    Declaracao("jov_anexo", {{{"cod_entrada_saida", "E"}, {"cod_municipio", "123"}}}, outra);
    Gera();
    EXPECT_EQ(LeBytes(Arquivo()), Golden("ResumoSemMovimento.txt"));
    EXPECT_EQ(passos, 30);
}

// `Gera` runs twice into the same `doc/ResumoJOV.txt`.
TEST_F(GeraResumoTest, ASecondRunReplacesTheReportAndLeavesNoOtherFile) {
    PreencheDeclaracaoCompleta();
    Gera();
    // The declaration changes between the two runs: no CS-JOV any more.
    velmor::Velmor jov;
    // Opens the register table, sets `cod_cs_jov` to "N" and closes it again, between the two
    // runs.
    jov.StartDb(CaminhoMotor(AppFolder::Resolve(QStringLiteral("tabelas_genericas\\jov.vlm"))));
    jov.Field("cod_cs_jov", std::string("N"));
    jov.StopDb();
    Gera();
    const std::string segundo = LeBytes(Arquivo());
    EXPECT_EQ(segundo.find(">>"), std::string::npos);
    EXPECT_NE(segundo.find("CS-JOV: N\xe3o  "), std::string::npos);
    // `rfind` returns 0 only if the last "RESUMO DA JOV" is at the very start. That shows the
    // title appears once and the first report was not appended to.
    EXPECT_EQ(segundo.rfind("RESUMO DA JOV"), 0u);
    // There is one step fewer than the 30 of a full run, since the CS-JOV pages are no longer
    // written.
    EXPECT_EQ(passos, 29);
    EXPECT_EQ(QDir(home.File("doc")).entryList(QDir::Files), QStringList{"ResumoJOV.txt"});
}

TEST_F(GeraResumoTest, AReportThatDoesNotFitIsToldAndTheEarlierOneStays) {
    PreencheDeclaracaoCompleta();
    QDir(home.File("doc")).removeRecursively();
    // The documents folder is rebuilt on a volume of 64<<10 = 65536 bytes.
    DiscoCheio disco(home.File("doc"), 64 << 10);
    JOV_PRECISA_DISCO(disco);
    GravaBytes(Arquivo(), "RESUMO DA JOV\r\nanterior\r\n");
    // Fills the volume, leaving too little room for the new report to be written.
    ASSERT_TRUE(disco.Enche(4 << 10));
    EXPECT_FALSE(resumo::TarefaResumo());
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("O Resumo da JOV não pôde ser gerado.\nNão foi possível "
                                         "gravar o arquivo ResumoJOV.txt: disco cheio.")});
    // The earlier report's bytes are unchanged, so the failed run did not replace or truncate it.
    EXPECT_EQ(LeBytes(Arquivo()), "RESUMO DA JOV\r\nanterior\r\n");
}

}  // namespace
}  // namespace jov::test
