// Mutated files and archives, from fixed seeds: every run ends, every entry is one of the
// analyser's own, nothing is written beside the input.

#include <QRegularExpression>
#include <map>
#include <random>
#include <set>

#include "AnalisadorTeste.h"
#include "core/zip/GravaZip.h"
#include "core/zip/ZipErro.h"

namespace jov::test {
namespace {

class FuzzAnalisador : public AnalisadorTeste {
  protected:
    // A declaration that passes, holding every record type: records 10 and 11 with an
    // "Outras" line that the detail lines 40 to 92 (each once) add up to, record 13 carrying
    // their remittances, the CS-JOV blocks of a declaration that must give them.
    static std::vector<std::string> LinhasValidas() {
        std::vector<std::string> corpo = {
            LinhaUF("08", "AC", {"0", "0", "0", "", ""}),
            LinhaUF("08", "ZZ", {"0", "0", "0", "0", "0"}),
            LinhaUF("09", "AC", {"0", "0", "0", "0", "0", ""}),
            LinhaUF("09", "ZZ", {"0", "0", "0", "0", "0", "0"}),
            LinhaValores("10", "E009", {"6", "3", "2", "1"}),
            LinhaValores("10", "E101", {"", "", "", ""}),
            LinhaValores("10", "E999", {"6", "3", "2", "1"}),
            LinhaValores("11", "S007", {"6", "3", "2", "1"}),
            LinhaValores("11", "S101", {"", "", "", ""}),
            LinhaValores("11", "S999", {"6", "3", "2", "1"}),
            LinhaValores("12", "I01", {"1", "", "", "1"}),
            LinhaValores("12", "I99", {"1", "", "", "1"}),
            LinhaValores("12", "F01", {"1", "", "", "1"}),
            LinhaValores("12", "F99", {"1", "", "", "1"}),
            LinhaValores("13", "E", {"", "", "", "", "2", ""}),
            LinhaValores("13", "S", {"", "", "", "", "2", ""}),
            LinhaValores("14", "", {"1"}),
            LinhaValores("15", "", {"", "", "1", "", "1"}),
            LinhaValores("16", "", {"1", "2", "3", "4", "5", "000000000000"}),
            Prefixo("17"),
            LinhaValores("18", "", {"", "100", "50", "50", "100", "50", "50"}),
            LinhaValores("19", "", {"", "", "", "10", "10", "10", "10"}),
            LinhaValores("20", "", {"5", "10", "10", "10", "5", ""}),
            Tipo21(),
            Tipo22(),
            LinhaValores("30", "E03202", {"1", "", ""}),
            LinhaValores("30", "E99994", {"1", "", ""}),
            LinhaValores("31", "S03202", {"1", "", ""}),
            LinhaValores("31", "S99994", {"1", "", ""}),
        };
        // Entries of origin 0: a remittance (41) and a line in no subset (49); exits likewise
        // (67 and 75); every other detail type without values.
        const std::map<int, std::vector<std::string>> comValores = {{41, {"1", "1", ""}},
                                                                    {49, {"2", "1", "1"}},
                                                                    {67, {"1", "1", ""}},
                                                                    {75, {"2", "1", "1"}}};
        for (int tipo = 40; tipo <= 92; ++tipo) {
            const auto v = comValores.find(tipo);
            corpo.push_back(LinhaValores(
                std::to_string(tipo), "",
                v != comValores.end() ? v->second : std::vector<std::string>{"", "", ""}));
        }
        std::vector<std::string> linhas = Declaracao(corpo);
        linhas[1] = Poe(linhas[1], 20, "S");  // CS-JOV required
        // February: the month whose declaration carries the stock (record 12).
        for (size_t i = 1; i + 1 < linhas.size(); ++i) linhas[i] = Poe(linhas[i], 3, "201202");
        return linhas;
    }
    static std::string Valido() {
        std::string texto;
        for (const std::string& l : LinhasValidas()) texto += l + "\r\n";
        return texto;
    }

