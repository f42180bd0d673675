// The set's names, the archive list of a folder, the write-test verdicts and what a confirm takes
// from the selection list.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>

#include "../TabelasTeste.h"
#include "core/backup/BasBackup.h"
#include "core/backup/ConjuntoBackup.h"
#include "core/backup/MensagensBackup.h"
#include "core/backup/SelecaoBackup.h"
#include "core/backup/TesteGravacao.h"

namespace BasBackup {
namespace {

// Checks the pure helpers of the backup set one by one, without an application folder. These cover
// the names of the set folder and its members, the numbers parsed back from member names, and the
// order in which a folder's archives are listed. They also cover the mapping of errno values to
// write-test verdicts and their messages, the message texts with their detail, and the Escolha
// that backup and restore selection lists yield for each mode.
TEST(ConjuntoBackupTest, SetFolderAndMemberNames) {
    const QDateTime agora(QDate(2012, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(PastaConjunto("/media/pen", agora), "/media/pen/BKP2012-03-04_05-06-07");
    // A trailing slash in the destination is not doubled.
    EXPECT_EQ(PastaConjunto("/media/pen/", agora), "/media/pen/BKP2012-03-04_05-06-07");
    EXPECT_EQ(NomeMembro(1), "__01.vlm");
    EXPECT_EQ(NomeMembro(14), "__14.vlm");
    EXPECT_EQ(kTabelasNumeradas[0], "jov_credito_fiscal_diversos");
    EXPECT_EQ(kTabelasNumeradas[11], "jov_apuracao");
    EXPECT_EQ(kTabelasNumeradas[13], "jov_detalhe_val_dedutiveis_dig");
    // Spaces around the registration are trimmed before .zip is added.
    EXPECT_EQ(ArquivoInscricao(" 123456789 "), "123456789.zip");

    // A member number is accepted only for a name of exactly two underscores, two digits from 01
    // to 14 and a .vlm extension in any case. Anything with a path, another length, a letter or
    // another extension is rejected.
    const std::vector<std::pair<QString, std::optional<int>>> casos = {
        {"__01.vlm", 1},   {"__14.VLM", 14}, {"__07.vlm", 7},  {"__00.vlm", {}},
        {"__15.vlm", {}},  {"__1.vlm", {}},  {"_01.vlm", {}},  {"../__01.vlm", {}},
        {"__01.vlmx", {}}, {"__0a.vlm", {}}, {"__01.txt", {}}, {"x/__01.vlm", {}}};
    for (const auto& [nome, numero] : casos)
        EXPECT_EQ(NumeroDoMembro(nome), numero) << nome.toStdString();
}

TEST(ConjuntoBackupTest, ArchiveListOfAFolder) {
    QTemporaryDir dir;
    const auto lista = [&](const QStringList& arquivos) {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        for (const QString& a : arquivos) jov::test::GravaBytes(dir.filePath(a), "x");
        return ListaArquivosBackup(dir.path());
    };
    EXPECT_EQ(lista({}), QStringList());
    // jov.zip and files that are not zip archives never appear in the list.
    EXPECT_EQ(lista({"jov.zip", "leia.txt"}), QStringList());
    // Names are upper-cased and lose their extension. With files in name order 111, 222, jov and
    // resp, RESP swaps places with the first entry, which gives RESP, 222222222, 111111111.
    EXPECT_EQ(lista({"111111111.zip", "jov.zip", "resp.zip", "222222222.zip"}),
              QStringList({"RESP", "222222222", "111111111"}));
    // a.b.zip is listed as A, so only the part before the first dot is kept. In name order
    // 111111111.ZIP, a.b.zip, resp.zip, the swap gives RESP, A, 111111111.
    EXPECT_EQ(lista({"resp.zip", "111111111.ZIP", "a.b.zip"}),
              QStringList({"RESP", "A", "111111111"}));  // RESP swaps with the first
    EXPECT_EQ(ListaArquivosBackup(dir.filePath("nenhuma")), QStringList());
}

TEST(ConjuntoBackupTest, WriteTestVerdicts) {
    // Permission and read-only errors mean Protegido, missing-medium errors mean SemDisco, and
    // every other listed errno, including ENOSPC, means Invalido.
    const std::vector<std::pair<int, Gravacao>> casos = {
        {EACCES, Gravacao::Protegido},   {EROFS, Gravacao::Protegido}, {EPERM, Gravacao::Protegido},
        {ENOMEDIUM, Gravacao::SemDisco}, {ENXIO, Gravacao::SemDisco},  {ENOENT, Gravacao::Invalido},
        {ENOTDIR, Gravacao::Invalido},   {ENOSPC, Gravacao::Invalido}};
    for (const auto& [erro, esperado] : casos) EXPECT_EQ(ClassificaFalha(erro), esperado) << erro;
    EXPECT_EQ(MensagemGravacao(Gravacao::Protegido), BR02());
    EXPECT_EQ(MensagemGravacao(Gravacao::SemDisco), BR03());
    EXPECT_EQ(MensagemGravacao(Gravacao::Invalido), BR09());

    QTemporaryDir dir;
    EXPECT_EQ(TesteGravacao(dir.path()), Gravacao::Ok);
    // The write test must remove whatever it wrote to probe the folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_EQ(TesteGravacao(dir.filePath("nenhuma")), Gravacao::Invalido);
    EXPECT_EQ(CriaPastaConjunto(dir.filePath("BKP1")), Gravacao::Ok);
    // Creating a set folder that already exists still counts as Ok.
    EXPECT_EQ(CriaPastaConjunto(dir.filePath("BKP1")), Gravacao::Ok);  // already there
    // A missing parent folder is not created, and the call gives Invalido.
    EXPECT_EQ(CriaPastaConjunto(dir.filePath("nenhuma/BKP1")), Gravacao::Invalido);
}

TEST(ConjuntoBackupTest, MessagesCarryTheirDetail) {
    EXPECT_EQ(BR01(53), "ERRO BR01: Genérico em BR_Backup. [53]");
    EXPECT_EQ(BR06(75), "ERRO BR06: Genérico em BR_Restore. [75]");
    EXPECT_TRUE(BR04("jov.zip").endsWith("Apague-o ou utilize um novo disco. [jov.zip]"));
    EXPECT_TRUE(BR06Arquivo("resp.zip").endsWith("não existe ou está em uso. [resp.zip]"));
    // BR10 trims the registration and adds .zip to name the archive.
    EXPECT_EQ(BR10(" 123 "),
              "ERRO BR10: Um arquivo selecionado para restauração é inválido e "
              "será ignorado. Nome do arquivo: 123.zip");
}

TEST(SelecaoBackupTest, BackupChoice) {
    // With true and no registrations, the backup list is empty.
    EXPECT_TRUE(ListaDoBackup(true, {}).empty());
    ListaSelecao lista = ListaDoBackup(false, {"111111111", "222222222"});
    // The rows are the responsible persons followed by one row per registration.
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].nome, "Responsáveis");
    // PorParte clears every mark.
    MarcaConformeModo(lista, Modo::PorParte);
    for (const auto& l : lista) EXPECT_EQ(l.marca, "0");

    // "Total" ignores the marks.
    Escolha e = EscolhaDoBackup(lista, Modo::Total);
    EXPECT_TRUE(e.responsaveis);
    EXPECT_EQ(e.inscricoes, QStringList({"111111111", "222222222"}));
    e = EscolhaDoBackup(lista, Modo::PorParte);
    EXPECT_FALSE(e.responsaveis);
    EXPECT_EQ(e.inscricoes, QStringList());
    // Row 2 is the second registration, 222222222.
    lista[2].marca = "1";
    e = EscolhaDoBackup(lista, Modo::PorParte);
    EXPECT_FALSE(e.responsaveis);
    EXPECT_EQ(e.inscricoes, QStringList({"222222222"}));
    lista[0].marca = "1";
    EXPECT_TRUE(EscolhaDoBackup(lista, Modo::PorParte).responsaveis);
}

TEST(SelecaoBackupTest, RestoreChoice) {
    // A RESP entry becomes the first row, and restore rows start marked.
    ListaSelecao lista = ListaDoRestauro({"RESP", "111111111", "222222222"});
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].nome, "Arquivo de Responsáveis");
    EXPECT_EQ(lista[1].marca, "1");

