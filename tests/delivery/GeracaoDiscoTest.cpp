// The generation run over two declarations of one CPF, with the checks answered by the test:
// which messages are shown, what the delivery folder holds, the error log against hand-made
// golden files, which declarations are marked delivered, and the working declaration cleared.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "EntregaTeste.h"
#include "core/platform/Clock.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/zip/LeitorZip.h"
#include "delivery/GeracaoDisco.h"
#include "delivery/GeracaoEntrega.h"
#include "delivery/PastaEntrega.h"
#include "delivery/TabelaEntrega.h"
#include "support/DiscoCheio.h"

namespace jov::test {
namespace {

using entrega::FimGeracao;
using entrega::LinhaGera;
using entrega::PedidoGeracao;
using entrega::ResultadoGeracao;

// The second registration, created by the fixture beside kInscricaoA for the same CPF.
const std::string kInscricaoB = "987654321";
// Password used by Entregues to open the delivered .env archive.
const QByteArray kSenhaArquivo = "[46QRT_LUMIXOP]";
// Exact question shown when B was already delivered; the test compares the whole text.
const QString kRepetidaB = QStringLiteral(
    "Um disco já foi gerado anteriormente para a inscrição 987654321. Deseja gerá-lo novamente?");

// Reads a hand-made golden file as raw bytes, with no placeholder replacement.
std::string Golden(const char* nome) {
    return LeBytes(QStringLiteral(JOV_SOURCE_DIR "/tests/delivery/golden/") + nome);
}

// A failing group's result.
pendencias::ResultadoGrupo Falha(const QString& texto) {
    // Failing group result; passing groups are set to {true, true, {}} by the verification stub in
    // Executa.
    return {true, false, texto};
}

class GeracaoDiscoTest : public EntregaTeste {
  protected:
    // The fixed clock makes the first run's folder name predictable; later runs within one test
    // are expected in the folders of the following seconds.
    GeracaoDiscoTest() : relogio(QDateTime(QDate(2026, 12, 14), QTime(13, 5, 9))) {
        // Clears global state both here and in the destructor, so a current declaration set by one
        // test cannot leak into another; EsperaDeclaracaoLimpa relies on this.
        LimpaEstadoGlobal();
        QDir().mkpath(home.File("destino"));
        // doc is where a receipt would be written; the repeated-delivery test checks that it stays
        // empty when the run is declined.
        QDir().mkpath(home.File("doc"));
        Pessoa({{"nom_responsavel_jov", "JOSE DA SILVA"},
                {"sig_unid_federacao", "ZT"},
                {"cod_municipio", "12345"}});
        Declaracao({{"nom_razsocial_contrb", "ALFA COMERCIO LTDA"}});
        LoginInscricao(kInscricaoA, "abc1234", "LOGIN01");
        Inscricao(kInscricaoB);
        Declaracao({{"nom_razsocial_contrb", "BETA LTDA"}}, kInscricaoB);
        LoginInscricao(kInscricaoB, "zzzzzzz", "LOGIN02");
    }
    ~GeracaoDiscoTest() override { LimpaEstadoGlobal(); }

    // The default time part matches the fixed clock, so Pasta() names the first run's folder.
    QString Pasta(const char* hora = "13-05-09") const {
        return home.File(QStringLiteral("destino/D2026-12-14_%1").arg(hora));
    }
    // Every line is ticked, so every listed registration is generated;
    // NothingTickedEndsSilentlyWithoutFolder clears the flag afterwards.
    static std::vector<LinhaGera> Linhas(std::vector<std::string> ordem) {
        std::vector<LinhaGera> linhas;
        for (const std::string& i : ordem)
            linhas.push_back({"N", QString::fromStdString(i), "EMPRESA", true});
        return linhas;
    }

