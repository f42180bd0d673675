// A save through TransacaoGravacao against what a crash or a failure in its middle leaves: the
// start-up's undo gives back the tables' old bytes exactly, an exception undoes the save at once,
// a confirmed save stays.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>

#include "core/TabelasTeste.h"
#include "core/gravacao/ArquivoDiario.h"
#include "core/gravacao/DesfazGravacaoPendente.h"
#include "core/gravacao/PastaNova.h"
#include "core/gravacao/TransacaoGravacao.h"
#include "core/platform/FalhaArquivo.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/Esquemas.h"
#include "core/tables/PercorreRegistros.h"
#include "support/GravacaoInterrompida.h"
#include "support/OrdemNoDisco.h"
#include "support/TempAppHome.h"

namespace jov::test {
namespace {

using Fim = ResultadoDesfazer::Fim;

class TransacaoGravacaoTest : public ::testing::Test {
  protected:
    TransacaoGravacaoTest() {
        QDir().mkpath(home_.File("tabelas_genericas"));
        CriaRegistro({"111111111", "222222222", "-333333333", "444444444"});
        Acrescenta(Pessoas(), {{{{"num_cpf_resp_jov", "12345678909"}}}});
    }

    static QString Registro() { return AppFolder::Resolve("Tabelas_genericas\\jov.vlm"); }
    static QString Pessoas() {
        return AppFolder::Resolve("Tabelas_genericas\\responsavel_declaracao.vlm");
    }
    static std::vector<TabelaGravada> Tabelas() {
        return {{Registro(), "jov"}, {Pessoas(), "responsavel_declaracao"}};
    }
    static std::vector<std::string> Bytes() { return {LeBytes(Registro()), LeBytes(Pessoas())}; }

    // The registration numbers of the register's live records.
    static QStringList Vivos() {
        velmor::Velmor t;
        t.StartDb(CaminhoMotor(Registro()));
        QStringList vivos;
        BasVelmor::PercorreVivos(t, [&] { vivos << LeCampo(t, "num_inscricao_estad"); });
        t.StopDb();
        return vivos;
    }

    // A save of every kind of write: a field rewritten, a record flagged, a record appended in
    // each table, the appended one filled in.
    static void Grava(TransacaoGravacao& transacao) {
        velmor::Velmor registro;
        registro.StartDb(CaminhoMotor(Registro()));
        registro.Record(0);
        transacao.Guarda(registro);
        GravaCampo(registro, "num_inscricao_estad", "999999999");
        transacao.Guarda(registro, {1, 2});  // 2 is flagged already: kept all the same
        registro.Record(1);
        registro.Delete();
        registro.AddNew();
        GravaCampo(registro, "num_inscricao_estad", "555555555");
        transacao.Guarda(registro);  // appended by this save: nothing to keep
        GravaCampo(registro, "dtr_referencia_jov", "201202");
        registro.StopDb();
        velmor::Velmor pessoas;
        pessoas.StartDb(CaminhoMotor(Pessoas()));
        pessoas.AddNew();
        GravaCampo(pessoas, "num_cpf_resp_jov", "11144477735");
        pessoas.StopDb();
    }

    // Runs a save of the fixture's tables in a child process killed once `grava` is done, before
    // any confirm: what a crash in the middle leaves for the next start.
    static FimDaGravacao MortaNoMeio(const std::function<void(TransacaoGravacao&)>& grava) {
        return GravaAte(1000, [&] {
            TransacaoGravacao transacao(Tabelas());
            grava(transacao);
            raise(SIGKILL);
        });
    }

