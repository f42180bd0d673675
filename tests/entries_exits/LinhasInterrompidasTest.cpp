// Typed lines whose save is cut short: killed before each of its writes in turn and undone at
// the next start, or failing at each write in turn and undone at once. The typed line, its
// Total line, the derived line and the UF row are the old ones or the new ones, whole.

#include <QFile>
#include <map>

#include "DeclaracaoTeste.h"
#include "core/TabelasTeste.h"
#include "entries_exits/ModoDigitacao.h"
#include "support/EscritaFalha.h"
#include "support/GravacaoInterrompida.h"

namespace jov::test {
namespace {

using Linha = std::vector<QString>;

const char* const kDigitadas = "jov_entrada_dig";
const char* const kDerivadas = "jov_entrada_saida";
const char* const kUFs = "jov_entrada_sinief";

// Typed lines: locality|line|contábil|base|outras|isentas and eight more; derived lines:
// locality|line|side|contábil|base|outras|isentas; UF rows: UF|contábil|base|outras|ST|ST.
// The amounts are typed in the grid's order: contábil, base, isentas, outras.
struct Caso {
    const char* nome;
    const char* local;
    int linha;
    Linha digitados;
    QStringList digitadas;  // the locality's typed lines afterwards
    QStringList derivadas;  // the whole derived table afterwards
    QStringList ufs;        // the whole UF table afterwards
    int escritas;           // at least
};

QStringList LinhasDoLocal(const QString& local, const QString& primeira, const QString& total) {
    QStringList linhas = {primeira};
    for (int i = 2; i <= 9; ++i) linhas << local + "|" + QString::number(i) + "||||||||||||";
    return linhas << total;
}

const std::vector<Caso>& Casos() {
    static const std::vector<Caso> casos = {
        {"a stored line of the home state changed",
         "do Estado (Zanti)",
         1,
         {"250", "200", "", "50"},
         LinhasDoLocal("0", "0|1|250|200|50|||||||||", "0|10|250|200|50|0||||||||"),
         {"0|1|E|250|200|50|", "1|1|E|50|0|0|0"},
         {"RJ|50|0|0||"},
         12},
        {"a UF's first line: its lines, the other-UF line and a new UF row",
         "São Paulo",
         1,
         {"20", "20", "", ""},
         LinhasDoLocal("SP", "SP|1|20|20||||||||||", "SP|10|20|20|0|0||||||||"),
         {"0|1|E|100|100||", "1|1|E|70|20|0|0"},
         {"RJ|50|0|0||", "SP|20|20|0||"},
         100},
        {"a stored line of a UF changed: the other-UF line and the UF row follow",
         "Rio de Janeiro",
         1,
         {"60", "", "", ""},
         LinhasDoLocal("RJ", "RJ|1|60|||||||||||", "RJ|10|60|0|0|0||||||||"),
         {"0|1|E|100|100||", "1|1|E|60|0|0|0"},
         {"RJ|60|0|0||"},
         12},
    };
    return casos;
}

class LinhasInterrompidas : public DeclaracaoTeste {
  protected:
    // The home state's line 1 and Rio de Janeiro's line 1 stored, the bytes of the three tables
    // kept to start each case from.
    LinhasInterrompidas() {
        ModoDigitacao modo(LadoEntradas(), ChaveDeclaracao::Atual());
        modo.CarregaLocal("do Estado (Zanti)");
        modo.GravaLinha(1, {"100", "100", "", ""});
        modo.CarregaLocal("Rio de Janeiro");
        modo.GravaLinha(1, {"50", "", "", ""});
        modo.AposGravarLinha({});
        for (const char* t : {kDigitadas, kDerivadas, kUFs}) inicio_[t] = LeBytes(Caminho(t));
    }

    void Restaura() const {
        for (const auto& [tabela, bytes] : inicio_) GravaBytes(Caminho(tabela), bytes);
    }
    std::map<const char*, std::string> Bytes() const {
        std::map<const char*, std::string> bytes;
        for (const auto& [tabela, antes] : inicio_) bytes[tabela] = LeBytes(Caminho(tabela));
        return bytes;
    }
    static std::map<const char*, QStringList> Vivos() {
        return {{kDigitadas, Registros(kDigitadas)},
                {kDerivadas, Registros(kDerivadas)},
                {kUFs, Registros(kUFs)}};
    }
    static QString Prefixo(const Caso& c) { return c.digitadas.first().section('|', 0, 0) + "|"; }
    static QStringList OutrasLocalidades(const Caso& c) {
        return Registros(kDigitadas)
            .filter(QRegularExpression("^(?!" + QRegularExpression::escape(Prefixo(c)) + ")"));
    }
    // The case's locality, the derived lines and the UF rows are the case's; the typed lines of
    // the other localities stay.
    static void ConfereNovo(const Caso& c, const QStringList& outrasAntes) {
        EXPECT_EQ(Registros(kDigitadas, Prefixo(c)), c.digitadas);
        EXPECT_EQ(OutrasLocalidades(c), outrasAntes);
        EXPECT_EQ(Registros(kDerivadas), c.derivadas);
        EXPECT_EQ(Registros(kUFs), c.ufs);
    }

    std::map<const char*, std::string> inicio_;
};

TEST_F(LinhasInterrompidas, AKillAnywhereLeavesTheOldLineOrTheNewWithItsDerivedRecords) {
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Restaura();
        const auto antes = Bytes();
        const QStringList outras = OutrasLocalidades(c);
        const int mortes = VarreGravacao(
            [&] {
                ModoDigitacao modo(LadoEntradas(), ChaveDeclaracao::Atual());
                modo.CarregaLocal(c.local);
                modo.GravaLinha(c.linha, c.digitados);
            },
            [&](bool concluida) {
                if (concluida)
                    ConfereNovo(c, outras);
                else
                    EXPECT_EQ(Bytes(), antes);
            });
        EXPECT_GE(mortes, c.escritas);
    }
}

TEST_F(LinhasInterrompidas, AFailingWriteLeavesTheTablesAndTheWindowsLinesAsTheyWere) {
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Restaura();
        const auto antes = Vivos();
        const QStringList outras = OutrasLocalidades(c);
        // One window through every failure: each must leave it as a failure found it.
        ModoDigitacao modo(LadoEntradas(), ChaveDeclaracao::Atual());
        modo.CarregaLocal(c.local);
        const LinhasDigitacao& linhas = modo.operacoes();
        const Linha linhaAntes = linhas.linha(c.linha);
        const Linha totalAntes = linhas.linhaTotal();
        const bool existiamAntes = linhas.ExistemLinhas();
        const auto somaAntes = linhas.somaOutrasUF(c.linha);
        const int falhas = VarreFalhas([&] { modo.GravaLinha(c.linha, c.digitados); },
                                       [&](bool concluida) {
                                           if (concluida) {
                                               ConfereNovo(c, outras);
                                               EXPECT_EQ(linhas.linha(c.linha), c.digitados);
                                               EXPECT_TRUE(linhas.ExistemLinhas());
                                               return;
                                           }
                                           EXPECT_EQ(Vivos(), antes);
                                           EXPECT_EQ(linhas.linha(c.linha), linhaAntes);
                                           EXPECT_EQ(linhas.linhaTotal(), totalAntes);
                                           EXPECT_EQ(linhas.ExistemLinhas(), existiamAntes);
                                           EXPECT_EQ(linhas.somaOutrasUF(c.linha), somaAntes);
                                       });
        EXPECT_GE(falhas, c.escritas);
    }
}

}  // namespace
}  // namespace jov::test