    // The run with the checks answered from `reprova` (the groups that fail, by registration).
    ResultadoGeracao Executa(std::vector<LinhaGera> linhas) {
        entrega::ServicosGeracao servicos;
        // Verification stub: records the current declaration key, passes every group, then
        // overrides the groups that reprova lists for this registration.
        servicos.verifica = [this] {
            const ChaveDeclaracao atual = ChaveDeclaracao::Atual();
            vistas.push_back(atual.inscricao + "/" + atual.referencia + "/" + atual.consolidada);
            pendencias::ResultadoVerificacao r;
            for (auto& g : r.grupos) g = {true, true, {}};
            // operator[] adds an empty map for a registration not in reprova, so that registration
            // passes every group.
            for (const auto& [grupo, resultado] : reprova[atual.inscricao.toStdString()])
                r.grupos[size_t(grupo)] = resultado;
            // Hook run inside each check, used to occupy jov.dat's name or to throw in the middle
            // of a run.
            if (antesDoFim) antesDoFim();
            return r;
        };
        // Records the folder and captures the log at the moment it is shown, so it can be compared
        // with the file that stays afterwards.
        servicos.mostraLog = [this](const QString& pasta) {
            logsMostrados.push_back(pasta);
            logNaHora = LeBytes(pasta + "/LogErros.txt");
        };
        return entrega::ExecutaGeracao(
            {QString::fromStdString(kCPF), "03/2012", home.File("destino"), std::move(linhas)},
            servicos);
    }

    void ReprovaA() {
        // A fails two groups, indexes 0 and 9; both texts end in two CRLF pairs.
        reprova[kInscricaoA] = {{0, Falha(QStringLiteral("Razão Social não informada.\r\n\r\n"))},
                                {9, Falha(QStringLiteral("CPF do responsável inválido.\r\n\r\n"))}};
    }
    void ReprovaB() {
        QString texto;
        // B's text is twelve repetitions of "Quantidade ", a long message failing group 3.
        for (int i = 0; i < 12; ++i) texto += "Quantidade ";
        reprova[kInscricaoB] = {{3, Falha(texto + "\r\n\r\n")}};
    }

    // Writes a field of a registration's record in a generic table.
    void Altera(const char* tabela, const std::string& inscricao, const char* campo,
                const QString& valor) const {
        velmor::Velmor cursor;
        cursor.StartDb(CaminhoMotor(Generica(tabela)));
        // The ASSERT only returns from this helper; the test still continues after a failed
        // lookup.
        ASSERT_TRUE(Localiza(cursor, {"num_inscricao_estad"}, {inscricao}));
        GravaCampo(cursor, campo, valor);
        cursor.StopDb();
    }

