// Mutated files and archives, from fixed seeds: every run ends, every entry is one of the
// analyser's own, nothing is written beside the input.

#include <QRegularExpression>
#include <random>
#include <set>

#include "AnalisadorTeste.h"
#include "core/zip/GravaZip.h"
#include "core/zip/ZipErro.h"

namespace jov::test {
namespace {

class FuzzAnalisador : public AnalisadorTeste {
  protected:
    FuzzAnalisador() { LoginInscricao("222222222", "ABC1234", "login02"); }

    // Two declarations that pass, holding every record type and detail line.
    static std::string Valido() { return Golden("duas_declaracoes.txt"); }

    // Applies one to five mutations, since at(n) draws uniformly from 0 to n inclusive; the loop
    // stops early once truncation empties the text, which keeps the index draws below in range.
    static std::string Muta(std::string texto, std::mt19937& gerador) {
        auto at = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n)(gerador); };
        const int mutacoes = 1 + int(at(4));
        for (int i = 0; i < mutacoes && !texto.empty(); ++i) {
            switch (at(4)) {
                case 0:  // truncation
                    texto.resize(at(texto.size()));
                    break;
                case 1:  // a flipped byte
                    // The text is non-empty here, so at(size - 1) is a valid index; 1 << at(7)
                    // picks one of the eight bits to flip.
                    texto[at(texto.size() - 1)] ^= char(1 << at(7));
                    break;
                case 2:  // inserted bytes, control ones included
                    // Inserts one to four copies of a single byte from 0 to 255, at any position
                    // including the end.
                    texto.insert(at(texto.size()), std::string(1 + at(3), char(at(255))));
                    break;
                case 3: {  // a random record type at the start of a line
                    // Searches for the next CRLF from a random offset and overwrites the two
                    // digits after it. This happens only when both exist, so a CRLF ending the
                    // text is left alone.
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

    // Each log entry must be either "Linha: N   Registro Tipo NN - text" (optionally "Tipo NN e
    // 15" or "Tipo NN a MM") or the invalid-record-type message. Any other entry fails, and the
    // entry is printed.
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
    const std::string valido = Valido();
    // Record types come from the first two characters of each CRLF-separated line.
    std::set<int> tipos;
    for (const QString& linha :
         QString::fromLatin1(valido).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        tipos.insert(linha.left(2).toInt());
    // The expected set holds 0, 1, 8 to 22, 30, 31, 40 to 92 and 99, which is 73 types in all.
    std::set<int> todos = {0, 1, 30, 31, 99};
    for (int t = 8; t <= 22; ++t) todos.insert(t);
    for (int t = 40; t <= 92; ++t) todos.insert(t);
    EXPECT_EQ(tipos, todos);
    EXPECT_TRUE(
        analisador::AnalisaDados(ArquivoBytes(valido), entrega::LeitorDeclaracao::Tipo::Texto));
    EXPECT_EQ(Entradas(), std::vector<QString>{});

    // Each seed gets its own generator, so a failure reported with its seed replays the same
    // mutated file.
    for (unsigned semente = 1; semente <= 150; ++semente) {
        std::mt19937 gerador(semente);
        const QString caminho = ArquivoBytes(Muta(valido, gerador));
        try {
            analisador::AnalisaDados(caminho, entrega::LeitorDeclaracao::Tipo::Texto);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "seed " << semente << ": " << e.what();
        }
        ConfereLog();
        // Only the input file may remain in the folder, hidden files included.
        EXPECT_EQ(QDir(home.File("entrada")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"ajov.txt"})
            << semente;
    }
}

TEST_F(FuzzAnalisador, MutatedArchivesEndWithAReasonOrAnAnalysis) {
    // The valid archive is built in a separate folder, so env holds nothing but the mutated copy.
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
        // The seed alone picks the mutation kind. For example, seed 7 gives 7 % 3 == 1, which
        // flips bit 7 at a random position. Seed 6 truncates, and seed 8 inserts three bytes of
        // value 8.
        if (semente % 3 == 0)
            mutado.resize(pos(gerador));
        else if (semente % 3 == 1)
            mutado[pos(gerador)] ^= char(1 << (semente % 8));
        else
            mutado.insert(pos(gerador), std::string(3, char(semente)));
        const QString caminho = home.File("env/JOV_ZT.env");
        QFile saida(caminho);
        // The same path is truncated and rewritten for every seed.
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
        saida.write(mutado.data(), qint64(mutado.size()));
        saida.close();
        // A run must either finish with well-formed log entries or throw one of these two errors
        // with a non-empty text. Any other exception escapes and fails the test.
        try {
            analisador::AnalisaDados(caminho, entrega::LeitorDeclaracao::Tipo::Arquivo);
            ConfereLog();
        } catch (const zip::ZipErro& e) {
            EXPECT_FALSE(e.texto().isEmpty()) << semente;
        } catch (const entrega::ErroLeitura& e) {
            EXPECT_FALSE(e.texto().isEmpty()) << semente;
        }
        // Nothing may be extracted or left beside the archive.
        EXPECT_EQ(QDir(home.File("env")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"JOV_ZT.env"})
            << semente;
    }
}

}  // namespace
}  // namespace jov::test
