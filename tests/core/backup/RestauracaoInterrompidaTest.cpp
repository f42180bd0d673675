// A restore killed before each of its changes to the files in turn (every rename, removal, write
// and folder creation, from the first extraction to the last removal), each kill followed by the
// start-up: every table is whole and either all old or all new, none is missing or left as a
// ".old" copy, the start-up says when it finished the swap, and running the same restore again
// loses no declaration.

#include <QDirIterator>
#include <QFileInfo>

#include "../startup/PrincipalFalso.h"
#include "FixtureBackup.h"
#include "core/backup/BasBackup.h"
#include "core/gravacao/TrocaArquivos.h"
#include "core/startup/RestauracaoInterrompida.h"
#include "core/startup/SequenciaInicio.h"
#include "core/tables/ListasReferencia.h"
#include "support/MorteAntesDaMudanca.h"

namespace jov::test {
namespace {

using namespace BasBackup;
using Resultado = SequenciaInicio::Resultado;
// Every table below the application folder with its live records, whatever order the start-up's
// maintenance left them in.
using Conteudo = std::map<std::string, std::vector<std::string>>;

class RestauracaoInterrompidaTest : public FixtureBackup {
  protected:
    RestauracaoInterrompidaTest() : FixtureBackup(PastaEmMemoria()) {}

    void SetUp() override {
        ASSERT_TRUE(home_.CopyInstallTree());
        CriaDados();
        conjunto_ = Conjunto();
        ASSERT_TRUE(BR_Backup(conjunto_, true, {"111111111", "222222222"}));

        // The folder moved on after the backup. 222222222 was removed (its declaration and its
        // folder): to the restore it is a new registration. 111111111 got a declaration that is
        // only in the live register, already delivered, and a record more in each table; the
        // responsible persons another person.
        {
            velmor::Velmor t;
            t.StartDb(CaminhoMotor(home_.File("tabelas_genericas/jov.vlm")));
            for (int32_t i = 0; i < t.RecordCount(); ++i) {
                t.Record(i);
                if (velmor::ToText(t.Field("num_inscricao_estad")) == "222222222") t.Delete();
            }
            t.StopDb();
        }
        ASSERT_TRUE(QDir(home_.File("222222222")).removeRecursively());
        Acrescenta(home_.File("tabelas_genericas/jov.vlm"),
                   {RegistroDe({"111111111", "201203", "N", "Alfa Ltda", "S"})});
        for (const auto& e : BasVelmor::TabelasInscricao())
            Acrescenta(home_.File("111111111/" + QString::fromLatin1(e.tabela) + ".vlm"),
                       {{{{"dtr_referencia_jov", "201203"}, {"sts_consolidada_jov", "N"}}}});
        Acrescenta(home_.File("tabelas_genericas/responsavel_declaracao.vlm"),
                   {{{{"num_cpf_resp_jov", "98765432100"}, {"nom_responsavel_jov", "Maria"}}}});

        // The program is running: its start-up has been through the folder.
        ASSERT_EQ(Inicia(), Resultado::MostrarPrincipal);
        ASSERT_FALSE(restrito_);
        inicio_ = Instantaneo(home_.Path());
        velho_ = Tabelas();
    }

    Resultado Inicia() {
        BasGeral::ScopedListas listas;
        velmor::Velmor controle;
        PrincipalFalso principal;
        SequenciaInicio sequencia(controle, principal);
        const Resultado r = sequencia.Executa();
        restrito_ = sequencia.Restrito();
        return r;
    }

    Conteudo Tabelas() const {
        Conteudo c;
        QDirIterator it(home_.Path(), {"*.vlm"}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            auto& registros = c[QDir(home_.Path()).relativeFilePath(caminho).toStdString()];
            try {
                registros = Declaracoes(caminho);
            } catch (const std::exception& e) {
                registros = {std::string("<unreadable> ") + e.what()};
            }
        }
        return c;
    }

    // What no restore may leave after the start-up: an old copy, its working folder, its record.
    QStringList Sobras() const {
        QStringList sobras;
        QDirIterator it(home_.Path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString nome = QFileInfo(it.next()).fileName();
            if (nome.endsWith(".old", Qt::CaseInsensitive) ||
                nome.contains("restauracao", Qt::CaseInsensitive))
                sobras << nome;
        }
        return sobras;
    }

