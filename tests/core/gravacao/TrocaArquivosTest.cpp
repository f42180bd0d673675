// Live files replaced whole or not at all: by a failure part-way, the swap puts every old file
// back at once; by a crash anywhere, the start-up finishes it or puts every old file back.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "../TabelasTeste.h"
#include "VelmorError.h"
#include "core/gravacao/FormatoTroca.h"
#include "core/gravacao/TrocaArquivos.h"
#include "core/platform/FalhaArquivo.h"
#include "core/startup/LimpaTemporarios.h"
#include "support/DiscoCheio.h"
#include "support/Instantaneo.h"
#include "support/MorteAntesDaMudanca.h"
#include "support/OrdemNoDisco.h"
#include "support/TempAppHome.h"

namespace jov::gravacao {
namespace {

using test::GravaBytes;
using test::LeBytes;
// A folder tree in a form that reads well in a failure.
using Arvore = std::map<std::string, std::string>;

Arvore Instantaneo(const QString& raiz) {
    Arvore arvore;
    for (const auto& [nome, bytes] : test::Instantaneo(raiz))
        arvore[nome.toStdString()] = bytes.toStdString();
    return arvore;
}

const QString kTrabalho = QStringLiteral(".restauracao-Ab12Cd");

class TrocaArquivosTest : public ::testing::Test {
  protected:
    QString F(const QString& nome) const { return home_.File(nome); }
    QString T(const QString& nome) const { return F(kTrabalho + QLatin1Char('/') + nome); }
    QStringList Pasta(const QString& sub) const {
        return QDir(F(sub)).entryList(QDir::Files, QDir::Name);
    }
    void Troca(const std::vector<Troca>& trocas) const { TrocaArquivos(F(kTrabalho), trocas); }
    // The application folder but the working folder, which only ever holds copies.
    Arvore Vivo() const {
        Arvore arvore = Instantaneo(home_.Path());
        std::erase_if(arvore,
                      [](const auto& e) { return e.first.rfind(kTrabalho.toStdString(), 0) == 0; });
        return arvore;
    }
    test::TempAppHome home_{test::PastaEmMemoria()};
};

TEST_F(TrocaArquivosTest, NewFilesTakeThePlaceOfTheLiveOnes) {
    GravaBytes(F("vivo/a.vlm"), "a velho");
    GravaBytes(T("a.vlm"), "a novo");
    GravaBytes(T("b.vlm"), "b novo");
    GravaBytes(F("vivo/b.old"), "sobra de outra vez");
    Troca({{T("a.vlm"), F("vivo/a.vlm")}, {T("b.vlm"), F("vivo/b.vlm")}});
    EXPECT_EQ(LeBytes(F("vivo/a.vlm")), "a novo");
    EXPECT_EQ(LeBytes(F("vivo/b.vlm")), "b novo");
    EXPECT_EQ(Pasta("vivo"), QStringList({"a.vlm", "b.vlm"}));
    EXPECT_FALSE(QFile::exists(CaminhoRegistroTroca()));
}

TEST_F(TrocaArquivosTest, ANewFileMissingChangesNothing) {
    GravaBytes(F("vivo/a.vlm"), "a velho");
    GravaBytes(F("vivo/c.vlm"), "c velho");
    GravaBytes(T("a.vlm"), "a novo");
    GravaBytes(T("b.vlm"), "b novo");
    const Arvore antes = Vivo();
    // The third new file is not there.
    EXPECT_THROW(Troca({{T("a.vlm"), F("vivo/a.vlm")},
                        {T("b.vlm"), F("vivo/b.vlm")},
                        {T("c.vlm"), F("vivo/c.vlm")}}),
                 velmor::VelmorError);
    EXPECT_EQ(Vivo(), antes);
}

TEST_F(TrocaArquivosTest, TheResponsiblePersonsTableIsPutBackWhenItsReplacementFails) {
    const QString vivo = F("tabelas_genericas/responsavel_declaracao.vlm");
    GravaBytes(vivo, "pessoas");
    QDir().mkpath(T("responsavel_declaracao.vlm"));  // a folder: it cannot be renamed over a file
    EXPECT_THROW(Troca({{T("responsavel_declaracao.vlm"), vivo}}), velmor::VelmorError);
    EXPECT_EQ(LeBytes(vivo), "pessoas");
    EXPECT_EQ(Pasta("tabelas_genericas"), QStringList({"responsavel_declaracao.vlm"}));
}

TEST_F(TrocaArquivosTest, ARenameThatFailsPartWayPutsEveryOldFileBack) {
    // A folder on a file system of its own: a new file cannot be renamed into it.
    test::DiscoCheio outro(F("outro"));
    JOV_PRECISA_DISCO(outro);
    GravaBytes(F("vivo/a.vlm"), "a velho");
    GravaBytes(F("outro/c.vlm"), "c velho");
    GravaBytes(T("a.vlm"), "a novo");
    GravaBytes(T("b.vlm"), "b novo");
    GravaBytes(T("c.vlm"), "c novo");
    const Arvore antes = Vivo();
    EXPECT_THROW(Troca({{T("a.vlm"), F("vivo/a.vlm")},
                        {T("b.vlm"), F("vivo/b.vlm")},
                        {T("c.vlm"), F("outro/c.vlm")}}),
                 jov::FalhaArquivo);
    EXPECT_EQ(Vivo(), antes);
    // Nothing is left for the start-up.
    EXPECT_EQ(ResolveTrocaPendente().desfecho, DesfechoTroca::Nenhuma);
}

// A failing disk: whichever flush of a folder fails, the swap says so and leaves every live file
// old, with no record for the next start to act on, or every one new; the next start then leaves
// them as they are. Never a live file missing: once the old copies go, the swap is not undone.
TEST_F(TrocaArquivosTest, AFolderThatCannotBeFlushedFailsTheSwapLeavingEveryFileOldOrNew) {
    JOV_PRECISA_FALHA_INJETADA();
    GravaBytes(F("vivo/a.vlm"), "a velho");
    const auto inicio = test::Instantaneo(home_.Path());
    const Arvore antes = Vivo();
    const Arvore novos = {{"vivo/", ""}, {"vivo/a.vlm", "a novo"}, {"vivo/b.vlm", "b novo"}};
    // The live files alone; the record is looked at by its own.
    const auto vivos = [&] {
        Arvore arvore = Vivo();
        arvore.erase(QFileInfo(CaminhoRegistroTroca()).fileName().toStdString());
        return arvore;
    };
    std::set<std::string> desfechos;
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(::testing::Message() << "folder flush " << n << " failed");
        ASSERT_TRUE(test::PoeInstantaneo(home_.Path(), inicio));
        GravaBytes(T("a.vlm"), "a novo");
        GravaBytes(T("b.vlm"), "b novo");
        const test::RelatoComFalha r =
            test::RelataComDescargaDePastaFalhando(n, EIO, [&]() -> std::string {
                try {
                    Troca({{T("a.vlm"), F("vivo/a.vlm")}, {T("b.vlm"), F("vivo/b.vlm")}});
                    return "trocados";
                } catch (const jov::FalhaArquivo& e) {
                    return e.Texto().toStdString();
                }
            });
        ASSERT_EQ(r.fim, test::FimDaExecucao::Concluida);
        const Arvore vivo = vivos();
        if (!r.falhou) {
            EXPECT_EQ(r.relato, "trocados");
            EXPECT_EQ(vivo, novos);
            EXPECT_FALSE(QFile::exists(CaminhoRegistroTroca()));
            break;
        }
        EXPECT_EQ(r.relato.rfind("Não foi possível gravar ", 0), 0u) << r.relato;
        if (vivo == antes) {
            EXPECT_FALSE(QFile::exists(CaminhoRegistroTroca()));
            desfechos.insert("old");
        } else {
            EXPECT_EQ(vivo, novos);
            desfechos.insert(QFile::exists(CaminhoRegistroTroca()) ? "new, for the start to end"
                                                                   : "new");
        }
        // The next start.
        ResolveTrocaPendente();
        EXPECT_EQ(vivos(), vivo);
        EXPECT_FALSE(QFile::exists(CaminhoRegistroTroca()));
    }
    EXPECT_EQ(desfechos, (std::set<std::string>{"old", "new", "new, for the start to end"}));
}

TEST_F(TrocaArquivosTest, AStartThatCannotFinishTheSwapPutsTheOldFilesBack) {
    // The working folder on a file system of its own: its new file cannot be renamed out of it.
    test::DiscoCheio trabalho(F(kTrabalho));
    JOV_PRECISA_DISCO(trabalho);
    GravaBytes(F("vivo/a.vlm"), "a velho");
    GravaBytes(T("a.vlm"), "a novo");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(T("a.vlm")).constData(), &st), 0);
    const uint64_t inode = st.st_ino;
    const QByteArray registro =
        CodificaPlano({kTrabalho, {{kTrabalho + "/a.vlm", "vivo/a.vlm", false, true, inode}}});
    GravaBytes(CaminhoRegistroTroca(), registro.toStdString());
    EXPECT_EQ(ResolveTrocaPendente().desfecho, DesfechoTroca::Desfeita);
    EXPECT_EQ(LeBytes(F("vivo/a.vlm")), "a velho");
    EXPECT_EQ(Pasta("vivo"), QStringList({"a.vlm"}));
    EXPECT_FALSE(QFile::exists(CaminhoRegistroTroca()));
}

