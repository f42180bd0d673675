// What a crash leaves behind is gone after the next start: the temporary copies of tables,
// archives and the declaration text, each by the exact name its writer gives it, in the folder
// where it writes it. A user's file of a similar name stays.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "PrincipalFalso.h"
#include "core/TabelasTeste.h"
#include "core/gravacao/FormatoTroca.h"
#include "core/gravacao/TrocaArquivos.h"
#include "core/platform/MessageService.h"
#include "core/startup/LimpaTemporarios.h"
#include "core/startup/SequenciaInicio.h"
#include "core/tables/ListasReferencia.h"
#include "support/TempAppHome.h"

namespace jov {
namespace {

TEST(LimpaTemporarios, TheStartRemovesWhatACrashLeftAndNothingElse) {
    test::TempAppHome home;
    ASSERT_TRUE(home.CopyInstallTree());
    ScopedMessageRecorder mensagens;
    BasGeral::ScopedListas listas;
    velmor::Velmor controle;
    test::CriaRegistro({"123456789"});
    BasVelmor::CriaPastaInscricao("123456789");
    BasVelmor::CriaTabelasInscricao(controle, "123456789");

    const QStringList sobras = {
        // The declaration text, unencrypted: the generation's and the analyser's copies, and
        // a delivery archive read out.
        "doc/Ajov_Ab12Cd.tmp",
        "doc/ajovtemp_xYz987.txt",
        ".leitura-aB3dE5/ajov.txt",
        // A restore's working folder: a whole copy of the tables.
        ".restauracao-Qw3rTy/jov.vlm",
        ".restauracao-Qw3rTy/123456789/jov_estoque.vlm",
        // A registration's folder being built, or being removed by an undo.
        ".inscricao-Zx9Wv8/jov_estoque.vlm",
        // Tables being sorted or compacted.
        "tabelas_genericas/.jov.vlm.Ab3De5",
        "123456789/.jov_estoque.vlm.xY7zQ1",
        // Whole files being written: the control file, a report, the .ini.
        "tabelas_genericas/.selfcheck.ctr.novo-Ab12Cd",
        "doc/.ResumoJOV.txt.novo-zz99ZZ",
        ".JOV_2012.ini.novo-abcdef",
        // Archives being written: the analyser's, a backup set's, a delivery folder's.
        "doc/jov_zt.env.0a1b2c3d.tmp",
        "doc/jov_zt.env.0a1b2c3d.tmp.Xy12Zw",
        "BKP2024-05-01_10-20-30/123456789.zip.89abcdef.tmp",
        "BKP2024-05-01_10-20-30/jov.zip.89abcdef.tmp.AbC123",
        "D2024-05-01_10-20-30/JOV_ZT.env.01234567.tmp",
        "D2024-05-01_10-20-30/.jov.dat.novo-AbCdEf",
    };
    const QStringList doUsuario = {
        "doc/Ajov_abc.tmp",
        "doc/Ajov_Ab12Cd.txt",
        "doc/ajovtemp_1234567.txt",
        "doc/Ajov.txt",
        ".leitura/ajov.txt",
        ".restauracao-2012-01/jov.vlm",
        ".inscricao-123456789/jov_estoque.vlm",
        "tabelas_genericas/jov.vlm.bak",
        "tabelas_genericas/.jov.vlm.old",
        "tabelas_genericas/.jov.dbf.Ab3De5",
        "doc/ResumoJOV.txt.novo-zz99ZZ",
        "doc/jov_zt.env.tmp",
        "BKP2024-05-01_10-20-30/123456789.zip",
        "BKP2024-05-01_10-20-30/123456789.zip.89ABCDEF.tmp",
        "D2024-05-01_10-20-30/JOV_ZT.env",
        "D2024-05-01_10-20-30/jov.dat",
        "Backup antigo/123456789.zip.89abcdef.tmp",
        "Ajov_Ab12Cd.tmp",
    };
    for (const QStringList* lista : {&sobras, &doUsuario})
        for (const QString& nome : *lista) {
            QDir().mkpath(QFileInfo(home.File(nome)).path());
            test::GravaBytes(home.File(nome), "x");
        }

    test::PrincipalFalso principal;
    SequenciaInicio sequencia(controle, principal);
    EXPECT_EQ(sequencia.Executa(), SequenciaInicio::Resultado::MostrarPrincipal);

    for (const QString& nome : sobras)
        EXPECT_FALSE(QFile::exists(home.File(nome))) << nome.toStdString();
    for (const QString& nome : doUsuario)
        EXPECT_TRUE(QFile::exists(home.File(nome))) << nome.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home.File(".restauracao-Qw3rTy")));
    EXPECT_FALSE(QFileInfo::exists(home.File(".leitura-aB3dE5")));
    EXPECT_FALSE(QFileInfo::exists(home.File(".inscricao-Zx9Wv8")));
}

// The working folder of a restore whose swap a crash cut short holds tables the start-up must
// still put in place: the cleaning, which runs first, leaves it while its record can be used.
TEST(LimpaTemporarios, TheWorkingFolderOfACutShortSwapStaysWhileItsRecordNeedsIt) {
    const QByteArray registro = gravacao::CodificaPlano(
        {".restauracao-Qw3rTy",
         {{".restauracao-Qw3rTy/jov.vlm", "tabelas_genericas/jov.vlm", false, true, 1}}});
    QByteArray danificado = registro;
    danificado[20] = char(danificado[20] ^ 1);
    const struct {
        const char* caso;
        QByteArray registro;
        bool fica;
    } casos[] = {{"a record that names it", registro, true},
                 {"a damaged record", danificado, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        test::TempAppHome home;
        test::GravaBytes(home.File(".restauracao-Qw3rTy/jov.vlm"), "registro novo");
        test::GravaBytes(home.File(".restauracao-Zz11Zz/jov.vlm"), "de outra vez");
        test::GravaBytes(gravacao::CaminhoRegistroTroca(), c.registro.toStdString());
        LimpaTemporarios();
        EXPECT_EQ(test::LeBytes(home.File(".restauracao-Qw3rTy/jov.vlm")),
                  c.fica ? "registro novo" : "<missing>");
        EXPECT_FALSE(QFileInfo::exists(home.File(".restauracao-Zz11Zz")));
        EXPECT_TRUE(QFileInfo::exists(gravacao::CaminhoRegistroTroca()));
    }
}

}  // namespace
}  // namespace jov
