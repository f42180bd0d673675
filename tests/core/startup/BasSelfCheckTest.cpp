/*
 * Checks the start-up self check around the control file tabelas_genericas/selfcheck.ctr. Its text
 * is a state line (A while running, F after a normal end), a checksum line, and one entry line per
 * table with two two-digit counters. IniciarTabelaControle loads the file or rebuilds it through
 * CriarSelfCheck, and marks it running. MarcaSort and MarcaCompact raise the counters of the entry
 * a key names; Shutdown writes them back with F or removes the file, and the Checar functions
 * check the listed files and registration folders. A failure that stops the start shows one
 * message and throws EncerraPrograma.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "PrincipalFalso.h"
#include "core/TabelasTeste.h"
#include "core/platform/MessageService.h"
#include "core/startup/BasSelfCheck.h"
#include "support/DiscoCheio.h"
#include "support/TempAppHome.h"

namespace BasSelfCheck {
namespace {

using jov::test::GravaBytes;
using jov::test::LeBytes;

// The system files a rebuilt file lists first, in this order, each as an S entry.
const char* const kSistema[] = {
    "Tabelas_genericas\\atividade_economica.vlm",
    "Tabelas_genericas\\jov.vlm",
    "Tabelas_genericas\\jov_cpf_senha.vlm",
    "Tabelas_genericas\\jov_inscricao_senha.vlm",
    "Tabelas_genericas\\municipio.txt",
    "Tabelas_genericas\\responsavel_declaracao.vlm",
    "Tabelas_genericas\\tipo_logradouro.vlm",
    "Tabelas_genericas\\unidade_federacao.vlm",
    "Doc\\Portaria.txt",
    "Doc\\Instrucao.txt",
    "Icones\\Zanti.ico",
    "Icones\\Brasao.bmp",
    "Icones\\Cancela.ico",
    "Icones\\Confirma.ico",
    "Icones\\Erro.ico",
    "Icones\\Exclui.ico",
    "Icones\\Novo.ico",
    "Icones\\Ok.ico",
    "Icones\\Sair.ico",
    "Icones\\Selecao.ico",
};

// The tables each registration gets, in the order its U entries take in a rebuilt file.
const char* const kTabelas[] = {"jov_anexo",
                                "jov_apuracao",
                                "jov_credito_fiscal_diversos",
                                "jov_entrada_dig",
                                "jov_entrada_saida",
                                "jov_entrada_sinief",
                                "jov_estoque",
                                "jov_icms",
                                "jov_informacoes_comp",
                                "jov_saida_dig",
                                "jov_saida_sinief",
                                "jov_val_dedutiveis",
                                "jov_detalhe_val_dedutiveis",
                                "jov_detalhe_val_dedutiveis_dig"};

// Entry lines of the system files and of the registrations given, counters as given.
std::string LinhasSistema(const std::string& contas) {
    // contas holds both counters as four digits, so "9999" gives lines starting S9999.
    std::string t;
    for (const char* p : kSistema) t += "S" + contas + p + "\r\n";
    return t;
}

std::string LinhasInscricao(const std::string& inscricao, const std::string& contas) {
    std::string t;
    // Each line is U, the counters, the nine-digit registration, a backslash and the table's file
    // name.
    for (const char* tabela : kTabelas) t += "U" + contas + inscricao + "\\" + tabela + ".vlm\r\n";
    return t;
}

// The checksum of a control file's entry text, counted here byte by byte.
std::string Soma(const std::string& linhas) {
    // Adds every byte except CR and LF as unsigned, the way SomaVerificacao counts entry lines.
    long long soma = 0;
    for (const char c : linhas)
        if (c != '\r' && c != '\n') soma += static_cast<unsigned char>(c);
    return std::to_string(soma);
}

// Each test gets its own application folder with tabelas_genericas, records messages instead of
// showing them, and has a cursor for the self check to use.
class SelfCheck : public ::testing::Test {
  protected:
    void SetUp() override { QDir().mkpath(home.File("tabelas_genericas")); }
    std::string ArquivoAtual() const {
        return LeBytes(home.File("tabelas_genericas/selfcheck.ctr"));
    }
    void Grava(const std::string& bytes) const {
        GravaBytes(home.File("tabelas_genericas/selfcheck.ctr"), bytes);
    }

    jov::test::TempAppHome home;
    jov::ScopedMessageRecorder mensagens;
    velmor::Velmor controle;
};

TEST_F(SelfCheck, RebuiltFileListsSystemFilesThenEachRunOfRegistrationsOfTheRegister) {
    // Flagged records are skipped; a registration gets a block each time it follows another.
    jov::test::CriaRegistro(
        {"", "111111111", "-222222222", "111111111", "222222222", "111111111", "-111111111"});
    // Rebuilding leaves the cursor it used closed.
    CriarSelfCheck(controle);
    EXPECT_FALSE(controle.DBOpen);
    // A rebuilt file starts as A with checksum 1, all counters 99 and 99, and a blank line after
    // the system entries. The unflagged, non-empty records run 111, 111, 222, 111, so they give
    // three blocks: 111, 222, 111.
    const std::string golden =
        "A\r\n1\r\n" + LinhasSistema("9999") + "\r\n" + LinhasInscricao("111111111", "9999") +
        LinhasInscricao("222222222", "9999") + LinhasInscricao("111111111", "9999");
    EXPECT_EQ(ArquivoAtual(), golden);
}

TEST_F(SelfCheck, AlternatingRegistrationsGiveFourBlocks) {
    jov::test::CriaRegistro({"111111111", "222222222", "111111111", "222222222"});
    CriarSelfCheck(controle);
    const std::string bloco1 = LinhasInscricao("111111111", "9999");
    const std::string bloco2 = LinhasInscricao("222222222", "9999");
    // Four runs of one record each give four blocks, in register order.
    EXPECT_EQ(ArquivoAtual(),
              "A\r\n1\r\n" + LinhasSistema("9999") + "\r\n" + bloco1 + bloco2 + bloco1 + bloco2);
}

TEST_F(SelfCheck, NoControlFileIsRebuiltWithoutAMessageThenRewrittenWithItsChecksum) {
    jov::test::CriaRegistro({"123456789"});
    // With no file at all, the rebuild is silent; the file is then written again with its real
    // checksum and without the blank line.
    IniciarTabelaControle(controle);
    EXPECT_TRUE(mensagens.Requests().empty());
    const std::string linhas = LinhasSistema("9999") + LinhasInscricao("123456789", "9999");
    EXPECT_EQ(ArquivoAtual(), "A\r\n" + Soma(linhas) + "\r\n" + linhas);
    // There are 34 entries: 20 system files and the 14 tables of the one registration.
    ASSERT_EQ(ControleTabelas().size(), 34u);
    EXPECT_EQ(ControleTabelas()[33],
              (Entrada{'U', 99, 99, "123456789\\jov_detalhe_val_dedutiveis_dig.vlm"}));
    // RecriarControle is false after a start that only rebuilt the file.
    EXPECT_FALSE(RecriarControle());
    // CheckSum returns the sum held in the file just written.
    EXPECT_EQ(CheckSum(), std::stoll(Soma(linhas)));
}

TEST_F(SelfCheck, AGoodFileKeepsItsCountersAndIsMarkedRunning) {
    const std::string linhas =
        "S0311Tabelas_genericas\\jov.vlm\r\nU9900123456789\\jov_icms.vlm\r\n";
    // Counters 03/11 and 99/00 are to come back unchanged.
    Grava("F\r\n" + Soma(linhas) + "\r\n" + linhas);
    IniciarTabelaControle(controle);
    EXPECT_TRUE(mensagens.Requests().empty());
    // Only the state line changes, from F to A.
    EXPECT_EQ(ArquivoAtual(), "A\r\n" + Soma(linhas) + "\r\n" + linhas);
    const Controle esperado = {{'S', 3, 11, "Tabelas_genericas\\jov.vlm"},
                               {'U', 99, 0, "123456789\\jov_icms.vlm"}};
    EXPECT_EQ(ControleTabelas(), esperado);
}

TEST_F(SelfCheck, UnfinishedDamagedOrShortFilesAreRebuilt) {
    const std::string linhas = "S0000Tabelas_genericas\\jov.vlm\r\n";
    struct Case {
        std::string arquivo;
        const char* mensagem;  // nullptr: rebuilt without a message
    } cases[] = {
        {"A\r\n" + Soma(linhas) + "\r\n" + linhas,
         "ERRO SF04: Este programa foi desligado de forma incorreta. Clique em OK e aguarde o "
         "processo de auto-correção."},
        {"F\r\n" + Soma(linhas) + "\r\nS0000Tabelas_genericas\\jov.vlN\r\n",
         "ERRO SF05: O arquivo de controle foi danificado. Clique em OK e aguarde o processo de "
         "auto-correção."},
        {"F\r\n", nullptr},
        {"", nullptr},
    };
    // No registration was created, so every rebuild lists only the system files.
    const std::string reconstruido = LinhasSistema("9999");
    for (const auto& c : cases) {
        Grava(c.arquivo);
        // Cleared on each case, so each message count covers that case only.
        mensagens.Clear();
        IniciarTabelaControle(controle);
        // Every case ends with the file written with its real checksum, as when no file existed.
        EXPECT_EQ(ArquivoAtual(), "A\r\n" + Soma(reconstruido) + "\r\n" + reconstruido)
            << c.arquivo;
        if (!c.mensagem) {
            EXPECT_TRUE(mensagens.Requests().empty()) << c.arquivo;
            continue;
        }
        ASSERT_EQ(mensagens.Requests().size(), 1u);
        EXPECT_EQ(mensagens.Requests()[0].text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mensagens.Requests()[0].title, QStringLiteral("JOV - SELFCHECK"));
        EXPECT_EQ(mensagens.Requests()[0].icon, jov::MsgIcon::Warning);
    }
}

TEST(SelfCheckDiscoCheio, AControlFileThatCannotBeWrittenEndsTheStartAndStaysAsItWas) {
    jov::test::TempAppHome home;
    jov::ScopedMessageRecorder mensagens;
    velmor::Velmor controle;
    jov::test::DiscoCheio disco(home.File("tabelas_genericas"), 64 << 10);
    JOV_PRECISA_DISCO(disco);
    // A normal end left it; the start must mark it running, and the disk is full.
    const std::string linhas = "S0311Tabelas_genericas\\jov.vlm\r\n";
    const std::string anterior = "F\r\n" + Soma(linhas) + "\r\n" + linhas;
    GravaBytes(home.File("tabelas_genericas/selfcheck.ctr"), anterior);
    ASSERT_TRUE(disco.Enche(0));
    // Marking the file running needs a write, which fails on the full disk and ends the start.
    EXPECT_THROW(IniciarTabelaControle(controle), EncerraPrograma);
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].text,
              QStringLiteral("ERRO SF01: Genérico em IniciarTabelaControle. [61]\nNão foi possível "
                             "gravar o arquivo selfcheck.ctr: disco cheio."));
    // The failed write leaves the earlier file byte for byte as it was.
    EXPECT_EQ(LeBytes(home.File("tabelas_genericas/selfcheck.ctr")), anterior);
}

TEST_F(SelfCheck, AnUnexpectedFailureShowsItsGenericMessageAndEndsTheProgram) {
    QDir().mkpath(home.File("tabelas_genericas/selfcheck.ctr"));  // a folder: cannot be written
    EXPECT_THROW(IniciarTabelaControle(controle), EncerraPrograma);
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    // The message names the routine that failed (CriarSelfCheck, SF03) and adds the write
    // failure's own text.
    EXPECT_EQ(mensagens.Requests()[0].text,
              QStringLiteral("ERRO SF03: Genérico em CriarSelfCheck. [75]\nNão foi possível "
                             "gravar o arquivo selfcheck.ctr: o nome é de uma pasta."));
    EXPECT_EQ(mensagens.Requests()[0].icon, jov::MsgIcon::Critical);
    // A start that did not load the entries leaves Shutdown nothing to write.
    Shutdown();
    EXPECT_EQ(mensagens.Requests().size(), 1u);
    // The folder that stands in the file's place is still there after Shutdown.
    EXPECT_TRUE(QFileInfo(CaminhoControle()).isDir());
}

TEST_F(SelfCheck, EverySystemFileButTheFourTheMainWindowCreatesMustExist) {
    // CopyInstallTree puts the shipped files in place, so only the tables the main window creates
    // are missing.
    ASSERT_TRUE(home.CopyInstallTree());
    IniciarTabelaControle(controle);
    ChecarTabelasSistema();  // jov.vlm and the other three are missing: no matter
    EXPECT_TRUE(mensagens.Requests().empty());

    // Removing one icon ends the start with SF07, which names that file in the control file's
    // form.
    ASSERT_TRUE(QFile::remove(home.File("Icones/Ok.ico")));
    EXPECT_THROW(ChecarTabelasSistema(), EncerraPrograma);
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].text,
              QStringLiteral("ERRO SF07: Um importante arquivo do sistema não foi encontrado. "
                             "REINSTALE o programa e depois restaure seu último backup. "
                             "[Icones\\Ok.ico]"));
    EXPECT_EQ(mensagens.Requests()[0].icon, jov::MsgIcon::Critical);
}

TEST_F(SelfCheck, TheFirstMissingRegistrationFolderOrTableRestrictsTheMainWindow) {
    jov::test::CriaRegistro({"111111111", "222222222"});
    IniciarTabelaControle(controle);
    // pasta1 and pasta2 create each registration's folder and tables; semArquivo then removes one
    // table of the second registration.
    struct Case {
        bool pasta1, pasta2, semArquivo;
        const char* mensagem;
    } cases[] = {
        {false, false, false,
         "ERRO SF13: Um importante diretório não foi encontrado. Restaure imediatamente o último "
         "BACKUP desta inscrição para que a mesma torne-se disponível. [ Inscrição: 111111111 ]"},
        {true, true, true,
         "ERRO SF09: Um importante arquivo não foi encontrado. Restaure imediatamente o último "
         "BACKUP desta inscrição para que a mesma torne-se disponível. [ Inscrição: 222222222 ]"},
        {true, true, false, nullptr},
    };
    for (const auto& c : cases) {
        // Both folders are removed first, so each case starts from none.
        QDir(home.File("111111111")).removeRecursively();
        QDir(home.File("222222222")).removeRecursively();
        velmor::Velmor cursor;
        for (const auto& [inscricao, cria] :
             {std::pair{"111111111", c.pasta1}, {"222222222", c.pasta2}})
            if (cria) {
                BasVelmor::CriaPastaInscricao(inscricao);
                BasVelmor::CriaTabelasInscricao(cursor, inscricao);
            }
        if (c.semArquivo) QFile::remove(home.File("222222222/jov_estoque.vlm"));
        mensagens.Clear();
        jov::test::PrincipalFalso principal;
        // ChecarTabelasUsuario returns true when something is missing, and the main window is
        // restricted once, with a message naming only the first registration found lacking.
        EXPECT_EQ(ChecarTabelasUsuario(principal), c.mensagem != nullptr);
        EXPECT_EQ(principal.restrito, c.mensagem ? 1 : 0);
        if (!c.mensagem) {
            EXPECT_TRUE(mensagens.Requests().empty());
            continue;
        }
        ASSERT_EQ(mensagens.Requests().size(), 1u) << c.mensagem;
        EXPECT_EQ(mensagens.Requests()[0].text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mensagens.Requests()[0].title, QStringLiteral("JOV - SELFCHECK"));
        EXPECT_EQ(mensagens.Requests()[0].icon, jov::MsgIcon::Critical);
    }
}

TEST_F(SelfCheck, ARegistrationEntryThatIsNotNineDigitsNamesNoFolder) {
    QDir().mkpath(home.File("x"));
    // ..\x is not nine digits, so the entry counts as a missing registration folder even though
    // folder x exists.
    const std::string linhas = "U0000..\\x\\jov_icms.vlm\r\n";
    Grava("F\r\n" + Soma(linhas) + "\r\n" + linhas);
    IniciarTabelaControle(controle);
    jov::test::PrincipalFalso principal;
    EXPECT_TRUE(ChecarTabelasUsuario(principal));
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_TRUE(mensagens.Requests()[0].text.startsWith("ERRO SF13"));
}

TEST_F(SelfCheck, CountersRiseByKeyUpTo99) {
    const std::string linhas =
        "S0000Tabelas_genericas\\responsavel_declaracao.vlm\r\nS9800Tabelas_genericas\\jov.vlm\r\n"
        "U0000123456789\\jov_estoque.vlm\r\nU0000123456789\\jov_estoque.vlm\r\n";
    Grava("F\r\n" + Soma(linhas) + "\r\n" + linhas);
    IniciarTabelaControle(controle);
    // MarcaSort raises an entry's first counter and MarcaCompact its second; a key names a table
    // by its file name without .vlm, or by registration\name.
    MarcaSort("responsavel_declaracao");
    MarcaCompact("responsavel_declaracao");
    MarcaCompact("responsavel_declaracao");
    MarcaSort("123456789\\jov_estoque");  // only the first matching entry
    MarcaSort("Tabelas_genericas\\jov");  // the register: by its path, not by the key "jov"
    MarcaSort("Tabelas_genericas\\jov");  // 99 stays 99
    // Keys that name no listed table change nothing.
    for (const char* k : {"jov_login_habilitado", "123456789\\responsavel_declaracao",
                          "123456789\\JOV_ESTOQUE", "responsavel_declaracao.vlm", "123456789"})
        MarcaSort(k);
    const Controle esperado = {{'S', 1, 2, "Tabelas_genericas\\responsavel_declaracao.vlm"},
                               {'S', 99, 0, "Tabelas_genericas\\jov.vlm"},
                               {'U', 1, 0, "123456789\\jov_estoque.vlm"},
                               {'U', 0, 0, "123456789\\jov_estoque.vlm"}};
    // responsavel_declaracao went to 1 and 2, the register stopped at 99, and only the first
    // jov_estoque entry moved.
    EXPECT_EQ(ControleTabelas(), esperado);
    // None of these keys named the register, so the flag is still clear.
    EXPECT_FALSE(RecriarControle());
    MarcaSort("Jov");
    // Any casing of jov, and blanks around it, name the register: marking it sets RecriarControle
    // but changes no counter.
    for (const char* k : {"Jov", " JOV ", "jov"}) {
        // The file is written and loaded again in each round, so each key starts from a cleared
        // flag.
        Grava("F\r\n" + Soma(linhas) + "\r\n" + linhas);
        IniciarTabelaControle(controle);
        EXPECT_FALSE(RecriarControle()) << "every start clears it";
        const Controle antes = ControleTabelas();
        MarcaCompact(k);
        EXPECT_TRUE(RecriarControle()) << k;
        EXPECT_EQ(ControleTabelas(), antes) << k;
    }
}

TEST_F(SelfCheck, ShutdownMarksANormalEndWithTheCounters) {
    const std::string linhas = "S0000Tabelas_genericas\\jov.vlm\r\n";
    Grava("F\r\n" + Soma(linhas) + "\r\n" + linhas);
    IniciarTabelaControle(controle);
    // jov_login_contador and a blank name no listed table, so they change nothing.
    MarcaSort("jov_login_contador");
    MarcaCompact(" ");
    // The register is marked by its path as a key; three deletes.
    for (int i = 0; i < 3; ++i) MarcaCompact("Tabelas_genericas\\jov");
    // Shutdown writes F and the new sum, and the counter 03 is still there at the next start.
    Shutdown();
    const std::string depois = "S0003Tabelas_genericas\\jov.vlm\r\n";
    EXPECT_EQ(ArquivoAtual(), "F\r\n" + Soma(depois) + "\r\n" + depois);
    EXPECT_TRUE(mensagens.Requests().empty());
    // The next start takes it as it is.
    IniciarTabelaControle(controle);
    EXPECT_TRUE(mensagens.Requests().empty());
    EXPECT_EQ(ControleTabelas()[0].contaCompact, 3);
}

TEST_F(SelfCheck, ShutdownAfterTheRegisterChangedDeletesTheFile) {
    IniciarTabelaControle(controle);
    // Marking the register makes Shutdown remove the control file instead of writing it, so the
    // next start finds no file and rebuilds it.
    MarcaSort("jov");
    Shutdown();
    EXPECT_FALSE(QFileInfo::exists(CaminhoControle()));
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(SelfCheck, ControlFileIsReplacedWholeNeverRewrittenInPlace) {
    IniciarTabelaControle(controle);
    const std::string antes = ArquivoAtual();
    // A second name for the old file: a write in place would change what it shows.
    const QString vinculo = home.File("antigo.ctr");
    // A hard link to the current file: had Shutdown written into that same file, the link would
    // show the new text too.
    ASSERT_EQ(link(QFile::encodeName(CaminhoControle()).constData(),
                   QFile::encodeName(vinculo).constData()),
              0);
    Shutdown();
    // The link still shows the old text, so Shutdown wrote a new file and put it in place.
    EXPECT_EQ(LeBytes(vinculo), antes);
    EXPECT_EQ(ArquivoAtual().substr(0, 3), "F\r\n");
    // No temporary file is left beside the control file.
    EXPECT_EQ(QDir(home.File("tabelas_genericas")).entryList(QDir::Files),
              QStringList{"selfcheck.ctr"});
    // The new file cannot be read by the group or by others.
    EXPECT_EQ(QFileInfo(CaminhoControle()).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              0);
}

}  // namespace
}  // namespace BasSelfCheck