    TempAppHome home_;
};

TEST_F(TransacaoGravacaoTest, ACrashBeforeTheConfirmIsUndoneAtTheStartToTheOldBytes) {
    const auto antes = Bytes();
    EXPECT_EQ(MortaNoMeio(Grava), FimDaGravacao::Interrompida);
    ASSERT_NE(Bytes(), antes);
    ASSERT_TRUE(QFileInfo::exists(gravacao::CaminhoDiario()));
    const std::string diario = LeBytes(gravacao::CaminhoDiario());

    EXPECT_EQ(DesfazGravacaoPendente().fim, Fim::Desfeita);
    EXPECT_EQ(Bytes(), antes);
    EXPECT_FALSE(QFileInfo::exists(gravacao::CaminhoDiario()));
    EXPECT_EQ(DesfazGravacaoPendente().fim, Fim::Nenhuma) << "nothing is left to undo";

    // A crash during the undo itself: the next start undoes it again, to the same bytes.
    GravaBytes(gravacao::CaminhoDiario(), diario);
    EXPECT_EQ(DesfazGravacaoPendente().fim, Fim::Desfeita);
    EXPECT_EQ(Bytes(), antes);
}

TEST_F(TransacaoGravacaoTest, AJournalCutShortBeforeItsRecordsChangedLeavesTheTablesAlone) {
    const auto antes = Bytes();
    // Killed after the record was kept, before it was written: the tables are as they were.
    EXPECT_EQ(MortaNoMeio([](TransacaoGravacao& transacao) {
                  velmor::Velmor registro;
                  registro.StartDb(CaminhoMotor(Registro()));
                  transacao.Guarda(registro, {0, 1});
              }),
              FimDaGravacao::Interrompida);
    const std::string diario = LeBytes(gravacao::CaminhoDiario());
    for (size_t n = 0; n <= diario.size(); ++n) {
        SCOPED_TRACE(n);
        GravaBytes(gravacao::CaminhoDiario(), diario.substr(0, n));
        DesfazGravacaoPendente();
        EXPECT_EQ(Bytes(), antes);
        EXPECT_FALSE(QFileInfo::exists(gravacao::CaminhoDiario()));
    }
}

TEST_F(TransacaoGravacaoTest, AnExceptionUndoesTheSaveAtOnceFlaggingWhatItAppended) {
    const auto antes = Bytes();
    const QStringList vivos = Vivos();
    EXPECT_THROW(
        {
            TransacaoGravacao transacao(Tabelas());
            Grava(transacao);
            throw std::runtime_error("falha no meio");
        },
        std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(gravacao::CaminhoDiario()));
    EXPECT_EQ(Vivos(), vivos);
    // The old records are back byte for byte; the appended ones stay, flagged, for the
    // compaction: a control of the program may have the table open, so none is cut short.
    const auto depois = Bytes();
    for (size_t i = 0; i < antes.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(depois[i].size(), antes[i].size());
        EXPECT_EQ(depois[i].substr(0, antes[i].size()), antes[i]);
    }
    velmor::Velmor pessoas;
    pessoas.StartDb(CaminhoMotor(Pessoas()));
    pessoas.MoveLast();
    EXPECT_TRUE(pessoas.Deleted);
    pessoas.StopDb();
    EXPECT_EQ(DesfazGravacaoPendente().fim, Fim::Nenhuma);
}

TEST_F(TransacaoGravacaoTest, AConfirmedSaveStaysAndLeavesNoJournal) {
    {
        TransacaoGravacao transacao(Tabelas());
        Grava(transacao);
        transacao.Confirma();
    }
    const auto depois = Bytes();
    EXPECT_FALSE(QFileInfo::exists(gravacao::CaminhoDiario()));
    EXPECT_EQ(Vivos(), (QStringList{"999999999", "444444444", "555555555"}));
    EXPECT_EQ(DesfazGravacaoPendente().fim, Fim::Nenhuma);
    EXPECT_EQ(Bytes(), depois);
}

// Several declarations under one save, each standing alone: a record written on both sides of a
// point comes back to what it held at the point, what was appended since is flagged, and the
// part before the point stays when the save is confirmed.
TEST_F(TransacaoGravacaoTest, UndoingBackToAPointKeepsWhatCameBeforeIt) {
    {
        TransacaoGravacao transacao(Tabelas());
        velmor::Velmor registro;
        registro.StartDb(CaminhoMotor(Registro()));
        registro.Record(0);
        transacao.Guarda(registro);
        GravaCampo(registro, "num_inscricao_estad", "999999999");
        const TransacaoGravacao::Marca ponto = transacao.Ponto(Tabelas());
        registro.Record(0);
        transacao.Guarda(registro);
        GravaCampo(registro, "num_inscricao_estad", "888888888");
        registro.AddNew();
        GravaCampo(registro, "num_inscricao_estad", "555555555");
        registro.StopDb();
        transacao.DesfazAte(ponto);
        transacao.Confirma();
    }
    EXPECT_EQ(Vivos(), (QStringList{"999999999", "222222222", "444444444"}));
    EXPECT_EQ(DesfazGravacaoPendente().fim, Fim::Nenhuma);
}

// Undoing the whole save, at once or at the next start after a kill, gives back the old bytes
// although a record was kept again past a point and the save was undone back to it.
TEST_F(TransacaoGravacaoTest, AWholeSaveWithPointsIsUndoneToTheOldBytes) {
    const auto antes = Bytes();
    const auto grava = [](TransacaoGravacao& transacao) {
        velmor::Velmor registro;
        registro.StartDb(CaminhoMotor(Registro()));
        for (const char* valor : {"999999999", "888888888", "777777777"}) {
            const TransacaoGravacao::Marca ponto = transacao.Ponto(Tabelas());
            registro.Record(0);
            transacao.Guarda(registro);
            GravaCampo(registro, "num_inscricao_estad", valor);
            registro.AddNew();
            if (std::string_view(valor) == "888888888") transacao.DesfazAte(ponto);
        }
        registro.StopDb();
    };
    EXPECT_EQ(MortaNoMeio(grava), FimDaGravacao::Interrompida);
    EXPECT_EQ(DesfazGravacaoPendente().fim, Fim::Desfeita);
    EXPECT_EQ(Bytes(), antes);

    const QStringList vivos = Vivos();
    EXPECT_THROW(
        {
            TransacaoGravacao transacao(Tabelas());
            grava(transacao);
            throw std::runtime_error("falha no meio");
        },
        std::runtime_error);
    EXPECT_EQ(Vivos(), vivos);
    EXPECT_EQ(LeBytes(Registro()).substr(0, antes[0].size()), antes[0]);
}

TEST_F(TransacaoGravacaoTest, NoSaveBeginsWhileAnInterruptedOneWaitsForItsUndo) {
    EXPECT_EQ(MortaNoMeio([](TransacaoGravacao&) {}), FimDaGravacao::Interrompida);
    const std::string diario = LeBytes(gravacao::CaminhoDiario());
    EXPECT_THROW(TransacaoGravacao{Tabelas()}, gravacao::GravacaoPorDesfazer);
    EXPECT_EQ(LeBytes(gravacao::CaminhoDiario()), diario) << "the waiting journal is kept";
}

// A journal whose removal a power cut takes back has the next start undo a save that stands, or
// tell of one that was never cut short: every removal reaches the disk before the save returns.
TEST_F(TransacaoGravacaoTest, EveryRemovalOfTheJournalReachesTheDiskHoweverTheSaveEnds) {
    JOV_PRECISA_RASTREIO();
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"confirmed",
         [] {
             TransacaoGravacao transacao(Tabelas());
             Grava(transacao);
             transacao.Confirma();
         }},
        {"confirmed with nothing written", [] { TransacaoGravacao(Tabelas()).Confirma(); }},
        {"undone by an exception",
         [] {
             try {
                 TransacaoGravacao transacao(Tabelas());
                 Grava(transacao);
                 throw std::runtime_error("falha no meio");
             } catch (const std::runtime_error&) {
             }
         }},
        {"ended without a write nor a confirm", [] { TransacaoGravacao{Tabelas()}; }},
        {"a journal that cannot be written whole",
         [] {
             // A disk that takes no more than 100 bytes of a file: the journal's head fails.
             signal(SIGXFSZ, SIG_IGN);
             const struct rlimit limite { 100, 100 };
             setrlimit(RLIMIT_FSIZE, &limite);
             try {
                 TransacaoGravacao{Tabelas()};
             } catch (const FalhaArquivo&) {
                 return;
             }
             throw std::logic_error("the journal was written");
         }},
        {"a new folder, confirmed",
         [] {
             TransacaoGravacao transacao(Tabelas());
             transacao.ColocaPastaQueFalta("123456789");
             transacao.Confirma();
         }},
        {"a new folder, undone",
         [] {
             TransacaoGravacao transacao(Tabelas());
             transacao.ColocaPastaQueFalta("987654321");
         }},
    };
    for (const auto& [save, executa] : saves) {
        SCOPED_TRACE(save);
        const RegistroDisco r = RegistraDisco([&] {
            executa();
            return !QFileInfo::exists(gravacao::CaminhoDiario());
        });
        ASSERT_EQ(r.fim, FimDaExecucao::Concluida);
        const Remocoes remocoes = RemocoesDe(r.chamadas, "gravacao.jnl");
        EXPECT_EQ(remocoes.total, 1);
        EXPECT_EQ(remocoes.semDescarga, 0);
    }
}