    QStringList Arquivos(const QString& pasta) const {
        // Names are sorted, uppercase before lowercase, so the lists read "JOV_ZT.env",
        // "LogErros.txt", "jov.dat".
        return QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    static std::string Gerou(const std::string& inscricao) {
        // sts_gerou_jov holds "S" once a declaration is marked delivered, and is empty otherwise.
        entrega::TabelaEntrega jov = entrega::TabelaEntrega::Generica("jov");
        EXPECT_TRUE(jov.Primeiro({"num_inscricao_estad"}, {inscricao}));
        return jov.Le("sts_gerou_jov");
    }
    // The registrations (columns 9-17) of the records 01 in the delivered archive.
    std::vector<std::string> Entregues(const QString& pasta) const {
        // Reads Ajov.txt from the archive, allowing at most 1 MiB.
        zip::LeitorZip leitor(pasta + "/JOV_ZT.env", kSenhaArquivo);
        const std::string texto = leitor.Le("Ajov.txt", 1 << 20).toStdString();
        std::vector<std::string> inscricoes;
        // Walks the CRLF-ended lines; without the break, npos + 2 would wrap to 1 and the walk
        // would restart near the start of the text.
        for (size_t p = 0; p < texto.size(); p = texto.find("\r\n", p) + 2) {
            // Offset 8 with length 9 covers columns 9 to 17, counting from 1.
            if (texto.compare(p, 2, "01") == 0) inscricoes.push_back(texto.substr(p + 8, 9));
            if (texto.find("\r\n", p) == std::string::npos) break;
        }
        return inscricoes;
    }
    void EsperaDeclaracaoLimpa() const {
        EXPECT_EQ(Atual().InscricaoAtual, "");
        EXPECT_EQ(Atual().ReferenciaAtual, "");
        // A cleared consolidated flag is a single blank, not an empty string.
        EXPECT_EQ(Atual().ConsolidadaAtual, " ");
    }
    QString Sucesso() const {
        // The success message is found by its prefix; an empty result means it was never shown.
        for (const MessageRequest& m : mensagens.Requests())
            if (m.text.startsWith("Arquivos Gerados com Sucesso.")) return m.text;
        return {};
    }

    ScopedFixedClock relogio;
    // Maps a registration to its failing groups by index; cleared between the cases of a test.
    std::map<std::string, std::map<int, pendencias::ResultadoGrupo>> reprova;
    std::function<void()> antesDoFim;
    QStringList vistas;
    QStringList logsMostrados;
    std::string logNaHora;
};

TEST_F(GeracaoDiscoTest, AllPassingAreDeliveredWithoutQuestionAndTheLogIsRemoved) {
    // A stale current registration is set first, so EsperaDeclaracaoLimpa proves that the run
    // cleared it.
    Atual().InscricaoAtual = "111111111";
    const ResultadoGeracao r = Executa(Linhas({kInscricaoA, kInscricaoB}));
    EXPECT_EQ(r.fim, FimGeracao::Concluida);
    EXPECT_TRUE(r.gerada);
    // Checks follow the order of the lines, each with its registration, reference and consolidated
    // flag.
    EXPECT_EQ(vistas, QStringList({"123456789/201203/N", "987654321/201203/N"}));
    // Exactly one message is expected, the success one, and no question.
    ASSERT_EQ(mensagens.Requests().size(), 1u) << mensagens.Texts().join("\n").toStdString();
    EXPECT_FALSE(Sucesso().isEmpty());
    EXPECT_EQ(r.pasta, Pasta());
    EXPECT_EQ(Arquivos(Pasta()), QStringList({"JOV_ZT.env", "jov.dat"}));
    EXPECT_EQ(Entregues(Pasta()), std::vector<std::string>({kInscricaoA, kInscricaoB}));
    EXPECT_TRUE(logsMostrados.isEmpty());
    EXPECT_EQ(Gerou(kInscricaoA), "S");
    EXPECT_EQ(Gerou(kInscricaoB), "S");
    EsperaDeclaracaoLimpa();
}

TEST_F(GeracaoDiscoTest, SomeFailingAsksAndTheLogOfTheFailedIsShownAndKept) {
    const struct {
        const char* caso;
        bool primeiraFalha;
        MsgAnswer resposta;
    } casos[] = {
        {"first fails, Yes", true, MsgAnswer::Yes},
        {"first fails, No", true, MsgAnswer::No},
        {"second fails, Yes", false, MsgAnswer::Yes},
        {"second fails, No", false, MsgAnswer::No},
    };
    // Starts at the fixed clock's seconds; each case expects the folder of the next second.
    int segundo = 9;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        reprova.clear();
        logsMostrados.clear();
        mensagens.Clear();
        if (c.primeiraFalha)
            ReprovaA();
        else
            ReprovaB();
        // Answer to the question whether to generate the remaining declarations.
        mensagens.Queue(c.resposta);
        const ResultadoGeracao r = Executa(Linhas({kInscricaoA, kInscricaoB}));
        // Each case takes the next second's folder: the earlier one is never reused.
        const QString pasta =
            Pasta(QStringLiteral("13-05-%1").arg(segundo++, 2, 10, QChar('0')).toLatin1());
        EXPECT_EQ(r.pasta, pasta);
        EXPECT_EQ(r.fim, FimGeracao::Concluida);
        ASSERT_GE(mensagens.Requests().size(), 1u);
        EXPECT_EQ(mensagens.Requests()[0].text, entrega::kGerarDemais);
        EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Question);
        EXPECT_EQ(mensagens.Requests()[0].buttons, MsgButtons::YesNo);
        const bool sim = c.resposta == MsgAnswer::Yes;
        // Yes leads to a second message, the success one; No leaves only the question.
        EXPECT_EQ(mensagens.Requests().size(), sim ? 2u : 1u);
        EXPECT_EQ(!Sucesso().isEmpty(), sim);
        EXPECT_EQ(r.gerada, sim);
        const std::string golden = Golden(c.primeiraFalha ? "LogErros_A.txt" : "LogErros_B.txt");
        EXPECT_EQ(logsMostrados, QStringList{pasta});
        EXPECT_EQ(logNaHora, golden);
        // Kept whenever a declaration of the run failed, whichever was checked last.
        EXPECT_EQ(LeBytes(pasta + "/LogErros.txt"), golden);
        const std::string aprovada = c.primeiraFalha ? kInscricaoB : kInscricaoA;
        const std::string reprovada = c.primeiraFalha ? kInscricaoA : kInscricaoB;
        if (sim) {
            EXPECT_EQ(Arquivos(pasta), QStringList({"JOV_ZT.env", "LogErros.txt", "jov.dat"}));
            EXPECT_EQ(Entregues(pasta), std::vector<std::string>{aprovada});
        } else {
            EXPECT_EQ(Arquivos(pasta), QStringList({"LogErros.txt"}));
        }
        // Only the passing declaration is marked, and only when the answer was Yes.
        EXPECT_EQ(Gerou(aprovada), sim ? "S" : "");
        EXPECT_EQ(Gerou(reprovada), "");
        EsperaDeclaracaoLimpa();
        // The next case starts from declarations never delivered.
        for (const std::string& i : {kInscricaoA, kInscricaoB})
            Altera("jov", i, "sts_gerou_jov", "");
    }
}

TEST_F(GeracaoDiscoTest, AllFailingShowsTheLogWithoutQuestionAndDeliversNothing) {
    ReprovaA();
    ReprovaB();
    const ResultadoGeracao r = Executa(Linhas({kInscricaoA, kInscricaoB}));
    EXPECT_EQ(r.fim, FimGeracao::Concluida);
    EXPECT_FALSE(r.gerada);
    // No question is asked when no declaration passed; the log is shown directly.
    EXPECT_TRUE(mensagens.Requests().empty()) << mensagens.Texts().join("\n").toStdString();
    EXPECT_EQ(logsMostrados, QStringList{Pasta()});
    EXPECT_EQ(LeBytes(Pasta() + "/LogErros.txt"), Golden("LogErros_AB.txt"));
    EXPECT_EQ(Arquivos(Pasta()), QStringList({"LogErros.txt"}));
    EXPECT_EQ(Gerou(kInscricaoA), "");
    EXPECT_EQ(Gerou(kInscricaoB), "");
    EsperaDeclaracaoLimpa();
}

TEST_F(GeracaoDiscoTest, NothingTickedEndsSilentlyWithoutFolder) {
    std::vector<LinhaGera> linhas = Linhas({kInscricaoA, kInscricaoB});
    for (LinhaGera& l : linhas) l.marcada = false;
    const ResultadoGeracao r = Executa(linhas);
    EXPECT_EQ(r.fim, FimGeracao::NadaMarcado);
    EXPECT_TRUE(mensagens.Requests().empty());
    EXPECT_TRUE(vistas.isEmpty());
    // Not even an empty delivery folder is created.
    EXPECT_TRUE(Arquivos(home.File("destino")).isEmpty());
}

TEST_F(GeracaoDiscoTest, AMissingCPFOrMonthIsAskedForFirst) {
    // Services are left empty because the run stops before any check when the CPF or the month is
    // missing.
    entrega::ServicosGeracao servicos;
    EXPECT_EQ(entrega::ExecutaGeracao({"", "03/2012", home.File("destino"), Linhas({kInscricaoA})},
                                      servicos)
                  .fim,
              FimGeracao::SemCPF);
    EXPECT_EQ(entrega::ExecutaGeracao(
                  {QString::fromStdString(kCPF), "", home.File("destino"), Linhas({kInscricaoA})},
                  servicos)
                  .fim,
              FimGeracao::SemMesAno);
    // One warning for each call, in call order.
    EXPECT_EQ(mensagens.Texts(), QStringList({entrega::kSemCPF, entrega::kSemMesAno}));
    for (const MessageRequest& m : mensagens.Requests()) {
        EXPECT_EQ(m.icon, MsgIcon::Warning);
        EXPECT_EQ(m.title, "JOV");
    }
    EXPECT_TRUE(Arquivos(home.File("destino")).isEmpty());
}

TEST_F(GeracaoDiscoTest, TheSecondWithoutPasswordStopsAfterTheFirstWasChecked) {
    // Blanking B's password stops the run after A was checked, so A's log is written but never
    // shown.
    Altera("jov_login_habilitado", kInscricaoB, "des_senha", "");
    ReprovaA();
    const ResultadoGeracao r = Executa(Linhas({kInscricaoA, kInscricaoB}));
    EXPECT_EQ(r.fim, FimGeracao::SemSenha);
    EXPECT_EQ(vistas, QStringList{"123456789/201203/N"});
    EXPECT_EQ(mensagens.Texts(), QStringList{entrega::kSemSenha});
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(Arquivos(Pasta()), QStringList({"LogErros.txt"}));
    EXPECT_EQ(LeBytes(Pasta() + "/LogErros.txt"), Golden("LogErros_A.txt"));
    EXPECT_TRUE(logsMostrados.isEmpty());
    EsperaDeclaracaoLimpa();
}

TEST_F(GeracaoDiscoTest, ADeclarationDeliveredBeforeIsAskedAboutAfterItsRecords) {
    // Marks B as delivered before the runs, which triggers the question.
    Altera("jov", kInscricaoB, "sts_gerou_jov", "S");

    // Declined: nothing is delivered and the one written before it is not marked.
    mensagens.Queue(MsgAnswer::No);
    ResultadoGeracao r = Executa(Linhas({kInscricaoA, kInscricaoB}));
    EXPECT_FALSE(r.gerada);
    EXPECT_EQ(mensagens.Texts(), QStringList{kRepetidaB});
    // Declining leaves the run's folder empty and writes no receipt into doc.
    EXPECT_TRUE(Arquivos(Pasta()).isEmpty());
    EXPECT_EQ(Gerou(kInscricaoA), "");
    EXPECT_TRUE(Arquivos(home.File("doc")).isEmpty());
    EsperaDeclaracaoLimpa();

    // Accepted: both delivered and marked.
    mensagens.Clear();
    mensagens.Queue(MsgAnswer::Yes);
    r = Executa(Linhas({kInscricaoA, kInscricaoB}));
    EXPECT_TRUE(r.gerada);
    EXPECT_EQ(mensagens.Requests().size(), 2u);
    EXPECT_FALSE(Sucesso().isEmpty());
    // The second run takes the next second's folder, beside the emptied first one.
    EXPECT_EQ(Arquivos(Pasta("13-05-10")), QStringList({"JOV_ZT.env", "jov.dat"}));
    EXPECT_EQ(Gerou(kInscricaoA), "S");
    EXPECT_EQ(Gerou(kInscricaoB), "S");
}

TEST_F(GeracaoDiscoTest, NothingIsMarkedDeliveredWhenTheFilesDoNotReachTheFolder) {
    // jov.dat cannot be written: a folder holds its name.
    antesDoFim = [this] { QDir().mkpath(Pasta() + "/jov.dat/x"); };
    const ResultadoGeracao r = Executa(Linhas({kInscricaoA, kInscricaoB}));
    EXPECT_FALSE(r.gerada);
    EXPECT_EQ(mensagens.Texts(),
              QStringList{entrega::kFalhaGravacao + QStringLiteral("\nNão foi possível gravar o "
                                                                   "arquivo jov.dat: o nome é de "
                                                                   "uma pasta.")});
    EXPECT_TRUE(Sucesso().isEmpty());
    // No archive is left without its control file.
    EXPECT_FALSE(QFile::exists(Pasta() + "/JOV_ZT.env"));
    EXPECT_EQ(Gerou(kInscricaoA), "");
    EXPECT_EQ(Gerou(kInscricaoB), "");
    EsperaDeclaracaoLimpa();
}

TEST_F(GeracaoDiscoTest, AFailureInTheRunIsReportedAndEndsIt) {
    // A throw from inside a check; the run reports it as Critical with the exception's text and
    // stops, so only one check is seen.
    antesDoFim = [] { throw std::runtime_error("tabela danificada"); };
    const ResultadoGeracao r = Executa(Linhas({kInscricaoA, kInscricaoB}));
    EXPECT_EQ(r.fim, FimGeracao::Falha);
    EXPECT_FALSE(r.gerada);
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(mensagens.Requests()[0].text.contains("tabela danificada"));
    EXPECT_EQ(vistas.size(), 1);
    EXPECT_FALSE(QFile::exists(Pasta() + "/JOV_ZT.env"));
    EsperaDeclaracaoLimpa();
}

// The destination disk fills up: the run says which file could not be written and why, shows
// no success, and leaves no archive without its control file, nor any declaration marked as
// delivered. Its log, written after each check, is the first to meet a full disk.
TEST_F(GeracaoDiscoTest, AFullDestinationIsToldAndNothingIsDelivered) {
    const struct {
        qint64 livres;
        QString mensagem;
    } casos[] = {
        {0, QStringLiteral("Não foi possível gravar o arquivo LogErros.txt: disco cheio.")},
        // Room for the log and the archive, not for jov.dat beside them.
        {8 << 10, entrega::kFalhaGravacao +
                      QStringLiteral("\nNão foi possível gravar o arquivo jov.dat: disco cheio.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.livres);
        // Each case starts from a fresh destination, so the previous case's files do not count
        // against its space.
        QDir(home.File("destino")).removeRecursively();
        // A 256 KiB destination; Enche leaves the case's byte count free, as the case notes
        // describe.
        DiscoCheio disco(home.File("destino"), 256 << 10);
        JOV_PRECISA_DISCO(disco);
        ASSERT_TRUE(disco.Enche(c.livres));
        mensagens.Clear();
        const ResultadoGeracao r = Executa(Linhas({kInscricaoA, kInscricaoB}));
        EXPECT_FALSE(r.gerada);
        EXPECT_EQ(mensagens.Texts(), QStringList{c.mensagem});
        EXPECT_TRUE(Sucesso().isEmpty());
        EXPECT_FALSE(QFile::exists(Pasta() + "/JOV_ZT.env"));
        EXPECT_FALSE(QFile::exists(Pasta() + "/jov.dat"));
        // No files, hidden ones included, may remain in the run's folder.
        EXPECT_TRUE(QDir(Pasta()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_EQ(Gerou(kInscricaoA), "");
        EXPECT_EQ(Gerou(kInscricaoB), "");
    }
}

TEST(PastaEntregaTest, TheFolderIsPrivateWhateverTheUmask) {
    QTemporaryDir destino;
    // With umask 0 nothing masks the creation mode, so a 0700 result must come from the code
    // itself; the old umask is restored right after.
    const mode_t anterior = ::umask(0);
    const QString pasta =
        entrega::CriaPastaEntrega(destino.path(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    ::umask(anterior);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pasta).constData(), &st), 0);
    // The 07777 mask also keeps the setuid, setgid and sticky bits, so any of them would fail the
    // check.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST(PastaEntregaTest, TheNameFollowsTheDestinationAndTheTime) {
    const QDateTime t(QDate(2026, 1, 2), QTime(3, 4, 5));
    EXPECT_EQ(entrega::NomePastaEntrega("/tmp/x", t), "/tmp/x/D2026-01-02_03-04-05");
    // A trailing separator is not doubled.
    EXPECT_EQ(entrega::NomePastaEntrega("/tmp/x/", t), "/tmp/x/D2026-01-02_03-04-05");
    // A destination ending in a backslash is kept as it is and the name is appended directly.
    EXPECT_EQ(entrega::NomePastaEntrega("A:\\", t), "A:\\D2026-01-02_03-04-05");
}

}  // namespace
}  // namespace jov::test