TEST_F(TrocaArquivosTest, AnOldCopyWithoutItsLiveFileIsTheOnlyCopyAndComesBackFirst) {
    GravaBytes(F("vivo/a.old"), "a de antes");
    GravaBytes(T("b.vlm"), "b novo");
    Troca({{T("b.vlm"), F("vivo/b.vlm")}});
    EXPECT_EQ(LeBytes(F("vivo/a.old")), "a de antes");  // not part of this replacement
    GravaBytes(T("a.vlm"), "a novo");
    EXPECT_THROW(Troca({{T("a.vlm"), F("vivo/a.vlm")}, {T("x.vlm"), F("vivo/x.vlm")}}),
                 velmor::VelmorError);
    EXPECT_EQ(LeBytes(F("vivo/a.vlm")), "a de antes");
    EXPECT_EQ(Pasta("vivo"), QStringList({"a.vlm", "b.vlm"}));
}

TEST_F(TrocaArquivosTest, NoSwapBeginsWhileAnotherIsPending) {
    GravaBytes(F("vivo/a.vlm"), "a velho");
    GravaBytes(T("a.vlm"), "a novo");
    const QByteArray registro =
        CodificaPlano({kTrabalho, {{kTrabalho + "/a.vlm", "vivo/a.vlm", false, true}}});
    GravaBytes(CaminhoRegistroTroca(), registro.toStdString());
    const Arvore antes = Vivo();
    EXPECT_THROW(Troca({{T("a.vlm"), F("vivo/a.vlm")}}), velmor::VelmorError);
    EXPECT_EQ(Vivo(), antes);
}

