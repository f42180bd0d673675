/*
 * Tests the making of the application's empty tables: the six generic tables that
 * CriaTabelasGenericas puts in tabelas_genericas, and the fourteen tables that
 * CriaTabelasInscricao puts in a folder named by a nine-digit registration number. Campos reopens
 * a made file and lists its fields, so each one can be compared with the expected layout. The
 * TabelasNoDisco tests record the disk calls made during creation. They require that each table's
 * bytes are flushed before its name appears and its folder is flushed after. They also require
 * that a kill at any step leaves each table whole or absent, and that a new registration folder
 * made through PastaNova issues no flush.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "core/TabelasTeste.h"
#include "core/gravacao/PastaNova.h"
#include "core/startup/LimpaTemporarios.h"
#include "core/tables/Esquemas.h"
#include "support/OrdemNoDisco.h"
#include "support/TempAppHome.h"

namespace BasVelmor {
namespace {

using jov::AppFolder;
using jov::CaminhoMotor;

// name:width of every field after DELETED, as the created file's header gives them back.
std::string Campos(const QString& path) {
    velmor::Velmor t;
    t.StartDb(CaminhoMotor(path));
    std::string campos;
    // The loop starts at 2 to skip field 1 and runs through FieldCount inclusive, so a table with
    // n fields after DELETED yields n name:width pairs joined by commas.
    for (int i = 2; i <= t.FieldCount(); ++i) {
        if (!campos.empty()) campos += ",";
        campos += t.FieldName(int32_t{i}) + ":" + std::to_string(t.FieldLength(int32_t{i}));
        EXPECT_EQ(t.Fieldtype(int32_t{i}), 0) << "every field is text";
    }
    // A freshly made table holds headers only, so its record count must be zero.
    EXPECT_EQ(t.RecordCount(), 0);
    t.StopDb();
    return campos;
}

TEST(CriaTabelasGenericas, MakesTheSixTablesWithHeadersOnly) {
    jov::test::TempAppHome home;
    // The folder is made beforehand because CriaTabelasGenericas does not make it, as the
    // missing-folder test shows.
    QDir().mkpath(home.File("tabelas_genericas"));
    velmor::Velmor cursor;
    CriaTabelasGenericas(cursor);
    // The cursor is closed again once the tables are made.
    EXPECT_FALSE(cursor.DBOpen);
    const QString g = home.File("tabelas_genericas/");
    EXPECT_EQ(Campos(g + "jov_cpf_senha.vlm"), "NUM_CPF_RESP_JOV:11,NUM_SENHA:7");
    EXPECT_EQ(Campos(g + "jov_inscricao_senha.vlm"), "NUM_INSCRICAO_ESTAD:9,NUM_SENHA:7");
    EXPECT_EQ(Campos(g + "jov_login_habilitado.vlm"),
              "NUM_INSCRICAO_ESTAD:12,NOM_RAZSOCIAL_CONTRB:50,DES_LOGIN:12,DES_SENHA:7");
    EXPECT_EQ(Campos(g + "jov.vlm"),
              "NUM_INSCRICAO_ESTAD:9,DTR_REFERENCIA_JOV:6,STS_CONSOLIDADA_JOV:1,STS_BAIXA_JOV:1,"
              "STS_MUDANCA_COND_JOV:1,STS_RETIFIC_JOV:1,COD_CS_JOV:1,STS_MOVIMENTO_JOV:1,"
              "DTC_ENC_BALANCO_JOV:8,STS_MODO:1,COD_ATIVIDADE:7,NOM_RAZSOCIAL_CONTRB:50,"
              "COD_MUNICIPIO:5,NUM_CPF_RESP_JOV:11,STS_GEROU_JOV:1");
    // Only the existence of these two is checked, not their fields; the count of six then rules
    // out any extra file.
    EXPECT_TRUE(QFileInfo(g + "responsavel_declaracao.vlm").isFile());
    EXPECT_TRUE(QFileInfo(g + "jov_login_contador.vlm").isFile());
    EXPECT_EQ(QDir(g).entryList(QDir::Files).size(), 6);
}

TEST(CriaTabelasGenericas, LeavesAnExistingFileAloneWhateverItHolds) {
    jov::test::TempAppHome home;
    // A file already under a table's name is not overwritten, even when it is no table: only
    // missing tables are made.
    jov::test::GravaBytes(home.File("tabelas_genericas/jov.vlm"), "not a table");
    velmor::Velmor cursor;
    CriaTabelasGenericas(cursor);
    EXPECT_EQ(jov::test::LeBytes(home.File("tabelas_genericas/jov.vlm")), "not a table");
}

TEST(CriaTabelasGenericas, AMissingFolderIsTheEnginesError) {
    jov::test::TempAppHome home;
    velmor::Velmor cursor;
    EXPECT_THROW(CriaTabelasGenericas(cursor), velmor::VelmorError);
    // The engine's error comes out as VelmorError and the folder is still absent afterwards, so
    // creation does not make it.
    EXPECT_FALSE(QFileInfo::exists(home.File("tabelas_genericas")));
}

TEST(CriaTabelasInscricao, CreatesOnlyTheMissingTablesOfTheRegistration) {
    jov::test::TempAppHome home;
    // The blanks around the number are trimmed and the folder path is returned, so ' 123456789 '
    // names the folder 123456789.
    ASSERT_EQ(CriaPastaInscricao(" 123456789 "), home.File("123456789"));
    jov::test::GravaBytes(home.File("123456789/jov_estoque.vlm"), "kept");
    velmor::Velmor cursor;
    CriaTabelasInscricao(cursor, " 123456789 ");
    EXPECT_EQ(jov::test::LeBytes(home.File("123456789/jov_estoque.vlm")), "kept");
    // Fourteen files, the kept jov_estoque.vlm among them.
    EXPECT_EQ(QDir(home.File("123456789")).entryList(QDir::Files).size(), 14);
    const QString r = home.File("123456789/");
    EXPECT_EQ(Campos(r + "jov_entrada_saida.vlm"),
              "DTR_REFERENCIA_JOV:6,STS_CONSOLIDADA_JOV:1,COD_DETALHE_LINHA:1,"
              "COD_TIPO_DETALHE_LINHA:2,COD_ENTRADA_SAIDA:1,VAL_CONTABIL:13,VAL_BASE_CALCULO:13,"
              "VAL_OUTRAS:13,VAL_ISENTAS_NTRIBUT:13");
    EXPECT_EQ(Campos(r + "jov_anexo.vlm"),
              "DTR_REFERENCIA_JOV:6,STS_CONSOLIDADA_JOV:1,COD_ENTRADA_SAIDA:1,"
              "NUM_INSCRICAO_ESTAD:9,VAL_OUTRAS_ANEXO:13,VAL_ISENTA_ANEXO:13,"
              "VAL_BASECALC_ANEXO:13,COD_MUNICIPIO:5");
    EXPECT_EQ(Campos(r + "jov_detalhe_val_dedutiveis.vlm"),
              "DTR_REFERENCIA_JOV:6,STS_CONSOLIDADA_JOV:1,COD_ENTRADA_SAIDA:1,COD_DETALHE_LINHA:2,"
              "COD_TIPO_DETALHE_LINHA:2,VAL_BASE_CALCULO:13,VAL_OUTRAS:13,VAL_ISENTAS_NTRIBUT:13");
    // Field counts after the key, as listed for each table.
    const std::pair<const char*, int> contagens[] = {
        {"jov_icms", 6},           {"jov_informacoes_comp", 10},
        {"jov_val_dedutiveis", 8}, {"jov_credito_fiscal_diversos", 19},
        {"jov_entrada_dig", 14},   {"jov_saida_dig", 11},
        {"jov_entrada_sinief", 6}, {"jov_saida_sinief", 7},
        {"jov_apuracao", 14},      {"jov_detalhe_val_dedutiveis_dig", 6}};
    // Each expected count is 1 for DELETED plus 2 for the key, whose first field is
    // DTR_REFERENCIA_JOV, plus n: for jov_icms that is 1 + 2 + 6 = 9.
    for (const auto& [tabela, n] : contagens) {
        velmor::Velmor t;
        t.StartDb(CaminhoMotor(r + tabela + ".vlm"));
        EXPECT_EQ(t.FieldCount(), 1 + 2 + n) << tabela;
        EXPECT_EQ(t.FieldName(int32_t{2}), "DTR_REFERENCIA_JOV") << tabela;
    }
}

TEST(CriaTabelasInscricao, ANumberThatIsNotNineDigitsNamesNoFolder) {
    jov::test::TempAppHome home;
    // Short, long, climbing, with an inner blank, empty and with a letter: none becomes nine
    // digits, even after trimming.
    for (const char* inscricao :
         {"12345678", "1234567890", "../../x12", "12345 789", "", "12345678a"}) {
        velmor::Velmor cursor;
        try {
            CriaTabelasInscricao(cursor, inscricao);
            ADD_FAILURE() << inscricao;
        } catch (const velmor::VelmorError& e) {
            // Both calls refuse with the engine's bad-file-name error, and the empty home checked
            // at the end shows neither touched the disk.
            EXPECT_EQ(e.Number, velmor::err::BadFileName) << inscricao;
        }
        EXPECT_THROW(CriaPastaInscricao(inscricao), velmor::VelmorError) << inscricao;
    }
    // Nothing at all may be made in the home, not even a partial folder.
    EXPECT_TRUE(QDir(home.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A power cut keeps a file's bytes only once the file was flushed, and a name made in a folder
// only once the folder was: a table named before its bytes are flushed may come back empty or
// short under its name, which the next start takes for a damaged table.
struct TabelasFeitas {
    // Label shown through SCOPED_TRACE when a case fails.
    const char* caso;
    std::function<void()> prepara;    // in the application folder, before the run
    std::function<void()> faz;        // the run
    std::set<std::string> esperadas;  // the file names of the tables it makes
};

// Turns schemas into the .vlm file names they produce, so an expected set can come straight from
// TabelasGenericas or TabelasInscricao.
std::set<std::string> NomesDe(const std::vector<Esquema>& esquemas) {
    std::set<std::string> nomes;
    for (const Esquema& e : esquemas) nomes.insert(std::string(e.tabela) + ".vlm");
    return nomes;
}

TEST(TabelasNoDisco, EachTableMadeIsOnTheDiskBeforeItIsNamedAndItsNameAfter) {
    JOV_PRECISA_RASTREIO();
    const auto generica = [] {
        velmor::Velmor cursor;
        CriaTabelasGenericas(cursor);
    };
    // The second case removes two generic tables after a full creation, so the run must make just
    // those two; the third starts from an empty registration folder.
    const TabelasFeitas casos[] = {
        {"the first start", [] {}, generica, NomesDe(TabelasGenericas())},
        {"a start that finds two missing",
         [&] {
             generica();
             QFile::remove(AppFolder::Resolve("tabelas_genericas/jov.vlm"));
             QFile::remove(AppFolder::Resolve("tabelas_genericas/jov_login_contador.vlm"));
         },
         generica,
         {"jov.vlm", "jov_login_contador.vlm"}},
        {"a registration's folder that lacks its tables", [] { CriaPastaInscricao("123456789"); },
         [] {
             velmor::Velmor cursor;
             CriaTabelasInscricao(cursor, "123456789");
         },
         NomesDe(TabelasInscricao())},
    };
    for (const TabelasFeitas& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case gets a fresh home and generic folder, so one case's files cannot satisfy the
        // next.
        jov::test::TempAppHome home;
        QDir().mkpath(home.File("tabelas_genericas"));
        c.prepara();
        // Every disk call made while the run executes is recorded, and r.fim must report that the
        // run completed.
        const jov::test::RegistroDisco r = jov::test::RegistraDisco([&] {
            c.faz();
            return true;
        });
        ASSERT_EQ(r.fim, jov::test::FimDaExecucao::Concluida);
        std::set<std::string> feitas;
        for (const jov::test::NomeDado& n :
             jov::test::NomesDados(r.chamadas, [](const std::string& caminho) {
                 const std::string nome = caminho.substr(caminho.rfind('/') + 1);
                 return nome.front() != '.' && QString::fromStdString(nome).endsWith(".vlm");
             })) {
            SCOPED_TRACE(n.caminho);
            feitas.insert(n.caminho.substr(n.caminho.rfind('/') + 1));
            EXPECT_TRUE(n.bytesNoDisco) << "named before its bytes were on the disk";
            EXPECT_TRUE(n.nomeNoDisco) << "its folder was not flushed after";
        }
        // The set must equal the expected names exactly, so making a table that was already
        // present also fails here.
        EXPECT_EQ(feitas, c.esperadas);
    }
}

// The bytes of each generic table as made whole, away from the application folder.
std::map<QString, std::string> GenericasInteiras() {
    // A QTemporaryDir away from the home keeps these reference copies out of the folder being
    // swept; it is deleted when the function returns, after the bytes have been read.
    const QTemporaryDir pasta;
    velmor::Velmor cursor;
    std::map<QString, std::string> bytes;
    for (const Esquema& e : TabelasGenericas()) {
        const QString nome = QString::fromLatin1(e.tabela) + QStringLiteral(".vlm");
        // Each table is made alone from its schema, and its bytes become the expected content of
        // that table when whole.
        CriaTabela(cursor, e, pasta.filePath(nome));
        bytes[nome] = jov::test::LeBytes(pasta.filePath(nome));
    }
    return bytes;
}

TEST(TabelasNoDisco, AKillAtAnyStepLeavesEachTableWholeOrAbsentAndTheNextStartMakesTheRest) {
    JOV_PRECISA_RASTREIO();
    jov::test::TempAppHome home;
    const QString pasta = home.File("tabelas_genericas");
    QDir().mkpath(pasta);
    const std::map<QString, std::string> inteiras = GenericasInteiras();
    // The first lambda is the run to be cut short; the second is the check after each kill, and
    // the count returned is compared below with the number of tables.
    const int mortes = jov::test::VarreMudancas(
        [] {
            velmor::Velmor cursor;
            CriaTabelasGenericas(cursor);
            return true;
        },
        [&](int) {
            for (const auto& [nome, bytes] : inteiras) {
                // After a kill a table may be absent, but any table present must already equal its
                // whole bytes.
                if (QFileInfo::exists(pasta + "/" + nome)) {
                    EXPECT_EQ(jov::test::LeBytes(pasta + "/" + nome), bytes) << nome.toStdString();
                }
            }
            // The next start: its cleaning, then the tables still missing.
            jov::LimpaTemporarios();
            velmor::Velmor cursor;
            CriaTabelasGenericas(cursor);
            // Hidden files are listed too, so a leftover that the cleaning missed would raise the
            // count above six.
            const QStringList todas = QDir(pasta).entryList(QDir::Files | QDir::Hidden);
            EXPECT_EQ(todas.size(), qsizetype(inteiras.size())) << todas.join(' ').toStdString();
            for (const auto& [nome, bytes] : inteiras)
                EXPECT_EQ(jov::test::LeBytes(pasta + "/" + nome), bytes) << nome.toStdString();
            // The folder is emptied and remade, so the next kill starts again from an empty
            // generic folder.
            QDir(pasta).removeRecursively();
            QDir().mkpath(pasta);
        });
    // Every table's making was cut short at least once.
    EXPECT_GE(mortes, int(inteiras.size()));
}

TEST(TabelasNoDisco, ARegistrationsNewFolderIsMadeWithoutAFlushOfItsOwn) {
    // The save that puts it in place flushes it whole, with the rest of an import: a flush of
    // each table would wait on the disk fourteen times more for each new registration.
    JOV_PRECISA_RASTREIO();
    jov::test::TempAppHome home;
    const jov::test::RegistroDisco r = jov::test::RegistraDisco([] {
        // PastaNova makes the registration folder with its tables, and the run reports true only
        // if all fourteen are there.
        const jov::gravacao::PastaNova pasta("123456789");
        return QDir(pasta.Caminho()).entryList(QDir::Files).size() == 14;
    });
    ASSERT_EQ(r.fim, jov::test::FimDaExecucao::Concluida);
    // No call of either flush kind may appear, for any path.
    for (const jov::test::ChamadaDisco& c : r.chamadas) {
        EXPECT_NE(c.tipo, jov::test::ChamadaDisco::Tipo::Descarga) << c.caminho;
        EXPECT_NE(c.tipo, jov::test::ChamadaDisco::Tipo::DescargaGeral);
    }
}

}  // namespace
}  // namespace BasVelmor
