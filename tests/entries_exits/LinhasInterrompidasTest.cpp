// Saves of typing mode cut short: killed before each of their writes in turn and undone at the
// next start, or failing at each write in turn and undone at once. A typed line with its Total
// line, derived line and UF row; a UF removed with its lines; a UF's ICMS-ST values on its Total
// line and its UF row: the old records or the new ones, whole, and the window's lines and UF
// table as stored.

#include <QFile>
#include <functional>
#include <map>

#include "DeclaracaoTeste.h"
#include "core/TabelasTeste.h"
#include "entries_exits/ModoDigitacao.h"
#include "support/DescargaRasgada.h"
#include "support/EscritaFalha.h"
#include "support/GravacaoInterrompida.h"

namespace jov::test {
namespace {

using Linha = std::vector<QString>;
using Passo = std::function<void(ModoDigitacao&)>;

const char* const kDigitadas = "jov_entrada_dig";
const char* const kDerivadas = "jov_entrada_saida";
const char* const kUFs = "jov_entrada_sinief";

// Typed lines: locality|line|contábil|base|outras|isentas, six Quadro 13 amounts and the two
// ICMS-ST amounts; derived lines: locality|line|side|contábil|base|outras|isentas; UF rows:
// UF|contábil|base|outras|ST|ST. The amounts are typed in the grid's order: contábil, base,
// isentas, outras.
struct Caso {
    const char* nome;
    const char* local;
    const char* codigo;     // the locality's code in the typed lines
    Passo prepara;          // stored whole before the save, when given
    Passo grava;            // the save, and the window's upkeep that follows it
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

// A line stored as the grid stores it: the write, then the UF table's upkeep.
Passo GravaLinha(int linha, const Linha& digitados) {
    return [=](ModoDigitacao& modo) {
        modo.GravaLinha(linha, digitados);
        modo.AposGravarLinha({});
    };
}

const std::vector<Caso>& Casos() {
    static const std::vector<Caso> casos = {
        {"a stored line of the home state changed",
         "do Estado (Zanti)",
         "0",
         {},
         GravaLinha(1, {"250", "200", "", "50"}),
         LinhasDoLocal("0", "0|1|250|200|50|||||||||", "0|10|250|200|50|0||||||||"),
         {"0|1|E|250|200|50|", "1|1|E|50|0|0|0"},
         {"RJ|50|0|0||"},
         12},
        {"a UF's first line: its lines, the other-UF line and a new UF row",
         "São Paulo",
         "SP",
         {},
         GravaLinha(1, {"20", "20", "", ""}),
         LinhasDoLocal("SP", "SP|1|20|20||||||||||", "SP|10|20|20|0|0||||||||"),
         {"0|1|E|100|100||", "1|1|E|70|20|0|0"},
         {"RJ|50|0|0||", "SP|20|20|0||"},
         100},
        {"a stored line of a UF changed: the other-UF line and the UF row follow",
         "Rio de Janeiro",
         "RJ",
         {},
         GravaLinha(1, {"60", "", "", ""}),
         LinhasDoLocal("RJ", "RJ|1|60|||||||||||", "RJ|10|60|0|0|0||||||||"),
         {"0|1|E|100|100||", "1|1|E|60|0|0|0"},
         {"RJ|60|0|0||"},
         12},
        {"a UF whose lines were emptied: its lines and its UF row removed",
         "Rio de Janeiro",
         "RJ",
         [](ModoDigitacao& modo) {
             modo.GravaLinha(1, {"", "", "", ""});
         },
         [](ModoDigitacao& modo) { modo.AposGravarLinha({}); },
         {},
         {"0|1|E|100|100||", "1|1|E|0|0|0|0"},
         {},
         11},
        {"a UF's ICMS-ST values: its Total line and its UF row",
         "Rio de Janeiro",
         "RJ",
         {},
         [](ModoDigitacao& modo) {
             modo.GravaUF(0, {"", "", "", "", "7,5", "0,25"});
         },
         LinhasDoLocal("RJ", "RJ|1|50|||||||||||", "RJ|10|50|0|0|0|||||||7,5|0,25"),
         {"0|1|E|100|100||", "1|1|E|50|0|0|0"},
         {"RJ|50|0|0|7,5|0,25"},
         4},
    };
    return casos;
}

// What the window shows: the locality's lines, whether it has lines, the sums over the other
// UFs, the UF table and its totals.
QStringList Tela(ModoDigitacao& modo) {
    const LinhasDigitacao& linhas = modo.operacoes();
    QStringList tela = {linhas.ExistemLinhas() ? "with lines" : "without lines"};
    for (int n = 1; n <= linhas.NumLinhas(); ++n)
        tela << "line " + QString::number(n) + ": " +
                    QStringList(linhas.linha(n).begin(), linhas.linha(n).end()).join('|');
    for (int n = 1; n < LadoEntradas().totalEstado; ++n) {
        QStringList soma;
        for (const auto& s : linhas.somaOutrasUF(n)) soma << s.value_or(Amount()).text();
        tela << "other UFs " + QString::number(n) + ": " + soma.join('|');
    }
    for (int i = 0; i < modo.NumLinhasUF(); ++i) {
        QStringList uf;
        for (int c = 0; c <= modo.ufs().colunas(); ++c) uf << modo.CelulaUF(i, c);
        tela << "UF: " + uf.join('|');
    }
    QStringList totais;
    for (const Amount& t : modo.TotaisUF()) totais << t.text();
    return tela << "UF totals: " + totais.join('|');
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

    // The fixture's tables, then what the case stores before its save.
    void Prepara(const Caso& c) const {
        for (const auto& [tabela, bytes] : inicio_) GravaBytes(Caminho(tabela), bytes);
        if (!c.prepara) return;
        ModoDigitacao modo(LadoEntradas(), ChaveDeclaracao::Atual());
        modo.CarregaLocal(c.local);
        c.prepara(modo);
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
    static QString Prefixo(const Caso& c) { return QString(c.codigo) + "|"; }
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
    // The window as a window opened now on the case's locality shows it.
    static QStringList TelaGravada(const Caso& c) {
        ModoDigitacao modo(LadoEntradas(), ChaveDeclaracao::Atual());
        modo.CarregaLocal(c.local);
        return Tela(modo);
    }

    std::map<const char*, std::string> inicio_;
};

TEST_F(LinhasInterrompidas, AKillAnywhereLeavesTheOldRecordsOrTheNewWhole) {
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Prepara(c);
        const auto antes = Bytes();
        const QStringList outras = OutrasLocalidades(c);
        const int mortes = VarreGravacao(
            [&] {
                ModoDigitacao modo(LadoEntradas(), ChaveDeclaracao::Atual());
                modo.CarregaLocal(c.local);
                c.grava(modo);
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

// A power cut in the middle of any flush of a typed line's journal, that flush's sectors left
// stale in any way: the old records, whole.
TEST_F(LinhasInterrompidas, AFlushTornByAPowerCutLeavesTheOldRecords) {
    JOV_PRECISA_RASTREIO();
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Prepara(c);
        const auto antes = Bytes();
        const int descargas = VarreDescargasRasgadas(
            home.Path(),
            [&] {
                ModoDigitacao modo(LadoEntradas(), ChaveDeclaracao::Atual());
                modo.CarregaLocal(c.local);
                c.grava(modo);
            },
            [&] { EXPECT_EQ(Bytes(), antes); });
        EXPECT_GE(descargas, 2);
    }
}

TEST_F(LinhasInterrompidas, AFailingWriteLeavesTheTablesAndTheWindowAsTheyWere) {
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Prepara(c);
        const auto antes = Vivos();
        const QStringList outras = OutrasLocalidades(c);
        // One window through every failure: each must leave it as a failure found it.
        ModoDigitacao modo(LadoEntradas(), ChaveDeclaracao::Atual());
        modo.CarregaLocal(c.local);
        const QStringList telaAntes = Tela(modo);
        const int falhas = VarreFalhas([&] { c.grava(modo); },
                                       [&](bool concluida) {
                                           if (concluida) {
                                               ConfereNovo(c, outras);
                                               EXPECT_EQ(Tela(modo), TelaGravada(c));
                                               return;
                                           }
                                           EXPECT_EQ(Vivos(), antes);
                                           EXPECT_EQ(Tela(modo), telaAntes);
                                       });
        EXPECT_GE(falhas, c.escritas);
        EXPECT_NE(TelaGravada(c), telaAntes) << "the save changes what the window shows";
    }
}

}  // namespace
}  // namespace jov::test
