// A declaration's creation (its register record and, for a new registration, the folder with its
// fourteen tables) killed before each of its writes, or met by a full disk: afterwards the
// application folder is as it was or holds the whole new declaration, never a part of it.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <map>

#include "FixtureDeclaracoes.h"
#include "core/gravacao/ArquivoDiario.h"
#include "core/platform/FalhaArquivo.h"
#include "core/platform/FalhaNumerada.h"
#include "core/startup/LimpaTemporarios.h"
#include "core/tables/DeclaracaoAtual.h"
#include "support/DiscoCheio.h"
#include "support/GravacaoInterrompida.h"
#include "support/TempAppHome.h"

namespace jov::test {
namespace {

using Arvore = std::map<QString, std::string>;

// Every file and folder below the application folder, with the files' bytes; the filler of a
// full disk left out.
Arvore Le(const QString& raiz) {
    Arvore arvore;
    QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        const QString nome = QDir(raiz).relativeFilePath(f.filePath());
        if (nome == ".enchimento") continue;
        arvore[nome] = f.isDir() ? "<pasta>" : LeBytes(f.filePath());
    }
    return arvore;
}

// The live records of the register, each as its key.
QStringList Declaracoes() {
    velmor::Velmor c;
    c.StartDb(CaminhoMotor(registro::Caminho()));
    QStringList chaves;
    registro::PercorreVivos(c, [&] {
        const RegistroJOV r = registro::Le(c);
        chaves << r.num_inscricao_estad + ' ' + r.dtr_referencia_jov + ' ' + r.sts_consolidada_jov;
        return true;
    });
    c.StopDb();
    return chaves;
}

class IncluiJOVTest : public ::testing::Test {
  protected:
    void SetUp() override { LimpaEstadoGlobal(); }

    // The register with a declaration of another registration, which has its folder; and, when
    // asked, one of the registration being created, of another month.
    void Prepara(bool inscricaoConhecida) {
        QDir().mkpath(AppFolder::Root() + "/tabelas_genericas");
        novo = InscricaoValida("1234567").toStdString();
        const std::string antigo = InscricaoValida("7654321").toStdString();
        std::vector<DeclaracaoRegistro> declaracoes = {{antigo, "200502", "N"}};
        if (inscricaoConhecida) declaracoes.push_back({novo, "200502", "N"});
        GravaRegistro(declaracoes);
        CriaPasta(antigo);
        AcrescentaLinhas(antigo, "jov_estoque", "200502", "N", 2);
        if (inscricaoConhecida) {
            CriaPasta(novo);
            AcrescentaLinhas(novo, "jov_estoque", "200502", "N", 1);
        }
    }

    // The new declaration whole: its record, and its registration's folder with every table.
    void ConfereNova(const Arvore& antes, const QStringList& declaracoesAntes) {
        EXPECT_EQ(Declaracoes(), QStringList(declaracoesAntes)
                                     << QString::fromStdString(novo) + QStringLiteral(" 200503 N"));
        const Arvore depois = Le(AppFolder::Root());
        for (const auto& [nome, bytes] : antes) {
            if (nome != "tabelas_genericas/jov.vlm") {
                EXPECT_EQ(depois.at(nome), bytes) << nome.toStdString();
            }
        }
        for (const auto& e : BasVelmor::TabelasInscricao())
            EXPECT_TRUE(
                depois.count(QString::fromStdString(novo + "/" + std::string(e.tabela) + ".vlm")))
                << e.tabela;
        // Nothing else: no journal, no folder half built.
        EXPECT_EQ(depois.size(), antes.size() + (antes.count(QString::fromStdString(novo))
                                                     ? 0
                                                     : 1 + BasVelmor::TabelasInscricao().size()));
    }

    TempAppHome home;
    std::string novo;
};

// A kill before each write of the record, and before each table of a new folder is made, then a
// start (its removal of temporary files and its undo): the application folder holds the very
// bytes it held before, until the creation ends whole.
TEST_F(IncluiJOVTest, AKillAnywhereLeavesTheFolderAsItWasOrTheDeclarationWhole) {
    for (const bool conhecida : {false, true}) {
        SCOPED_TRACE(conhecida ? "a registration with a folder" : "a new registration");
        TempAppHome casa;
        Prepara(conhecida);
        const Arvore antes = Le(AppFolder::Root());
        const QStringList declaracoes = Declaracoes();
        const int mortes = VarreGravacao([&] { IncluiDeclaracao(novo); },
                                         [&](bool concluida) {
                                             LimpaTemporarios();
                                             if (concluida) {
                                                 ConfereNova(antes, declaracoes);
                                             } else {
                                                 EXPECT_EQ(Le(AppFolder::Root()), antes);
                                             }
                                         },
                                         Contagem::EscritasECriacoes);
        // The record's append and its 13 fields; before them, the 14 tables of a new folder.
        EXPECT_EQ(mortes, conhecida ? 14 : 28);
    }
}

// With 0, 4 KiB, 8 KiB... free: each creation that fails names the file it could not write and
// leaves the application folder as it was, and the next start finds nothing to undo; once the
// space suffices the declaration is made whole.
TEST_F(IncluiJOVTest, OnAFullDiskTheCreationIsWholeOrAbsentAndNamesTheFile) {
    DiscoCheio disco(home.Path(), qint64{1} << 20);
    JOV_PRECISA_DISCO(disco);
    Prepara(false);
    const Arvore antes = Le(AppFolder::Root());
    const QStringList declaracoes = Declaracoes();
    QStringList falharam;
    for (qint64 livres = 0; livres < (qint64{1} << 20); livres += 4096) {
        SCOPED_TRACE(livres);
        ASSERT_TRUE(disco.Enche(livres));
        try {
            IncluiDeclaracao(novo);
        } catch (const FalhaArquivo& e) {
            const QString nome = e.Nome();
            falharam << nome;
            EXPECT_EQ(MensagemDaFalha(std::current_exception()),
                      QStringLiteral("Erro 61: Não foi possível gravar o arquivo %1: disco cheio.")
                          .arg(nome));
            ASSERT_TRUE(QFile::remove(home.File(".enchimento")));
            EXPECT_EQ(DesfazGravacaoPendente().fim, ResultadoDesfazer::Fim::Nenhuma);
            LimpaTemporarios();
            EXPECT_EQ(Le(AppFolder::Root()), antes);
            continue;
        }
        ASSERT_TRUE(QFile::remove(home.File(".enchimento")));
        ConfereNova(antes, declaracoes);
        break;
    }
    // A page more each time: the journal failed first, then each table of the folder in turn.
    QStringList esperadas{"gravacao.jnl"};
    for (const auto& e : BasVelmor::TabelasInscricao())
        esperadas << QString::fromLatin1(e.tabela.data(), qsizetype(e.tabela.size())) + ".vlm";
    EXPECT_EQ(falharam, esperadas);
}

}  // namespace
}  // namespace jov::test
