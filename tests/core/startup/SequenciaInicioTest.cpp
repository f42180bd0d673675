#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "PrincipalFalso.h"
#include "SharedTableFile.h"
#include "core/TabelasTeste.h"
#include "core/declarations/RegistroJOV.h"
#include "core/gravacao/ArquivoDiario.h"
#include "core/gravacao/FormatoDiario.h"
#include "core/gravacao/FormatoTroca.h"
#include "core/gravacao/TransacaoGravacao.h"
#include "core/gravacao/TrocaArquivos.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/startup/BasSelfCheck.h"
#include "core/startup/JOV_Splash.h"
#include "core/startup/RestauracaoInterrompida.h"
#include "core/startup/SequenciaInicio.h"
#include "core/tables/ListasReferencia.h"
#include "shell/JOV_mdi.h"
#include "support/DiscoCheio.h"
#include "support/GravacaoInterrompida.h"
#include "support/Instantaneo.h"
#include "support/OrdemNoDisco.h"
#include "support/TempAppHome.h"
#include "support/WaitUntil.h"

namespace jov {
namespace {

using Resultado = SequenciaInicio::Resultado;

std::vector<std::string> Campo(const QString& path, const char* campo) {
    velmor::Velmor t;
    t.StartDb(CaminhoMotor(path));
    std::vector<std::string> valores;
    for (int32_t i = 0; i < t.RecordCount(); ++i) {
        t.Record(i);
        valores.push_back(velmor::ToText(t.Field(campo)));
    }
    return valores;
}

class Inicio : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(home.CopyInstallTree()); }

    Resultado Executa() {
        SequenciaInicio sequencia(controle, principal);
        const Resultado r = sequencia.Executa([this](int p) { passos.push_back(p); });
        restrito = sequencia.Restrito();
        return r;
    }

    test::TempAppHome home;
    ScopedMessageRecorder mensagens;
    BasGeral::ScopedListas listas;
    velmor::Velmor controle;
    test::PrincipalFalso principal;
    std::vector<int> passos;
    bool restrito = false;
};