// A flush of the folder that fails, when the journal is made or when it is removed, fails the
// save with the folder named, as any other failed write does; undone in the process, the save
// leaves the tables as they were and no journal behind.
TEST_F(TransacaoGravacaoTest, AFolderFlushThatFailsFailsTheSaveWhichIsUndone) {
    JOV_PRECISA_FALHA_INJETADA();
    const auto antes = Bytes();
    const QStringList vivos = Vivos();
    const std::string falha =
        QStringLiteral("Não foi possível gravar a pasta %1: erro de leitura ou gravação no disco.")
            .arg(QFileInfo(home_.Path()).fileName())
            .toStdString();
    int falhas = 0;
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(::testing::Message() << "folder flush " << n << " failed");
        GravaBytes(Registro(), antes[0]);
        GravaBytes(Pessoas(), antes[1]);
        const RelatoComFalha r = RelataComDescargaDePastaFalhando(n, EIO, [&]() -> std::string {
            try {
                TransacaoGravacao transacao(Tabelas());
                Grava(transacao);
                transacao.Confirma();
                return "confirmada";
            } catch (const FalhaArquivo& e) {
                return e.Texto().toStdString();
            }
        });
        ASSERT_EQ(r.fim, FimDaExecucao::Concluida);
        EXPECT_FALSE(QFileInfo::exists(gravacao::CaminhoDiario()));
        EXPECT_EQ(DesfazGravacaoPendente().fim, Fim::Nenhuma);
        if (!r.falhou) {
            EXPECT_EQ(r.relato, "confirmada");
            EXPECT_EQ(Vivos().join(' ').toStdString(), "999999999 444444444 555555555");
            break;
        }
        ++falhas;
        EXPECT_EQ(r.relato, falha);
        EXPECT_EQ(Vivos().join(' ').toStdString(), vivos.join(' ').toStdString());
    }
    EXPECT_EQ(falhas, 2) << "the journal's making and its removal";
}