    // Kills the restore before each of its changes in turn; after each, the start-up, the
    // checks, the same restore again, and the folder put back as it was.
    void Varre(const char* caso, bool responsaveis, const QStringList& inscricoes) {
        const std::function<bool()> restaura = [&] {
            velmor::Velmor cursor;
            return BR_Restore(cursor, conjunto_, responsaveis, inscricoes);
        };
        ASSERT_TRUE(restaura());
        const Conteudo novo = Tabelas();
        ASSERT_TRUE(PoeInstantaneo(home_.Path(), inicio_));

        // What the restore brings back, seen without it: the set's tables, and the declaration
        // that was only in the live register kept as it was, delivered mark and all.
        const std::string registro = "tabelas_genericas/jov.vlm";
        const auto soNoVivo = [](const std::vector<std::string>& linhas) {
            std::vector<std::string> achadas;
            for (const std::string& l : linhas)
                if (l.find("|111111111|201203|") != std::string::npos) achadas.push_back(l);
            return achadas;
        };
        ASSERT_EQ(soNoVivo(velho_.at(registro)).size(), 1u);
        EXPECT_EQ(soNoVivo(novo.at(registro)), soNoVivo(velho_.at(registro)));
        EXPECT_NE(novo.at("111111111/jov_icms.vlm"), velho_.at("111111111/jov_icms.vlm"));
        EXPECT_EQ(novo.count("222222222/jov_icms.vlm"), inscricoes.contains("222222222"));
        EXPECT_EQ(velho_.count("222222222/jov_icms.vlm"), 0u);

        int antes = 0, concluidas = 0, depois = 0;
        const int pontos = VarreMudancas(restaura, [&](int) {
            const bool registrada = QFile::exists(gravacao::CaminhoRegistroTroca());
            mensagens_.Clear();
            EXPECT_EQ(Inicia(), Resultado::MostrarPrincipal);
            EXPECT_FALSE(restrito_);
            const QStringList textos = mensagens_.Texts();
            ASSERT_EQ(textos.size(), registrada ? 2 : 1) << textos.join('\n').toStdString();
            EXPECT_TRUE(textos.back().startsWith("ERRO SF04")) << textos.back().toStdString();
            if (registrada) {
                EXPECT_EQ(textos.front(), kRestauracaoConcluida);
            }

            const Conteudo agora = Tabelas();
            EXPECT_TRUE(agora == velho_ || agora == novo);
            if (registrada) {
                EXPECT_TRUE(agora == novo);
            }
            EXPECT_EQ(Sobras(), QStringList());
            (registrada ? concluidas : agora == velho_ ? antes : depois)++;

            // Run again, the restore ends as it would have ended the first time.
            mensagens_.Clear();
            EXPECT_TRUE(restaura());
            EXPECT_EQ(mensagens_.Texts(), QStringList());
            EXPECT_EQ(Tabelas(), novo);
            ASSERT_TRUE(PoeInstantaneo(home_.Path(), inicio_));
        });
        // The sweep's last run went through whole.
        EXPECT_EQ(Tabelas(), novo);
        EXPECT_EQ(Sobras(), QStringList());
        ASSERT_TRUE(PoeInstantaneo(home_.Path(), inicio_));
        std::printf("%s: %d kill points: %d before the swap, %d during it, %d after it\n", caso,
                    pontos, antes, concluidas, depois);
        EXPECT_GT(antes, 0);
        EXPECT_GT(concluidas, 0);
        EXPECT_EQ(antes + concluidas + depois, pontos);
    }

    QString conjunto_;
    bool restrito_ = false;
    std::map<QString, QByteArray> inicio_;
    Conteudo velho_;
};

TEST_F(RestauracaoInterrompidaTest, AKilledTotalRestoreLeavesEveryTableOldOrNew) {
    JOV_PRECISA_RASTREIO();
    // The responsible persons, a registration that exists and one that is new.
    Varre("total", true, {"111111111", "222222222"});
}

TEST_F(RestauracaoInterrompidaTest, AKilledRestoreOfOneRegistrationLeavesEveryTableOldOrNew) {
    JOV_PRECISA_RASTREIO();
    Varre("one registration", false, {"111111111"});
}

}  // namespace
}  // namespace jov::test