    static std::string Muta(std::string texto, std::mt19937& gerador) {
        auto at = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n)(gerador); };
        const int mutacoes = 1 + int(at(4));
        for (int i = 0; i < mutacoes && !texto.empty(); ++i) {
            switch (at(4)) {
                case 0:  // truncation
                    texto.resize(at(texto.size()));
                    break;
                case 1:  // a flipped byte
                    texto[at(texto.size() - 1)] ^= char(1 << at(7));
                    break;
                case 2:  // inserted bytes, control ones included
                    texto.insert(at(texto.size()), std::string(1 + at(3), char(at(255))));
                    break;
                case 3: {  // a random record type at the start of a line
                    const size_t p = texto.find("\r\n", at(texto.size()));
                    if (p != std::string::npos && p + 4 <= texto.size()) {
                        texto[p + 2] = char('0' + at(9));
                        texto[p + 3] = char('0' + at(9));
                    }
                    break;
                }
                default:  // a line end dropped or doubled
                    texto.insert(at(texto.size()), at(1) ? "\r\n" : "\n");
            }
        }
        return texto;
    }

    void ConfereLog() {
        static const QRegularExpression entrada(
            QStringLiteral("^Linha: [0-9]+   (Registro Tipo [0-9]{2}( e 15| a [0-9]{2})? - "
                           "\\S.*|Tipo de registro inválido\\.)$"));
        for (const QString& e : Entradas())
            EXPECT_TRUE(entrada.match(e).hasMatch()) << e.toStdString();
    }
};

TEST_F(FuzzAnalisador, MutatedTextsEndWithAnalyserEntries) {
    // Unmutated, the fixture passes: the mutations start from a file with every record type.
    std::set<int> tipos;
    for (const std::string& l : LinhasValidas()) tipos.insert(std::stoi(l.substr(0, 2)));
    std::set<int> todos = {0, 1, 30, 31, 99};
    for (int t = 8; t <= 22; ++t) todos.insert(t);
    for (int t = 40; t <= 92; ++t) todos.insert(t);
    EXPECT_EQ(tipos, todos);
    bool passa = false;
    EXPECT_EQ(Analisa(LinhasValidas(), &passa), std::vector<QString>{});
    EXPECT_TRUE(passa);

    const std::string valido = Valido();
    for (unsigned semente = 1; semente <= 150; ++semente) {
        std::mt19937 gerador(semente);
        const QString caminho = ArquivoBytes(Muta(valido, gerador));
        try {
            analisador::AnalisaDados(caminho, entrega::LeitorDeclaracao::Tipo::Texto);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "seed " << semente << ": " << e.what();
        }
        ConfereLog();
        EXPECT_EQ(QDir(home.File("entrada")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"ajov.txt"})
            << semente;
    }
}

TEST_F(FuzzAnalisador, MutatedArchivesEndWithAReasonOrAnAnalysis) {
    const QString texto = ArquivoBytes(Valido(), QStringLiteral("fonte"));
    const QString bom = home.File("fonte/JOV_ZT.env");
    zip::GravaZip(bom, {{QStringLiteral("ajov.txt"), texto}}, Settings::SenhaArquivo().toLatin1());
    QFile f(bom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string bytes = f.readAll().toStdString();
    QDir().mkpath(home.File("env"));
    for (unsigned semente = 1; semente <= 100; ++semente) {
        std::mt19937 gerador(semente);
        std::string mutado = bytes;
        // Only flips, truncations and insertions: the archive's own structure is hit.
        std::uniform_int_distribution<size_t> pos(0, mutado.size() - 1);
        if (semente % 3 == 0)
            mutado.resize(pos(gerador));
        else if (semente % 3 == 1)
            mutado[pos(gerador)] ^= char(1 << (semente % 8));
        else
            mutado.insert(pos(gerador), std::string(3, char(semente)));
        const QString caminho = home.File("env/JOV_ZT.env");
        QFile saida(caminho);
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
        saida.write(mutado.data(), qint64(mutado.size()));
        saida.close();
        try {
            analisador::AnalisaDados(caminho, entrega::LeitorDeclaracao::Tipo::Arquivo);
            ConfereLog();
        } catch (const zip::ZipErro& e) {
            EXPECT_FALSE(e.texto().isEmpty()) << semente;
        } catch (const entrega::ErroLeitura& e) {
            EXPECT_FALSE(e.texto().isEmpty()) << semente;
        }
        EXPECT_EQ(QDir(home.File("env")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"JOV_ZT.env"})
            << semente;
    }
}

}  // namespace
}  // namespace jov::test
