// quadro13_bench: the confirm of an Outras detail (the locality's items, then the side's
// totals over every locality) while the detail table holds 10k and then 100k records of other
// declarations. The user waits on this confirm: its time must grow about linearly with the
// table, so the program prints both times and their ratio (about 10 is linear).

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>

#include "Velmor.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/ChaveDeclaracao.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/tables/Esquemas.h"
#include "deductible/DetalheQuadro13.h"

namespace {

using namespace jov;

const QString kInscricao = QStringLiteral("123456789");

// Appends records of other declarations (other reference periods) up to `total` records.
void Preenche(const QString& path, int total) {
    velmor::Velmor t;
    t.StartDb(CaminhoMotor(path));
    for (int i = t.RecordCount(); i < total; ++i) {
        t.AddNew();
        t.Field("dtr_referencia_jov", std::to_string(200001 + i % 1000));
        t.Field("sts_consolidada_jov", std::string("N"));
        t.Field("cod_entrada_saida", std::string(i % 2 ? "E" : "S"));
        t.Field("cod_localidade", std::string(i % 3 ? "0" : "SP"));
        t.Field("cod_tipo_detalhe_linha", std::to_string(1 + i % 11));
        t.Field("val_base_calculo", std::string("1234,5"));
    }
    t.StopDb();
}

double Confirma(const ChaveDeclaracao& chave) {
    quadro13::ItensDetalhe caixas(11);
    for (size_t i = 0; i < caixas.size(); ++i) caixas[i].base = QString::number(i + 1) + ",50";
    const auto inicio = std::chrono::steady_clock::now();
    constexpr int kVezes = 5;
    for (int v = 0; v < kVezes; ++v)
        quadro13::GravaDetalhes(chave, kModoDigitacao, TipoLado::Saidas,
                                QStringLiteral("para o Estado (Zanti)"), caixas);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
               .count() /
           kVezes;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    qputenv("JOV_HOME", pasta.path().toLocal8Bit());
    BasVelmor::CriaPastaInscricao(kInscricao);
    velmor::Velmor cursor;
    BasVelmor::CriaTabelasInscricao(cursor, kInscricao);
    Atual() = {kInscricao,     QStringLiteral("201203"), QStringLiteral("N"),
               kModoDigitacao, QStringLiteral("S"),      QStringLiteral("Bench")};
    const ChaveDeclaracao chave = ChaveDeclaracao::Atual();
    const QString detalhe = chave.caminho("jov_detalhe_val_dedutiveis_dig");

    Preenche(detalhe, 10'000);
    const double pequeno = Confirma(chave);
    Preenche(detalhe, 100'000);
    const double grande = Confirma(chave);
    std::printf(
        "confirm with side totals: 10k records %.2f ms, 100k records %.2f ms, ratio %.2f "
        "(10 is linear)\n",
        pequeno, grande, grande / pequeno);
    return grande / pequeno < 20 ? 0 : 1;
}
