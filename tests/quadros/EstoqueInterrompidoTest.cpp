// Quadro 12 saves killed before each of their writes in turn and undone at the next start: the
// stock's records are the old ones or the new ones, whole, and the Total row is the sum of the
// nature rows either way.

#include <QFile>

#include "QuadroTeste.h"
#include "core/Amount.h"
#include "core/tables/CaminhoMotor.h"
#include "quadros/EstoqueDeclaracao.h"
#include "support/GravacaoInterrompida.h"

namespace jov::test {
namespace {

using quadros::EstoqueDeclaracao;

// jov_estoque after the key: cod_tipo_estoque|sts_natureza|tributada|isenta|outras|total.
const QStringList kEstoque = {"1|I|100|20|30|150", "3|I|10|0|0|10", "99|I|110|20|30|160",
                              "1|F|5|5|5|15", "99|F|5|5|5|15"};

struct Caso {
    const char* nome;
    std::function<void(EstoqueDeclaracao&, velmor::Velmor&)> edita;
    QStringList depois;
};

class EstoqueInterrompido : public DeclaracaoTeste {
  protected:
    // The stock of kEstoque, in a table made afresh.
    static void Prepara() {
        const QString caminho = Caminho("jov_estoque");
        QFile::remove(caminho);
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasInscricao(cursor, kInscricao);
        for (const QString& r : kEstoque) {
            const QStringList c = r.split('|');
            GravaQuadro("jov_estoque", {{"cod_tipo_estoque", c[0].toStdString()},
                                        {"sts_natureza", c[1].toStdString()},
                                        {"val_tributada_estoq", c[2].toStdString()},
                                        {"val_isenta_estoque", c[3].toStdString()},
                                        {"val_outras_estoque", c[4].toStdString()},
                                        {"val_total", c[5].toStdString()}});
        }
    }

    // Each stock's Total record against the sum of its nature records, column by column.
    static void ConfereTotais(const QStringList& registros) {
        for (const QString tipo : {"I", "F"}) {
            SCOPED_TRACE(tipo.toStdString());
            std::array<Amount, 4> soma{};
            std::optional<std::array<Amount, 4>> total;
            for (const QString& r : registros) {
                const QStringList c = r.split('|');
                if (c[1] != tipo) continue;
                std::array<Amount, 4> valores{};
                for (size_t k = 0; k < 4; ++k) valores[k] = Amount::orZero(c[int(k) + 2]);
                if (c[0] == "99") {
                    EXPECT_FALSE(total) << "one Total record";
                    total = valores;
                } else {
                    for (size_t k = 0; k < 4; ++k) soma[k] += valores[k];
                }
            }
            ASSERT_TRUE(total);
            for (size_t k = 0; k < 4; ++k) EXPECT_EQ((*total)[k], soma[k]) << k;
        }
    }
};

TEST_F(EstoqueInterrompido, AKillAnywhereLeavesTheOldStockOrTheNewWholeWithItsTotal) {
    const auto digita = [](int linha, std::vector<std::pair<int, QString>> celulas) {
        return [=](EstoqueDeclaracao& e, velmor::Velmor& t) {
            for (const auto& [coluna, texto] : celulas) e.AtualizaTotais(linha, coluna, texto);
            e.Grava(t, linha);
        };
    };
    const std::vector<Caso> casos = {
        {"a row and the Total rewritten",
         digita(0, {{0, "40"}}),
         {"1|I|40|20|30|90", "3|I|10|0|0|10", "99|I|50|20|30|100", "1|F|5|5|5|15",
          "99|F|5|5|5|15"}},
        {"a row emptied: flagged, the Total rewritten",
         digita(2, {{0, ""}, {1, ""}, {2, ""}}),
         {"1|I|100|20|30|150", "99|I|100|20|30|150", "1|F|5|5|5|15", "99|F|5|5|5|15"}},
        {"a row appended, the Total rewritten",
         digita(4, {{1, "7"}}),
         {"1|I|100|20|30|150", "3|I|10|0|0|10", "99|I|110|27|30|167", "1|F|5|5|5|15",
          "99|F|5|5|5|15", "5|I||7||7"}},
        {"the zero button: records rewritten and appended",
         [](EstoqueDeclaracao& e, velmor::Velmor& t) { e.Zera(t); },
         {"1|I|0|0|0|0", "3|I|0|0|0|0", "99|I|0|0|0|0", "1|F|5|5|5|15", "99|F|5|5|5|15",
          "2|I|0|0|0|0", "4|I|0|0|0|0", "5|I|0|0|0|0", "6|I|0|0|0|0", "7|I|0|0|0|0"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Prepara();
        const int mortes = VarreGravacao(
            [&] {
                velmor::Velmor t;
                t.StartDb(CaminhoMotor(Caminho("jov_estoque")));
                EstoqueDeclaracao e(QStringLiteral("I"));
                e.Carrega(t);
                caso.edita(e, t);
            },
            [&](bool concluida) {
                const QStringList registros = Registros("jov_estoque");
                EXPECT_EQ(registros, concluida ? caso.depois : kEstoque);
                ConfereTotais(registros);
            });
        EXPECT_GE(mortes, 5);
    }
}

}  // namespace
}  // namespace jov::test