TEST_F(Inicio, AFreshInstallationReachesTheMainWindow) {
    EXPECT_EQ(Executa(), Resultado::MostrarPrincipal);
    EXPECT_TRUE(mensagens.Requests().empty()) << mensagens.Texts().join("\n").toStdString();
    EXPECT_EQ(passos, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(restrito);
    EXPECT_TRUE(principal.carregada);
    EXPECT_EQ(principal.restrito, 0);

    // The control file was rebuilt (every counter at 99 until a normal end writes them) and
    // every table maintained: the counters in memory are back at 0.
    const std::string arquivo = test::LeBytes(BasSelfCheck::CaminhoControle());
    const auto conteudo = BasSelfCheck::Le(arquivo);
    EXPECT_EQ(conteudo.estado, "A");
    EXPECT_EQ(conteudo.soma, BasSelfCheck::SomaVerificacao(arquivo));
    ASSERT_EQ(conteudo.entradas.size(), 20u);
    for (const auto& e : conteudo.entradas) EXPECT_EQ(e.contaSort + e.contaCompact, 198);
    ASSERT_EQ(BasSelfCheck::ControleTabelas().size(), 20u);
    for (const auto& e : BasSelfCheck::ControleTabelas()) {
        EXPECT_EQ(e.tipo, 'S');
        EXPECT_EQ(e.contaSort + e.contaCompact, 0) << e.caminho;
    }
    // The main window's load created the generic tables; the lists are loaded.
    for (const char* t : {"jov", "responsavel_declaracao", "jov_cpf_senha", "jov_inscricao_senha",
                          "jov_login_habilitado", "jov_login_contador"})
        EXPECT_TRUE(QFile::exists(home.File(QStringLiteral("tabelas_genericas/%1.vlm").arg(t))))
            << t;
    EXPECT_EQ(BasGeral::TabelaUF().size(), 27u);
    EXPECT_EQ(BasGeral::TabelaMunicipios().size(), 50u);
    // The shipped activities were sorted as text on their first field.
    const auto codigos =
        Campo(home.File("tabelas_genericas/atividade_economica.vlm"), "cod_atividade");
    EXPECT_TRUE(std::is_sorted(codigos.begin(), codigos.end()));
    EXPECT_EQ(codigos.front(), "1011201");

    // A normal end, then the next start goes through without a message.
    BasSelfCheck::Shutdown();
    const auto fim = BasSelfCheck::Le(test::LeBytes(BasSelfCheck::CaminhoControle()));
    EXPECT_EQ(fim.estado, "F");
    EXPECT_EQ(fim.entradas, BasSelfCheck::ControleTabelas());
    passos.clear();
    EXPECT_EQ(Executa(), Resultado::MostrarPrincipal);
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(Inicio, TablesWhoseCountersPassedTenAreCompactedAndSorted) {
    test::CriaRegistro({"123456789"});
    BasVelmor::CriaPastaInscricao("123456789");
    BasVelmor::CriaTabelasInscricao(controle, "123456789");
    const QString estoque = home.File("123456789/jov_estoque.vlm");
    test::Acrescenta(estoque, {{{{"dtr_referencia_jov", "201203"}}},
                               {{{"dtr_referencia_jov", "201201"}}, true},
                               {{{"dtr_referencia_jov", "201202"}}}});
    const QString apuracao = home.File("123456789/jov_apuracao.vlm");
    test::Acrescenta(apuracao, {{{{"dtr_referencia_jov", "201203"}}},
                                {{{"dtr_referencia_jov", "201201"}}, true}});
    // A normal end left these counters: estoque to sort and compact, apuracao at 10 (no
    // maintenance), icms (empty) to compact.
    std::string linhas;
    for (const auto c : BasSelfCheck::ArquivosSistema())
        linhas += "S0000" + std::string(c) + "\r\n";
    for (const auto t : BasSelfCheck::TabelasDaInscricao()) {
        const std::string contas = t == "jov_estoque"    ? "1199"
                                   : t == "jov_apuracao" ? "1010"
                                   : t == "jov_icms"     ? "0011"
                                                         : "0000";
        linhas += "U" + contas + "123456789\\" + std::string(t) + ".vlm\r\n";
    }
    test::GravaBytes(BasSelfCheck::CaminhoControle(),
                     "F\r\n" +
                         std::to_string(BasSelfCheck::SomaVerificacao("F\r\n0\r\n" + linhas)) +
                         "\r\n" + linhas);

    EXPECT_EQ(Executa(), Resultado::MostrarPrincipal);
    EXPECT_TRUE(mensagens.Requests().empty()) << mensagens.Texts().join("\n").toStdString();
    EXPECT_EQ(Campo(estoque, "dtr_referencia_jov"), (std::vector<std::string>{"201202", "201203"}));
    EXPECT_EQ(Campo(apuracao, "dtr_referencia_jov"),
              (std::vector<std::string>{"201203", "201201"}));
    for (const auto& e : BasSelfCheck::ControleTabelas()) {
        const bool apuracaoEntrada = e.caminho == "123456789\\jov_apuracao.vlm";
        EXPECT_EQ(e.contaSort, apuracaoEntrada ? 10 : 0) << e.caminho;
        EXPECT_EQ(e.contaCompact, apuracaoEntrada ? 10 : 0) << e.caminho;
    }
}

// After a crash every table is compacted, then sorted, on what the start-up read of it once.
// A table the compact rewrote is read again before the sort: one left empty is not sorted
// (sorting an empty table fails), and one left with records is sorted on them.
TEST_F(Inicio, AfterACrashTheSortSeesWhatTheCompactLeft) {
    test::CriaRegistro({"123456789"});
    BasVelmor::CriaPastaInscricao("123456789");
    BasVelmor::CriaTabelasInscricao(controle, "123456789");
    const QString estoque = home.File("123456789/jov_estoque.vlm");
    test::Acrescenta(estoque, {{{{"dtr_referencia_jov", "201203"}}, true},
                               {{{"dtr_referencia_jov", "201201"}}, true}});
    const QString apuracao = home.File("123456789/jov_apuracao.vlm");
    test::Acrescenta(apuracao, {{{{"dtr_referencia_jov", "201203"}}},
                                {{{"dtr_referencia_jov", "201209"}}, true},
                                {{{"dtr_referencia_jov", "201201"}}}});
    test::GravaBytes(BasSelfCheck::CaminhoControle(), "A\r\n0\r\n");

    EXPECT_EQ(Executa(), Resultado::MostrarPrincipal);
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_TRUE(mensagens.Texts()[0].startsWith("ERRO SF04")) << mensagens.Texts()[0].toStdString();
    EXPECT_FALSE(restrito);
    EXPECT_EQ(passos, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(Campo(estoque, "dtr_referencia_jov").empty());
    EXPECT_EQ(Campo(apuracao, "dtr_referencia_jov"),
              (std::vector<std::string>{"201201", "201203"}));
}

TEST_F(Inicio, AMissingRegistrationFolderRestrictsTheMainWindowWithoutLists) {
    test::CriaRegistro({"111111111"});
    EXPECT_EQ(Executa(), Resultado::MostrarPrincipal);
    EXPECT_TRUE(restrito);
    EXPECT_EQ(passos, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(principal.restrito, 1);
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_TRUE(mensagens.Texts()[0].startsWith("ERRO SF13"));
    EXPECT_TRUE(BasGeral::TabelaUF().empty());
    EXPECT_TRUE(BasGeral::TabelaMunicipios().empty());
}

TEST_F(Inicio, AMissingSystemFileEndsTheProgramWithTheFileLeftRunning) {
    ASSERT_TRUE(QFile::remove(home.File("tabelas_genericas/municipio.txt")));
    EXPECT_EQ(Executa(), Resultado::Encerrar);
    EXPECT_EQ(passos, (std::vector<int>{1}));
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_TRUE(mensagens.Texts()[0].endsWith("[Tabelas_genericas\\municipio.txt]"));
    EXPECT_FALSE(principal.carregada);
    // No Shutdown: the next start finds the state "A" and shows SF04.
    EXPECT_EQ(BasSelfCheck::Le(test::LeBytes(BasSelfCheck::CaminhoControle())).estado, "A");
}

// A table the start-up cannot read is reported with its path, and the main window opens
// restricted, without lists, so that the last backup can be restored; nothing is rewritten.
TEST_F(Inicio, ADamagedTableIsReportedWithItsPathAndRestrictsTheMainWindow) {
    struct Caso {
        const char* arquivo;
        const char* caminho;
        const char* inicio;
    };
    const Caso casos[] = {
        {"tabelas_genericas/unidade_federacao.vlm", "Tabelas_genericas\\unidade_federacao.vlm",
         "ERRO: Um importante arquivo do sistema está danificado e não pode ser lido. REINSTALE"},
        {"tabelas_genericas/jov.vlm", "Tabelas_genericas\\jov.vlm",
         "ERRO: Um importante arquivo do sistema está danificado e não pode ser lido. Restaure "
         "imediatamente o último BACKUP."},
        {"123456789/jov_estoque.vlm", "123456789\\jov_estoque.vlm",
         "ERRO SF09: Um importante arquivo não foi encontrado. Restaure imediatamente o último "
         "BACKUP desta inscrição para que a mesma torne-se disponível. [ Inscrição: 123456789 ]"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        test::TempAppHome casa;
        ASSERT_TRUE(casa.CopyInstallTree());
        test::CriaRegistro({"123456789"});
        BasVelmor::CriaPastaInscricao("123456789");
        BasVelmor::CriaTabelasInscricao(controle, "123456789");
        const QString path = casa.File(caso.arquivo);
        test::DanificaAssinatura(path);
        const std::string danificado = test::LeBytes(path);
        mensagens.Clear();
        test::PrincipalFalso janela;
        SequenciaInicio sequencia(controle, janela);
        EXPECT_EQ(sequencia.Executa(), Resultado::MostrarPrincipal);
        EXPECT_TRUE(sequencia.Restrito());
        EXPECT_EQ(janela.restrito, 1);
        ASSERT_EQ(mensagens.Requests().size(), 1u) << mensagens.Texts().join("\n").toStdString();
        EXPECT_EQ(mensagens.Requests()[0].title, "JOV - SELFCHECK");
        EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(mensagens.Texts()[0].startsWith(QString::fromUtf8(caso.inicio)))
            << mensagens.Texts()[0].toStdString();
        EXPECT_TRUE(mensagens.Texts()[0].endsWith(QStringLiteral(" [%1]").arg(caso.caminho)));
        EXPECT_TRUE(BasGeral::TabelaUF().empty());
        EXPECT_EQ(test::LeBytes(path), danificado) << "nothing deleted or rewritten";
    }
}

// A folder named by JOV_HOME and left empty: the message names the folder that lacks the
// program's tables, and nothing is created in it.
TEST_F(Inicio, AnEmptyApplicationFolderIsNamedAsTheOneWithoutTheTables) {
    test::TempAppHome vazia;
    EXPECT_EQ(Executa(), Resultado::Encerrar);
    EXPECT_TRUE(passos.empty());
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].title, "JOV - SELFCHECK");
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Texts()[0],
              QStringLiteral("ERRO SF03: Genérico em CriarSelfCheck. [76]\nA pasta %1 não contém "
                             "as tabelas do programa (pasta Tabelas_genericas).")
                  .arg(QDir::toNativeSeparators(vazia.Path())));
    EXPECT_FALSE(QFileInfo::exists(vazia.File("Tabelas_genericas")));
    EXPECT_FALSE(principal.carregada);
}

// A folder where a system file or a table of the main window belongs can be neither read nor
// replaced by a new table: the program ends naming it, before the main window tries to create
// its tables there.
TEST_F(Inicio, AFolderInPlaceOfASystemFileEndsTheProgramNamingIt) {
    struct Caso {
        const char* arquivo;
        const char* caminho;
    };
    const Caso casos[] = {
        {"tabelas_genericas/jov.vlm", "Tabelas_genericas\\jov.vlm"},
        {"tabelas_genericas/atividade_economica.vlm", "Tabelas_genericas\\atividade_economica.vlm"},
        // Not in the control file, created by the main window all the same.
        {"tabelas_genericas/jov_login_contador.vlm", "Tabelas_genericas\\jov_login_contador.vlm"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        test::TempAppHome casa;
        ASSERT_TRUE(casa.CopyInstallTree());
        const QString path = casa.File(caso.arquivo);
        QFile::remove(path);
        ASSERT_TRUE(QDir().mkdir(path));
        mensagens.Clear();
        test::PrincipalFalso janela;
        SequenciaInicio sequencia(controle, janela);
        EXPECT_EQ(sequencia.Executa(), Resultado::Encerrar);
        ASSERT_EQ(mensagens.Requests().size(), 1u) << mensagens.Texts().join("\n").toStdString();
        EXPECT_EQ(mensagens.Requests()[0].title, "JOV - SELFCHECK");
        EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
        EXPECT_EQ(mensagens.Texts()[0],
                  QStringLiteral("ERRO: Um importante arquivo do sistema não pode ser lido: há uma "
                                 "pasta com o seu nome. Remova ou renomeie essa pasta e inicie o "
                                 "programa novamente. [%1]")
                      .arg(QString::fromLatin1(caso.caminho)));
        EXPECT_FALSE(janela.carregada);
        EXPECT_TRUE(QFileInfo(path).isDir()) << "left as it was";
    }
}

// The UF table's header is sound, so the engine opens it; its records are random bytes. The
// program ends naming the file and the first record that is not a UF, and offers nothing of it.
TEST_F(Inicio, AUFTableFullOfGarbageEndsTheProgramNamingTheFileAndTheRecord) {
    const QString path = home.File("tabelas_genericas/unidade_federacao.vlm");
    std::string bytes = test::LeBytes(path);
    const auto entradas = static_cast<size_t>(static_cast<unsigned char>(bytes[4]) |
                                              static_cast<unsigned char>(bytes[5]) << 8);
    const size_t cabecalho = 6 + 54 * entradas;
    ASSERT_LT(cabecalho, bytes.size());
    uint32_t semente = 12345;
    for (size_t i = cabecalho; i < bytes.size(); ++i) {
        semente = semente * 1103515245u + 12345u;
        bytes[i] = static_cast<char>(semente >> 16);
    }
    test::GravaBytes(path, bytes);

    EXPECT_EQ(Executa(), Resultado::Encerrar);
    EXPECT_EQ(passos, (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_EQ(mensagens.Requests().size(), 1u) << mensagens.Texts().join("\n").toStdString();
    EXPECT_EQ(mensagens.Requests()[0].title, "JOV - SELFCHECK");
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Texts()[0],
              QStringLiteral("ERRO: Um importante arquivo do sistema está danificado e não pode "
                             "ser lido. REINSTALE o programa e depois restaure seu último backup. "
                             "[Tabelas_genericas\\unidade_federacao.vlm]\nRegistro 1: sigla da UF "
                             "inválida."));
    EXPECT_TRUE(BasGeral::TabelaUF().empty());
}

TEST_F(Inicio, ADamagedRegisterAfterACrashStillReachesTheRestrictedMainWindow) {
    // After a crash the control file is rebuilt from the register, which cannot be read; the
    // real main window loads without reading it either.
    test::CriaRegistro({"123456789"});
    test::DanificaAssinatura(home.File("tabelas_genericas/jov.vlm"));
    test::GravaBytes(BasSelfCheck::CaminhoControle(), "A\r\n1\r\n");
    ScopedSettings settings{{{Settings::kTituloDeclaracao, QStringLiteral("Teste")}}};
    SequenciaInicio sequencia(controle, JOV_mdi::SobDemanda());
    EXPECT_EQ(sequencia.Executa(), Resultado::MostrarPrincipal);
    EXPECT_TRUE(sequencia.Restrito());
    ASSERT_FALSE(mensagens.Texts().isEmpty());
    EXPECT_TRUE(mensagens.Texts().back().endsWith("[Tabelas_genericas\\jov.vlm]"))
        << mensagens.Texts().join("\n").toStdString();
    EXPECT_TRUE(JOV_mdi::Instance().Estado().Habilitado(EstadoMenus::Item::Restaurar));
    JOV_mdi::Descarta();
}

// The register a crash left with a record appended by a save that never ended.
void RegistroComGravacaoInterrompida() {
    test::CriaRegistro({"123456789"});
    BasVelmor::CriaPastaInscricao("123456789");
    velmor::Velmor cursor;
    BasVelmor::CriaTabelasInscricao(cursor, "123456789");
    ASSERT_EQ(
        test::GravaAte(1000,
                       [] {
                           const QString registro = registro::Caminho();
                           TransacaoGravacao transacao({{registro, "jov"}});
                           test::Acrescenta(registro, {{{{"num_inscricao_estad", "987654321"}}}});
                           raise(SIGKILL);
                       }),
        test::FimDaGravacao::Interrompida);
}

TEST_F(Inicio, ASaveACrashCutShortIsUndoneBeforeTheSelfCheckReadsTheTables) {
    RegistroComGravacaoInterrompida();
    EXPECT_EQ(Executa(), Resultado::MostrarPrincipal);
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("A última gravação foi interrompida antes de terminar e "
                                         "foi desfeita: os dados estão como estavam antes dela.")});
    // The control file was made from the register as it was before the save: the registration
    // the save added, which has no folder, is not there to restrict the main window.
    EXPECT_FALSE(restrito);
    for (const auto& e : BasSelfCheck::ControleTabelas())
        EXPECT_EQ(e.caminho.find("987654321"), std::string::npos) << e.caminho;
    EXPECT_EQ(Campo(registro::Caminho(), "num_inscricao_estad"),
              std::vector<std::string>{"123456789"});
    EXPECT_FALSE(QFile::exists(gravacao::CaminhoDiario()));
}

TEST_F(Inicio, AnUndoThatFailsEndsTheProgramAndKeepsTheJournalForTheNextStart) {
    // The register lies on a disk that refuses every write when the start comes.
    QDir(home.File("tabelas_genericas")).removeRecursively();
    test::DiscoCheio disco(home.File("tabelas_genericas"));
    JOV_PRECISA_DISCO(disco);
    RegistroComGravacaoInterrompida();
    const std::string diario = test::LeBytes(gravacao::CaminhoDiario());
    // The engine keeps a table it closed open for a while: a disk cannot turn read-only under it.
    velmor::SharedTableFile::Forget(CaminhoMotor(registro::Caminho()));
    ASSERT_TRUE(disco.SomenteLeitura());
    EXPECT_EQ(Executa(), Resultado::Encerrar);
    EXPECT_TRUE(passos.empty()) << "nothing else ran";
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    // The table named with its folder, and what the user can do.
    EXPECT_EQ(mensagens.Texts().front(),
              QStringLiteral("ERRO: A última gravação foi interrompida e não pôde ser desfeita. "
                             "Não foi possível gravar o arquivo tabelas_genericas\\jov.vlm: disco "
                             "protegido contra gravação. Libere esse arquivo (verifique se ele não "
                             "está protegido contra gravação nem aberto em outro programa, e se há "
                             "espaço no disco) e abra o programa novamente, que a desfará; se não "
                             "for possível, restaure o último BACKUP. [Erro 70]"));
    EXPECT_EQ(test::LeBytes(gravacao::CaminhoDiario()), diario);
}

// A journal that no crash leaves (here one naming a table outside the application folder) is
// set aside, not applied; the user is told which registration's data may be incomplete, and the
// start goes on. The next start has nothing left to say.
TEST_F(Inicio, ADamagedJournalIsSetAsideAndReportedAndTheStartGoesOn) {
    test::CriaRegistro({"123456789"});
    BasVelmor::CriaPastaInscricao("123456789");
    BasVelmor::CriaTabelasInscricao(controle, "123456789");
    const QTemporaryDir outra;
    const QString fora = outra.filePath("fora.vlm");
    test::GravaBytes(fora, test::LeBytes(home.File("123456789/jov_estoque.vlm")));
    const std::string antes = test::LeBytes(fora);
    const std::string nomeFora =
        "../" + QFileInfo(outra.path()).fileName().toStdString() + "/fora.vlm";
    gravacao::LoteDiario lote;
    lote.Acrescenta(gravacao::ImagemAnterior{1, antes.size() - 4, "XXXX"});
    const std::string diario =
        gravacao::CodificaCabecalho(
            7, {{"123456789/jov_estoque.vlm", antes.size()}, {nomeFora, antes.size()}}) +
        lote.Codifica(7, 1);
    test::GravaBytes(gravacao::CaminhoDiario(), diario);

    EXPECT_EQ(Executa(), Resultado::MostrarPrincipal);
    EXPECT_EQ(passos, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(mensagens.Requests().size(), 1u) << mensagens.Texts().join("\n").toStdString();
    EXPECT_EQ(mensagens.Texts().front(),
              QStringLiteral("ERRO: A última gravação foi interrompida e o arquivo que permitiria "
                             "desfazê-la está danificado: ela não foi desfeita e os dados que "
                             "gravou podem estar incompletos. Confira esses dados ou restaure o "
                             "último BACKUP. O arquivo danificado foi guardado como "
                             "gravacao-danificada.jnl. [ Inscrição: 123456789 ]"));
    EXPECT_EQ(mensagens.Requests().front().icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Requests().front().title, "JOV - SELFCHECK");
    EXPECT_EQ(test::LeBytes(fora), antes);
    EXPECT_FALSE(QFile::exists(gravacao::CaminhoDiario()));
    EXPECT_EQ(test::LeBytes(home.File("gravacao-danificada.jnl")), diario);

    BasSelfCheck::Shutdown();
    mensagens.Clear();
    EXPECT_EQ(Executa(), Resultado::MostrarPrincipal);
    EXPECT_TRUE(mensagens.Requests().empty()) << mensagens.Texts().join("\n").toStdString();
}

// A restore's swap of tables cut short by a crash is settled before the self-check reads the
// tables, and the user is told what became of it; only a record that cannot even be read ends the
// program, kept for the next start.
TEST_F(Inicio, ARestoreCutShortIsSettledBeforeTheSelfCheckAndTheUserIsTold) {
    const QString trabalho = QStringLiteral(".restauracao-Ab12Cd");
    const QByteArray registro = gravacao::CodificaPlano(
        {trabalho, {{trabalho + "/jov.vlm", "tabelas_genericas/jov.vlm", false, true, 1}}});
    test::CriaRegistro({});
    const QString vivo = home.File("tabelas_genericas/jov.vlm");
    const QString antigo = home.File("tabelas_genericas/jov.old");
    const std::string bytes = test::LeBytes(vivo);
    const struct {
        const char* caso;
        std::function<void()> prepara;
        Resultado resultado;
        QString mensagem;  // the whole text, or how it begins
        bool registroFica;
    } casos[] = {
        {"set aside, its new table lost",
         [&] {
             ASSERT_TRUE(QFile::rename(vivo, antigo));
             ASSERT_TRUE(QDir().mkpath(home.File(trabalho)));
             test::GravaBytes(gravacao::CaminhoRegistroTroca(), registro.toStdString());
         },
         Resultado::MostrarPrincipal, kRestauracaoDesfeita, false},
        {"a damaged record",
         [&] {
             QByteArray danificado = registro;
             danificado[5] = 'x';
             test::GravaBytes(gravacao::CaminhoRegistroTroca(), danificado.toStdString());
         },
         Resultado::MostrarPrincipal,
         kRestauracaoPostaDeLado.arg(QStringLiteral("restauracao-nao-resolvida.jnl")), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.prepara();
        mensagens.Clear();
        passos.clear();
        EXPECT_EQ(Executa(), c.resultado);
        ASSERT_EQ(mensagens.Texts().size(), 1) << mensagens.Texts().join('\n').toStdString();
        EXPECT_TRUE(mensagens.Texts().front().startsWith(c.mensagem))
            << mensagens.Texts().front().toStdString();
        EXPECT_EQ(QFileInfo::exists(gravacao::CaminhoRegistroTroca()), c.registroFica);
        EXPECT_EQ(passos.empty(), c.registroFica) << "nothing else ran";
        // The register whole where it was, no old copy, no working folder.
        EXPECT_EQ(test::LeBytes(vivo), bytes);
        EXPECT_FALSE(QFileInfo::exists(antigo));
        EXPECT_FALSE(QFileInfo::exists(home.File(trabalho)));
        QFile::remove(home.File("restauracao-nao-resolvida.jnl"));
        QFile::remove(BasSelfCheck::CaminhoControle());  // the next case starts as the first
    }
}

// A restore's swap that can be neither finished nor undone, for a disk that refuses every write,
// ends the program naming the table with its folder and what the user can do; the record stays
// for the next start.
TEST_F(Inicio, ARestoreThatCannotBeSettledEndsTheProgramNamingTheTable) {
    QDir(home.File("tabelas_genericas")).removeRecursively();
    test::DiscoCheio disco(home.File("tabelas_genericas"));
    JOV_PRECISA_DISCO(disco);
    test::CriaRegistro({});
    velmor::SharedTableFile::Forget(CaminhoMotor(registro::Caminho()));
    // The old register waits under its old name; the new one is still in the working folder,
    // on another disk: it cannot be put in place, nor the old one back.
    const QString trabalho = QStringLiteral(".restauracao-Ab12Cd");
    ASSERT_TRUE(QFile::rename(registro::Caminho(), home.File("tabelas_genericas/jov.old")));
    test::GravaBytes(home.File(trabalho + "/jov.vlm"), "registro novo");
    struct stat st {};
    ASSERT_EQ(::stat(CaminhoMotor(home.File(trabalho + "/jov.vlm")).c_str(), &st), 0);
    const QByteArray plano = gravacao::CodificaPlano(
        {trabalho,
         {{trabalho + "/jov.vlm", "tabelas_genericas/jov.vlm", false, true, uint64_t(st.st_ino)}}});
    test::GravaBytes(gravacao::CaminhoRegistroTroca(), plano.toStdString());
    ASSERT_TRUE(disco.SomenteLeitura());

    EXPECT_EQ(Executa(), Resultado::Encerrar);
    EXPECT_TRUE(passos.empty()) << "nothing else ran";
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Texts().front(),
              QStringLiteral("ERRO: A última restauração foi interrompida e não pôde ser "
                             "concluída nem desfeita. Não foi possível gravar o arquivo "
                             "tabelas_genericas\\jov.vlm: disco protegido contra gravação. Libere "
                             "esse arquivo (verifique se ele não está protegido contra gravação "
                             "nem aberto em outro programa, e se há espaço no disco) e abra o "
                             "programa novamente, que a concluirá ou desfará; se não for possível, "
                             "restaure novamente a cópia de segurança. [Erro 70]"));
    EXPECT_EQ(test::LeBytes(gravacao::CaminhoRegistroTroca()), plano.toStdString());
}

// Ends the test run should a start wait forever: a start that hangs fails here rather than
// holding the whole run until its time runs out.
class LimiteDeTempo {
  public:
    explicit LimiteDeTempo(unsigned segundos) { alarm(segundos); }
    ~LimiteDeTempo() { alarm(0); }
};

// What a crash, a copy of the folder or a hand may leave under the names of the start-up's own
// files: each is set aside under a name that says what it was, the user is told which file and
// what it means, and the start goes on; the next start has nothing left to say. No start waits on
// a pipe, follows a link, or reads a file larger than the program writes.
TEST_F(Inicio, OddFilesUnderTheStartUpsOwnNamesAreSetAsideAndTheStartGoesOn) {
    const QString diario = gravacao::CaminhoDiario();
    const QString troca = gravacao::CaminhoRegistroTroca();
    const auto fifo = [](const QString& caminho) {
        return [=] { ASSERT_EQ(::mkfifo(CaminhoMotor(caminho).c_str(), 0600), 0); };
    };
    const auto pasta = [](const QString& caminho) {
        return [=] { ASSERT_TRUE(QDir().mkpath(caminho)); };
    };
    const auto atalho = [&](const QString& caminho, const QString& alvo) {
        return [=] { ASSERT_TRUE(QFile::link(alvo, caminho)); };
    };
    const auto esparso = [](const QString& caminho) {
        return [=] {
            test::GravaBytes(caminho, "");
            ASSERT_EQ(::truncate(CaminhoMotor(caminho).c_str(), off_t{64} << 30), 0);
        };
    };
    const auto soquete = [](const QString& caminho) {
        return [=] {
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un endereco{};
            endereco.sun_family = AF_UNIX;
            const std::string nome = CaminhoMotor(caminho);
            ASSERT_LT(nome.size(), sizeof endereco.sun_path);
            std::copy(nome.begin(), nome.end(), endereco.sun_path);
            ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
            ::close(s);
        };
    };
    const QString gravacao = QStringLiteral("que permite desfazer uma gravação interrompida, ");
    const QString restauracao =
        QStringLiteral("que permite concluir ou desfazer uma restauração interrompida, ");
    const QString depoisGravacao = QStringLiteral(
        " Se a última gravação foi interrompida, os dados que ela gravou podem estar incompletos: "
        "confira os dados em que trabalhou por último ou restaure o último BACKUP.");
    const QString depoisRestauracao = QStringLiteral(
        " Se a última restauração foi interrompida, restaure novamente a cópia de segurança.");
    const QString especial = QStringLiteral("há um arquivo especial, que não guarda dados.");
    const QString grande = QStringLiteral(
        "tem 68.719.476.736 bytes: é maior do que qualquer um que o programa grava.");
    const auto lugar = [](const QString& arquivo, const QString& papel, const QString& oQue,
                          const QString& guardado) {
        return QStringLiteral(
                   "ERRO: No lugar do arquivo %1, %2%3 O que estava lá não foi lido e "
                   "foi guardado como %4.")
            .arg(arquivo, papel, oQue, guardado);
    };
    const auto grandeDemais = [&](const QString& arquivo, const QString& papel,
                                  const QString& guardado) {
        return QStringLiteral(
                   "ERRO: O arquivo %1, %2%3 O que estava lá não foi lido e foi "
                   "guardado como %4.")
            .arg(arquivo, papel, grande, guardado);
    };
    const struct {
        const char* nome;
        std::function<void()> prepara;
        QString mensagem;
        QString guardado;  // what it was set aside as
    } casos[] = {
        {"the journal a pipe", fifo(diario),
         lugar("gravacao.jnl", gravacao, especial, "gravacao-nao-e-arquivo.jnl") + depoisGravacao,
         "gravacao-nao-e-arquivo.jnl"},
        {"the journal a socket", soquete(diario),
         lugar("gravacao.jnl", gravacao, especial, "gravacao-nao-e-arquivo.jnl") + depoisGravacao,
         "gravacao-nao-e-arquivo.jnl"},
        {"the journal a folder", pasta(diario),
         lugar("gravacao.jnl", gravacao, "há uma pasta.", "gravacao-nao-e-arquivo.jnl") +
             depoisGravacao,
         "gravacao-nao-e-arquivo.jnl"},
        {"the journal a dangling link", atalho(diario, home.File("nada")),
         lugar("gravacao.jnl", gravacao, "há um atalho.", "gravacao-nao-e-arquivo.jnl") +
             depoisGravacao,
         "gravacao-nao-e-arquivo.jnl"},
        {"the journal a link to a file", atalho(diario, home.File("Icones/Sair.ico")),
         lugar("gravacao.jnl", gravacao, "há um atalho.", "gravacao-nao-e-arquivo.jnl") +
             depoisGravacao,
         "gravacao-nao-e-arquivo.jnl"},
        {"the journal a sparse file of 64 GiB", esparso(diario),
         grandeDemais("gravacao.jnl", gravacao, "gravacao-grande-demais.jnl") + depoisGravacao,
         "gravacao-grande-demais.jnl"},
        {"the journal a folder, its set-aside name taken by a folder",
         [&] {
             pasta(diario)();
             pasta(home.File("gravacao-nao-e-arquivo.jnl"))();
         },
         lugar("gravacao.jnl", gravacao, "há uma pasta.", "gravacao-nao-e-arquivo-2.jnl") +
             depoisGravacao,
         "gravacao-nao-e-arquivo-2.jnl"},
        {"the restore's record a pipe", fifo(troca),
         lugar("restauracao.jnl", restauracao, especial, "restauracao-nao-e-arquivo.jnl") +
             depoisRestauracao,
         "restauracao-nao-e-arquivo.jnl"},
        {"the restore's record a folder", pasta(troca),
         lugar("restauracao.jnl", restauracao, "há uma pasta.", "restauracao-nao-e-arquivo.jnl") +
             depoisRestauracao,
         "restauracao-nao-e-arquivo.jnl"},
        {"the restore's record a dangling link", atalho(troca, home.File("nada")),
         lugar("restauracao.jnl", restauracao, "há um atalho.", "restauracao-nao-e-arquivo.jnl") +
             depoisRestauracao,
         "restauracao-nao-e-arquivo.jnl"},
        {"the restore's record a sparse file of 64 GiB", esparso(troca),
         grandeDemais("restauracao.jnl", restauracao, "restauracao-grande-demais.jnl") +
             depoisRestauracao,
         "restauracao-grande-demais.jnl"},
        {"the restore's record damaged, its set-aside name taken by a folder",
         [&] {
             test::GravaBytes(troca, "JOVTROC1 danificado");
             pasta(home.File("restauracao-nao-resolvida.jnl"))();
         },
         kRestauracaoPostaDeLado.arg(QStringLiteral("restauracao-nao-resolvida-2.jnl")),
         "restauracao-nao-resolvida-2.jnl"},
    };
    test::CriaRegistro({});
    const auto limpa = [&] {
        for (const QString& nome :
             QDir(home.Path())
                 .entryList({"*.jnl"}, QDir::AllEntries | QDir::System | QDir::Hidden)) {
            QFile::remove(home.File(nome));
            QDir(home.File(nome)).removeRecursively();
        }
        QFile::remove(BasSelfCheck::CaminhoControle());
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        c.prepara();
        for (const int inicio : {1, 2}) {
            SCOPED_TRACE(inicio == 1 ? "first start" : "second start");
            const LimiteDeTempo limite(120);
            mensagens.Clear();
            passos.clear();
            EXPECT_EQ(Executa(), Resultado::MostrarPrincipal);
            EXPECT_EQ(passos, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
            if (inicio == 1)
                EXPECT_EQ(mensagens.Texts(), QStringList{c.mensagem});
            else
                EXPECT_TRUE(mensagens.Texts().isEmpty())
                    << mensagens.Texts().join('\n').toStdString();
            BasSelfCheck::Shutdown();
        }
        struct stat st {};
        EXPECT_EQ(::lstat(CaminhoMotor(home.File(c.guardado)).c_str(), &st), 0);
        EXPECT_FALSE(QFileInfo::exists(diario) || QFileInfo(diario).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(troca) || QFileInfo(troca).isSymLink());
    }
    limpa();
}

// A start on a failing disk: whichever flush of a folder fails (the control file put in place, a
// table sorted or made), the start ends with one message carrying the failure's number, and
// never goes on as if the names it made were on the disk.
TEST_F(Inicio, AFolderFlushThatFailsEndsTheStartWithItsNumber) {
    JOV_PRECISA_FALHA_INJETADA();
    const auto instalacao = test::Instantaneo(home.Path());
    std::vector<std::string> ditos;
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE(::testing::Message() << "folder flush " << n << " failed");
        ASSERT_TRUE(test::PoeInstantaneo(home.Path(), instalacao));
        const test::RelatoComFalha r = test::RelataComDescargaDePastaFalhando(n, EIO, [&] {
            const bool principal = Executa() == Resultado::MostrarPrincipal;
            return (principal ? "principal" : "encerrada") +
                   mensagens.Texts().join(QStringLiteral("\n|")).toStdString();
        });
        ASSERT_EQ(r.fim, test::FimDaExecucao::Concluida);
        const std::string& d = r.relato;
        if (!r.falhou) {
            EXPECT_EQ(d, "principal");
            break;
        }
        EXPECT_TRUE(d.rfind("encerradaERRO", 0) == 0) << d;
        EXPECT_NE(d.find(". [57]"), std::string::npos) << d;
        EXPECT_EQ(d.find("\n|"), std::string::npos) << "one message";
        ditos.push_back(d);
    }
    // The generic tables' folder, when it fails, is named.
    EXPECT_NE(std::find(ditos.begin(), ditos.end(),
                        "encerradaERRO: Genérico em CarregaUF. [57]\nNão foi possível gravar a "
                        "pasta tabelas_genericas: erro de leitura ou gravação no disco."),
              ditos.end());
}

TEST_F(Inicio, TheSplashWindowRunsTheSequenceThenShowsTheMainWindow) {
    JOV_Splash splash(principal);
    splash.show();
    // Shown, it starts the sequence by itself from the event loop, once.
    jov::test::WaitUntil([&] { return principal.mostrada != 0; });
    EXPECT_EQ(principal.mostrada, 1);
    EXPECT_EQ(splash.shpProgresso()->width(), 7 * JOV_Splash::kPassoBarra);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.Inicia(), Resultado::MostrarPrincipal);
    QTest::qWait(20);
    EXPECT_EQ(principal.mostrada, 1);
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(Inicio, TheSplashWindowAsksTheProgramToEndAfterAFailure) {
    ASSERT_TRUE(QFile::remove(home.File("Icones/Sair.ico")));
    JOV_Splash splash(principal);
    QSignalSpy encerrar(&splash, &JOV_Splash::Encerrar);
    EXPECT_EQ(splash.Inicia(), Resultado::Encerrar);
    EXPECT_EQ(encerrar.count(), 1);
    EXPECT_EQ(principal.mostrada, 0);
}

}  // namespace
}  // namespace jov
