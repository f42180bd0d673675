// A backup set written and read back: the same tables byte for byte, the register merged, and
// every failure ending with its message before any live file changes.

#include <zip.h>

#include <QProcess>
#include <QStandardPaths>

#include "FixtureBackup.h"
#include "core/backup/BasBackup.h"
#include "core/backup/ConjuntoBackup.h"
#include "core/backup/MensagensBackup.h"
#include "core/startup/BasSelfCheck.h"
#include "core/zip/GravaZip.h"
#include "core/zip/LeitorZip.h"
#include "support/DiscoCheio.h"

namespace jov::test {
namespace {

using namespace BasBackup;

// Exercises BR_Backup and BR_Restore against the fixture's application folder, with each set
// written to a folder under destino_. The tests then check the outcome by comparing folder
// snapshots, archive member lists and register contents. ConjuntoCompleto writes a full set and
// requires that no message was raised. Restores run either into the live home_ or into a fresh
// TempAppHome, which the comparisons show becomes the restore target while it is in scope.
// SemMudanca wraps every restore that must fail or refuse and demands the exact message list plus
// an identical snapshot. Expected registers are built in a separate reference folder through the
// same table calls and compared as sorted record texts.
const QStringList kAmbas = {"111111111", "222222222"};

// Hidden files are listed too, sorted by name, so a leftover hidden or temporary part file left by
// a failed run makes the comparison fail.
QStringList Arquivos(const QString& pasta) {
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Builds member names for 1 to ate and drops the one numbered pulando; the default 0 drops nothing
// because n starts at 1. For example, Numerados(14, 5) gives the thirteen names from __01.vlm to
// __14.vlm without __05.vlm.
QStringList Numerados(int ate, int pulando = 0) {
    QStringList nomes;
    for (int n = 1; n <= ate; ++n)
        if (n != pulando) nomes << NomeMembro(n);
    return nomes;
}

// A registration's archive made by another program from live tables, members named as given.
void ArquivoDeMao(const QString& caminho, const QString& inscricao,
                  const std::vector<std::pair<QString, int>>& membros) {
    // ZIP_CREATE opens an existing archive rather than truncating it, so the old file is removed
    // first to make the archive hold only the listed members.
    QFile::remove(caminho);
    int erro = 0;
    ::zip* a = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE, &erro);
    ASSERT_NE(a, nullptr);
    for (const auto& [nome, numero] : membros) {
        // numero is 1-based into kTabelasNumeradas and picks which live table's bytes go in,
        // independently of the member name, so a test can pair a bad or shifted name with real
        // table data.
        const QString tabela = AppFolder::Resolve(
            inscricao + "\\" + QString::fromLatin1(kTabelasNumeradas[numero - 1]) + ".vlm");
        // Offset 0 and length -1 take the whole file; libzip reads it only when the archive is
        // closed, so the table must still exist at zip_close.
        zip_source_t* s = zip_source_file(a, QFile::encodeName(tabela).constData(), 0, -1);
        // ASSERT inside a void helper only returns from the helper; the calling test goes on, so a
        // failed add shows up again in the caller's checks.
        ASSERT_GE(zip_file_add(a, nome.toUtf8().constData(), s, 0), 0);
    }
    // The archive is written only here; a non-zero result means no usable archive was produced.
    ASSERT_EQ(zip_close(a), 0);
}

// Adds to the fixture a full set writer, the no-change check for failing restores and one Velmor
// cursor shared by every BR_Restore call in the test.
class BackupRestoreTest : public FixtureBackup {
  protected:
    // A complete set of the fixture's data.
    QString ConjuntoCompleto() {
        // Conjunto creates the folder, and BR_Backup is called with true for the responsible
        // persons, so the result also holds resp.zip.
        const QString set = Conjunto();
        EXPECT_TRUE(BR_Backup(set, true, kAmbas));
        EXPECT_EQ(mensagens_.Texts(), QStringList());
        return set;
    }
    // Runs a restore that must fail or refuse; the live folder must not change at all.
    void SemMudanca(const std::function<bool()>& restaura, bool resultado,
                    const QStringList& textos) {
        // The snapshot is taken before the messages are cleared and the restore runs, so every
        // file the restore touches, including new ones, shows up as a difference.
        const auto antes = Instantaneo(home_.Path());
        mensagens_.Clear();
        EXPECT_EQ(restaura(), resultado);
        EXPECT_EQ(mensagens_.Texts(), textos);
        EXPECT_EQ(Instantaneo(home_.Path()), antes);
    }
    // The same cursor is handed to every restore;
    // ARestoreBringsBackADamagedRegisterAndRegistrationTable checks that a failed read leaves it
    // closed before the restore reuses it.
    velmor::Velmor cursor_;
};

TEST_F(BackupRestoreTest, BackupThenRestoreIntoAFreshFolderGivesTheSameData) {
    CriaDados();
    const auto antes = Instantaneo(home_.Path());
    const QString set = ConjuntoCompleto();

    // Exactly four archives are expected: one per registration, jov.zip for the register and
    // resp.zip for the responsible persons.
    EXPECT_EQ(Arquivos(set),
              QStringList({"111111111.zip", "222222222.zip", "jov.zip", "resp.zip"}));
    // The backup only reads the live folders, so the snapshot taken before it must still match.
    EXPECT_EQ(Instantaneo(home_.Path()), antes);  // no copy of anything in the live folders
    // An empty password opens the registration archives, while resp.zip needs kSenhaTeste;
    // registration members are numbered __01.vlm to __14.vlm.
    EXPECT_EQ(zip::LeitorZip(set + "/111111111.zip", {}).Membros(), Numerados(14));
    EXPECT_EQ(zip::LeitorZip(set + "/resp.zip", kSenhaTeste.toLatin1()).Membros(),
              QStringList({"respon~1.vlm"}));

    {
        TempAppHome nova;
        Instala(nova);
        EXPECT_TRUE(BR_Restore(cursor_, set, true, kAmbas));
        EXPECT_EQ(mensagens_.Texts(), QStringList());
        const auto depois = Instantaneo(nova.Path());
        // The register is left out of the byte comparison because a restore merges it and clears
        // the generated flag; only registration tables and the responsible persons are restored
        // byte for byte.
        for (const auto& [caminho, bytes] : antes) {
            if (caminho.startsWith("1") || caminho.startsWith("2") ||
                caminho == "tabelas_genericas/responsavel_declaracao.vlm") {
                EXPECT_EQ(depois.at(caminho), bytes) << caminho.toStdString();
            }
        }
        // Nothing beyond the tables: no working folder, no ".old" copy, no numbered member.
        for (const auto& [caminho, bytes] : depois)
            EXPECT_TRUE(caminho.endsWith(".vlm") || caminho.endsWith("/")) << caminho.toStdString();
        // Only the two registration folders and the generic folder may exist at the top level,
        // which shows that no working folder was left behind.
        EXPECT_EQ(
            QDir(nova.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"111111111", "222222222", "tabelas_genericas"}));

        // The register: the same live declarations; a declaration added by a restore was never
        // generated here.
        std::vector<Declaracao> esperadas;
        // The comma expression clears gerou and then pushes the copy. Of the four Declaracoes0
        // entries, the flagged 333333333 one is dropped, which leaves three expected declarations,
        // each with an empty gerou.
        for (Declaracao d : Declaracoes0())
            if (!d.excluida) esperadas.push_back((d.gerou = "", d));
        {
            // The reference register is built by the same CriaTabelasGenericas and Acrescenta
            // calls, so field defaults match and only the records can differ.
            TempAppHome referencia;
            Instala(referencia);
            velmor::Velmor c;
            BasVelmor::CriaTabelasGenericas(c);
            std::vector<Registro> r;
            for (const auto& d : esperadas) r.push_back(RegistroDe(d));
            Acrescenta(referencia.File("tabelas_genericas/jov.vlm"), r);
            EXPECT_EQ(Declaracoes(nova.File("tabelas_genericas/jov.vlm")),
                      Declaracoes(referencia.File("tabelas_genericas/jov.vlm")));
        }
        // The restored folder must also pass BasSelfCheck::RecriarControle.
        EXPECT_TRUE(BasSelfCheck::RecriarControle());
    }
}

TEST_F(BackupRestoreTest, ArchivesOpenWithAStandardUnzipAndThePassword) {
    CriaDados();
    const QString set = ConjuntoCompleto();
    // The test depends on an external unzip program and is skipped where none is installed.
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (unzip.isEmpty()) GTEST_SKIP() << "no unzip on this machine";
    // -p writes the member to standard output and -P gives the password; waitForFinished(-1) waits
    // without a timeout, and the pair holds the exit code and the extracted bytes.
    const auto roda = [&](const QStringList& args) {
        QProcess p;
        p.start(unzip, args);
        p.waitForFinished(-1);
        return std::make_pair(p.exitCode(), p.readAllStandardOutput());
    };
    // The encrypted register member must extract to exactly the live jov.vlm bytes, with exit code
    // 0.
    EXPECT_EQ(roda({"-p", "-P", kSenhaTeste, set + "/jov.zip", "jov.vlm"}),
              std::make_pair(
                  0, QByteArray::fromStdString(LeBytes(home_.File("tabelas_genericas/jov.vlm")))));
    EXPECT_EQ(roda({"-p", "-P", kSenhaTeste, set + "/resp.zip", "respon~1.vlm"}).second,
              QByteArray::fromStdString(
                  LeBytes(home_.File("tabelas_genericas/responsavel_declaracao.vlm"))));
    // No password is needed here, and member __12 holds kTabelasNumeradas[11], jov_apuracao,
    // because member numbers are 1-based.
    EXPECT_EQ(roda({"-p", set + "/222222222.zip", "__12.vlm"}).second,
              QByteArray::fromStdString(LeBytes(home_.File("222222222/jov_apuracao.vlm"))));
    // -t only tests the archive; a wrong password must give a non-zero exit code.
    EXPECT_NE(roda({"-t", "-P", "outra", set + "/jov.zip"}).first, 0);
    // The delivery archives' password opens no backup archive.
    EXPECT_NE(roda({"-t", "-P", kSenhaEntregaTeste, set + "/jov.zip"}).first, 0);
}

TEST_F(BackupRestoreTest, RestoreMergesTheChosenRegistrationsIntoTheRegister) {
    CriaDados();
    const QString set = ConjuntoCompleto();
    // The live register moved on after the backup: a changed company name, a declaration
    // deleted, another registration's declaration added.
    {
        // The first record is renamed and the second deleted in the live register after the backup
        // was taken, so the merge has to reconcile both changes.
        velmor::Velmor t;
        t.StartDb(CaminhoMotor(home_.File("tabelas_genericas/jov.vlm")));
        t.MoveFirst();
        t.Field("nom_razsocial_contrb", std::string("Mudou"));
        t.MoveNext();
        t.Delete();
        t.StopDb();
        // This registration exists only in the live register and must survive the merge untouched.
        Acrescenta(home_.File("tabelas_genericas/jov.vlm"),
                   {RegistroDe({"444444444", "201203", "N", "Delta"})});
    }
    // These bytes show later that a registration left out of the choice is not rewritten.
    const auto tabelas222 = LeBytes(home_.File("222222222/jov_icms.vlm"));
    // false with only 111111111 restores neither resp.zip nor 222222222.zip, yet still merges that
    // registration's declarations from jov.zip.
    EXPECT_TRUE(BR_Restore(cursor_, set, false, {"111111111"}));
    EXPECT_EQ(mensagens_.Texts(), QStringList());

    std::vector<Registro> r;
    // The renamed record takes its name back from the backup but keeps gerou S. The deleted 201202
    // record comes back appended with an empty gerou. The other registrations stay as they were in
    // the live register.
    for (const Declaracao& d :
         std::vector<Declaracao>{{"111111111", "201201", "N", "Alfa Ltda", "S"},  // updated, kept S
                                 {"111111111", "201202", "N", "Alfa Ltda", ""},   // appended
                                 {"222222222", "201201", "S", "Beta S/A", "S"},
                                 {"444444444", "201203", "N", "Delta", "S"}})
        r.push_back(RegistroDe(d));
    const auto esperado = [&] {
        TempAppHome referencia;
        Instala(referencia);
        velmor::Velmor c;
        BasVelmor::CriaTabelasGenericas(c);
        Acrescenta(referencia.File("tabelas_genericas/jov.vlm"), r);
        return Declaracoes(referencia.File("tabelas_genericas/jov.vlm"));
    }();
    EXPECT_EQ(Declaracoes(home_.File("tabelas_genericas/jov.vlm")), esperado);
    EXPECT_EQ(LeBytes(home_.File("222222222/jov_icms.vlm")), tabelas222);  // not chosen
}

TEST_F(BackupRestoreTest, ARestoreBringsBackADamagedRegisterAndRegistrationTable) {
    CriaDados();
    const QString set = ConjuntoCompleto();
    const auto icms = LeBytes(home_.File("111111111/jov_icms.vlm"));
    DanificaAssinatura(home_.File("tabelas_genericas/jov.vlm"));
    DanificaAssinatura(home_.File("111111111/jov_icms.vlm"));
    // The damaged register cannot be read, and the failed read must leave the shared cursor closed
    // before the restore reuses it.
    ASSERT_FALSE(TabelaLegivel(cursor_, home_.File("tabelas_genericas/jov.vlm")));
    ASSERT_FALSE(cursor_.DBOpen);
    // If the restore fails, the recorded messages are printed with the failure.
    ASSERT_TRUE(BR_Restore(cursor_, set, false, {"111111111"}))
        << mensagens_.Texts().join(" | ").toStdString();
    EXPECT_EQ(mensagens_.Texts(), QStringList());
    EXPECT_EQ(LeBytes(home_.File("111111111/jov_icms.vlm")), icms);
    // Nothing of the damaged register could be read: it holds the restored declarations.
    std::vector<Registro> r;
    // Only the restored registration's two declarations are expected, both with an empty gerou,
    // because none of the damaged register's records could be read.
    for (const Declaracao& d :
         std::vector<Declaracao>{{"111111111", "201201", "N", "Alfa Ltda", ""},
                                 {"111111111", "201202", "N", "Alfa Ltda", ""}})
        r.push_back(RegistroDe(d));
    TempAppHome referencia;
    Instala(referencia);
    velmor::Velmor c;
    BasVelmor::CriaTabelasGenericas(c);
    Acrescenta(referencia.File("tabelas_genericas/jov.vlm"), r);
    EXPECT_EQ(Declaracoes(home_.File("tabelas_genericas/jov.vlm")),
              Declaracoes(referencia.File("tabelas_genericas/jov.vlm")));
}

TEST_F(BackupRestoreTest, OnlyTheResponsiblePersonsLeaveTheRegisterAlone) {
    CriaDados();
    const QString set = ConjuntoCompleto();
    const auto registro = LeBytes(home_.File("tabelas_genericas/jov.vlm"));
    const auto pessoas = LeBytes(home_.File("tabelas_genericas/responsavel_declaracao.vlm"));
    GravaBytes(home_.File("tabelas_genericas/responsavel_declaracao.vlm"), "outra coisa");
    // true with an empty registration list restores resp.zip only, which replaces the overwritten
    // responsible-persons table.
    EXPECT_TRUE(BR_Restore(cursor_, set, true, {}));
    EXPECT_EQ(LeBytes(home_.File("tabelas_genericas/jov.vlm")), registro);
    EXPECT_EQ(LeBytes(home_.File("tabelas_genericas/responsavel_declaracao.vlm")), pessoas);
    // The generic folder must hold the same six tables and nothing extra from the extraction.
    EXPECT_EQ(Arquivos(home_.File("tabelas_genericas")),
              QStringList({"jov.vlm", "jov_cpf_senha.vlm", "jov_inscricao_senha.vlm",
                           "jov_login_contador.vlm", "jov_login_habilitado.vlm",
                           "responsavel_declaracao.vlm"}));
}

TEST_F(BackupRestoreTest, EveryRestoreFailureEndsWithItsMessageAndNothingLiveChanged) {
    CriaDados();
    const QString set = ConjuntoCompleto();
    // Returns a deferred call that copies its arguments, so SemMudanca runs it only after taking
    // its snapshot.
    const auto restaura = [&](const QString& pasta, bool resp, const QStringList& inscricoes) {
        return [=, this] { return BR_Restore(cursor_, pasta, resp, inscricoes); };
    };
    // Builds a partial set in its own folder by copying the named archives from the complete set.
    const auto copia = [&](const QString& nome, const QStringList& arquivos) {
        const QString pasta = Conjunto(nome);
        for (const QString& a : arquivos) QFile::copy(set + "/" + a, pasta + "/" + a);
        return pasta;
    };

    // Wrong password.
    {
        // The backup password is replaced only for this scope; ScopedSettings restores the test
        // values afterwards.
        Settings::Values valores = ValoresDeTeste();
        valores[Settings::kSenhaBackup] = "outrasenhabkp";
        ScopedSettings outra(valores);
        SemMudanca(restaura(set, true, kAmbas), false, {ErroExtracao("Senha incorreta")});
    }
    // Missing archives: nothing is merged before every chosen archive is known to be there.
    SemMudanca(
        restaura(copia("semResp", {"jov.zip", "111111111.zip", "222222222.zip"}), true, kAmbas),
        false, {BR06Arquivo("resp.zip")});
    // jov.zip is required even when only one registration is chosen.
    SemMudanca(restaura(copia("semJov", {"resp.zip", "111111111.zip"}), true, {"111111111"}), false,
               {BR06Arquivo("jov.zip")});
    SemMudanca(restaura(copia("sem222", {"jov.zip", "resp.zip", "111111111.zip"}), true, kAmbas),
               false, {BR06Arquivo("222222222.zip")});

    // A damaged registration archive.
    {
        // Only jov.zip and the registration archive are copied, and resp false with one
        // registration asks for nothing else.
        const QString pasta = copia("danificado", {"jov.zip", "111111111.zip"});
        QFile f(pasta + "/111111111.zip");
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray b = f.readAll();
        // Bytes inside the archive body are altered in place, so the file still exists under its
        // name but its content no longer extracts.
        for (int i = 60; i < 200; ++i) b[i] = static_cast<char>(b[i] ^ 0x33);
        f.seek(0);
        f.write(b);
        f.close();
        mensagens_.Clear();
        const auto antes = Instantaneo(home_.Path());
        EXPECT_FALSE(BR_Restore(cursor_, pasta, false, {"111111111"}));
        ASSERT_EQ(mensagens_.Requests().size(), 1u);
        // Only the prefix is compared because the rest of the text carries the extraction detail.
        EXPECT_TRUE(mensagens_.Texts()[0].startsWith("Erro na extração do arquivo compactado!"));
        EXPECT_EQ(mensagens_.Requests()[0].title, MessageService::kProgramTitle);
        EXPECT_EQ(Instantaneo(home_.Path()), antes);
    }

    // Archives that are not a registration's are ignored, and the run goes on.
    {
        // Only jov.zip is copied; every registration archive below is made by ArquivoDeMao with
        // defects.
        const QString pasta = copia("estranhos", {"jov.zip"});
        const auto todos = [] {
            std::vector<std::pair<QString, int>> m;
            for (int n = 1; n <= 14; ++n) m.push_back({NomeMembro(n), n});
            return m;
        };
        auto fuga = todos();
        // A member name with a parent-folder part must be rejected and never written outside the
        // target.
        fuga[0].first = "../__01.vlm";
        ArquivoDeMao(pasta + "/111111111.zip", "111111111", fuga);
        auto poucos = todos();
        // Twelve members means __13.vlm and __14.vlm are missing, which is rejected; the
        // thirteen-member archive of ARegistrationArchiveOfThirteenTables is accepted.
        poucos.resize(12);
        ArquivoDeMao(pasta + "/222222222.zip", "222222222", poucos);
        // The archive has a registration's name but holds only a member that is not a numbered
        // table.
        ArquivoDeMao(pasta + "/333333333.zip", "111111111", {{"leiame.txt", 1}});
        ArquivoDeMao(pasta + "/fotos.zip", "111111111", todos());
        // The run returns true with one BR10 message per rejected archive, in choice order, and
        // the live folder stays unchanged.
        SemMudanca(restaura(pasta, false, {"111111111", "222222222", "333333333", "FOTOS"}), true,
                   {BR10("111111111"), BR10("222222222"), BR10("333333333"), BR10("FOTOS")});
        // Neither the folder above home_ nor the set's parent may have received the escaping
        // member.
        EXPECT_FALSE(QFile::exists(home_.Path() + "/../__01.vlm"));
        EXPECT_FALSE(QFile::exists(destino_.path() + "/__01.vlm"));
    }
}

TEST_F(BackupRestoreTest, ARegistrationArchiveOfThirteenTables) {
    CriaDados();
    const QString set = Conjunto();
    // The set holds the register only, and the registration archive is added by hand without
    // member __05, which is jov_estoque.
    ASSERT_TRUE(BR_Backup(set, false, {}));
    std::vector<std::pair<QString, int>> treze;
    for (int n = 1; n <= 14; ++n)
        if (n != 5) treze.push_back({NomeMembro(n), n});
    ArquivoDeMao(set + "/111111111.zip", "111111111", treze);
    const auto estoque = LeBytes(home_.File("111111111/jov_estoque.vlm"));
    const auto icms = LeBytes(home_.File("111111111/jov_icms.vlm"));

    // Into an existing folder: the table the archive lacks stays as it was.
    GravaBytes(home_.File("111111111/jov_icms.vlm"), "estragada");
    EXPECT_TRUE(BR_Restore(cursor_, set, false, {"111111111"}));
    EXPECT_EQ(LeBytes(home_.File("111111111/jov_icms.vlm")), icms);
    // jov_estoque has no member in the archive and is left as it was.
    EXPECT_EQ(LeBytes(home_.File("111111111/jov_estoque.vlm")), estoque);

    // Into a new folder: the missing table is created, empty.
    {
        TempAppHome nova;
        Instala(nova);
        EXPECT_TRUE(BR_Restore(cursor_, set, false, {"111111111"}));
        // All fourteen tables exist after the restore: thirteen extracted, and the missing one
        // created with no records.
        EXPECT_EQ(Arquivos(nova.File("111111111")).size(), 14);
        velmor::Velmor t;
        t.StartDb(CaminhoMotor(nova.File("111111111/jov_estoque.vlm")));
        EXPECT_EQ(t.RecordCount(), 0);
        t.StopDb();
        EXPECT_EQ(LeBytes(nova.File("111111111/jov_icms.vlm")), icms);
    }
    EXPECT_EQ(mensagens_.Texts(), QStringList());
}

TEST_F(BackupRestoreTest, BackupFailuresEndWithTheirMessage) {
    CriaDados();

    // The same set folder twice (two backups within one second): the first set stays whole.
    const QString set = Conjunto();
    // The set folder name comes from the clock to the second, so a second backup within the same
    // second targets the same folder.
    ASSERT_TRUE(BR_Backup(set, true, kAmbas));
    const auto primeiro = Instantaneo(set);
    // The existing jov.zip makes the second run fail with BR04 naming that archive, and the first
    // set must stay byte for byte.
    EXPECT_FALSE(BR_Backup(set, true, kAmbas));
    EXPECT_EQ(mensagens_.Texts(), QStringList({BR04("jov.zip")}));
    EXPECT_EQ(mensagens_.Requests()[0].title, kTituloBackup);
    EXPECT_EQ(mensagens_.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(Instantaneo(set), primeiro);

    const auto falha = [&](const QString& pasta, bool resp, const QStringList& inscricoes,
                           const QString& texto) {
        mensagens_.Clear();
        EXPECT_FALSE(BR_Backup(pasta, resp, inscricoes));
        EXPECT_EQ(mensagens_.Texts(), QStringList({texto}));
    };
    // A destination folder that does not exist gives BR09.
    falha(destino_.filePath("naoexiste"), true, kAmbas, BR09());
    const QString parcial = Conjunto("parcial");
    // With 222222222.zip already present, jov.zip and 111111111.zip are written before the clash,
    // and those two stay in the folder next to the old archive.
    QFile::copy(set + "/222222222.zip", parcial + "/222222222.zip");
    falha(parcial, false, kAmbas, BR04("222222222.zip"));
    EXPECT_EQ(Arquivos(parcial), QStringList({"111111111.zip", "222222222.zip", "jov.zip"}));

    // This is table 14 of the registration, and its absence fails the backup with BR01(53).
    QFile::remove(home_.File("222222222/jov_detalhe_val_dedutiveis_dig.vlm"));
    falha(Conjunto("sem14"), false, {"222222222"}, BR01(53));
    // The registration archive is not left half-written, so only jov.zip remains.
    EXPECT_EQ(Arquivos(Conjunto("sem14")), QStringList({"jov.zip"}));  // nothing half-written
    // A registration that is not a valid one fails with BR01(52).
    falha(Conjunto("invalida"), false, {"12345"}, BR01(52));

    // A table missing among the first thirteen only leaves its member out.
    QFile::remove(home_.File("111111111/jov_estoque.vlm"));
    mensagens_.Clear();
    EXPECT_TRUE(BR_Backup(Conjunto("sem05"), false, {"111111111"}));
    EXPECT_EQ(zip::LeitorZip(Conjunto("sem05") + "/111111111.zip", {}).Membros(), Numerados(14, 5));
    EXPECT_EQ(mensagens_.Texts(), QStringList());
    // "Por Parte" with nothing marked: the register only.
    EXPECT_TRUE(BR_Backup(Conjunto("nada"), false, {}));
    EXPECT_EQ(Arquivos(Conjunto("nada")), QStringList({"jov.zip"}));
}

// A disk that fills up: the failure names the file that did not fit, nothing half-written is
// left, and nothing live changes.
TEST_F(BackupRestoreTest, ABackupOntoAFullDiskNamesTheArchiveAndLeavesNoPart) {
    CriaDados();
    // The simulated disk holds 256 << 10 bytes, that is 262144.
    DiscoCheio disco(destino_.filePath("pendrive"), 256 << 10);
    JOV_PRECISA_DISCO(disco);
    const QString set = disco.Pasta() + "/BKP2024-05-01_10-20-30";
    ASSERT_TRUE(QDir().mkdir(set));
    // The disk is full before the backup starts, so the first archive written, jov.zip, cannot
    // fit.
    ASSERT_TRUE(disco.Enche(0));
    EXPECT_FALSE(BR_Backup(set, true, kAmbas));
    EXPECT_EQ(mensagens_.Texts(),
              QStringList{BR05() + "\nNão foi possível gravar o arquivo jov.zip: disco cheio."});
    // The failed archive leaves no partial file in the set folder.
    EXPECT_TRUE(Arquivos(set).isEmpty());
}

TEST_F(BackupRestoreTest, ARestoreOntoAFullDiskNamesTheTableAndChangesNothing) {
    CriaDados();
    const QString set = ConjuntoCompleto();
    TempAppHome nova;
    // The new application folder itself lies on the small disk, so extraction is what runs out of
    // space.
    DiscoCheio disco(nova.Path(), 256 << 10);
    JOV_PRECISA_DISCO(disco);
    Instala(nova);
    ASSERT_TRUE(disco.Enche(0));
    const auto antes = Instantaneo(nova.Path());
    mensagens_.Clear();
    EXPECT_FALSE(BR_Restore(cursor_, set, true, kAmbas));
    // Not "Tabela inválida": the table was never written whole.
    EXPECT_EQ(mensagens_.Texts(), QStringList{ErroExtracao(QStringLiteral(
                                      "Não foi possível gravar o arquivo jov.vlm: disco cheio."))});
    // Nothing was written to the new application folder.
    EXPECT_EQ(Instantaneo(nova.Path()), antes);
}

}  // namespace
}  // namespace jov::test
