// verification_bench: the pending-items verification of one imported declaration with 5k,
// 10k, 20k and 40k entries lines (a bad line code on every line, and duplicates) beside as
// many lines of another period, and the two error logs of the result; then of a declaration
// with a CS-JOV of 1k to 8k rows (against 5,551 municipalities, with duplicates and unknown
// codes) and a Quadro 13 detail of as many items. Prints the times per size and the ratio to
// the size before: a linear run gives about 2 per doubling.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Velmor.h"
#include "core/platform/AppFolder.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"
#include "core/tables/ListasReferencia.h"
#include "verification/LogsPendencias.h"
#include "verification/VerificaPendencias.h"

namespace {

using Relogio = std::chrono::steady_clock;
const QString kInscricao = QStringLiteral("123456789");

double Ms(Relogio::time_point desde) {
    return std::chrono::duration<double, std::milli>(Relogio::now() - desde).count();
}

void Tabela(const QString& caminho, const std::vector<std::pair<const char*, int>>& campos) {
    velmor::Velmor t;
    t.StartCreate();
    for (const auto& [nome, largura] : campos) t.AddField(std::string(nome), int16_t{0}, largura);
    t.CreateDb(jov::CaminhoMotor(caminho));
}

void Registro(velmor::Velmor& t, const std::vector<std::pair<const char*, std::string>>& campos) {
    t.AddNew();
    for (const auto& [nome, valor] : campos) t.Field(nome, valor);
}

// A fresh application folder holding one declaration of `linhas` entries lines.
void Prepara(int linhas) {
    const QString gen = jov::AppFolder::Root() + QStringLiteral("/tabelas_genericas");
    QDir(gen).removeRecursively();
    QDir(jov::AppFolder::Root() + QLatin1Char('/') + kInscricao).removeRecursively();
    QDir().mkpath(gen);
    velmor::Velmor cursor;
    BasVelmor::CriaTabelasGenericas(cursor);
    Tabela(gen + QStringLiteral("/atividade_economica.vlm"), {{"cod_atividade", 7}});
    Tabela(gen + QStringLiteral("/unidade_federacao.vlm"), {{"sig_unid_federacao", 2}});
    BasVelmor::CriaPastaInscricao(kInscricao);
    BasVelmor::CriaTabelasInscricao(cursor, kInscricao);

    velmor::Velmor t;
    t.StartDb(jov::CaminhoMotor(gen + QStringLiteral("/jov.vlm")));
    Registro(t, {{"num_inscricao_estad", kInscricao.toStdString()},
                 {"dtr_referencia_jov", "201203"},
                 {"sts_consolidada_jov", "N"},
                 {"sts_movimento_jov", "S"},
                 {"sts_modo", "I"},
                 {"nom_razsocial_contrb", "Comercio"}});
    t.StopDb();
    t.StartDb(jov::CaminhoMotor(jov::AppFolder::Root() + QLatin1Char('/') + kInscricao +
                                QStringLiteral("/jov_entrada_saida.vlm")));
    for (int i = 0; i < 2 * linhas; ++i)
        Registro(t, {{"dtr_referencia_jov", i % 2 ? "201202" : "201203"},
                     {"sts_consolidada_jov", "N"},
                     {"cod_entrada_saida", "E"},
                     {"cod_detalhe_linha", "0"},
                     {"cod_tipo_detalhe_linha", std::to_string(11 + (i / 2) % 80)},
                     {"val_contabil", "10,5"},
                     {"val_base_calculo", "10,5"}});
    t.StopDb();
}

// The schedule and the Quadro 13 detail of `linhas` rows each, added to the declaration that
// Prepara made; the Quadro 10 and 11 lines and Quadro 13 totals they are checked against.
void PreparaAnexo(int linhas) {
    const QString pasta = jov::AppFolder::Root() + QLatin1Char('/') + kInscricao;
    velmor::Velmor t;
    t.StartDb(jov::CaminhoMotor(pasta + QStringLiteral("/jov_anexo.vlm")));
    for (int i = 0; i < linhas; ++i) {
        // Every 50th row repeats its side's previous code, every 100th is a code no town has.
        const int n = i / 2 - (i % 100 == 50 ? 1 : 0);
        const std::string codigo = i % 100 == 99 ? "99999" : std::to_string(1 + n);
        Registro(t, {{"dtr_referencia_jov", "201203"},
                     {"sts_consolidada_jov", "N"},
                     {"cod_entrada_saida", i % 2 ? "S" : "E"},
                     {"num_inscricao_estad", kInscricao.toStdString()},
                     {"cod_municipio", codigo},
                     {"val_basecalc_anexo", "10,5"},
                     {"val_isenta_anexo", "1"},
                     {"val_outras_anexo", "0,25"}});
    }
    t.StopDb();
    t.StartDb(jov::CaminhoMotor(pasta + QStringLiteral("/jov_detalhe_val_dedutiveis.vlm")));
    for (int i = 0; i < linhas; ++i)
        Registro(t, {{"dtr_referencia_jov", "201203"},
                     {"sts_consolidada_jov", "N"},
                     {"cod_entrada_saida", i % 2 ? "S" : "E"},
                     {"cod_detalhe_linha", std::to_string(i % 3)},
                     {"cod_tipo_detalhe_linha", std::to_string(1 + i % 5)},
                     {"val_base_calculo", "2,5"},
                     {"val_isentas_ntribut", "1"}});
    t.StopDb();
    t.StartDb(jov::CaminhoMotor(pasta + QStringLiteral("/jov_val_dedutiveis.vlm")));
    for (const char* lado : {"E", "S"})
        Registro(t, {{"dtr_referencia_jov", "201203"},
                     {"sts_consolidada_jov", "N"},
                     {"cod_entrada_saida", lado},
                     {"val_remessa_simbl", "100"},
                     {"val_outras_operacoes", "200"},
                     {"val_total", "300"}});
    t.StopDb();
}

// 5,551 towns of the home state, codes 1 to 5551.
BasGeral::ListaMunicipios Municipios() {
    BasGeral::ListaMunicipios lista;
    for (int i = 1; i <= 5551; ++i)
        lista.push_back(
            {QStringLiteral("Cidade %1").arg(i), QString::number(i), QStringLiteral("ZT")});
    return lista;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    qputenv("JOV_HOME", pasta.path().toLocal8Bit());
    const jov::ChaveDeclaracao chave{kInscricao, QStringLiteral("201203"), QStringLiteral("N")};
    double antesRun = 0, antesLog = 0;
    std::printf("%8s %12s %8s %12s %8s %10s\n", "lines", "run ms", "ratio", "logs ms", "ratio",
                "messages");
    for (int linhas : {5000, 10000, 20000, 40000}) {
        Prepara(linhas);
        auto t0 = Relogio::now();
        const auto r = jov::pendencias::Verifica(chave);
        const double run = Ms(t0);
        t0 = Relogio::now();
        const QByteArray um = jov::pendencias::LogErros(r, 1);
        const QByteArray todos = jov::pendencias::LogTotalErros(r);
        const double log = Ms(t0);
        const int mensagens = int(r.grupos[1].texto.count(QStringLiteral("\r\n\r\n")));
        std::printf("%8d %12.1f %8.2f %12.1f %8.2f %10d\n", linhas, run,
                    antesRun > 0 ? run / antesRun : 0.0, log, antesLog > 0 ? log / antesLog : 0.0,
                    mensagens);
        if (um.isEmpty() || todos.isEmpty()) return 1;
        antesRun = run;
        antesLog = log;
    }

    BasGeral::ScopedListas listas;
    BasGeral::ScopedListas::Define({{"ZT", QStringLiteral("Zanti")}}, Municipios());
    std::printf("\n%8s %12s %8s %12s %12s\n", "rows", "run ms", "ratio", "group 4", "group 10");
    antesRun = 0;
    for (int linhas : {1000, 2000, 4000, 8000}) {
        Prepara(500);
        PreparaAnexo(linhas);
        const auto t0 = Relogio::now();
        const auto r = jov::pendencias::Verifica(chave);
        const double run = Ms(t0);
        const auto contagem = [&](int grupo) {
            return int(r.grupos[size_t(grupo)].texto.count(QStringLiteral("\r\n\r\n")));
        };
        std::printf("%8d %12.1f %8.2f %12d %12d\n", linhas, run,
                    antesRun > 0 ? run / antesRun : 0.0, contagem(4), contagem(10));
        if (!r.grupos[4].chamado || !r.grupos[10].chamado) return 1;
        antesRun = run;
    }
    return 0;
}