// A swap of each kind of item: a live table replaced, a table that was missing, and a new
// registration's folder.
class TrocaInterrompidaTest : public TrocaArquivosTest {
  protected:
    TrocaInterrompidaTest() {
        GravaBytes(F("tabelas_genericas/jov.vlm"), "registro velho");
        GravaBytes(F("tabelas_genericas/responsavel_declaracao.vlm"), "pessoas");
        QDir().mkpath(F("111111111"));
        GravaBytes(T("jov.vlm"), "registro novo");
        GravaBytes(T("jov_cpf_senha.vlm"), "senhas novas");
        GravaBytes(T("222222222/jov_icms.vlm"), "icms novo");
        GravaBytes(T("222222222/jov_anexo.vlm"), "anexo novo");
        velho_ = Vivo();
        novo_ = velho_;
        novo_["tabelas_genericas/jov.vlm"] = "registro novo";
        novo_["tabelas_genericas/jov_cpf_senha.vlm"] = "senhas novas";
        novo_["222222222/"] = {};
        novo_["222222222/jov_icms.vlm"] = "icms novo";
        novo_["222222222/jov_anexo.vlm"] = "anexo novo";
        inicio_ = test::Instantaneo(home_.Path());
    }
    bool Executa() const {
        Troca({{T("jov.vlm"), F("tabelas_genericas/jov.vlm")},
               {T("jov_cpf_senha.vlm"), F("tabelas_genericas/jov_cpf_senha.vlm")},
               {T("222222222"), F("222222222"), true}});
        return true;
    }
    // The new files the swap has yet to place, but for the new folder, which moves whole.
    QStringList NoTrabalho() const { return Pasta(kTrabalho); }

    Arvore velho_, novo_;
    std::map<QString, QByteArray> inicio_;
};

TEST_F(TrocaInterrompidaTest, ACrashAnywhereLeavesEveryFileOldOrEveryFileNew) {
    JOV_PRECISA_RASTREIO();
    int comRegistro = 0;
    const int pontos = test::VarreMudancas(
        [this] { return Executa(); },
        [&](int) {
            const bool registrada = QFile::exists(CaminhoRegistroTroca());
            comRegistro += registrada;
            // The start-up's cleaning must not take what the swap still needs.
            EXPECT_EQ(PastaDaTrocaPendente(), registrada ? F(kTrabalho) : QString());
            LimpaTemporarios();
            EXPECT_EQ(QFile::exists(F(kTrabalho)), registrada);
            EXPECT_EQ(ResolveTrocaPendente().desfecho,
                      registrada ? DesfechoTroca::Concluida : DesfechoTroca::Nenhuma);
            // Nothing is left: no record, no working folder, no ".old" copy, no half-written file.
            EXPECT_EQ(Instantaneo(home_.Path()), registrada ? novo_ : velho_);
            ASSERT_TRUE(test::PoeInstantaneo(home_.Path(), inicio_));
        });
    EXPECT_EQ(Vivo(), novo_);
    // The record, then two live tables set aside, three renames into place, one old copy
    // dropped, and the record removed: each change was a kill point.
    EXPECT_GE(pontos, 7);
    EXPECT_GE(comRegistro, 6);
    EXPECT_LT(comRegistro, pontos);
}