TEST_F(TransacaoGravacaoTest, ATableThatDoesNotExistIsLeftOutAndAnotherIsRefused) {
    TransacaoGravacao transacao(
        {{Registro(), "jov"}, {AppFolder::Resolve("Tabelas_genericas\\nenhuma.vlm"), "nenhuma"}});
    velmor::Velmor pessoas;
    pessoas.StartDb(CaminhoMotor(Pessoas()));
    EXPECT_THROW(transacao.Guarda(pessoas), std::logic_error);
    pessoas.StopDb();
    transacao.Confirma();
}

// A registration's folder put in place by a save goes with it, with whatever the save wrote to its
// tables: when the save is undone at once, back to a point, or at the next start after a kill;
// it stays when the save is confirmed. No folder of a temporary name is left behind.
TEST_F(TransacaoGravacaoTest, AFolderPutInPlaceIsUndoneWithTheSave) {
    const QString pasta = home_.File("123456789");
    const QString estoque = pasta + "/jov_estoque.vlm";
    for (const auto [linhas, preparada] :
         {std::pair(0, false), std::pair(2, false), std::pair(2, true)}) {
        // The folder put in place (built and told to the journal beforehand, as an import does
        // for a batch), then `linhas` records appended to one of its tables.
        const auto coloca = [&, linhas = linhas,
                             preparada = preparada](TransacaoGravacao& transacao) {
            if (preparada) transacao.PreparaPastas({"123456789", "123456789"});
            EXPECT_TRUE(transacao.ColocaPastaQueFalta("123456789"));
            EXPECT_FALSE(transacao.ColocaPastaQueFalta("123456789")) << "it is there now";
            for (int i = 0; i < linhas; ++i)
                Acrescenta(estoque, {{{{"dtr_referencia_jov", "201203"}}}});
        };
        const struct {
            const char* nome;
            std::function<void()> grava;
            bool fica;
        } casos[] = {
            {"confirmed",
             [&] {
                 TransacaoGravacao transacao(Tabelas());
                 coloca(transacao);
                 transacao.Confirma();
             },
             true},
            {"an exception",
             [&] {
                 try {
                     TransacaoGravacao transacao(Tabelas());
                     coloca(transacao);
                     throw std::runtime_error("falha no meio");
                 } catch (const std::runtime_error&) {
                 }
             },
             false},
            {"undone back to a point",
             [&] {
                 TransacaoGravacao transacao(Tabelas());
                 const TransacaoGravacao::Marca ponto = transacao.Ponto(Tabelas());
                 coloca(transacao);
                 transacao.DesfazAte(ponto);
                 transacao.Confirma();
             },
             false},
            {"killed, then the start",
             [&] {
                 EXPECT_EQ(MortaNoMeio(coloca), FimDaGravacao::Interrompida);
                 EXPECT_EQ(gravacao::SoTabelasVazias(pasta), linhas == 0);
                 EXPECT_EQ(DesfazGravacaoPendente().fim, Fim::Desfeita);
             },
             false},
        };
        for (const auto& caso : casos) {
            SCOPED_TRACE(::testing::Message() << caso.nome << ", " << linhas << " records"
                                              << (preparada ? ", built beforehand" : ""));
            QDir(pasta).removeRecursively();
            caso.grava();
            EXPECT_EQ(QFileInfo(pasta).isDir(), caso.fica);
            if (caso.fica) {
                EXPECT_TRUE(gravacao::SoArquivosDeTabelas(pasta));
                EXPECT_EQ(QDir(pasta).count() - 2, BasVelmor::TabelasInscricao().size());
                velmor::Velmor t;
                t.StartDb(CaminhoMotor(estoque));
                EXPECT_EQ(t.RecordCount(), linhas);
                t.StopDb();
            }
            EXPECT_EQ(QDir(home_.Path()).entryList({".inscricao-*"}, QDir::Dirs | QDir::Hidden),
                      QStringList());
            EXPECT_FALSE(QFileInfo::exists(gravacao::CaminhoDiario()));
        }
    }
}

