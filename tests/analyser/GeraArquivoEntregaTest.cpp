// The rebuild in delivery form and its packing.

#include <QFileInfo>

#include "AnalisadorTeste.h"
#include "analyser/GeraArquivoEntrega.h"
#include "core/zip/ZipErro.h"
#include "declfile/CodigosControle.h"
#include "delivery/GeracaoEntrega.h"

namespace jov::test {
namespace {

using analisador::ErroReconstrucao;
using analisador::GeraArquivoEntrega;

std::string Le(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
}

// 120 columns.
std::string C120(const std::string& colunas) {
    return colunas + std::string(120 - colunas.size(), ' ');
}

class Reconstrucao : public AnalisadorTeste {
  protected:
    QString Pasta() const { return home.File("entrada"); }
    QStringList NaPasta() const { return QDir(Pasta()).entryList(QDir::Files, QDir::Name); }

    // The input of the golden rebuild: header, a record 01 whose name holds a byte from 128 up,
    // a block of record 08, a detail line (left out), the trailer.
    QString Entrada() {
        return Arquivo({Tipo00(),
                        Poe(Tipo01(), 30,
                            "EMPRESA \xC7"
                            "A"),
                        LinhaUF("08", "AC", {"100", "60", "40", "", ""}) + "    ",
                        LinhaUF("08", "ZZ", {"100", "60", "40", "", ""}),
                        Poe(Prefixo("45"), 18, Val("1")), Trailer(1)});
    }
};

TEST_F(Reconstrucao, GoldenRebuildArchiveAndControlFile) {
    GeraArquivoEntrega(Entrada(), Pasta());

    // Written out by hand: the bodies of the records; the scrambled password "ABC1234" with key
    // "ABCDEFG" is 130 132 134 117 119 121 123; the login follows in 12 columns.
    const std::vector<std::string> corpos = {
        C120(Tipo00() + std::string(10, ' ') + "XI512W"),
        C120(Poe(Tipo01(), 30, "EMPRESA  A") + " " + "\x82\x84\x86uwy{" + "login01     "),
        C120(LinhaUF("08", "AC", {"100", "60", "40", "", ""})),
        C120(LinhaUF("08", "ZZ", {"100", "60", "40", "", ""})),
    };
    const entrega::ConstantesIntegridade k = ConstantesTeste();
    std::string esperado;
    for (const std::string& corpo : corpos)
        esperado += corpo + BasGeral::CodigoControleRegistro(corpo, k).value() + "\r\n";
    // The global number over those lines with the one clock reading; its check digits.
    const std::string controle =
        BasGeral::NumeroControleGlobal(esperado, "15/04/2012", "10:20:30", k).value();
    const std::string digitos = entrega::ControleGeracao::DigitosDoControle(controle);
    ASSERT_EQ(controle.size(), 15u);
    esperado += "99    1" + std::string(8, ' ') + "10:20:30" + "15/04/2012" + controle + digitos +
                "03" + "12" + kCPFAnalise + std::string(45, ' ') + "\r\n";

    const std::string reconstruido = Le(home.File("doc/ajov.txt"));
    EXPECT_EQ(reconstruido, esperado);
    EXPECT_EQ(
        reconstruido.find("\r\n", reconstruido.rfind("99    1")) - reconstruido.rfind("99    1"),
        110u);
    EXPECT_EQ(Le(Pasta() + "/jov.DAT"),
              "10:20:30"
              "15/04/2012" +
                  controle + digitos + "03" + "12" + kCPFAnalise + "INTERNET\r\n");
    // The archive, in doc and beside the input, holds the rebuilt text under its password.
    EXPECT_EQ(Le(Pasta() + "/jov_zt.env"), Le(home.File("doc/jov_zt.env")));
    entrega::LeitorDeclaracao leitor(Pasta() + "/jov_zt.env",
                                     entrega::LeitorDeclaracao::Tipo::Arquivo);
    std::string linha, lido;
    while (leitor.Proxima(linha)) lido += linha + "\r\n";
    EXPECT_EQ(lido, esperado);
    EXPECT_EQ(NaPasta(), (QStringList{"ajov.txt", "jov.DAT", "jov_zt.env"}));
    EXPECT_EQ(QDir(home.File("doc")).entryList(QDir::Files, QDir::Name),
              (QStringList{"ajov.txt", "jov_zt.env"}));
}

TEST_F(Reconstrucao, GoldenTwoDeclarationsWithEveryRecordTypePassAndRebuild) {
    // Both February declarations hold records 08 to 22, 30, 31 and every detail line.
    LoginInscricao("222222222", "ABC1234", "login02");
    const QString entrada = ArquivoBytes(Golden("duas_declaracoes.txt"));
    EXPECT_TRUE(analisador::AnalisaDados(entrada, entrega::LeitorDeclaracao::Tipo::Texto));
    EXPECT_EQ(Entradas(), std::vector<QString>{});

    GeraArquivoEntrega(entrada, Pasta());
    // The hand-made bodies (120 columns each) with their line codes, then the trailer.
    const entrega::ConstantesIntegridade k = ConstantesTeste();
    const std::string corpos = Golden("duas_declaracoes_entrega.txt");
    std::string esperado;
    for (size_t i = 0; i < corpos.size();) {
        const size_t fim = corpos.find("\r\n", i);
        ASSERT_NE(fim, std::string::npos);
        const std::string corpo = corpos.substr(i, fim - i);
        ASSERT_EQ(corpo.size(), 120u);
        esperado += corpo + BasGeral::CodigoControleRegistro(corpo, k).value() + "\r\n";
        i = fim + 2;
    }
    const std::string controle =
        BasGeral::NumeroControleGlobal(esperado, "15/04/2012", "10:20:30", k).value();
    esperado += "99    2" + std::string(8, ' ') + "10:20:30" + "15/04/2012" + controle +
                entrega::ControleGeracao::DigitosDoControle(controle) + "02" + "12" + kCPFAnalise +
                std::string(45, ' ') + "\r\n";
    EXPECT_EQ(Le(home.File("doc/ajov.txt")), esperado);
}

TEST_F(Reconstrucao, ReplacesEarlierFilesOfAnyLetterCase) {
    const QString entrada = Entrada();
    for (const char* nome : {"JOV_ZT.ENV", "JOV.dat"}) {
        QFile f(Pasta() + "/" + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("velho");
    }
    GeraArquivoEntrega(entrada, Pasta());
    EXPECT_EQ(NaPasta(), (QStringList{"ajov.txt", "jov.DAT", "jov_zt.env"}));
    EXPECT_NE(Le(Pasta() + "/jov.DAT"), "velho");
}

TEST_F(Reconstrucao, FailuresLeaveTheInputFolderUnchanged) {
    // A line that cannot be made a record is a fault at that line; a file without trailer is
    // not packed.
    struct Caso {
        const char* nome;
        std::vector<std::string> linhas;
        int64_t linhaDaFalha;  // 0: no fault at a line
    };
    const std::vector<Caso> casos = {
        {"line over 120 columns",
         {Tipo00(), Tipo01(), Poe(Prefixo("16"), 120, "XY"), Trailer(1)},
         3},
        {"record 01 too long with its password",
         {Tipo00(), Poe(Tipo01(), 110, "X"), Trailer(1)},
         2},
        {"no trailer", {Tipo00(), Tipo01()}, 0},
    };
    for (const Caso& c : casos) {
        const QString entrada = Arquivo(c.linhas);
        try {
            GeraArquivoEntrega(entrada, Pasta());
            ADD_FAILURE() << c.nome;
        } catch (const analisador::FalhaLinha& e) {
            EXPECT_EQ(e.linha(), c.linhaDaFalha) << c.nome;
            EXPECT_STREQ(e.what(), ("Linha: " + std::to_string(c.linhaDaFalha)).c_str());
        } catch (const ErroReconstrucao& e) {
            EXPECT_EQ(c.linhaDaFalha, 0) << c.nome;
            EXPECT_EQ(e.texto(), analisador::kFalhaEntrega) << c.nome;
        }
        EXPECT_EQ(NaPasta(), QStringList{"ajov.txt"}) << c.nome;
        EXPECT_FALSE(QFileInfo::exists(home.File("doc/jov_zt.env"))) << c.nome;
    }
}

TEST_F(Reconstrucao, ControlFileThatCannotBeReplacedLeavesNoArchive) {
    // A folder named jov.dat cannot give way to the new file.
    const QString entrada = Entrada();
    QDir().mkpath(Pasta() + "/jov.dat/dentro");
    try {
        GeraArquivoEntrega(entrada, Pasta());
        ADD_FAILURE();
    } catch (const ErroReconstrucao& e) {
        EXPECT_EQ(e.texto(), entrega::kFalhaGravacao + QStringLiteral("\nNão foi possível gravar o "
                                                                      "arquivo jov.dat: o nome é "
                                                                      "de uma pasta."));
    }
    EXPECT_EQ(NaPasta(), QStringList{"ajov.txt"});
}

}  // namespace
}  // namespace jov::test