    Escolha e = EscolhaDoRestauro(lista, Modo::Total);
    EXPECT_TRUE(e.responsaveis);
    EXPECT_EQ(e.inscricoes, QStringList({"111111111", "222222222"}));
    // "Total" includes the responsible persons even when the folder has no resp.zip.
    EXPECT_TRUE(EscolhaDoRestauro(ListaDoRestauro({"111111111"}), Modo::Total).responsaveis);

    lista[0].marca = "1";
    lista[1].marca = "0";
    e = EscolhaDoRestauro(lista, Modo::PorParte);
    EXPECT_TRUE(e.responsaveis);
    EXPECT_EQ(e.inscricoes, QStringList({"222222222"}));
    lista[0].marca = "0";
    lista[2].marca = "0";
    e = EscolhaDoRestauro(lista, Modo::PorParte);
    EXPECT_FALSE(e.responsaveis);
    EXPECT_EQ(e.inscricoes, QStringList());
    // The default marks of a fresh restore list already choose its registration in PorParte.
    e = EscolhaDoRestauro(ListaDoRestauro({"111111111"}), Modo::PorParte);
    EXPECT_FALSE(e.responsaveis);
    EXPECT_EQ(e.inscricoes, QStringList({"111111111"}));
}

}  // namespace
}  // namespace BasBackup