// A folder appended to by a save belongs to that save only if it is the very folder the save made:
// one of the same name put there otherwise (here a copy of it, as when the application folder is
// copied before the start) is not removed with its records; the journal is set aside instead.
TEST_F(TransacaoGravacaoTest, AFolderWithRecordsIsRemovedOnlyWhenItIsTheOneTheSaveMade) {
    const QString pasta = home_.File("123456789");
    ASSERT_EQ(MortaNoMeio([&](TransacaoGravacao& transacao) {
                  transacao.ColocaPastaQueFalta("123456789");
                  Acrescenta(pasta + "/jov_estoque.vlm", {{{{"dtr_referencia_jov", "201203"}}}});
              }),
              FimDaGravacao::Interrompida);
    const QString copia = home_.File("copia");
    ASSERT_TRUE(QDir().mkdir(copia));
    for (const QString& nome : QDir(pasta).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(pasta + "/" + nome, copia + "/" + nome));
    ASSERT_TRUE(QDir(pasta).removeRecursively());
    ASSERT_TRUE(QDir().rename(copia, pasta));
    const std::string estoque = LeBytes(pasta + "/jov_estoque.vlm");

    const ResultadoDesfazer r = DesfazGravacaoPendente();
    EXPECT_EQ(r.fim, Fim::Recusada);
    EXPECT_EQ(r.pastas, std::vector<QString>{"123456789"});
    EXPECT_EQ(LeBytes(pasta + "/jov_estoque.vlm"), estoque);
}