// After a crash with the record written, a new file that went missing from the working folder
// (a disk that lost it, a hand that removed it) makes finishing impossible: every old file
// comes back instead. Lost as well as one old copy, neither can be done: the record is set aside
// and the files left for the restore to be run again.
TEST_F(TrocaInterrompidaTest, WithoutEveryNewFileTheOldOnesComeBack) {
    JOV_PRECISA_RASTREIO();
    const auto executa = [this] { return Executa(); };
    // The files as the kill at ponto leaves them, each time made again: the swap knows its new
    // files by their inodes, which a copy of the folder would not keep.
    const auto refaz = [&](int ponto) {
        EXPECT_TRUE(test::PoeInstantaneo(home_.Path(), inicio_));
        EXPECT_EQ(test::ExecutaAteMudanca(ponto, executa), test::FimDaExecucao::Morta);
    };
    int desfeitas = 0;
    int postasDeLado = 0;
    test::VarreMudancas(executa, [&](int ponto) {
        const QStringList restantes = NoTrabalho();
        if (QFile::exists(CaminhoRegistroTroca())) {
            for (const QString& perdido : restantes) {
                SCOPED_TRACE(perdido.toStdString());
                refaz(ponto);
                ASSERT_TRUE(QFile::remove(T(perdido)));
                EXPECT_EQ(ResolveTrocaPendente().desfecho, DesfechoTroca::Desfeita);
                EXPECT_EQ(Instantaneo(home_.Path()), velho_);
                ++desfeitas;

                refaz(ponto);
                const QString antigo = F("tabelas_genericas/jov.old");
                if (!QFile::exists(antigo)) continue;
                ASSERT_TRUE(QFile::remove(T(perdido)));
                ASSERT_TRUE(QFile::remove(antigo));
                Arvore esperada = Instantaneo(home_.Path());
                const std::string registro =
                    QFileInfo(CaminhoRegistroTroca()).fileName().toStdString();
                esperada[QFileInfo(F("restauracao-nao-resolvida.jnl")).fileName().toStdString()] =
                    esperada[registro];
                esperada.erase(registro);
                EXPECT_EQ(ResolveTrocaPendente().desfecho, DesfechoTroca::PostaDeLado);
                EXPECT_EQ(Instantaneo(home_.Path()), esperada);
                ++postasDeLado;
            }
        }
        ASSERT_TRUE(test::PoeInstantaneo(home_.Path(), inicio_));
    });
    EXPECT_GT(desfeitas, 0);
    EXPECT_GT(postasDeLado, 0);
}

TEST_F(TrocaInterrompidaTest, ARecordThatCannotBeTrustedIsSetAsideAndNothingMoves) {
    const PlanoTroca plano = {kTrabalho,
                              {{kTrabalho + "/jov.vlm", "tabelas_genericas/jov.vlm", false, true}}};
    QTemporaryDir fora;
    GravaBytes(fora.filePath("jov.vlm"), "de outro programa");
    ASSERT_EQ(symlink(QFile::encodeName(fora.path()).constData(),
                      QFile::encodeName(F("atalho")).constData()),
              0);
    const struct {
        const char* caso;
        QByteArray bytes;
    } casos[] = {
        {"a damaged byte",
         [&] {
             QByteArray b = CodificaPlano(plano);
             b[b.size() - 3] = char(b[b.size() - 3] ^ 1);
             return b;
         }()},
        {"cut short", CodificaPlano(plano).chopped(1)},
        {"a live name through a link to another folder",
         CodificaPlano({kTrabalho, {{kTrabalho + "/jov.vlm", "atalho/jov.vlm", false, true}}})},
    };
    GravaBytes(F("tabelas_genericas/jov.old"), "registro velho");
    QFile::remove(F("tabelas_genericas/jov.vlm"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        GravaBytes(CaminhoRegistroTroca(), c.bytes.toStdString());
        EXPECT_EQ(PastaDaTrocaPendente(), QString());
        Arvore antes = Instantaneo(home_.Path());
        antes.erase(QFileInfo(CaminhoRegistroTroca()).fileName().toStdString());
        EXPECT_EQ(ResolveTrocaPendente().desfecho, DesfechoTroca::PostaDeLado);
        EXPECT_FALSE(QFile::exists(CaminhoRegistroTroca()));
        EXPECT_EQ(LeBytes(F("restauracao-nao-resolvida.jnl")), c.bytes.toStdString());
        Arvore depois = Instantaneo(home_.Path());
        depois.erase(QFileInfo(F("restauracao-nao-resolvida.jnl")).fileName().toStdString());
        EXPECT_EQ(depois, antes);
        EXPECT_EQ(LeBytes(fora.filePath("jov.vlm")), "de outro programa");
        QFile::remove(F("restauracao-nao-resolvida.jnl"));
    }
}

}  // namespace
}  // namespace jov::gravacao