// A save of more tables than a process may hold open: 86 registrations of 14 tables and the
// register, each with a record the save appended. Undone at once or at the next start, under the
// usual limit of 1,024 open files, each table is opened, set right and closed in turn.
TEST_F(TransacaoGravacaoTest, ASaveOfMoreTablesThanFilesAProcessMayOpenIsUndone) {
    struct Limite {
        rlimit antes{};
        Limite() {
            getrlimit(RLIMIT_NOFILE, &antes);
            rlimit menor = antes;
            menor.rlim_cur = std::min<rlim_t>(antes.rlim_cur, 1024);
            setrlimit(RLIMIT_NOFILE, &menor);
        }
        ~Limite() { setrlimit(RLIMIT_NOFILE, &antes); }
    };
    // One registration's tables made and copied: each with one record of its own.
    const QString modelo = home_.File(".modelo");
    QDir().mkpath(modelo);
    std::vector<TabelaGravada> tabelas = {{Registro(), "jov"}};
    {
        velmor::Velmor cursor;
        for (const BasVelmor::Esquema& e : BasVelmor::TabelasInscricao())
            BasVelmor::CriaTabela(
                cursor, e,
                modelo + "/" + QString::fromLatin1(e.tabela.data(), qsizetype(e.tabela.size())) +
                    ".vlm");
    }
    const QStringList nomes = QDir(modelo).entryList(QDir::Files);
    for (int i = 0; i < 86; ++i) {
        const QString pasta = home_.File(QString::number(100000000 + i));
        QDir().mkpath(pasta);
        for (const QString& nome : nomes) {
            ASSERT_TRUE(QFile::copy(modelo + "/" + nome, pasta + "/" + nome));
            tabelas.push_back({pasta + "/" + nome, nome.toStdString()});
        }
    }
    QDir(modelo).removeRecursively();
    ASSERT_GT(tabelas.size(), 1200u);
    std::map<QString, std::string> antes;
    for (const TabelaGravada& t : tabelas) antes[t.caminho] = LeBytes(t.caminho);
    const auto grava = [&](TransacaoGravacao&) {
        for (const TabelaGravada& t : tabelas)
            Acrescenta(t.caminho, {{{{"dtr_referencia_jov", "201203"}}}});
    };
    const auto confere = [&](bool cortadas) {
        for (const TabelaGravada& t : tabelas) {
            const std::string agora = LeBytes(t.caminho);
            if (cortadas) {
                ASSERT_EQ(agora, antes[t.caminho]) << t.caminho.toStdString();
            } else {
                // Flagged, for the compaction: the appended record's status byte.
                ASSERT_GT(agora.size(), antes[t.caminho].size()) << t.caminho.toStdString();
                ASSERT_EQ(agora.substr(0, antes[t.caminho].size()), antes[t.caminho]);
                velmor::Velmor tabela;
                tabela.StartDb(CaminhoMotor(t.caminho));
                tabela.MoveLast();
                ASSERT_TRUE(tabela.Deleted) << t.caminho.toStdString();
                tabela.StopDb();
            }
        }
    };

    const Limite limite;
    EXPECT_EQ(GravaAte(1 << 20,
                       [&] {
                           TransacaoGravacao transacao(tabelas);
                           grava(transacao);
                           raise(SIGKILL);
                       }),
              FimDaGravacao::Interrompida);
    EXPECT_EQ(DesfazGravacaoPendente().fim, Fim::Desfeita);
    confere(true);

    EXPECT_THROW(
        {
            TransacaoGravacao transacao(tabelas);
            grava(transacao);
            throw std::runtime_error("falha no meio");
        },
        std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(gravacao::CaminhoDiario()));
    confere(false);
}

}  // namespace
}  // namespace jov::test
